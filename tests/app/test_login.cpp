/*
 * Tests the login screen against a seeded test database through AppFixture. The areas covered are
 * how stored passwords are accepted, how a session is set up, and the failure messages in both
 * languages. They also include the rights columns that cover or disable tabs, the lookup lists
 * filled at login, the prompts for players whose suspension has ended, and a load failure after a
 * successful login. Each test builds its own fixture and then seeds the basic tables with
 * seedBasics. It inserts a user row built from kUserColumns and userRow, and signs in through the
 * login helper. The ScriptedPrompter records every message box and supplies queued answers.
 */
#include "app/login.h"
#include "app/loginpanel.h"
#include "core/digest.h"
#include "support/appfixture.h"
#include "ui/lookups.h"
#include "ui/pagecontrol.h"
#include "ui/tabpage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QtTest>

using namespace dz;

namespace {
// Nine rights columns follow Aktiv and level; the rights tests below expect each of them to govern
// one tab.
const char* kUserColumns = "INSERT INTO korisnici (`User`, Pass, Ime, Aktiv, `level`, prava, Igraci, IgraciPodaci, "
                           "Licence, Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, Podesavanja) VALUES ";

QString userRow(const QString& user, const QString& pass, const QString& aktiv, int right)
{
    // The same right is written into all nine rights columns. After .arg(user, pass, aktiv) has
    // replaced %1 to %3, the lowest marker left is %4, so .arg(right) fills all nine %4 at once.
    return QStringLiteral("('%1', '%2', 'Pera Perić', '%3', 10, 'Administrator', %4, %4, %4, %4, %4, %4, %4, %4, %4)")
        .arg(user, pass, aktiv)
        .arg(right);
}

void seedBasics(test::TestDb& db)
{
    // Season 2 is the only active one and season 3 is not visible, so the login's season list is
    // expected to hold two entries with 2025/2026 current.
    QCOMPARE(db.exec("INSERT INTO sezona (Id, Sezona, Pocetak, Aktiv, Visible) VALUES "
                     "(1, '2024/2025', '2024-09-01', 0, 1), (2, '2025/2026', '2025-09-01', 1, 1), "
                     "(3, '2026/2027', '2026-09-01', 0, 0)"),
             QString());
    QCOMPARE(db.exec("INSERT INTO liga (Id, Ime, Skracenica) VALUES (1, 'Prva liga', 'PL'), (2, 'Omladinska', 'OL')"),
             QString());
    QCOMPARE(db.exec("INSERT INTO timovi (TimID, Naziv) VALUES (1, 'HK Crvena zvezda'), (2, 'HK Vojvodina')"),
             QString());
    // Redosled lists Juniori (1) before Seniori (2), which is the order the selection lists are
    // expected in.
    QCOMPARE(db.exec("INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica, Liga, Redosled) VALUES "
                     "(1, 'Seniori', 'SEN', 1, 2), (2, 'Juniori', 'U20', 2, 1)"),
             QString());
    QCOMPARE(db.exec("INSERT INTO mesta (Naziv) VALUES ('Novi Sad'), ('Beograd')"), QString());
    QCOMPARE(db.exec("INSERT INTO drzave (Naziv) VALUES ('Srbija')"), QString());
    QCOMPARE(db.exec("INSERT INTO pozicije (Naziv, Skracenica) VALUES ('Golman', 'G'), ('Napadač', 'F')"), QString());
    QCOMPARE(db.exec("INSERT INTO uloga (Naziv, Skracenica) VALUES ('Glavni trener', 'GT')"), QString());
}

// Counts as success only when the controller reports it and the session's logged-in flag is also
// set.
bool login(test::AppFixture& f, const QString& user, const QString& pass)
{
    f.window->show();
    f.window->loginPanel()->user()->setText(user);
    f.window->loginPanel()->password()->setText(pass);
    // Both must hold: a controller result alone would not prove the session was marked as logged
    // in.
    return f.window->loginController()->login() && f.session.mg_Ulogovan;
}
} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void passwords_data();
    void passwords();
    void successSetsUpTheSession();
    void noConnection();
    void rights_data();
    void rights();
    void rightColumnGovernsItsTab_data();
    void rightColumnGovernsItsTab();
    void failuresShown_data();
    void failuresShown();
    void listsFilledAtLogin();
    void suspensions();
    void loadFailureIsShownAndWindowStaysUsable();
};

void TestLogin::passwords_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("accepted");
    const QString digest = passwordDigest("tajna");
    // A password stored as plain text must not match, even when it is the one typed; only the
    // digest form is accepted.
    QTest::newRow("stored in plain") << userRow("pera", "tajna", "D", 1) << false;
    QTest::newRow("stored as digest") << userRow("pera", digest, "D", 1) << true;
    // Two identical matching rows are refused, so a match must be unique.
    QTest::newRow("two identical rows") << userRow("pera", digest, "D", 1) + "," + userRow("pera", digest, "D", 1)
                                        << false;
    // Aktiv 'N' refuses an otherwise correct login.
    QTest::newRow("blocked user") << userRow("pera", digest, "N", 1) << false;
}

void TestLogin::passwords()
{
    QFETCH(QString, rows);
    QFETCH(bool, accepted);
    test::AppFixture f("login");
    seedBasics(f.tdb);
    QCOMPARE(f.tdb.exec(kUserColumns + rows), QString());
    QCOMPARE(login(f, "pera", "tajna"), accepted);
    // Every refusal keeps the user name, clears the password and stays on the login panel, showing
    // the English messages.
    if (!accepted) {
        QCOMPARE(f.window->loginPanel()->user()->text(), QString("pera"));
        QVERIFY(f.window->loginPanel()->password()->text().isEmpty());
        QVERIFY(f.window->loginPanel()->messageLabel()->isVisible());
        QCOMPARE(f.window->loginPanel()->messageLabel()->text(), QString("Login incorrect"));
        QCOMPARE(f.window->statusText(), QString("Login incorrect!!"));
        QVERIFY(f.window->loginPanel()->isVisible());
    }
}

void TestLogin::successSetsUpTheSession()
{
    test::AppFixture f("login", Edition::Alda);
    seedBasics(f.tdb);
    // A non-ASCII password checks that the digest and the typed text are encoded the same way.
    QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest(QString::fromUtf8("šifra")), "D", 1)), QString());
    QVERIFY(login(f, "pera", QString::fromUtf8("šifra")));
    QVERIFY(f.session.mg_userid > 0);
    QCOMPARE(f.session.mg_username, QString::fromUtf8("Pera Perić"));
    QCOMPARE(f.session.mg_userlevel, 10);
    QVERIFY(f.database->keepAliveTimer()->isActive());
    QVERIFY(!f.window->loginPanel()->isVisible());
    QVERIFY(f.window->findChild<QWidget*>("Panel2")->isVisible());
    QVERIFY(f.window->statusText().isEmpty());
    QCOMPARE(f.window->pages()->currentIndex(), 0);
    // seasons: the visible ones listed, the active one current
    auto* seasons = f.window->seasonList();
    // Only the two visible seasons are listed; season 3 has Visible 0.
    QCOMPARE(seasons->count(), 2);
    QCOMPARE(seasons->currentText(), QString("2025/2026"));
    QCOMPARE(f.session.mg_SezonaID, 2);
    // The season's start year is taken from its Pocetak column.
    QCOMPARE(f.session.mg_SezonaGodPocetak, QDate(2025, 9, 1));
    QVERIFY(f.prompter.shown().isEmpty());
}

// With the third fixture argument false, as for the connection fault in failuresShown, no database
// is reachable, so login must fail with the connection message.
void TestLogin::noConnection()
{
    test::AppFixture f("login", Edition::Alda, false);
    // Clears the error box shown while the fixture was built, so that only what the login shows is
    // counted.
    f.prompter.clear();
    QVERIFY(!login(f, "pera", "tajna"));
    QCOMPARE(f.window->loginPanel()->messageLabel()->text(), QString("MySQL ERORR"));
    QVERIFY(f.window->loginPanel()->messageLabel()->isVisible());
    QVERIFY(f.window->loginPanel()->password()->text().isEmpty());
    QVERIFY(!f.session.mg_Ulogovan);
}

void TestLogin::rights_data()
{
    QTest::addColumn<int>("right");
    QTest::newRow("no access") << 0;
    QTest::newRow("full") << 1;
    QTest::newRow("view only") << 2;
}

// For a right of 1 all tabs stay enabled with no panel. For 0, each of the nine governed tabs gets
// a 24-point "No Access" label and hides its other direct children. For 2, governed tabs are
// disabled along with all their descendants.
void TestLogin::rights()
{
    QFETCH(int, right);
    test::AppFixture f("login");
    seedBasics(f.tdb);
    QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest("x"), "D", right)), QString());
    QVERIFY(login(f, "pera", "x"));
    const QStringList governed{"TabSheetIgraci",  "TabSheetSviIgraci", "TabSheetStampanje",
                               "TabSheetSelekcije", "TabSheetKlubovi", "TabSheetTreneri",
                               "TabSheetSudije",  "TabSheetZapisnicari", "TabSheetPodesavanja"};
    int noAccess = 0;
    for (ui::TabPage* tab : f.window->tabs()) {
        auto* panel = tab->findChild<QLabel*>("NoAccessPanel");
        const bool isGoverned = governed.contains(tab->objectName());
        // Tabs outside the governed list are never covered or disabled, whatever the right.
        if (!isGoverned || right == 1) {
            QVERIFY2(!panel, qPrintable(tab->objectName()));
            QVERIFY(tab->isEnabled());
            continue;
        }
        if (right == 0) {
            QVERIFY2(panel, qPrintable(tab->objectName()));
            QCOMPARE(panel->text(), QString("No Access"));
            QCOMPARE(panel->font().pointSize(), 24);
            ++noAccess;
            // Only direct children of the tab must be hidden; deeper widgets are hidden with their
            // parent.
            for (QWidget* w : tab->findChildren<QWidget*>())
                if (w != panel && w->parentWidget() == tab)
                    QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        } else {
            QVERIFY(!panel);
            QVERIFY(!tab->isEnabled());
            for (QWidget* w : tab->findChildren<QWidget*>())
                QVERIFY(!w->isEnabled());
        }
    }
    // All nine governed tabs must have been covered, so no tab can be missing from the rule.
    if (right == 0)
        QCOMPARE(noAccess, 9);
}

void TestLogin::rightColumnGovernsItsTab_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("right");
    // One column differs from the others (all 1), so a column read for the wrong tab fails its row.
    QTest::newRow("Igraci") << "Igraci" << "TabSheetIgraci" << 0;
    QTest::newRow("IgraciPodaci") << "IgraciPodaci" << "TabSheetSviIgraci" << 2;
    QTest::newRow("Licence") << "Licence" << "TabSheetStampanje" << 0;
    QTest::newRow("Selekcije") << "Selekcije" << "TabSheetSelekcije" << 2;
    QTest::newRow("Klubovi") << "Klubovi" << "TabSheetKlubovi" << 0;
    QTest::newRow("Osoblje") << "Osoblje" << "TabSheetTreneri" << 2;
    QTest::newRow("Sudije") << "Sudije" << "TabSheetSudije" << 0;
    QTest::newRow("Zapisnicari") << "Zapisnicari" << "TabSheetZapisnicari" << 2;
    QTest::newRow("Podesavanja") << "Podesavanja" << "TabSheetPodesavanja" << 0;
}

// Starts from full rights and changes one column, so exactly the matching tab must react: Osoblje
// set to 2 must disable TabSheetTreneri only and cover nothing.
void TestLogin::rightColumnGovernsItsTab()
{
    QFETCH(QString, column);
    QFETCH(QString, tab);
    QFETCH(int, right);
    test::AppFixture f("login");
    seedBasics(f.tdb);
    QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest("x"), "D", 1)), QString());
    QCOMPARE(f.tdb.exec(QStringLiteral("UPDATE korisnici SET `%1` = %2").arg(column).arg(right)), QString());
    QVERIFY(login(f, "pera", "x"));
    QStringList covered, disabled;
    for (ui::TabPage* page : f.window->tabs()) {
        if (page->findChild<QLabel*>("NoAccessPanel"))
            covered << page->objectName();
        if (!page->isEnabled())
            disabled << page->objectName();
    }
    // Covered and disabled are compared as whole lists, so any extra tab that reacts also fails
    // the row.
    QCOMPARE(covered, right == 0 ? QStringList{tab} : QStringList());
    QCOMPARE(disabled, right == 2 ? QStringList{tab} : QStringList());
}

void TestLogin::failuresShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("status");   // status bar afterwards
    QTest::addColumn<QString>("label");    // message label, "" = hidden
    QTest::addColumn<QString>("question"); // the whole question asked, "" = none
    QTest::addColumn<QString>("error");    // part of the error shown after it, "" = none
    // The prompts separate their lines with "\n\r" in that order, and the body lists the player as
    // surname then first name, then team, then selection.
    const QString lfcr = "\n\r";
    const QString body = QString::fromUtf8("Živković Đorđe") + lfcr + "HK Crvena zvezda" + lfcr + "Seniori" + lfcr;
    // The end date appears in the locale's short format, so the expected text follows whatever
    // locale the test runs under.
    const QString end = QLocale().toString(QDate(2025, 1, 15), QLocale::ShortFormat);

    // Language 0 is reached through Edition::Alda and language 1 through Edition::Brem;
    // failuresShown checks that the session's default language matches.
    QTest::newRow("refused, sr") << 0 << "password" << "Neuspesna Prijava!" << "Neuspesna Prijava" << "" << "";
    QTest::newRow("refused, en") << 1 << "password" << "Login incorrect!!" << "Login incorrect" << "" << "";
    QTest::newRow("no connection, sr") << 0 << "connection" << "Povezivanje sa Bazom!!" << "MySQL ERORR" << "" << "";
    QTest::newRow("no connection, en") << 1 << "connection" << "Connecting with DaziZura!!" << "MySQL ERORR" << ""
                                       << "";
    // The heading is padded with 51 spaces in Serbian and 52 in English, and the question ends
    // with a trailing space.
    QTest::newRow("lift refused, sr") << 0 << "lift" << "" << ""
                                      << "ISTEKLA SUSPENZIJA" + QString(51, ' ') + lfcr + body + "Do: " + end + lfcr +
                                             lfcr + "IZBRISI SUSPENZIJU? "
                                      << "suspension locked";
    QTest::newRow("lift refused, en") << 1 << "lift" << "" << ""
                                      << "SUSPENDED ENDED" + QString(52, ' ') + lfcr + body + "Until: " + end + lfcr +
                                             lfcr + "DELETE SUSPENSION? "
                                      << "suspension locked";
    // A renamed sezona table still lets the user in, but shows one error box naming the table.
    QTest::newRow("seasons unreadable") << 1 << "seasons" << "" << "" << "" << "sezona";
}

void TestLogin::failuresShown()
{
    QFETCH(int, language);
    QFETCH(QString, fault);
    QFETCH(QString, status);
    QFETCH(QString, label);
    QFETCH(QString, question);
    QFETCH(QString, error);
    // Only the connection fault builds the fixture without a reachable database.
    test::AppFixture f("login", language == 0 ? Edition::Alda : Edition::Brem, fault != "connection");
    f.prompter.clear();
    QCOMPARE(f.session.mg_DefaultLanguage, language);
    if (fault != "connection") {
        seedBasics(f.tdb);
        QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest("x"), "D", 1)), QString());
    }
    if (fault == "lift") {
        QCOMPARE(f.tdb.exec("INSERT INTO igraci (IgracID, Ime, Prezime) VALUES (1, 'Đorđe', 'Živković')"), QString());
        // Row 10 is a suspension in the active season 2 whose end date lies in the past, so login
        // asks whether to delete it.
        QCOMPARE(f.tdb.exec("INSERT INTO igracistatus (Id, IgracID, SezonaID, IdTima, Liga, IdSelekcije, Suspendovan, "
                            "SuspendDo) VALUES (10, 1, 2, 1, 1, 1, 1, '2025-01-15')"),
                 QString());
        // The trigger rejects every update of igracistatus, so answering Yes makes the lift fail
        // with the trigger's message as the error.
        QCOMPARE(f.tdb.exec("CREATE TRIGGER status_guard BEFORE UPDATE ON igracistatus FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'suspension locked'"),
                 QString());
        f.prompter.queueAnswer(ui::Answer::Yes);
    }
    if (fault == "seasons")
        QCOMPARE(f.tdb.exec("RENAME TABLE sezona TO sezona_old"), QString());

    // Only the password fault types a wrong password; every other fault uses the correct one.
    const bool in = login(f, "pera", fault == "password" ? "wrong" : "x");
    // Lift and seasons faults happen after authentication, so those logins still succeed.
    QCOMPARE(in, fault == "lift" || fault == "seasons");
    QCOMPARE(f.window->statusText(), status);
    QLabel* message = f.window->loginPanel()->messageLabel();
    QCOMPARE(message->isVisible(), !label.isEmpty());
    if (!label.isEmpty()) {
        QCOMPARE(message->text(), label);
        QVERIFY(f.window->loginPanel()->password()->text().isEmpty());
        QVERIFY(f.window->loginPanel()->isVisible());
    }
    // The Yes/No question, when expected, must come first and is removed, so that what remains is
    // at most one error box.
    QList<ui::ScriptedPrompter::Shown> shown = f.prompter.shown();
    if (!question.isEmpty()) {
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().text, question);
        QCOMPARE(int(shown.first().buttons), int(ui::Buttons::YesNo));
        shown.removeFirst();
    }
    QCOMPARE(shown.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty()) {
        QCOMPARE(int(shown.first().icon), int(ui::Icon::Error));
        QVERIFY2(shown.first().text.contains(error), qPrintable(shown.first().text));
    }
    // The refused lift leaves the suspension flag at 1.
    if (fault == "lift") // the refused lift leaves the suspension as it was
        QCOMPARE(f.tdb.scalar("SELECT Suspendovan FROM igracistatus WHERE Id = 10").toInt(), 1);
}

// Builds a page of combo boxes and a list widget named like the program's lists and hands it to
// the lookups before login. It then checks each list's items, current index and item ids after
// login and two further refills.
void TestLogin::listsFilledAtLogin()
{
    test::AppFixture f("login");
    seedBasics(f.tdb);
    QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest("x"), "D", 1)), QString());

    // Every named list of the program on a stand-in page.
    QWidget page;
    // current is the expected currentIndex: -1 means no selection and 0 means the first entry,
    // often the blank one.
    struct Expect {
        const char* name;
        QStringList items;
        int current;
    };
    const QList<Expect> expected = {
        {"CBoxTimovi", {"HK Crvena zvezda", "HK Vojvodina"}, -1},
        {"CBoxSEkipa", {"", "HK Crvena zvezda", "HK Vojvodina"}, 0},
        {"CBoxLicEkipe", {"", "HK Crvena zvezda", "HK Vojvodina"}, 0},
        {"CBTreneriTim", {"", "HK Crvena zvezda", "HK Vojvodina"}, -1},
        {"ComboBoxLigaSkraceno", {"PL", "OL"}, 0},
        {"CBoxLigaSelekcije", {"PL", "OL"}, 0},
        {"CBoxLiga", {"PL", "OL"}, 0},
        {"CBoxStatLiga", {"PL", "OL"}, 0},
        {"ComboBoxZapisLiga", {"", "PL", "OL"}, 0},
        {"CBoxStatEkipaLiga", {"PL", "OL"}, 0},
        {"CBoxStatLigaGol", {"PL", "OL"}, 0},
        {"ComboBoxSelekcije", {"Juniori", "Seniori"}, -1},
        {"CBoxSSelekcija", {"", "Juniori", "Seniori"}, 0},
        {"CBoxLicSelekcije", {"", "Juniori", "Seniori"}, 0},
        {"CBoxSSelekcijaSkraceno", {"", "U20", "SEN"}, -1},
        {"CBoxSelekcijeSkracenoIgraci", {"U20", "SEN"}, -1},
        {"CBoxLicSkracenoSelekcije", {"", "U20", "SEN"}, 0},
        {"CBoxStatSelekcija", {"", "U20", "SEN"}, 0},
        {"ComboBoxZapisSelekcija", {"", "U20", "SEN"}, 0},
        {"CBoxStatEkipaSelekcija", {"U20", "SEN"}, 0},
        {"CBoxStatSelekcijaGol", {"", "U20", "SEN"}, 0},
        {"DBLookupComboBoxMestoRodj", {"", "Novi Sad", "Beograd"}, -1},
        {"DBLookupComboBoxMestoStan", {"", "Novi Sad", "Beograd"}, -1},
        {"DBLookupComboBoxDrzavaRodj", {"", "Srbija"}, -1},
        {"DBLookupComboBoxPozicija", {"", "Golman", QString::fromUtf8("Napadač")}, -1},
        {"CBoxPozSkraceno", {"", "G", "F"}, -1},
        {"DBComboTrenerUloga", {"", "Glavni trener"}, -1},
    };
    // Widgets are found by object name, so only the names matter here.
    for (const Expect& e : expected)
        (new QComboBox(&page))->setObjectName(e.name);
    (new QListWidget(&page))->setObjectName("CheckListLigaKlubovi");
    f.window->lookups()->adopt(&page);

    QVERIFY(login(f, "pera", "x"));
    // Refilling after login must replace the lists, not append to them; the item comparison below
    // would show a doubled list.
    QVERIFY(f.window->lookups()->refill(ui::LookupSource::Clubs).ok); // a refill never doubles a list
    QVERIFY(f.window->lookups()->refill(ui::LookupSource::Selections).ok);
    for (const Expect& e : expected) {
        auto* box = page.findChild<QComboBox*>(e.name);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, e.items);
        QVERIFY2(box->currentIndex() == e.current, e.name);
        // The first real entry, after any blank one, must carry a positive id. The check is
        // skipped only for a list that has nothing but its blank entry.
        if (!e.items.first().isEmpty() || box->count() > 1)
            QVERIFY(box->itemData(e.items.first().isEmpty() ? 1 : 0).toInt() > 0); // items carry ids
        if (e.items.first().isEmpty())
            QCOMPARE(box->itemData(0).toInt(), 0);
    }
    // The league check list shows abbreviations, keeps the league id under Qt::UserRole, and
    // starts unchecked.
    auto* check = page.findChild<QListWidget*>("CheckListLigaKlubovi");
    QCOMPARE(check->count(), 2);
    QCOMPARE(check->item(0)->text(), QString("PL"));
    QCOMPARE(check->item(1)->data(Qt::UserRole).toInt(), 2);
    QCOMPARE(check->item(1)->checkState(), Qt::Unchecked);
}

void TestLogin::suspensions()
{
    test::AppFixture f("login");
    seedBasics(f.tdb);
    QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest("x"), "D", 1)), QString());
    // Row 10 ends today, so it is treated as ended. Row 11 ended in an earlier season and is still
    // offered. Row 12 runs on. Row 13 has no end date.
    QCOMPARE(f.tdb.exec("INSERT INTO igraci (IgracID, Ime, Prezime) VALUES (1, 'Đorđe', 'Živković'), "
                        "(2, 'Luka', 'Čolić'), (3, 'Vuk', 'Šarić'), (4, 'Miloš', 'Jović')"),
             QString());
    // 10: ends today (ended); 11: ended in an earlier season; 12: runs on; 13: no end date
    QCOMPARE(f.tdb.exec("INSERT INTO igracistatus (Id, IgracID, SezonaID, IdTima, Liga, IdSelekcije, Suspendovan, "
                        "SuspendDo) VALUES (10, 1, 2, 1, 1, 1, 1, CURDATE()), (11, 2, 1, 2, 1, 1, 1, '2024-12-01'), "
                        "(12, 3, 2, 1, 1, 2, 1, CURDATE() + INTERVAL 30 DAY), (13, 4, 2, 1, 1, 1, 1, NULL)"),
             QString());
    // The answers are consumed in prompt order, so Yes goes to row 10 and No goes to row 11.
    f.prompter.queueAnswer(ui::Answer::Yes); // lift the first ended one
    f.prompter.queueAnswer(ui::Answer::No);  // keep the second
    QVERIFY(login(f, "pera", "x"));

    const auto& shown = f.prompter.shown();
    // There are two Yes/No questions for the ended suspensions, then two OK notices for the
    // running ones, in that order.
    QCOMPARE(shown.size(), 4);
    const QString lfcr = "\n\r";
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(shown.at(0).text, "SUSPENDED ENDED" + QString(52, ' ') + lfcr + QString::fromUtf8("Živković Đorđe") + lfcr +
                                   "HK Crvena zvezda" + lfcr + "Seniori" + lfcr + "Until: " + today + lfcr + lfcr +
                                   "DELETE SUSPENSION? ");
    QCOMPARE(int(shown.at(0).buttons), int(ui::Buttons::YesNo));
    QVERIFY(shown.at(1).text.startsWith("SUSPENDED ENDED"));
    QVERIFY(shown.at(1).text.contains(QString::fromUtf8("Čolić Luka")));
    QVERIFY(shown.at(2).text.startsWith("SUSPENDED PLAYER" + QString(52, ' ')));
    QCOMPARE(int(shown.at(2).buttons), int(ui::Buttons::Ok));
    QVERIFY(shown.at(3).text.startsWith("SUSPENDED PLAYER"));
    // An empty end date leaves "Until: " with nothing after it.
    QVERIFY(shown.at(3).text.endsWith("Until: ")); // no end date: running, never offered for deletion

    // Lifting clears both the flag and the end date.
    QCOMPARE(f.tdb.scalar("SELECT CONCAT(Suspendovan, '/', IFNULL(SuspendDo, 'null')) FROM igracistatus WHERE Id = 10")
                 .toString(),
             QString("0/null"));
    QCOMPARE(f.tdb.scalar("SELECT Suspendovan FROM igracistatus WHERE Id = 11").toInt(), 1); // No keeps it
    // Rows 11, 12 and 13 stay suspended.
    QCOMPARE(f.tdb.scalar("SELECT COUNT(*) FROM igracistatus WHERE Suspendovan = 1").toInt(), 3);
}

// A lookup table that cannot be read gives one error box, but the login still completes, the
// working screen shows and the active season is set.
void TestLogin::loadFailureIsShownAndWindowStaysUsable()
{
    test::AppFixture f("login");
    seedBasics(f.tdb);
    QCOMPARE(f.tdb.exec(kUserColumns + userRow("pera", passwordDigest("x"), "D", 1)), QString());
    // Renaming the table leaves the place lookups unreadable while all other tables load.
    QCOMPARE(f.tdb.exec("RENAME TABLE mesta TO mesta_old"), QString());
    QVERIFY(login(f, "pera", "x"));
    QCOMPARE(f.prompter.shown().size(), 1);
    QVERIFY2(f.prompter.shown().first().text.contains("mesta"), qPrintable(f.prompter.shown().first().text));
    QVERIFY(f.session.mg_Ulogovan);
    QVERIFY(!f.window->loginPanel()->isVisible()); // the working screen, not a half-built login screen
    QVERIFY(f.window->findChild<QWidget*>("Panel2")->isVisible());
    QCOMPARE(f.session.mg_SezonaID, 2);
}

QTEST_MAIN(TestLogin)
#include "test_login.moc"
