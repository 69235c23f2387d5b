/*
 * Thin wrapper over an INI-format QSettings: every value is stored as a string at key/name, and
 * the typed helpers parse it with fallbacks. The default constructor uses the per-user settings
 * file, and the path constructor uses the given file. sync() pushes pending changes to disk.
 */
#include "core/appsettings.h"

#include <QSettings>

namespace dz {

AppSettings::AppSettings()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "DaziZura", "DaziZura"))
{
}

AppSettings::AppSettings(const QString& iniPath) : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

AppSettings::~AppSettings() = default;

QString AppSettings::loadString(const QString& key, const QString& name, const QString& def) const
{
    // Joining with '/' makes name a value inside the group called key.
    return m_settings->value(key + '/' + name, def).toString();
}

void AppSettings::saveString(const QString& key, const QString& name, const QString& value)
{
    m_settings->setValue(key + '/' + name, value);
}

int AppSettings::languageIndex(Edition e) const
{
    const EditionInfo& info = editionInfo(e);
    bool ok = false;
    // Surrounding whitespace is trimmed first. Text that does not parse, or a negative number,
    // gives 0, so " 1 " gives 1 and "-1" gives 0.
    const int index = loadString(info.registryKey, kLanguageValue, info.defaultLanguage).trimmed().toInt(&ok);
    return ok && index >= 0 ? index : 0;
}

void AppSettings::setLanguageIndex(Edition e, int index)
{
    saveString(editionInfo(e).registryKey, kLanguageValue, QString::number(index));
}

int AppSettings::gridFontSize() const
{
    bool ok = false;
    // Both editions use the same fixed group. Any integer that parses, including 0 or a negative
    // one, is returned as is.
    const int size = loadString(kGridFontKey, kGridFontValue, "6").trimmed().toInt(&ok);
    return ok ? size : 6;
}

void AppSettings::setGridFontSize(int size)
{
    saveString(kGridFontKey, kGridFontValue, QString::number(size));
}

UpdateDeployment AppSettings::updateDeployment(Edition e) const
{
    // registryKey is a plain char array, so it is converted to a QString here.
    const QString key = QString::fromLatin1(editionInfo(e).registryKey);
    const UpdateDeployment def = updateDefaults(e);
    // The site, FTP host and folder are trimmed. The user and password are returned exactly as
    // stored, so any surrounding spaces stay part of them.
    return {loadString(key, QStringLiteral("UpdateSite"), def.site).trimmed(),
            loadString(key, QStringLiteral("UpdateFtpHost"), def.ftpHost).trimmed(),
            loadString(key, QStringLiteral("UpdateFtpUser"), def.ftpUser),
            loadString(key, QStringLiteral("UpdateFtpPassword"), def.ftpPassword),
            loadString(key, QStringLiteral("UpdateTopFolder"), def.topFolder).trimmed()};
}

void AppSettings::sync()
{
    m_settings->sync();
}

} // namespace dz
