/*
 * Drives the clubs tab through its buttons, grids and league check list, each test on its own
 * fresh database, and checks the rows that end up in timovi and timovi_liga_veza. Each test seeds
 * rows with raw SQL, fills the lookup service with fillAll, then calls onShow before it clicks or
 * selects anything. Triggers and a renamed table make a save or a read fail partway through. The
 * tests then check that a failed save leaves neither the club nor its links behind and that the
 * typed input stays. Data-driven tests run once per row of their _data function, each on a new
 * fixture.
 */
#include "tabfixture.h"

#include "registry/clubstab.h"
#include "ui/images.h"
#include "ui/recordpicture.h"
#include "ui/recordset.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Encodes a solid red-toned RGB32 image of the given size in the given format into memory. The
// result is whatever QImage::save wrote to the buffer.
QByteArray imageBytes(const char* format, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// QVERIFY in a void helper returns only from the helper when the button is missing. The failure is
// recorded, but the calling test goes on.
void click(QWidget* tab, const char* name)
{
    auto* b = tab->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(b);
    b->click();
}

// Sets every league item's check state from whether its UserRole id is in leagueIds. Items not
// listed are unchecked, so an empty list clears all ticks rather than leaving old ones.
void tick(ClubsTab& tab, const QList<int>& leagueIds)
{
    QListWidget* list = tab.leagueList();
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(leagueIds.contains(list->item(i)->data(Qt::UserRole).toInt()) ? Qt::Checked
                                                                                                   : Qt::Unchecked);
}

// Edits are named "DBEditKlub" plus the field, e.g. "Naziv" gives DBEditKlubNaziv; a wrong field
// name returns null.
QLineEdit* field(ClubsTab& tab, const char* name)
{
    return tab.findChild<QLineEdit*>(QStringLiteral("DBEditKlub") + QLatin1String(name));
}

// Linked league ids of the club, joined by GROUP_CONCAT in ascending order, e.g. "1,3". A club
// with no links gives SQL NULL, which converts to the empty QString the "no links" rows expect.
// The club name is pasted into the query as a quoted literal.
QString links(TabFixture& f, const QString& club)
{
    return f.testDb
        .scalar(QStringLiteral("SELECT GROUP_CONCAT(v.IdLiga ORDER BY v.IdLiga) FROM timovi_liga_veza v JOIN timovi t ON "
                               "t.TimID = v.IdTim WHERE t.Naziv = '%1'")
                    .arg(club))
        .toString();
}

// On a fresh table these three leagues get ids 1, 2 and 3 in this order, which the expected items
// such as "PL=1" rely on.
const char* kLeagues = "INSERT INTO liga (Ime, Skracenica) VALUES ('Prva', 'PL'), ('Druga', 'DL'), ('Treca', 'TL')";
} // namespace

class TestClubs : public QObject {
    Q_OBJECT
private slots:
    void saveWritesTicksAsLinks_data();
    void saveWritesTicksAsLinks();
    void failedLinkInsertLeavesNothing_data();
    void failedLinkInsertLeavesNothing();
    void newClubTakesTheIdItsInsertReturned();
    void crestShown_data();
    void crestShown();
    void crestStoredByItsButton();
    void clubListsFollowDeleteCancelRefresh();
    void layoutFollowsMessageLanguage_data();
    void layoutFollowsMessageLanguage();
    void ticksFollowTheSelectedClub();
    void unreadLeaguesBlockTheSave();
};

void TestClubs::saveWritesTicksAsLinks_data()
{
    // Each row: the league ids ticked before the first save, and the GROUP_CONCAT string expected
    // afterwards.
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no tick, no links") << QList<int>{} << QString();
    QTest::newRow("one") << QList<int>{2} << QStringLiteral("2");
    QTest::newRow("two") << QList<int>{1, 3} << QStringLiteral("1,3");
}

void TestClubs::saveWritesTicksAsLinks()
{
    QFETCH(QList<int>, ticks);
    QFETCH(QString, stored);
    TabFixture f(QStringLiteral("cl_ticks"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    ClubsTab tab(f.ctx);
    // The model tester watches the English grid's model for the whole test and reports any
    // inconsistency as a QtTest failure.
    QAbstractItemModelTester tester(tab.englishGrid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    QVERIFY(tab.crestPanel()->isHidden()); // no club yet

    click(&tab, "ButtKluboviNew");
    // A new record starts with the Active box ticked.
    QVERIFY(tab.findChild<QCheckBox*>(QStringLiteral("DBCheckBoxKlubAktiv"))->isChecked());
    QTest::keyClicks(field(tab, "Naziv"), QStringLiteral("Partizan"));
    QTest::keyClicks(field(tab, "Hala"), QStringLiteral("Pionir"));
    tick(tab, ticks);
    click(&tab, "ButtKluboviSave");
    // No prompt may appear; on failure, the prompted texts are joined into the message.
    QVERIFY2(f.prompter.shown().isEmpty(), qPrintable(f.prompter.texts().join('|')));
    // The Active box is stored as Aktiv = 1, while the column Aktivan stays NULL.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi WHERE Naziv = 'Partizan' AND Hala = 'Pionir' AND "
                                    "Aktiv = 1 AND Aktivan IS NULL")),
             1);
    QCOMPARE(links(f, QStringLiteral("Partizan")), stored);
    // Once the club exists, the crest panel that was hidden for the new record is shown.
    QVERIFY(!tab.crestPanel()->isHidden());

    // Saving again with the same ticks leaves the same links; changed ticks replace them.
    click(&tab, "ButtKluboviSave");
    // A second save with unchanged ticks must not duplicate links.
    QCOMPARE(links(f, QStringLiteral("Partizan")), stored);
    tick(tab, {3});
    click(&tab, "ButtKluboviSave");
    QCOMPARE(links(f, QStringLiteral("Partizan")), QStringLiteral("3"));
    // All three saves updated the one club; none inserted another row.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi")), 1);

    // Selecting the club again shows its stored ticks.
    click(&tab, "ButtKluboviRefresh");
    // After Refresh the stored link is shown as a tick, marked "+" by items().
    QCOMPARE(items(tab.leagueList()),
             (QStringList{QStringLiteral("PL=1"), QStringLiteral("DL=2"), QStringLiteral("TL=3+")}));
}

void TestClubs::failedLinkInsertLeavesNothing_data()
{
    // The same failure is checked for inserting a club and for editing an existing one.
    QTest::addColumn<bool>("newClub");
    QTest::newRow("new club") << true;
    QTest::newRow("existing club") << false;
}

void TestClubs::failedLinkInsertLeavesNothing()
{
    QFETCH(bool, newClub);
    TabFixture f(QStringLiteral("cl_fail"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Zvezda')"));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (1, 1)"));
    // From here on, every link insert fails with SQLSTATE 45000 and the message 'link refused';
    // exec returns an empty string when the statement succeeds.
    QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER refuse_link BEFORE INSERT ON timovi_liga_veza FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'link refused'")),
             QString());
    ClubsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    // Without New, the typed name goes into the selected club Zvezda, so the save is an edit.
    if (newClub)
        click(&tab, "ButtKluboviNew");
    typeInto(field(tab, "Naziv"), QStringLiteral("Vojvodina"));
    tick(tab, {2, 3});
    click(&tab, "ButtKluboviSave");

    // The database's message reaches the user once, unchanged, with an error icon.
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("link refused")});
    QCOMPARE(f.prompter.shown().first().icon, ui::Icon::Error);
    // Neither the new club nor the rename of Zvezda remains, and Zvezda keeps its old link 1. The
    // club write and the link replacement are undone together.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi WHERE Naziv = 'Vojvodina'")), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi")), 1);
    QCOMPARE(links(f, QStringLiteral("Zvezda")), QStringLiteral("1"));
    // No transaction may be left open on the connection after the failure.
    QVERIFY(!f.db.inTransaction());
    // The typed input stays for another try.
    QCOMPARE(tab.editor().state(), newClub ? ui::RecordState::Insert : ui::RecordState::Edit);
    QCOMPARE(field(tab, "Naziv")->text(), QStringLiteral("Vojvodina"));
    QCOMPARE(items(tab.leagueList()),
             (QStringList{QStringLiteral("PL=1"), QStringLiteral("DL=2+"), QStringLiteral("TL=3+")}));

    // With the trigger gone, the same save succeeds from the kept input.
    f.testDb.exec(QStringLiteral("DROP TRIGGER refuse_link"));
    f.prompter.clear();
    click(&tab, "ButtKluboviSave");
    QVERIFY(f.prompter.shown().isEmpty());
    QCOMPARE(links(f, QStringLiteral("Vojvodina")), QStringLiteral("2,3"));
}

void TestClubs::newClubTakesTheIdItsInsertReturned()
{
    TabFixture f(QStringLiteral("cl_ids"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    // A second workstation with its own connection.
    db::Database otherDb(f.testDb.settings(), QStringLiteral("OtherWorkstation"));
    QVERIFY(otherDb.open());
    ui::ScriptedPrompter otherPrompter;
    ui::Lookups otherLookups(otherDb);
    ui::Context other{f.session, otherDb, otherPrompter, otherLookups, f.loading, f.settings};

    ClubsTab a(f.ctx);
    ClubsTab b(other);
    QVERIFY(f.lookups.fillAll());
    QVERIFY(otherLookups.fillAll());
    a.onShow();
    b.onShow();
    click(&a, "ButtKluboviNew");
    click(&b, "ButtKluboviNew");
    QTest::keyClicks(field(a, "Naziv"), QStringLiteral("Alfa"));
    QTest::keyClicks(field(b, "Naziv"), QStringLiteral("Beta"));
    tick(a, {1});
    tick(b, {2});
    // Alfa is saved before the trigger exists, so it gets its link normally.
    click(&a, "ButtKluboviSave");
    // Another club is added between this save's insert and its reading of the list.
    QCOMPARE(f.testDb.exec(QStringLiteral("CREATE TRIGGER sneak_in AFTER INSERT ON timovi_liga_veza FOR EACH ROW "
                                          "INSERT INTO timovi (Naziv) VALUES ('Intruder')")),
             QString());
    // Beta's link insert fires the trigger, which adds an Intruder row after Beta's own insert.
    // Taking the newest row of timovi as Beta's id would pick Intruder.
    click(&b, "ButtKluboviSave");
    QVERIFY(f.prompter.shown().isEmpty() && otherPrompter.shown().isEmpty());

    const QString alfa = f.testDb.scalar(QStringLiteral("SELECT TimID FROM timovi WHERE Naziv = 'Alfa'")).toString();
    const QString beta = f.testDb.scalar(QStringLiteral("SELECT TimID FROM timovi WHERE Naziv = 'Beta'")).toString();
    // The id label of each tab must show the id its own insert produced.
    QCOMPARE(a.findChild<QLabel*>(QStringLiteral("DBTextTimID"))->text(), alfa);
    QCOMPARE(b.findChild<QLabel*>(QStringLiteral("DBTextTimID"))->text(), beta);
    QCOMPARE(field(b, "Naziv")->text(), QStringLiteral("Beta"));
    QCOMPARE(links(f, QStringLiteral("Alfa")), QStringLiteral("1"));
    QCOMPARE(links(f, QStringLiteral("Beta")), QStringLiteral("2"));
    // Intruder has no links, so Beta's link went to Beta's id.
    QCOMPARE(links(f, QStringLiteral("Intruder")), QString());
}

void TestClubs::crestShown_data()
{
    QTest::addColumn<QByteArray>("grb");
    // An invalid size means the no-image picture is expected; a valid one is the decoded image's
    // size.
    QTest::addColumn<QSize>("shown"); // invalid: the no-image picture
    QTest::newRow("png") << imageBytes("PNG", QSize(20, 10)) << QSize(20, 10);
    QTest::newRow("jpeg after the png attempt") << imageBytes("JPG", QSize(30, 15)) << QSize(30, 15);
    // Unreadable bytes and a NULL column both end in the no-image picture.
    QTest::newRow("garbage") << QByteArray("GIF89a-or-so garbage") << QSize();
    QTest::newRow("null") << QByteArray() << QSize();
}

void TestClubs::crestShown()
{
    QFETCH(QByteArray, grb);
    QFETCH(QSize, shown);
    TabFixture f(QStringLiteral("cl_crest"));
    REQUIRE_FIXTURE(f)
    QVERIFY(f.db.run(QStringLiteral("INSERT INTO timovi (Naziv, grb) VALUES ('Klub', :Grb)"),
                     {{QStringLiteral("Grb"), grb.isEmpty() ? QVariant() : QVariant(grb)}}));
    ClubsTab tab(f.ctx);
    tab.onShow();
    // With a club selected, the crest panel is shown, whatever the crest holds.
    QVERIFY(!tab.crestPanel()->isHidden());
    QCOMPARE(tab.crest()->showsNoImage(), !shown.isValid());
    if (shown.isValid())
        QCOMPARE(tab.crest()->image().size(), shown);
    // A new club hides the crest panel.
    click(&tab, "ButtKluboviNew");
    QVERIFY(tab.crestPanel()->isHidden());
}

void TestClubs::crestStoredByItsButton()
{
    TabFixture f(QStringLiteral("cl_store"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Klub')"));
    ClubsTab tab(f.ctx);
    tab.onShow();
    // The PNG is written to a file in the fixture's temporary directory for the scripted file
    // dialog to return.
    const QByteArray png = imageBytes("PNG", QSize(16, 16));
    const QString path = f.dir.filePath(QStringLiteral("grb.png"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(png);
    out.close();
    // The next file dialog answers with this path.
    f.prompter.queueFile(path);
    click(&tab, "ButtLoadGrb");
    // The dialog is offered exactly one filter, PNG only.
    QCOMPARE(f.prompter.fileFilters(), QStringList{QStringLiteral("PNG Image (*.png)")});
    // Loading alone only changes the picture; the column stays empty until Save Image writes it.
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT grb FROM timovi")).toByteArray(), QByteArray());
    click(&tab, "ButtSaveGrb");
    QVERIFY(f.prompter.shown().isEmpty());
    QCOMPARE(f.testDb.scalar(QStringLiteral("SELECT grb FROM timovi")).toByteArray(), png);
}

void TestClubs::clubListsFollowDeleteCancelRefresh()
{
    TabFixture f(QStringLiteral("cl_lists"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Borac')"));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (1, 1)"));
    // The club lists keep the database's order (names chosen to sort like their ids).
    QComboBox* status = f.namedList("CBoxTimovi");
    QComboBox* search = f.namedList("CBoxSEkipa");
    ClubsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();

    click(&tab, "ButtKluboviNew");
    QTest::keyClicks(field(tab, "Naziv"), QStringLiteral("Crvena"));
    click(&tab, "ButtKluboviSave");
    // Save alone does not reload the other tabs' club lists.
    QCOMPARE(items(status), QStringList{QStringLiteral("Borac=1")});
    click(&tab, "ButtKluboviRefresh");
    QCOMPARE(items(status), (QStringList{QStringLiteral("Borac=1"), QStringLiteral("Crvena=2")}));
    QCOMPARE(items(search), (QStringList{QStringLiteral("=0"), QStringLiteral("Borac=1"), QStringLiteral("Crvena=2")}));

    // Delete asks; the club row goes, its links stay.
    tab.englishGrid()->setCurrentIndex(tab.englishGrid()->model()->index(0, 1));
    // The queued Ok answers the confirmation that Delete must show.
    f.prompter.queueAnswer(ui::Answer::Ok);
    click(&tab, "ButtKluboviDelete");
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Delete record?")});
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi")), 1);
    // The deleted club's link row stays in timovi_liga_veza.
    QCOMPARE(f.count(QStringLiteral("SELECT COUNT(*) FROM timovi_liga_veza WHERE IdTim = 1")), 1);
    // Unlike Save, Delete reloads the other tabs' club lists.
    QCOMPARE(items(status), QStringList{QStringLiteral("Crvena=2")});

    // Dinamo is added behind the tab's back. Cancel must restore the stored name and reload the
    // lists, which then show it.
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Dinamo')"));
    typeInto(field(tab, "Naziv"), QStringLiteral("Typed"));
    click(&tab, "ButtKluboviCancel");
    QCOMPARE(field(tab, "Naziv")->text(), QStringLiteral("Crvena"));
    QCOMPARE(items(status), (QStringList{QStringLiteral("Crvena=2"), QStringLiteral("Dinamo=3")}));
}

void TestClubs::layoutFollowsMessageLanguage_data()
{
    // Each row: the message language, the grid expected visible for it, and its title of section
    // 2.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("title");
    QTest::newRow("serbian") << 0 << "DBGridKluboviSrpski" << "SkraceniNaziv";
    QTest::newRow("english") << 1 << "DBGridKluboviEnglish" << "Short Name";
}

void TestClubs::layoutFollowsMessageLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    // The message language, not the interface language, picks which grid is shown.
    TabFixture f(QStringLiteral("cl_layout"), language);
    REQUIRE_FIXTURE(f)
    ClubsTab tab(f.ctx);
    QTableView* visible = language == 0 ? tab.serbianGrid() : tab.englishGrid();
    QTableView* hidden = language == 0 ? tab.englishGrid() : tab.serbianGrid();
    QCOMPARE(visible->objectName(), shown);
    QVERIFY(!visible->isHidden());
    QVERIFY(hidden->isHidden());
    // Section 2 holds the short name, after the hidden id in section 0 and the name in section 1.
    QCOMPARE(visible->model()->headerData(2, Qt::Horizontal).toString(), title);
    QVERIFY(visible->isColumnHidden(0)); // TimID
}

void TestClubs::ticksFollowTheSelectedClub()
{
    TabFixture f(QStringLiteral("cl_follow"));
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    // Alfa is linked to league 1, Beta to 2 and 3, and Gama to none.
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Alfa'), ('Beta'), ('Gama')"));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (1, 1), (2, 2), (2, 3)"));
    ClubsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    const QStringList expected[] = {
        {QStringLiteral("PL=1+"), QStringLiteral("DL=2"), QStringLiteral("TL=3")},
        {QStringLiteral("PL=1"), QStringLiteral("DL=2+"), QStringLiteral("TL=3+")},
        {QStringLiteral("PL=1"), QStringLiteral("DL=2"), QStringLiteral("TL=3")},
    };
    // Rows are visited in mixed order, going back to earlier rows. Each selection must replace the
    // ticks; merely adding them would show Alfa's PL tick again when Gama, row 2, is selected.
    for (int row : {0, 1, 2, 0, 2, 1}) {
        tab.englishGrid()->setCurrentIndex(tab.englishGrid()->model()->index(row, 1));
        QCOMPARE(items(tab.leagueList()), expected[row]);
    }
    // A refill of the leagues keeps the shown club's ticks.
    QVERIFY(f.lookups.refill(ui::LookupSource::Leagues));
    QCOMPARE(items(tab.leagueList()), expected[1]);
}

void TestClubs::unreadLeaguesBlockTheSave()
{
    // Message language 0 shows the Serbian grid, which the selections below use.
    TabFixture f(QStringLiteral("cl_block"), 0);
    REQUIRE_FIXTURE(f)
    f.testDb.exec(QLatin1String(kLeagues));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi (Naziv) VALUES ('Alfa'), ('Beta')"));
    f.testDb.exec(QStringLiteral("INSERT INTO timovi_liga_veza (IdTim, IdLiga) VALUES (1, 1), (2, 2)"));
    ClubsTab tab(f.ctx);
    QVERIFY(f.lookups.fillAll());
    tab.onShow();
    auto* save = tab.findChild<QPushButton*>(QStringLiteral("ButtKluboviSave"));
    QVERIFY(save->isEnabled());

    // The links cannot be read while the second club is selected.
    f.testDb.exec(QStringLiteral("RENAME TABLE timovi_liga_veza TO veza_away"));
    tab.serbianGrid()->setCurrentIndex(tab.serbianGrid()->model()->index(1, 1));
    // The failed read shows one prompt, with an error icon, and leaves all three leagues unticked.
    QCOMPARE(f.prompter.shown().size(), 1);
    QCOMPARE(f.prompter.shown().first().icon, ui::Icon::Error);
    QCOMPARE(items(tab.leagueList()), (QStringList{QStringLiteral("PL=1"), QStringLiteral("DL=2"), QStringLiteral("TL=3")}));
    // While the links are unread, the Save button is disabled.
    QVERIFY(!save->isEnabled());
    f.testDb.exec(QStringLiteral("RENAME TABLE veza_away TO timovi_liga_veza"));
    typeInto(field(tab, "Naziv"), QStringLiteral("Beta 2"));
    f.prompter.clear();
    // Calling post directly goes around the disabled button, but the save is still refused with
    // one message, and Beta's stored link stays as it was.
    QVERIFY(!tab.editor().post());
    QCOMPARE(f.prompter.texts().size(), 1);
    QVERIFY2(f.prompter.texts().first().startsWith(
                 QStringLiteral("Lige kluba nisu ucitane; klub se ne moze sacuvati dok se ponovo ne izabere.")),
             qPrintable(f.prompter.texts().first()));
    QCOMPARE(links(f, QStringLiteral("Beta")), QStringLiteral("2"));

    // Selecting it again loads the leagues and allows saving.
    QVERIFY(tab.editor().cancel());
    tab.serbianGrid()->setCurrentIndex(tab.serbianGrid()->model()->index(0, 1));
    tab.serbianGrid()->setCurrentIndex(tab.serbianGrid()->model()->index(1, 1));
    QVERIFY(save->isEnabled());
    QCOMPARE(items(tab.leagueList()), (QStringList{QStringLiteral("PL=1"), QStringLiteral("DL=2+"), QStringLiteral("TL=3")}));
}

QTEST_MAIN(TestClubs)
#include "test_clubs.moc"
