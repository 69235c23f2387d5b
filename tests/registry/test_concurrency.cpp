// Two workstations on one database: each has its own connection, prompter and lookup lists.
// A save never silently replaces what the other one stored meanwhile, and never writes onto a
// record the other one deleted.
#include "tabfixture.h"

#include "registry/clubstab.h"
#include "registry/codeliststab.h"
#include "registry/leaguestab.h"
#include "registry/selectionstab.h"
#include "ui/recordset.h"
#include "ui/recordtable.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// The second workstation beside a fixture's own.
struct Other {
    // Opens a second connection with the fixture's database settings under the name
    // "OtherWorkstation". It shares the fixture's session, loading panel and settings, but has its
    // own prompter and lookup lists. Members are built in declaration order, so db must stay
    // before lookups and all three before ctx, which holds references to them.
    explicit Other(TabFixture& f)
        : db(f.testDb.settings(), QStringLiteral("OtherWorkstation")), lookups(db),
          ctx{f.session, db, prompter, lookups, f.loading, f.settings}
    {
        // The connection opens only after the context is built; the result of open() is not
        // checked here.
        db.open();
    }
    db::Database db;
    ui::ScriptedPrompter prompter;
    ui::Lookups lookups;
    ui::Context ctx;
};

// The button's name goes into the failure message, so a renamed button is easy to spot.
void click(QWidget* tab, const QString& name)
{
    auto* b = tab->findChild<QPushButton*>(name);
    QVERIFY2(b, qPrintable(name));
    b->click();
}

QLineEdit* edit(QWidget* tab, const QString& name)
{
    // Returns null when no line edit has that name; callers use the result directly.
    return tab->findChild<QLineEdit*>(name);
}

// Ticks or unticks every entry in the club's league list whose id, stored as UserRole data, equals
// league; with no match, nothing changes.
void tick(ClubsTab& tab, int league, bool on)
{
    QListWidget* list = tab.leagueList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == league)
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Two leagues, Prva and Druga; the tests take them as ids 1 and 2.
const char* kLeagues = "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL'), ('Druga', 'DL')";
// One active club, which the tests take as id 1.
const char* kClub = "INSERT INTO timovi (Naziv, Telefon, Aktiv) VALUES ('Alfa', '011', 1)";
// One selection in league 1, with a value for each column the insert names.
const char* kSelection =
    "INSERT INTO selekcije (Naziv, Skracenica, Liga, OgranicenjeGodine_OD, OgranicenjeGodine_DO, GodisteOD, GodisteDO, "
    "Broj_UA, Broj_OA, OgranicenjeGodine_UA, OgranicenjeGodine_OA, GodisteUA, GodisteOA, MinIgraca, MaxIgraca, "
    "MinGolmana, MaxGolmana, CeoMinut, TrecinaMinut, Redosled) VALUES ('Kadeti', 'U16', 1, 14, 16, 2010, 2008, 2, 2, "
    "13, 17, 2011, 2007, 10, 22, 1, 2, 0, 20, 1)";
} // namespace

class TestConcurrency : public QObject {
    Q_OBJECT
private slots:
    void clubChangedElsewhere_data();
    void clubChangedElsewhere();
    void clubDeletedElsewhere();
    void selectionChangedElsewhere();
    void leagueDeletedElsewhereIsKeptAsNew_data();
    void leagueDeletedElsewhereIsKeptAsNew();
    void codeListRowChangedElsewhere();
};

// Language 1 gives English messages and 0 Serbian; onlyTicks makes A change only the club's
// leagues, not its name.
void TestConcurrency::clubChangedElsewhere_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("onlyTicks"); // A changes only the club's leagues
    QTest::addColumn<QString>("message");
    const QString en = QStringLiteral("This record was changed on another workstation meanwhile; the list was read again "
                                      "and your input is kept on screen.");
    const QString sr = QStringLiteral("Zapis je u medjuvremenu izmenjen na drugom racunaru; lista je ponovo ucitana, vas "
                                      "unos je sacuvan na ekranu.");
    QTest::newRow("renamed and ticked") << 1 << false << en;
    QTest::newRow("only ticked") << 1 << true << en;
    QTest::newRow("serbian") << 0 << false << sr;
}

// A saves first on the fixture's connection; B then saves its older copy. B must get the conflict
// message and store nothing, and its input must stay. A second save by B then overwrites on
// purpose.
void TestConcurrency::clubChangedElsewhere()
{
    QFETCH(int, language);
    QFETCH(bool, onlyTicks);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("cc_club"), language);
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kClub));
    Other o(f);
    ClubsTab a(f.ctx);
    ClubsTab b(o.ctx);
    // Both workstations fill their own lookup lists, so each club tab has its league list.
    QVERIFY(f.lookups.fillAll() && o.lookups.fillAll());
    a.onShow();
    b.onShow();

    if (!onlyTicks)
        typeInto(edit(&a, QStringLiteral("DBEditKlubNaziv")), QStringLiteral("Alfa Novi Sad"));
    // A ticks league 2 (Druga), which adds a club-league link on save.
    tick(a, 2, true);
    click(&a, QStringLiteral("ButtKluboviSave"));
    // A's save must go through without any message.
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));

    // B still shows the old copy and changes the phone.
    typeInto(edit(&b, QStringLiteral("DBEditKlubTelefon")), QStringLiteral("021"));
    click(&b, QStringLiteral("ButtKluboviSave"));
    // B's first save gives exactly the one conflict message in the chosen language.
    QCOMPARE(o.prompter.texts(), QStringList{message});
    const QString stored = onlyTicks ? QStringLiteral("Alfa") : QStringLiteral("Alfa Novi Sad");
    // The stored name is A's and the phone is still 011, so nothing of B's first save was written.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT(Naziv, '|', Telefon) FROM timovi")).toString(),
             stored + QStringLiteral("|011"));
    // A's link to league 2 survives B's refused save.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi_liga_veza WHERE IdTim = 1 AND IdLiga = 2")), 1);
    // A refused save must leave no open transaction on B's connection.
    QVERIFY(!o.db.inTransaction());
    // B's input stays on screen, the list shows what is stored now.
    QCOMPARE(edit(&b, QStringLiteral("DBEditKlubTelefon"))->text(), QStringLiteral("021"));
    // B's editor stays in Edit, so a second Save is still an update of the same record.
    QCOMPARE(b.editor().state(), ui::RecordState::Edit);
    // B's grid was read again and shows the name that is stored now.
    QCOMPARE(b.englishGrid()->model()->index(0, 1).data().toString(), stored);

    // Saving again overwrites knowingly.
    o.prompter.clear();
    click(&b, QStringLiteral("ButtKluboviSave"));
    QVERIFY2(o.prompter.shown().isEmpty(), qPrintable(o.prompter.texts().join('|')));
    // The second save writes B's whole copy: the name goes back to "Alfa" as B loaded it, and the
    // phone becomes 021.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT(Naziv, '|', Telefon) FROM timovi")).toString(),
             QStringLiteral("Alfa|021"));
    // B never ticked a league, so its save leaves the club with no league links; A's link to
    // league 2 is gone.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi_liga_veza WHERE IdTim = 1")), 0);
}

// Only B has a tab. The fixture's connection deletes the club after B has loaded it, and B then
// tries to save changes to it.
void TestConcurrency::clubDeletedElsewhere()
{
    TabFixture f(QStringLiteral("cc_gone"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kClub));
    Other o(f);
    ClubsTab b(o.ctx);
    QVERIFY(o.lookups.fillAll());
    b.onShow();
    f.testDb.exec(QStringLiteral("DELETE FROM timovi"));

    typeInto(edit(&b, QStringLiteral("DBEditKlubTelefon")), QStringLiteral("021"));
    tick(b, 1, true);
    click(&b, QStringLiteral("ButtKluboviSave"));
    // The save finds no row to update and reports that the record is gone.
    QCOMPARE(o.prompter.texts(), QStringList{QStringLiteral("The record no longer exists")});
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi")), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi_liga_veza")), 0); // no orphan link
    // The input stays, as a new club that Save would store anew.
    QCOMPARE(edit(&b, QStringLiteral("DBEditKlubTelefon"))->text(), QStringLiteral("021"));
    // Insert, with an empty id label, means the next Save inserts the kept input as a new club.
    QCOMPARE(b.editor().state(), ui::RecordState::Insert);
    QVERIFY(b.findChild<QLabel*>(QStringLiteral("DBTextTimID"))->text().isEmpty());
    o.prompter.clear();
    click(&b, QStringLiteral("ButtKluboviSave"));
    QVERIFY2(o.prompter.shown().isEmpty(), qPrintable(o.prompter.texts().join('|')));
    // The re-inserted club keeps the loaded name Alfa together with the typed phone 021.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi WHERE Naziv = 'Alfa' AND Telefon = '021'")), 1);
}

// The same conflict on the selections tab: A changes MaxIgraca, and then B saves a name change
// from its older copy.
void TestConcurrency::selectionChangedElsewhere()
{
    TabFixture f(QStringLiteral("cc_sel"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QLatin1String(kSelection));
    Other o(f);
    SelectionsTab a(f.ctx);
    SelectionsTab b(o.ctx);
    QVERIFY(f.lookups.fillAll() && o.lookups.fillAll());
    a.onShow();
    b.onShow();
    typeInto(a.edit(QStringLiteral("MaxIgraca")), QStringLiteral("25"));
    click(&a, QStringLiteral("ButtSelekcijeSave"));
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    typeInto(b.edit(QStringLiteral("Naziv")), QStringLiteral("Kadeti B"));
    click(&b, QStringLiteral("ButtSelekcijeSave"));
    // Only the start of the message is checked; the selections tab gives one conflict message.
    QCOMPARE(o.prompter.texts().size(), 1);
    QVERIFY(o.prompter.texts().first().startsWith(QStringLiteral("This record was changed")));
    // A's 25 is kept and B's name is not written.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT(Naziv, '|', MaxIgraca) FROM selekcije")).toString(),
             QStringLiteral("Kadeti|25"));
    // B's typed name stays on screen after the refusal.
    QCOMPARE(b.edit(QStringLiteral("Naziv"))->text(), QStringLiteral("Kadeti B"));
}

void TestConcurrency::leagueDeletedElsewhereIsKeptAsNew_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("english") << 1 << "The record no longer exists";
    QTest::newRow("serbian") << 0 << "Zapis vise ne postoji";
}

// B shows the leagues; the fixture's connection then deletes league 1, the one B has current, and
// B posts a rename.
void TestConcurrency::leagueDeletedElsewhereIsKeptAsNew()
{
    QFETCH(int, language);
    QFETCH(QString, message);
    TabFixture f(QStringLiteral("cc_league"), language);
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    Other o(f);
    LeaguesTab b(o.ctx);
    b.onShow();
    f.testDb.exec(QStringLiteral("DELETE FROM liga WHERE Id = 1"));
    typeInto(edit(&b, QStringLiteral("DBEditLigaIme")), QStringLiteral("Prva liga"));
    // post() itself reports the failure by returning false.
    QVERIFY(!b.editor().post());
    QCOMPARE(o.prompter.texts(), QStringList{message});
    // Druga is still stored and is the only row in B's re-read grid.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM liga")), 1);
    QCOMPARE(b.grid()->model()->rowCount(), 1);
    // The typed name stays in the editor, and nothing is stored under it.
    QCOMPARE(edit(&b, QStringLiteral("DBEditLigaIme"))->text(), QStringLiteral("Prva liga"));
}

// The same two cases on an in-place code table. First a row changed elsewhere refuses the post and
// keeps the typed cell; then a row deleted elsewhere keeps the typed row as a new one.
void TestConcurrency::codeListRowChangedElsewhere()
{
    TabFixture f(QStringLiteral("cc_codes"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO mesta (Naziv, PostanskiBroj) VALUES ('Beograd', '11000')"));
    Other o(f);
    CodeListsTab b(o.ctx);
    b.onShow();
    // Places is the record table behind the places page.
    ui::RecordTable* places = b.table(ui::LookupSource::Places);
    // The change by the fixture's connection lands after B has read the row.
    f.testDb.exec(QStringLiteral("UPDATE mesta SET Naziv = 'Zemun'"));
    // Column 2 is the postal code.
    QVERIFY(places->model()->setData(places->model()->index(0, 2), QStringLiteral("11080")));
    QVERIFY(!places->post());
    QCOMPARE(o.prompter.texts().size(), 1);
    QVERIFY(o.prompter.texts().first().startsWith(QStringLiteral("This record was changed")));
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT(Naziv, '|', PostanskiBroj) FROM mesta")).toString(),
             QStringLiteral("Zemun|11000"));
    // The typed value stays on the re-read row; posting again overwrites knowingly.
    QCOMPARE(places->model()->index(0, 1).data().toString(), QStringLiteral("Zemun"));
    // The re-read row has the stored name but B's typed postal code, so the next post writes that
    // code over the stored row.
    QCOMPARE(places->model()->index(0, 2).data().toString(), QStringLiteral("11080"));
    // The second post is accepted, as it is not treated as a conflict.
    QVERIFY(places->post());
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT CONCAT(Naziv, '|', PostanskiBroj) FROM mesta")).toString(),
             QStringLiteral("Zemun|11080"));

    // Deleted meanwhile: the typed row stays as a new one.
    f.testDb.exec(QStringLiteral("DELETE FROM mesta"));
    // Cleared so only the message about the deleted row is checked.
    o.prompter.clear();
    QVERIFY(places->model()->setData(places->model()->index(0, 1), QStringLiteral("Novi Beograd")));
    QVERIFY(!places->post());
    QCOMPARE(o.prompter.texts(), QStringList{QStringLiteral("The record no longer exists")});
    // Insert with one row means the typed row stays as a new row for a later post.
    QCOMPARE(places->state(), ui::RecordState::Insert);
    QCOMPARE(places->model()->rowCount(), 1);
    QCOMPARE(places->model()->index(0, 1).data().toString(), QStringLiteral("Novi Beograd"));
}

// Supplies main() for this test class; the .moc include follows because the Q_OBJECT class lives
// in this file.
QTEST_MAIN(TestConcurrency)
#include "test_concurrency.moc"
