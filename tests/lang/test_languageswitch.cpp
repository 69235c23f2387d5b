// The hidden language list of the main window, and which language each window starts in.
#include "app/login.h"
#include "app/loginpanel.h"
#include "app/splash.h"
#include "lang/language.h"
#include "support/appfixture.h"
#include "ui/pagecontrol.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QtTest>

using namespace dz;

namespace {
// What a language switch must change: tab captions, panel captions and the users grid's titles.
QStringList captions(MainWindow& w)
{
    QStringList out;
    for (int i = 0; i < w.pages()->count(); ++i)
        out << w.pages()->tabText(i);
    for (const char* name : {"LabAktivnaSezona", "LabJezik"})
        out << w.findChild<QLabel*>(QLatin1String(name))->text();
    out << w.findChild<QAbstractButton*>(QStringLiteral("BtnIzaberi"))->text();
    out << w.findChild<QAbstractButton*>(QStringLiteral("BitBtnNoviKor"))->text();
    const QAbstractItemModel* users = w.findChild<QTableView*>(QStringLiteral("DBGrid8"))->model();
    for (int c = 1; c < users->columnCount(); ++c)
        out << users->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Every title of every grid of the window.
QStringList gridTitles(MainWindow& w)
{
    QStringList out;
    for (QTableView* grid : w.findChildren<QTableView*>())
        if (grid->model())
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                out << grid->objectName() + QLatin1Char(':') + grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}
} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void hiddenListSwitchesCaptionsNotMessages_data();
    void hiddenListSwitchesCaptionsNotMessages();
    void startLanguages_data();
    void startLanguages();
};

void TestLanguageSwitch::hiddenListSwitchesCaptionsNotMessages_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("usersTitle");
    QTest::addColumn<QString>("loginMessage");
    // Captions become those of the other edition's start; messages keep the edition's language.
    QTest::newRow("BREM to Serbian") << 1 << "Ime"
                                     << "Login incorrect";
    QTest::newRow("ALDA to English") << 0 << "First Name"
                                     << "Neuspesna Prijava";
}

void TestLanguageSwitch::hiddenListSwitchesCaptionsNotMessages()
{
    QFETCH(int, edition);
    QFETCH(QString, usersTitle);
    QFETCH(QString, loginMessage);
    const int other = 1 - edition;
    QStringList switched;
    QStringList titlesBefore;
    {
        test::AppFixture f("lang_switch", static_cast<Edition>(edition));
        MainWindow& w = *f.window;
        auto* list = w.languageList();
        QCOMPARE(list->objectName(), QStringLiteral("cbLanguage"));
        QCOMPARE(list->parentWidget()->objectName(), QStringLiteral("Panel6"));
        QCOMPARE(list->itemText(0), QStringLiteral("Srpski"));
        QCOMPARE(list->itemText(1), QStringLiteral("English (United States)"));
        titlesBefore = gridTitles(w);
        const QStringList captionsBefore = captions(w);

        list->setCurrentIndex(other);
        QCOMPARE(f.session.interfaceLanguage, other);
        QCOMPARE(f.session.mg_DefaultLanguage, edition);
        QCOMPARE(f.settings.languageIndex(static_cast<Edition>(edition)), other); // remembered for the splash
        switched = captions(w);
        QVERIFY(switched != captionsBefore);
        QCOMPARE(w.findChild<QTableView*>(QStringLiteral("DBGrid8"))->model()->headerData(2, Qt::Horizontal).toString(),
                 usersTitle);
        QVERIFY(gridTitles(w) != titlesBefore);

        // A message after the switch: still the edition's language.
        w.show();
        w.loginPanel()->user()->setText(QStringLiteral("nobody"));
        w.loginPanel()->password()->setText(QStringLiteral("x"));
        QVERIFY(!w.loginController()->login());
        QCOMPARE(w.loginPanel()->messageLabel()->text(), loginMessage);

        // Back again: every grid title is what it was.
        list->setCurrentIndex(edition);
        QCOMPARE(gridTitles(w), titlesBefore);
        QCOMPARE(captions(w), captionsBefore);
    }
    // The other edition starts in the language switched to: the same captions.
    test::AppFixture g("lang_switch2", static_cast<Edition>(other));
    QCOMPARE(captions(*g.window), switched);
}

void TestLanguageSwitch::startLanguages_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("stored"); // DefLng as left by the last run; empty: never written
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("usersTab");
    const QString sr = "Provera Interneta .........";
    const QString en = "Checking Internet .........";
    QTest::newRow("BREM, as delivered") << 1 << "" << en << "Users";
    QTest::newRow("BREM, Serbian chosen") << 1 << "0" << sr << "Users";
    QTest::newRow("BREM, not a number") << 1 << "abc" << sr << "Users";
    QTest::newRow("ALDA, as delivered") << 0 << "" << sr << "Korisnici      ";
    QTest::newRow("ALDA, English chosen") << 0 << "1" << en << "Korisnici      ";
    QTest::newRow("ALDA, beyond the list") << 0 << "7" << sr << "Korisnici      ";
}

void TestLanguageSwitch::startLanguages()
{
    QFETCH(int, edition);
    QFETCH(QString, stored);
    QFETCH(QString, splash);
    QFETCH(QString, usersTab);
    const auto e = static_cast<Edition>(edition);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    AppSettings settings(ini);
    const QString key = QString::fromLatin1(editionInfo(e).registryKey);
    if (!stored.isEmpty())
        settings.saveString(key, QStringLiteral("DefLng"), stored);
    settings.sync();

    // As the program starts: the splash by the remembered choice, then the main window by the edition.
    Session session(e);
    lang::setInterfaceLanguage(session, settings.languageIndex(e));
    SplashScreen shown(session);
    QCOMPARE(shown.statusLabel()->text(), splash);

    db::ConnectionSettings nowhere;
    nowhere.socket = QStringLiteral("/nonexistent/dz.sock");
    db::Database database(nowhere);
    ui::ScriptedPrompter prompter;
    MainWindow window(session, settings, database, prompter);
    QCOMPARE(window.pages()->tabText(10), usersTab);
    QCOMPARE(window.languageList()->currentIndex(), edition); // the language in use
    QCOMPARE(session.interfaceLanguage, edition);
    QCOMPARE(session.mg_DefaultLanguage, edition);
    settings.sync();
    // Starting never writes the choice.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(key + QStringLiteral("/DefLng")).toString(), stored);
}

QTEST_MAIN(TestLanguageSwitch)
#include "test_languageswitch.moc"
