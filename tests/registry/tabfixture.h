#pragma once

#include "core/appsettings.h"
#include "core/session.h"
#include "db/database.h"
#include "lang/language.h"
#include "support/testdb.h"
#include "ui/context.h"
#include "ui/loadingpanel.h"
#include "ui/lookups.h"
#include "ui/prompter.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

namespace dz::test {

// Counts how often a widget was shown (the loading panel).
class ShowCounter : public QObject {
public:
    int shows = 0;
    QStringList texts;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            ++shows;
            if (auto* label = watched->findChild<QLabel*>(QStringLiteral("LabLoading")))
                texts << label->text();
        }
        return false;
    }
};

// Everything one tab needs, on a fresh database: session (active season starting 1 Sep 2024),
// connection, scripted prompter, lookup service, loading panel over a shown dummy window and
// settings in a temporary file.
struct TabFixture {
    explicit TabFixture(const QString& tag, int messageLanguage = 1)
        : testDb(tag), db(testDb.settings()), lookups(db), loading(&window),
          settings(dir.filePath(QStringLiteral("settings.ini"))),
          ctx{session, db, prompter, lookups, loading, settings}
    {
        session.mg_DefaultLanguage = messageLanguage;
        session.mg_SezonaGodPocetak = QDate(2024, 9, 1);
        session.mg_SezonaID = 1;
        // Captions as the edition starts them (English in the delivered edition).
        lang::setInterfaceLanguage(session, session.interfaceLanguage);
        window.resize(400, 300);
        window.show();
        loading.installEventFilter(&loadingShows);
        if (testDb.ok())
            db.open();
    }

    bool ready() const { return testDb.ok() && db.isOpen(); }
    QString error() const { return testDb.ok() ? db.lastError() : testDb.error(); }

    // Named lists of other tabs, registered with the lookup service like the main window does.
    QComboBox* namedList(const char* name)
    {
        auto* box = new QComboBox(&others);
        box->setObjectName(QLatin1String(name));
        lookups.adopt(&others);
        return box;
    }

    int count(const QString& sql) { return testDb.scalar(sql).toInt(); }

    test::TestDb testDb;
    Session session;
    db::Database db;
    ui::ScriptedPrompter prompter;
    ui::Lookups lookups;
    QWidget window;
    ui::LoadingPanel loading;
    ShowCounter loadingShows;
    QTemporaryDir dir;
    AppSettings settings;
    ui::Context ctx;
    QWidget others;
};

// Items of an id list as "text=id".
inline QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
    return out;
}

inline QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text() + QLatin1Char('=') + list->item(i)->data(Qt::UserRole).toString() +
                   (list->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QString());
    return out;
}

// Replaces a field's text as typing would.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace dz::test

#define REQUIRE_FIXTURE(f)                                                                                             \
    if (!(f).ready())                                                                                                  \
        QFAIL(qPrintable(QStringLiteral("test database: ") + (f).error()));
