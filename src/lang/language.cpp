/*
 * Finds and switches the interface languages. languages() builds a fresh list on every call: two
 * built-in entries, then each dazizura_*.qm file found in the search folders. setInterfaceLanguage
 * indexes that list, so an index means whatever the folders hold at the time of the call. Two
 * function-local statics share state across calls: the added folders, and the one translator
 * currently installed.
 */
#include "lang/language.h"

#include "core/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace dz::lang {

namespace {
QStringList& extraFolders()
{
    static QStringList folders;
    return folders;
}

QTranslator*& installed()
{
    static QTranslator* translator = nullptr;
    return translator;
}

QStringList searchFolders()
{
    // Added folders come first, so their files win over a file of the same locale found later.
    QStringList folders = extraFolders();
    // applicationDirPath needs the application object, so those two folders are skipped without
    // one.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations")
                << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dazizura/translations");
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/dazizura/translations");
    return folders;
}

QString displayName(const QString& locale)
{
    const QLocale l(locale);
    QString name = l.nativeLanguageName();
    if (name.isEmpty())
        return locale;
    // The native name's first letter is capitalised, and a locale Qt has no name for is shown as
    // its code.
    name[0] = name[0].toUpper();
    if (l.territory() != QLocale::AnyTerritory && locale.contains(QLatin1Char('_')))
        name += QStringLiteral(" (") + l.nativeTerritoryName() + QLatin1Char(')');
    return name;
}
} // namespace

void addSearchPath(const QString& folder)
{
    if (!extraFolders().contains(folder))
        extraFolders().append(folder);
}

QList<Language> languages()
{
    QList<Language> out{
        {QStringLiteral("Srpski"), QStringLiteral("sr"), QString()},
        {QStringLiteral("English (United States)"), QStringLiteral("en"), QStringLiteral(":/i18n/dazizura_en.qm")},
    };
    // Seeding the list with sr and en means the built-in entries always win. After that, the first
    // folder that holds a locale supplies it.
    QStringList seen{QStringLiteral("sr"), QStringLiteral("en")};
    for (const QString& folder : searchFolders()) {
        const QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("dazizura_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // The "dazizura_" prefix is 9 characters and ".qm" is 3, so dazizura_de_AT.qm (17
            // characters) gives mid(9, 5) = "de_AT".
            const QString locale = file.mid(9, file.size() - 9 - 3);
            if (locale.isEmpty() || seen.contains(locale))
                continue;
            seen << locale;
            out.append({displayName(locale), locale, dir.filePath(file)});
        }
    }
    return out;
}

QStringList languageNames()
{
    QStringList names;
    for (const Language& l : languages())
        names << l.name;
    return names;
}

bool setInterfaceLanguage(Session& session, int index)
{
    const QList<Language> all = languages();
    if (index < 0 || index >= all.size())
        index = 0;
    bool ok = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A file that fails to load falls back to index 0, the source language, and the function
    // returns false.
    if (!all.at(index).file.isEmpty() && !translator->load(all.at(index).file)) {
        ok = false;
        index = 0;
    }
    // The old translator is removed and deleted before a new one is installed, so at most one is
    // ever installed.
    if (QTranslator* old = installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
        installed() = nullptr;
    }
    // Index 0 has no file. Any other index, English included, installs its translator.
    if (index > 0) {
        QCoreApplication::installTranslator(translator);
        installed() = translator;
    } else {
        delete translator; // removing the old one already announced the change
    }
    // The index recorded is the one actually shown, which is 0 after a failed load.
    session.interfaceLanguage = index;
    // Top-level windows get the change as a posted event: deliver it now, so captions are right
    // when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return ok;
}

} // namespace dz::lang
