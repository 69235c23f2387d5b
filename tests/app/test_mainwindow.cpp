/*
 * Tests the main window as AppFixture builds it, mostly before anyone logs in. The tests cover the
 * thirteen tab names and captions for each edition, the fixed-size login screen, and an error box
 * when the database connection fails at start. They also cover the grid font size rule, the
 * loading panel guard, and the File menu's Exit. The last two tests use a live test server to make
 * the keep-alive report, on the status line, a lost connection and a move to the next server of a
 * host list.
 */
#include "app/loginpanel.h"
#include "support/appfixture.h"
#include "ui/loadingpanel.h"
#include "ui/pagecontrol.h"
#include "ui/tabpage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace dz;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void tabsAndCaptions_data();
    void tabsAndCaptions();
    void loginScreenComesFirst();
    void failedConnectionStillShowsLogin();
    void gridFontSizeRule();
    void loadingPanelHidesOnEveryPath();
    void exitClosesBeforeLogin();
    void lostConnectionIsShown_data();
    void lostConnectionIsShown();
    void nextServerIsShown_data();
    void nextServerIsShown();
};

void TestMainWindow::tabsAndCaptions_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("title");
    // The edition value doubles as the interface language index: 1 gives English captions and 0
    // gives Serbian ones.
    QTest::newRow("BREM") << 1
                          << QStringList{"Players", "Players Details", "Print Licences", "Selection", "Teams",
                                         "Team Staff", "Officials", "ScoreKeeper", "Settings", "Statistic", "Users",
                                         "Game Sheets", "League"}
                          << "Active Season" << "BREM DaziZura";
    // Trailing spaces in the ALDA captions are part of the expected text.
    QTest::newRow("ALDA") << 0
                          << QStringList{"Igraci", "Podaci O Igracima", "Stampanje Licence", "Selekcije", "Klubovi",
                                         "Osoblje", "Sudije        ", "Zapisnicari", "Podesavanja", "Statistika",
                                         "Korisnici      ", "Zapisnici", "Lige"}
                          << "Aktivna Sezona" << "ALDA Baza Podataka";
}

void TestMainWindow::tabsAndCaptions()
{
    QFETCH(int, edition);
    QFETCH(QStringList, captions);
    QFETCH(QString, season);
    QFETCH(QString, title);
    // The int column is cast to Edition, relying on ALDA being 0 and BREM being 1, as the language
    // check below also assumes.
    test::AppFixture f("mainwindow", static_cast<Edition>(edition));
    MainWindow& w = *f.window;
    QCOMPARE(w.objectName(), QString("TForm1"));
    QCOMPARE(w.windowTitle(), title);
    const QStringList names{"TabSheetIgraci", "TabSheetSviIgraci", "TabSheetStampanje", "TabSheetSelekcije",
                            "TabSheetKlubovi", "TabSheetTreneri", "TabSheetSudije", "TabSheetZapisnicari",
                            "TabSheetPodesavanja", "TabSheetStatistika", "TabSheetKorisnici", "TabSheetZapisnici",
                            "TabSheet1"};
    // Tabs are checked by position, so their order is part of the contract, not only their names.
    QCOMPARE(w.pages()->count(), 13);
    QCOMPARE(w.pages()->objectName(), QString("PageControl1"));
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(w.pages()->widget(i)->objectName(), names.at(i));
        QCOMPARE(w.pages()->tabText(i), captions.at(i));
    }
    QCOMPARE(w.findChild<QLabel*>("LabAktivnaSezona")->text(), season);
    QVERIFY(w.findChild<QComboBox*>("ComboBoxSezona"));
    auto* languages = w.findChild<QComboBox*>("cbLanguage");
    QCOMPARE(languages->count(), 2);
    QCOMPARE(languages->itemText(0), QString("Srpski"));
    QCOMPARE(languages->currentIndex(), edition); // the language in use
    QCOMPARE(f.session.interfaceLanguage, edition); // the main window follows the edition

    QStringList menu;
    for (QAction* a : w.menuBar()->actions())
        menu << a->text();
    QCOMPARE(menu.at(0), QString("File"));
    QCOMPARE(menu.at(1), edition == 0 ? QString("Otvori novu sezonu") : QString("Open New Season"));
    QCOMPARE(menu.at(2), QString("&Help"));
    // The Help menu has four entries, and Exit is the first entry of File.
    QCOMPARE(w.menuBar()->actions().at(2)->menu()->actions().size(), 4);
    QCOMPARE(w.menuBar()->actions().at(0)->menu()->actions().at(0)->text(), QString("Exit"));
}

void TestMainWindow::loginScreenComesFirst()
{
    test::AppFixture f("mainwindow");
    // The grid font size is set in settings before the window is shown, and the grid must pick it
    // up as 9.
    f.settings.setGridFontSize(9);
    MainWindow& w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* login = w.findChild<QWidget*>("PanLogin");
    QVERIFY(login && login->isVisible());
    QVERIFY(!w.findChild<QWidget*>("Panel2")->isVisible());
    QVERIFY(!w.findChild<QWidget*>("Panel6")->isVisible());
    // Minimum size equal to maximum size makes the window fixed at 610 x 450.
    QCOMPARE(w.size(), QSize(610, 450));
    QCOMPARE(w.minimumSize(), w.maximumSize()); // not sizeable
    auto* pass = w.findChild<QLineEdit*>("EPass");
    QCOMPARE(pass->echoMode(), QLineEdit::Password);
    QVERIFY(w.findChild<QPushButton*>("BitBtnLogIn")->isDefault());
    QVERIFY(!w.findChild<QLabel*>("LabPoruka")->isVisible());
    // The keep-alive timer only starts after login, so it must be idle on the login screen.
    QCOMPARE(w.findChild<QTableView*>("DBGridIgraci")->font().pointSize(), 9);
    QVERIFY(!f.database->keepAliveTimer()->isActive());
    QVERIFY(f.prompter.shown().isEmpty());
    QVERIFY(!f.session.mg_Ulogovan);
}

void TestMainWindow::failedConnectionStillShowsLogin()
{
    test::AppFixture f("mainwindow", Edition::Brem, false);
    // The failed connection is reported once while the fixture is built, before the window is
    // shown.
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(int(f.prompter.shown().first().icon), int(ui::Icon::Error));
    QVERIFY(!f.prompter.shown().first().text.isEmpty());
    f.window->show();
    QVERIFY(f.window->findChild<QWidget*>("PanLogin")->isVisible());
    QVERIFY(!f.session.mg_Ulogovan);
}

void TestMainWindow::gridFontSizeRule()
{
    test::AppFixture f("mainwindow");
    auto* grid = f.window->findChild<QTableView*>("DBGridIgraci");
    QStandardItemModel model(2, 3);
    grid->setModel(&model);
    grid->setColumnWidth(0, 50);
    grid->setColumnWidth(1, 60);
    grid->setColumnHidden(2, true);
    // Applying 6 first sets a known baseline width for column 0.
    f.window->applyGridFontSize(6);
    const int w0 = grid->columnWidth(0);

    // Going from 6 to 9 widens column 0 by 3 pixels. The size is stored as the string "9" under
    // ALDADataBase/DBG1FSize.
    f.window->applyGridFontSize(9); // above 5: applied and stored
    QCOMPARE(grid->font().pointSize(), 9);
    QCOMPARE(grid->columnWidth(0), w0 + 3);
    QCOMPARE(f.settings.loadString("ALDADataBase", "DBG1FSize", "?"), QString("9"));

    // Sizes of 5 or less only change the stored setting; the grid keeps 9 and its width.
    f.window->applyGridFontSize(5); // 5 and below: stored only
    QCOMPARE(grid->font().pointSize(), 9);
    QCOMPARE(grid->columnWidth(0), w0 + 3);
    QCOMPARE(f.settings.loadString("ALDADataBase", "DBG1FSize", "?"), QString("5"));

    // The buttons step from the grid's current size.
    QTest::mouseClick(f.window->findChild<QWidget*>("SpeedButton2"), Qt::LeftButton);
    QCOMPARE(grid->font().pointSize(), 10);
    QCOMPARE(f.settings.gridFontSize(), 10);
    // The model is detached here because it lives on the stack and is destroyed before the
    // fixture's window.
    grid->setModel(nullptr);
}

void TestMainWindow::loadingPanelHidesOnEveryPath()
{
    test::AppFixture f("mainwindow");
    f.window->show();
    ui::LoadingPanel* panel = f.window->loading();
    QCOMPARE(panel->objectName(), QString("PanLoading"));
    // The guard shows the panel over the whole window for as long as it lives. Leaving its scope,
    // normally or by an exception, must hide the panel and reset its label and bar.
    auto work = [&](bool fail) {
        ui::LoadingGuard guard(*panel, "Saving data");
        guard.setMaximum(10);
        guard.step();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->label()->text(), QString("Saving data"));
        QCOMPARE(panel->geometry(), f.window->rect());
        if (fail)
            throw std::runtime_error("failed");
    };
    // The normal return must hide the panel.
    work(false);
    QVERIFY(!panel->isVisible());
    // The thrown exception is swallowed here; only the panel's state afterwards matters.
    try {
        work(true);
    } catch (const std::exception&) {
    }
    // The exception path must leave the panel hidden, its label cleared and its bar at 0.
    QVERIFY(!panel->isVisible());
    QVERIFY(panel->label()->text().isEmpty());
    QCOMPARE(panel->bar()->value(), 0);
}

void TestMainWindow::exitClosesBeforeLogin()
{
    test::AppFixture f("mainwindow");
    f.window->show();
    QVERIFY(f.window->isVisible());
    // Exit works before login and hides the window.
    f.window->menuBar()->actions().at(0)->menu()->actions().at(0)->trigger();
    QVERIFY(!f.window->isVisible());
}

void TestMainWindow::lostConnectionIsShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Serbian") << 0 << QString::fromUtf8("Veza sa bazom je prekinuta — ponovno povezivanje…");
    QTest::newRow("English") << 1 << QString::fromUtf8("Connection to the database lost — reconnecting…");
}

// The connection is killed and cannot come back at once (its user is locked out meanwhile): the keep-alive
// finds it lost and the status line says so, without a message box; once a tick gets through, the
// line is cleared.
void TestMainWindow::lostConnectionIsShown()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    test::AppFixture f("mainwindow");
    f.session.mg_DefaultLanguage = language;
    // The process id and the language row go into the user name, so concurrent runs and the two
    // data rows never share an account.
    const QString name = QStringLiteral("dzmw_%1_%2").arg(QCoreApplication::applicationPid()).arg(language);
    const QString user = QStringLiteral("'%1'@'localhost','%1'@'%'").arg(name);
    // The account is created for both localhost and '%', so it matches however the client reaches
    // the server.
    for (const char* host : {"localhost", "%"}) {
        const QString one = QStringLiteral("'%1'@'%2'").arg(name, QLatin1String(host));
        QCOMPARE(f.tdb.exec(QStringLiteral("CREATE USER %1 IDENTIFIED BY 'mw_pw'").arg(one)), QString());
        QCOMPARE(f.tdb.exec(QStringLiteral("GRANT ALL ON `%1`.* TO %2").arg(f.tdb.name(), one)), QString());
    }
    // The scope guard drops both accounts even when a check fails and returns early.
    const auto dropUser = qScopeGuard([&] { f.tdb.exec(QStringLiteral("DROP USER IF EXISTS %1").arg(user)); });
    db::ConnectionSettings s = f.tdb.settings();
    s.user = name;
    s.password = QStringLiteral("mw_pw");
    f.database->setSettings(s);
    QVERIFY2(f.database->open(), qPrintable(f.database->lastError()));
    f.window->show();
    QVERIFY(f.window->statusText().isEmpty());

    const db::Result id = f.database->run("SELECT CONNECTION_ID() AS c");
    QVERIFY(id.ok);
    // Locking first means that killing the connection leaves every reconnect attempt refused until
    // the unlock.
    QCOMPARE(f.tdb.exec(QStringLiteral("ALTER USER %1 ACCOUNT LOCK").arg(user)), QString());
    QCOMPARE(f.tdb.exec(QStringLiteral("KILL %1").arg(id.rows.first("c").toLongLong())), QString());
    f.database->startKeepAlive();
    // A 50 ms interval lets QTRY see several keep-alive ticks within its timeout.
    f.database->keepAliveTimer()->setInterval(50);
    QTRY_COMPARE(f.window->statusText(), text);
    // The ticks that follow while the account stays locked must keep the same text and show no
    // message box.
    QTest::qWait(200); // more ticks while the link stays down change nothing
    QCOMPARE(f.window->statusText(), text);
    QVERIFY(f.prompter.shown().isEmpty());

    QCOMPARE(f.tdb.exec(QStringLiteral("ALTER USER %1 ACCOUNT UNLOCK").arg(user)), QString());
    QTRY_VERIFY(f.window->statusText().isEmpty());
    QVERIFY(f.prompter.shown().isEmpty());
    f.database->keepAliveTimer()->stop();
}

void TestMainWindow::nextServerIsShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Serbian") << 0 << QString::fromUtf8("Server 127.0.0.1:%1 se ne javlja — rad se nastavlja na serveru 127.1:%1");
    QTest::newRow("English") << 1 << QString::fromUtf8("Server 127.0.0.1:%1 does not answer — now working on server 127.1:%1");
}

// Two names of the same server stand for two servers of a cluster: the connection in use is killed, the
// keep-alive moves on to the next one and the status line says so.
void TestMainWindow::nextServerIsShown()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    test::AppFixture f("mainwindow");
    f.session.mg_DefaultLanguage = language;
    // The host list needs a TCP port, so the test is skipped when the environment gives none.
    const int port = qEnvironmentVariableIntValue("DAZIZURA_TEST_DB_PORT");
    if (port <= 0)
        QSKIP("the test server has no TCP port");
    db::ConnectionSettings s = f.tdb.settings();
    // The socket is cleared and the port set to 0, so the connection goes over TCP to the ports
    // written in the host list.
    s.socket.clear();
    s.port = 0;
    s.host = QStringLiteral("127.0.0.1:%1, 127.1:%1").arg(port);
    f.database->setSettings(s);
    QVERIFY2(f.database->open(), qPrintable(f.database->lastError()));
    f.window->show();
    const db::Result id = f.database->run("SELECT CONNECTION_ID() AS c");
    QVERIFY(id.ok);
    QCOMPARE(f.tdb.exec(QStringLiteral("KILL %1").arg(id.rows.first("c").toLongLong())), QString());
    // One tick is driven by hand instead of the timer. It must report success after moving on to
    // the second entry and show the switch on the status line.
    QVERIFY(f.database->keepAliveTick());
    QCOMPARE(f.window->statusText(), text.arg(port));
    QCOMPARE(f.database->currentServer(), QStringLiteral("127.1:%1").arg(port));
    QVERIFY(f.prompter.shown().isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
