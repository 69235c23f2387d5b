// The users tab: what each level is offered, the checks of a save and what a save stores.
#include "app/login.h"
#include "app/userstab.h"
#include "core/digest.h"
#include "registry/tabfixture.h"
#include "support/appfixture.h"
#include "ui/rowsmodel.h"
#include "ui/savefailure.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// KorID 1..5: one user of each level and one of a level the program does not know. Password "stara".
QString seedUsers(TestDb& db)
{
    // Every row gets the same digest, so an unchanged password can be recognised in stored rows.
    const QString pass = passwordDigest(QStringLiteral("stara"));
    // Returns the insert's error text, empty on success. Levels are 1, 10, 2, 3 and 7. kontrolor
    // has rights 0, 1 and 2 in its first three areas, and korisnik is inactive (N) with a last
    // right of 0.
    return db.exec(
        QStringLiteral("INSERT INTO korisnici (KorID, `User`, Pass, Ime, Aktiv, `level`, prava, Igraci, "
                       "IgraciPodaci, Licence, Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, Podesavanja) "
                       "VALUES (1, 'super', '%1', 'Glavni Admin', 'D', 1, 'SuperAdministrator', 1,1,1,1,1,1,1,1,1),"
                       "(2, 'admin', '%1', 'Drugi Admin', 'D', 10, 'Administrator', 1,1,1,1,1,1,1,1,1),"
                       "(3, 'kontrolor', '%1', 'Kontrola', 'D', 2, 'Kontrolor', 0,1,2,1,1,1,1,1,1),"
                       "(4, 'korisnik', '%1', 'Obican', 'N', 3, 'Korisnik', 1,1,1,1,1,1,1,1,0),"
                       "(5, 'gost', '%1', 'Nepoznat', 'D', 7, 'Gost', 1,1,1,1,1,1,1,1,1)")
            .arg(pass));
}

// Every stored user, one line each, to see that nothing changed.
QString table(TestDb& db)
{
    // Rows are joined by newlines in KorID order, with every column of a row joined by a bar, so
    // any change anywhere alters the string.
    return db
        .scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', KorID, `User`, Pass, Ime, Aktiv, `level`, prava, "
                               "Igraci, IgraciPodaci, Licence, Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, "
                               "Podesavanja) ORDER BY KorID SEPARATOR '\\n') FROM korisnici"))
        .toString();
}

QString storedRow(TestDb& db, const QString& user)
{
    // The fields of one login in the order the storedSaves rows are written: login, digest, name,
    // active flag, level number, level name, then the nine rights.
    return db
        .scalar(QStringLiteral("SELECT CONCAT_WS('|', `User`, Pass, Ime, Aktiv, `level`, prava, Igraci, IgraciPodaci, "
                               "Licence, Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, Podesavanja) FROM korisnici "
                               "WHERE `User` = '%1'")
                    .arg(user))
        .toString();
}

QStringList logins(const ui::RowsModel* m)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->value(r, QStringLiteral("User")).toString();
    return out;
}

int rowOf(const ui::RowsModel* m, const QString& user)
{
    // Gives -1 when the login is not listed.
    return int(logins(m).indexOf(user));
}

// A logged-in user of the given row, the tab on screen and active (the checks move the focus).
struct UsersFixture {
    // When the base fixture is not ready, the constructor stops early, tab stays null and ready()
    // reports false.
    explicit UsersFixture(const QString& tag, int korId, int level, int messageLanguage = 1) : f(tag, messageLanguage)
    {
        if (!f.ready())
            return;
        seeded = seedUsers(f.testDb);
        // The logged-in user's id and level are set before the tab is built, since the tab decides
        // from them what to list and offer.
        f.session.mg_userid = korId;
        f.session.mg_userlevel = level;
        tab = std::make_unique<UsersTab>(f.ctx);
        tab->resize(1200, 600);
        tab->show();
        // Activating the window lets focus land where the checks put it, so focused() can report
        // it.
        QApplication::setActiveWindow(tab.get());
        tab->onShow();
    }
    // Ready only when both the base fixture and the seeding succeeded.
    bool ready() const { return f.ready() && seeded.isEmpty(); }
    // The base fixture's error comes first; otherwise the seeding error is returned.
    QString error() const { return f.ready() ? seeded : f.error(); }
    // Looks up a child of the tab by object name; gives nullptr if it is absent or of another
    // type.
    template <class T> T* w(const char* name) const { return tab->findChild<T*>(QLatin1String(name)); }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Opens the editor on a stored user, or on a new one when `user` is empty.
    void open(const QString& user)
    {
        if (user.isEmpty())
            tab->newUser();
        else
            tab->pickRow(rowOf(tab->model(), user));
    }

    TabFixture f;
    QString seeded;
    std::unique_ptr<UsersTab> tab;
};

// "0,1,2,..." as nine rights
std::array<int, 9> rightsOf(const QString& text)
{
    // Missing or non-numeric parts become 0: "2,2" gives {2,2,0,0,0,0,0,0,0}.
    std::array<int, 9> out{};
    const QStringList parts = text.split(QLatin1Char(','));
    for (int i = 0; i < 9; ++i)
        out[i] = parts.value(i).toInt();
    return out;
}
} // namespace

class TestUsers : public QObject {
    Q_OBJECT
private slots:
    void levels_data();
    void levels();
    void pickShowsTheRow();
    void refusedSaves_data();
    void refusedSaves();
    void storedSaves_data();
    void storedSaves();
    void ownRowOfLowerLevels_data();
    void ownRowOfLowerLevels();
    void deleteAsksAndSparesOwnRow_data();
    void deleteAsksAndSparesOwnRow();
    void changedOnAnotherWorkstation();
    void loginShowsTheUsersRights();
};

void TestUsers::levels_data()
{
    QTest::addColumn<int>("korId");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("levelNames");
    QTest::addColumn<bool>("administers");
    const QStringList all{"super", "admin", "kontrolor", "korisnik", "gost"};
    // Each row gives the logged-in KorID and level, the logins listed, the level names offered and
    // whether the admin-only controls show. The super administrator sees every user and all four
    // names. The Administrator of level 10 sees all users but not the SuperAdministrator name. A
    // Kontrolor sees its own row and two names, a Korisnik its own row and no names, and the
    // unknown level 7 sees nothing.
    QTest::newRow("SuperAdministrator") << 1 << 1 << all
                                        << QStringList{"Korisnik", "Kontrolor", "Administrator", "SuperAdministrator"}
                                        << true;
    QTest::newRow("Administrator") << 2 << 10 << all << QStringList{"Korisnik", "Kontrolor", "Administrator"} << true;
    QTest::newRow("Kontrolor") << 3 << 2 << QStringList{"kontrolor"} << QStringList{"Korisnik", "Kontrolor"} << false;
    QTest::newRow("Korisnik") << 4 << 3 << QStringList{"korisnik"} << QStringList{} << false;
    QTest::newRow("unknown level") << 5 << 7 << QStringList{} << QStringList{} << false;
}

void TestUsers::levels()
{
    QFETCH(int, korId);
    QFETCH(int, level);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, levelNames);
    QFETCH(bool, administers);
    UsersFixture u(QStringLiteral("users_levels"), korId, level);
    REQUIRE_FIXTURE(u)
    QCOMPARE(logins(u.tab->model()), listed);
    auto* levels = u.w<QComboBox>("ComboBoxLevel");
    QStringList offered;
    for (int i = 0; i < levels->count(); ++i)
        offered << levels->itemText(i);
    QCOMPARE(offered, levelNames);
    // isHidden tests each widget's own flag, which differs by level even while the enclosing
    // editor is closed.
    for (const char* name : {"BitBtnNoviKor", "DBNavigator8", "ComboBoxLevel", "ComboBoxAktiv"})
        QVERIFY2(!u.w<QWidget>(name)->isHidden() == administers, name); // the lists sit in the closed editor
    // The navigator stays disabled until a row is picked.
    QVERIFY(!u.w<QWidget>("DBNavigator8")->isEnabled());
    QVERIFY(!u.w<QWidget>("PanKorisnici")->isVisible());
    QVERIFY(u.w<QPushButton>("BitBtnInsertKorisnik")->isEnabled());
    // A lower level's own row is the one selected.
    const QModelIndexList selected = u.tab->grid()->selectionModel()->selectedRows();
    // Kontrolor and Korisnik start with their own single row selected; the administrators start
    // with nothing selected.
    QCOMPARE(selected.size(), (level == 2 || level == 3) ? 1 : 0);
    // Column 0 is hidden; columns 1 to 4 carry the titles.
    QCOMPARE(u.tab->grid()->isColumnHidden(0), true);
    const QStringList titles{"User", "First Name", "Level", "Active"};
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(u.tab->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), titles.at(c - 1));
    // The tester checks the model's consistency and reports failures through QtTest.
    QAbstractItemModelTester tester(u.tab->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestUsers::pickShowsTheRow()
{
    UsersFixture u(QStringLiteral("users_pick"), 1, 1);
    REQUIRE_FIXTURE(u)
    u.open(QStringLiteral("kontrolor"));
    QVERIFY(u.w<QWidget>("PanKorisnici")->isVisible());
    QCOMPARE(u.w<QLineEdit>("EditKorUser")->text(), QStringLiteral("kontrolor"));
    QCOMPARE(u.w<QLineEdit>("EditKorIme")->text(), QStringLiteral("Kontrola"));
    QCOMPARE(u.w<QComboBox>("ComboBoxAktiv")->currentText(), QStringLiteral("DA"));
    QCOMPARE(u.w<QComboBox>("ComboBoxLevel")->currentText(), QStringLiteral("Kontrolor"));
    QCOMPARE(u.w<QLabel>("LablevelInt")->text(), QStringLiteral("2"));
    QVERIFY(u.w<QCheckBox>("CheckBoxIzmenaLozinke")->isVisible());
    QVERIFY(!u.w<QCheckBox>("CheckBoxIzmenaLozinke")->isChecked());
    QVERIFY(!u.w<QWidget>("PanLozinka")->isVisible());
    QVERIFY(u.w<QWidget>("DBNavigator8")->isEnabled());
    QCOMPARE(u.focused(), QStringLiteral("EditKorUser"));
    // Rights 0, 1, 2 as the two boxes show them.
    const QList<QPair<bool, bool>> boxes{{false, false}, {true, false}, {true, true}};
    // Areas one to three hold 0, 1 and 2: 0 leaves both boxes clear, 1 checks only the CBVid box,
    // and 2 checks both.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(u.tab->findChild<QCheckBox*>(QStringLiteral("CBVid%1").arg(i + 1))->isChecked(), boxes[i].first);
        QCOMPARE(u.tab->findChild<QCheckBox*>(QStringLiteral("CBCit%1").arg(i + 1))->isChecked(), boxes[i].second);
    }
    QCOMPARE(u.tab->areaRights(), rightsOf("0,1,2,1,1,1,1,1,1"));
    // Changing the password: the panel shows with empty boxes that hide what is typed.
    u.w<QLineEdit>("EditLozinka1")->setText(QStringLiteral("x"));
    u.w<QCheckBox>("CheckBoxIzmenaLozinke")->setChecked(true);
    QVERIFY(u.w<QWidget>("PanLozinka")->isVisible());
    QCOMPARE(u.w<QLineEdit>("EditLozinka1")->text(), QString());
    QCOMPARE(u.w<QLineEdit>("EditLozinka2")->echoMode(), QLineEdit::Password);
    // A new user: the password is required, so the box is checked and out of reach.
    u.tab->newUser();
    QVERIFY(!u.w<QCheckBox>("CheckBoxIzmenaLozinke")->isVisible());
    QVERIFY(u.w<QWidget>("PanLozinka")->isVisible());
    QCOMPARE(u.w<QLineEdit>("EditKorUser")->text(), QString());
    QCOMPARE(u.w<QComboBox>("ComboBoxLevel")->currentText(), QStringLiteral("Korisnik"));
    QCOMPARE(u.w<QLabel>("LablevelInt")->text(), QStringLiteral("3"));
    QVERIFY(!u.w<QWidget>("DBNavigator8")->isEnabled());
    QCOMPARE(u.focused(), QStringLiteral("EditKorUser"));
}

void TestUsers::refusedSaves_data()
{
    QTest::addColumn<QString>("edit"); // the user picked; empty: a new user
    QTest::addColumn<bool>("changePassword");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password1");
    QTest::addColumn<QString>("password2");
    QTest::addColumn<int>("messageLanguage");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // The checks' texts exist in Serbian only.
    QTest::newRow("blank login") << "" << true << "   "
                                 << "Ana"
                                 << "pw"
                                 << "pw" << 1 << "Korisnicko Ime Prazan, Proveri"
                                 << "EditKorUser";
    QTest::newRow("blank full name") << "" << true << "ana"
                                     << "  "
                                     << "pw"
                                     << "pw" << 1 << "Ime Korisnika Prazan, Proveri"
                                     << "EditKorIme";
    // The first password is checked before the second, so a blank first one moves focus to
    // EditLozinka1 even though the second is filled.
    QTest::newRow("first password blank") << "" << true << "ana"
                                          << "Ana"
                                          << "   "
                                          << "pw" << 1 << "Lozinka Prazna, Proveri"
                                          << "EditLozinka1";
    QTest::newRow("second password empty") << "" << true << "ana"
                                           << "Ana"
                                           << "pw"
                                           << "" << 1 << "Lozinka Prazna, Proveri"
                                           << "EditLozinka2";
    // Differing passwords send the focus back to the first field, and the test expects both fields
    // to be emptied.
    QTest::newRow("passwords differ") << "" << true << "ana"
                                      << "Ana"
                                      << "pw"
                                      << "pw2" << 1 << "Lozinka Nije Ista, Proveri"
                                      << "EditLozinka1";
    // Editing with the password box checked still requires a password.
    QTest::newRow("changing to an empty password") << "kontrolor" << true << "kontrolor"
                                                   << "Kontrola"
                                                   << ""
                                                   << "" << 1 << "Lozinka Prazna, Proveri"
                                                   << "EditLozinka1";
    // Two users never share a login name, whatever the case of its letters.
    QTest::newRow("new user, taken name (sr)") << "" << true << "ADMIN"
                                               << "Ana"
                                               << "pw"
                                               << "pw" << 0 << "Korisnicko ime vec postoji"
                                               << "EditKorUser";
    QTest::newRow("new user, taken name (en)") << "" << true << "admin"
                                               << "Ana"
                                               << "pw"
                                               << "pw" << 1 << "The login name is already taken"
                                               << "EditKorUser";
    // Renaming a stored user to another user's login is refused too, even without a password
    // change.
    QTest::newRow("renamed to a taken name (sr)") << "kontrolor" << false << "korisnik"
                                                  << "Kontrola"
                                                  << ""
                                                  << "" << 0 << "Korisnicko ime vec postoji"
                                                  << "EditKorUser";
    QTest::newRow("renamed to a taken name (en)") << "kontrolor" << false << "super"
                                                  << "Kontrola"
                                                  << ""
                                                  << "" << 1 << "The login name is already taken"
                                                  << "EditKorUser";
}

void TestUsers::refusedSaves()
{
    QFETCH(QString, edit);
    QFETCH(bool, changePassword);
    QFETCH(QString, login);
    QFETCH(QString, name);
    QFETCH(QString, password1);
    QFETCH(QString, password2);
    QFETCH(int, messageLanguage);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    UsersFixture u(QStringLiteral("users_refused"), 1, 1, messageLanguage);
    REQUIRE_FIXTURE(u)
    const QString before = table(u.f.testDb);
    u.open(edit);
    // Only a stored user has the checkbox; a new user always sets a password.
    if (!edit.isEmpty())
        u.w<QCheckBox>("CheckBoxIzmenaLozinke")->setChecked(changePassword);
    typeInto(u.w<QLineEdit>("EditKorUser"), login);
    typeInto(u.w<QLineEdit>("EditKorIme"), name);
    typeInto(u.w<QLineEdit>("EditLozinka1"), password1);
    typeInto(u.w<QLineEdit>("EditLozinka2"), password2);
    // A refusal shows one error message, moves the focus to the offending field and writes
    // nothing.
    QTest::mouseClick(u.w<QPushButton>("BitBtnInsertKorisnik"), Qt::LeftButton);
    QCOMPARE(u.f.prompter.texts(), QStringList{message});
    QCOMPARE(int(u.f.prompter.shown().first().icon), int(ui::Icon::Error));
    QCOMPARE(u.focused(), focus);
    QCOMPARE(table(u.f.testDb), before);
    QVERIFY(u.w<QWidget>("PanKorisnici")->isVisible()); // the input stays
    // Mismatched passwords clear both fields; any other refusal keeps the login as typed.
    if (message == QLatin1String("Lozinka Nije Ista, Proveri"))
        QVERIFY(u.w<QLineEdit>("EditLozinka1")->text().isEmpty() && u.w<QLineEdit>("EditLozinka2")->text().isEmpty());
    else
        QCOMPARE(u.w<QLineEdit>("EditKorUser")->text(), login);
}

void TestUsers::storedSaves_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("changePassword");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password1");
    QTest::addColumn<QString>("password2");
    QTest::addColumn<QString>("levelName"); // chosen in the level list; empty: left as shown
    QTest::addColumn<QString>("aktiv");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("stored");
    // The seeded digest, expected whenever the password is left unchanged. The first row's blanks
    // pass the trimmed comparison, and DA is stored as D.
    const QString old = passwordDigest("stara");
    // The checks trim, the digest takes the password as typed.
    QTest::newRow("new user, blanks are part of the password")
        << "" << true << "novi"
        << " tajna "
        << "tajna"
        << ""
        << "DA"
        << "1,1,1,1,1,1,1,1,0"
        << "novi|" + passwordDigest(" tajna ") + "|Pun Naziv|D|3|Korisnik|1|1|1|1|1|1|1|1|0";
    // A new user is stored with level number 3 whatever level name is chosen. The name goes to
    // prava, and NE is stored as N.
    QTest::newRow("new administrator keeps level number 3")
        << "" << true << "sef"
        << "x"
        << "x"
        << "Administrator"
        << "NE"
        << "2,2,2,0,0,0,1,1,1"
        << "sef|" + passwordDigest("x") + "|Pun Naziv|N|3|Administrator|2|2|2|0|0|0|1|1|1";
    // Without the checkbox, the stored digest stays the seeded one.
    QTest::newRow("edit without changing the password keeps the digest")
        << "kontrolor" << false << "kontrolor"
        << ""
        << ""
        << ""
        << "DA"
        << "0,1,2,1,1,1,1,1,1"
        << "kontrolor|" + old + "|Pun Naziv|D|2|Kontrolor|0|1|2|1|1|1|1|1|1";
    QTest::newRow("edit with a new password")
        << "kontrolor" << true << "kontrolor"
        << "nova"
        << "nova"
        << ""
        << "DA"
        << "0,1,2,1,1,1,1,1,1"
        << "kontrolor|" + passwordDigest("nova") + "|Pun Naziv|D|2|Kontrolor|0|1|2|1|1|1|1|1|1";
    // Renaming keeps level number 2 while the level name changes to Administrator.
    QTest::newRow("renamed, new level name, level number kept")
        << "kontrolor" << false << "kontrola"
        << ""
        << ""
        << "Administrator"
        << "NE"
        << "1,1,1,1,1,1,1,1,1"
        << "kontrola|" + old + "|Pun Naziv|N|2|Administrator|1|1|1|1|1|1|1|1|1";
}

void TestUsers::storedSaves()
{
    QFETCH(QString, edit);
    QFETCH(bool, changePassword);
    QFETCH(QString, login);
    QFETCH(QString, password1);
    QFETCH(QString, password2);
    QFETCH(QString, levelName);
    QFETCH(QString, aktiv);
    QFETCH(QString, rights);
    QFETCH(QString, stored);
    // Logged in as the super administrator, with messages in language 0.
    UsersFixture u(QStringLiteral("users_stored"), 1, 1, 0);
    REQUIRE_FIXTURE(u)
    const int before = u.f.count(QStringLiteral("SELECT COUNT(*) FROM korisnici"));
    u.open(edit);
    if (!edit.isEmpty())
        u.w<QCheckBox>("CheckBoxIzmenaLozinke")->setChecked(changePassword);
    typeInto(u.w<QLineEdit>("EditKorUser"), login);
    typeInto(u.w<QLineEdit>("EditKorIme"), QStringLiteral("Pun Naziv"));
    typeInto(u.w<QLineEdit>("EditLozinka1"), password1);
    typeInto(u.w<QLineEdit>("EditLozinka2"), password2);
    // An empty levelName leaves the level list as the editor filled it.
    if (!levelName.isEmpty())
        u.w<QComboBox>("ComboBoxLevel")->setCurrentText(levelName);
    u.w<QComboBox>("ComboBoxAktiv")->setCurrentText(aktiv);
    u.tab->setAreaRights(rightsOf(rights));
    QTest::mouseClick(u.w<QPushButton>("BitBtnInsertKorisnik"), Qt::LeftButton);
    QCOMPARE(u.f.prompter.texts(), QStringList());
    QCOMPARE(storedRow(u.f.testDb, login), stored);
    // A new user adds one row; an edit updates its row in place.
    QCOMPARE(u.f.count(QStringLiteral("SELECT COUNT(*) FROM korisnici")), before + (edit.isEmpty() ? 1 : 0));
    // A successful save is reported in the status label, closes the editor and reloads the list.
    QCOMPARE(u.w<QLabel>("LabStatusKor")->text(), QStringLiteral("USPESAN UNOS"));
    QVERIFY(!u.w<QWidget>("PanKorisnici")->isVisible());
    QVERIFY(logins(u.tab->model()).contains(login)); // the list was read again
}

void TestUsers::ownRowOfLowerLevels_data()
{
    QTest::addColumn<int>("korId");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("stored");
    // Renamed, new password and new rights; the level name and number stay what they were.
    QTest::newRow("Kontrolor") << 3 << 2
                               << "sam|" + passwordDigest("nova") + "|Kontrola|D|2|Kontrolor|2|2|2|2|2|2|2|2|0";
    // The name and active flag also stay as seeded: Obican with N here, Kontrola with D in the row
    // above.
    QTest::newRow("Korisnik") << 4 << 3 << "sam|" + passwordDigest("nova") + "|Obican|N|3|Korisnik|2|2|2|2|2|2|2|2|0";
}

void TestUsers::ownRowOfLowerLevels()
{
    QFETCH(int, korId);
    QFETCH(int, level);
    QFETCH(QString, stored);
    UsersFixture u(QStringLiteral("users_own"), korId, level);
    REQUIRE_FIXTURE(u)
    const QString others =
        u.f.testDb
            .scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', `User`, Pass, prava) ORDER BY "
                                   "KorID) FROM korisnici WHERE KorID <> %1")
                        .arg(korId))
            .toString();
    // A lower level sees only its own row.
    QCOMPARE(u.tab->model()->rowCount(), 1);
    // The click lands in column 1, since column 0 is hidden, and opens the editor on that row.
    QTest::mouseClick(u.tab->grid()->viewport(), Qt::LeftButton, {},
                      u.tab->grid()->visualRect(u.tab->model()->index(0, 1)).center());
    QVERIFY(u.w<QWidget>("PanKorisnici")->isVisible());
    typeInto(u.w<QLineEdit>("EditKorUser"), QStringLiteral("sam"));
    u.w<QCheckBox>("CheckBoxIzmenaLozinke")->setChecked(true);
    typeInto(u.w<QLineEdit>("EditLozinka1"), QStringLiteral("nova"));
    typeInto(u.w<QLineEdit>("EditLozinka2"), QStringLiteral("nova"));
    u.tab->setAreaRights(rightsOf("2,2,2,2,2,2,2,2,0"));
    // save() is called directly and reports success through its return value.
    QVERIFY(u.tab->save());
    QCOMPARE(storedRow(u.f.testDb, QStringLiteral("sam")), stored);
    QCOMPARE(logins(u.tab->model()), QStringList{"sam"});
    // The other users' logins, digests and level names are unchanged.
    QCOMPARE(u.f.testDb
                 .scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', `User`, Pass, prava) ORDER BY KorID) FROM "
                                        "korisnici WHERE KorID <> %1")
                             .arg(korId))
                 .toString(),
             others);
}

void TestUsers::deleteAsksAndSparesOwnRow_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("messageLanguage");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleted");
    // The answer is queued before the delete button is pressed; Ok deletes the row, Cancel keeps
    // it.
    QTest::newRow("confirmed (en)") << "korisnik" << int(ui::Answer::Ok) << 1 << "Delete record?" << true;
    QTest::newRow("confirmed (sr)") << "korisnik" << int(ui::Answer::Ok) << 0 << "Obrisati zapis?" << true;
    QTest::newRow("cancelled") << "korisnik" << int(ui::Answer::Cancel) << 0 << "Obrisati zapis?" << false;
    // super is KorID 1, the logged-in user. The refusal message replaces the question, and nothing
    // is deleted whatever answer is queued.
    QTest::newRow("own row (sr)") << "super" << int(ui::Answer::Ok) << 0
                                  << "Ne mozete obrisati korisnika sa kojim ste prijavljeni" << false;
    QTest::newRow("own row (en)") << "super" << int(ui::Answer::Ok) << 1
                                  << "You cannot delete the user you are logged in as" << false;
}

void TestUsers::deleteAsksAndSparesOwnRow()
{
    QFETCH(QString, user);
    QFETCH(int, answer);
    QFETCH(int, messageLanguage);
    QFETCH(QString, message);
    QFETCH(bool, deleted);
    UsersFixture u(QStringLiteral("users_delete"), 1, 1, messageLanguage);
    REQUIRE_FIXTURE(u)
    u.f.prompter.queueAnswer(static_cast<ui::Answer>(answer));
    u.open(user);
    QTest::mouseClick(u.w<QToolButton>("DBNavigator8Delete"), Qt::LeftButton);
    QCOMPARE(u.f.prompter.texts(), QStringList{message});
    QCOMPARE(u.f.count(QStringLiteral("SELECT COUNT(*) FROM korisnici WHERE `User` = '%1'").arg(user)),
             deleted ? 0 : 1);
    // Five users are seeded, so four remain after a deletion.
    QCOMPARE(u.f.count(QStringLiteral("SELECT COUNT(*) FROM korisnici")), deleted ? 4 : 5);
    // The list is read again after a deletion.
    QCOMPARE(logins(u.tab->model()).contains(user), !deleted);
}

void TestUsers::changedOnAnotherWorkstation()
{
    UsersFixture u(QStringLiteral("users_changed"), 1, 1);
    REQUIRE_FIXTURE(u)
    u.open(QStringLiteral("korisnik"));
    typeInto(u.w<QLineEdit>("EditKorIme"), QStringLiteral("Moja Izmena"));
    // Another connection changes the same row after the editor has read it.
    QCOMPARE(u.f.testDb.exec(QStringLiteral("UPDATE korisnici SET Ime = 'Tudja Izmena' WHERE KorID = 4")), QString());
    // The first save finds the row changed since it was read and refuses with the
    // changed-elsewhere text. Both the stored change and the typed one are kept.
    QVERIFY(!u.tab->save());
    QCOMPARE(u.f.prompter.texts(), QStringList{ui::changedElsewhereText(u.f.session)});
    QCOMPARE(u.f.testDb.scalar(QStringLiteral("SELECT Ime FROM korisnici WHERE KorID = 4")).toString(),
             QStringLiteral("Tudja Izmena"));
    QCOMPARE(u.w<QLineEdit>("EditKorIme")->text(), QStringLiteral("Moja Izmena"));
    // Saving again, knowingly, overwrites.
    QVERIFY(u.tab->save());
    QCOMPARE(u.f.testDb.scalar(QStringLiteral("SELECT Ime FROM korisnici WHERE KorID = 4")).toString(),
             QStringLiteral("Moja Izmena"));
}

void TestUsers::loginShowsTheUsersRights()
{
    AppFixture f(QStringLiteral("users_login"));
    const QStringList columns{"KorID",   "User",    "Igraci", "IgraciPodaci", "Licence",    "Selekcije",
                              "Klubovi", "Osoblje", "Sudije", "Zapisnicari",  "Podesavanja"};
    // A single row whose nine rights columns, Igraci to Podesavanja, read 0,1,2,1,0,2,1,1,2; KorID
    // and User are not rights.
    const db::Rows row(columns, {{1, QStringLiteral("x"), 0, 1, 2, 1, 0, 2, 1, 1, 2}});
    // Applies row index 0 of that result.
    f.window->loginController()->applyRights(row, 0);
    auto* users = qobject_cast<UsersTab*>(f.window->tab(QStringLiteral("TabSheetKorisnici")));
    QVERIFY(users);
    QCOMPARE(users->areaRights(), rightsOf("0,1,2,1,0,2,1,1,2"));
    QVERIFY(users->isEnabled()); // the users tab is not governed by the rights
}

QTEST_MAIN(TestUsers)
#include "test_users.moc"
