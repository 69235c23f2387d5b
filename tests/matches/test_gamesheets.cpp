/*
 * Drives the game-sheet tab and stats::openGameSheet against a fixture database that each test
 * fills with its own SQL. A shared base script sets up clubs, selections and leagues, and each
 * test adds matches to utakmice, sometimes also to utakmice_pdf. Tab tests show a GameSheetsTab
 * and work its grid, filters and print button through object names. The PDF tests call
 * openGameSheet directly with an opener lambda that counts its calls. Data rows cover filing by
 * print age, row colours, filter combinations, the two places a sheet may live, and the messages
 * shown in each language.
 */
#include "tabfixture.h"

#include "matches/gamesheetstab.h"
#include "stats/gamesheets.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace dz;
using namespace dz::test;

namespace {
// Two clubs, a selection and a league; matches are added by the tests.
const char* const Base =
    "INSERT INTO timovi (TimID, Naziv) VALUES (1,'Crvena Zvezda'),(2,'Partizan'),(3,'Vojvodina');"
    "INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica, Liga) VALUES (1,'Seniori','SEN',1),(2,'Juniori','U20',1);"
    "INSERT INTO liga (Id, Ime, Skracenica) VALUES (1,'Prva liga','PL'),(2,'Druga liga','DL');";

// Feeds each semicolon-separated statement to testDb.exec in turn and stops at the first one that
// returns error text, handing that text back. An empty result means every statement ran. A
// semicolon inside a string literal would split a statement, so the scripts here contain none.
QString exec(TabFixture& f, const QString& sql)
{
    for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString e = f.testDb.exec(s);
        if (!e.isEmpty())
            return e;
    }
    return {};
}

// Collects the display text of column c for every row, top to bottom, so a whole column can be
// compared at once.
QStringList column(const QAbstractItemModel* m, int c)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}
} // namespace

class TestGameSheets : public QObject {
    Q_OBJECT
private slots:
    void filing_data();
    void filing();
    void rowColoursAndPrintButton_data();
    void rowColoursAndPrintButton();
    void search_data();
    void search();
    void sheetSource_data();
    void sheetSource();
    void unreadableFirstPlace();
    void openFromTab_data();
    void openFromTab();
};

// Print ages on either side of the filing boundary: 29 minutes ago stays open and 31 minutes ago
// is filed. A match that was never printed (minutesAgo -1, DateStampe NULL) is never filed.
void TestGameSheets::filing_data()
{
    QTest::addColumn<int>("minutesAgo");
    QTest::addColumn<int>("filed");
    QTest::newRow("29 minutes: still open") << 29 << 0;
    QTest::newRow("31 minutes: filed") << 31 << 1;
    QTest::newRow("never printed") << -1 << 0;
}

// Showing the tab updates Zavedeno from DateStampe before the grid is filled. The third column's
// text colour then reflects the result: red for filed, dark green for open.
void TestGameSheets::filing()
{
    QFETCH(int, minutesAgo);
    QFETCH(int, filed);
    TabFixture f(QStringLiteral("gsfile"));
    REQUIRE_FIXTURE(f);
    // A negative age stands for a match with no print time at all.
    const QString stamp = minutesAgo < 0 ? QStringLiteral("NULL")
                                         : QStringLiteral("NOW() - INTERVAL %1 MINUTE").arg(minutesAgo);
    QCOMPARE(exec(f, QLatin1String(Base) +
                         QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, "
                                        "Kraj, DateStampe) VALUES (1,1,1,1,1,2,'21:00:00',%1)")
                             .arg(stamp)),
             QString());
    GameSheetsTab tab(f.ctx);
    tab.onShow();
    QCOMPARE(f.count(QStringLiteral("SELECT Zavedeno FROM utakmice WHERE UtakmiceID = 1")), filed);
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("DBGridUtakmice"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 2).data(Qt::ForegroundRole).value<QColor>(),
             filed ? QColor(0xFF, 0, 0) : QColor(0, 0x80, 0));
}

// The end time decides first. A match whose Kraj is still 00:00:00 is cyan whether filed or not,
// and it cannot be printed. An ended match is dark green when open, red when filed, and printable
// either way.
void TestGameSheets::rowColoursAndPrintButton_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("filed");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("printable");
    QTest::newRow("open, ended") << "21:15:00" << 0 << QColor(0, 0x80, 0) << true;
    QTest::newRow("filed, ended") << "21:15:00" << 1 << QColor(0xFF, 0, 0) << true;
    QTest::newRow("not ended, open") << "00:00:00" << 0 << QColor(0, 0xFF, 0xFF) << false;
    QTest::newRow("not ended, filed") << "00:00:00" << 1 << QColor(0, 0xFF, 0xFF) << false;
}

void TestGameSheets::rowColoursAndPrintButton()
{
    QFETCH(QString, end);
    QFETCH(int, filed);
    QFETCH(QColor, colour);
    QFETCH(bool, printable);
    TabFixture f(QStringLiteral("gscolour"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QLatin1String(Base) +
                         QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, "
                                        "Kraj, Zavedeno, BrUt) VALUES (1,1,1,1,1,2,'%1',%2,'7')")
                             .arg(end)
                             .arg(filed)),
             QString());
    GameSheetsTab tab(f.ctx);
    tab.resize(1200, 600);
    tab.show();
    tab.onShow();
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("DBGridUtakmice"));
    auto* print = tab.findChild<QPushButton*>(QStringLiteral("ButtStampajZap"));
    // Checks that the grid's model keeps the item-model rules while the test clicks and reloads.
    QAbstractItemModelTester tester(grid->model());
    // The colour applies to every column of the row, not only the match number.
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        QCOMPARE(grid->model()->index(0, c).data(Qt::ForegroundRole).value<QColor>(), colour);
    // Nothing is chosen right after loading, so printing starts disabled even for an ended match.
    QVERIFY(!print->isEnabled());
    const QModelIndex cell = grid->model()->index(0, 2);
    // Clicking the third column of the only row chooses the match. Only then does the print button
    // follow whether that match has ended.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QCOMPARE(print->isEnabled(), printable);
    tab.loadMatches();
    QVERIFY(!print->isEnabled()); // every load starts without a chosen match
}

// Six matches are used: 1 and 4 are today, 2 is yesterday in league 2, and 3 has no date and
// selection 2. Match 5 is in season 2 and match 6 has guest 99, which is no club, so only 1 to 4
// are ever listed. Partizan (club 2) is guest in 1 and host in 3, so the lower-case part name
// finds both. The name holding a quote must find nothing.
void TestGameSheets::search_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("league");
    QTest::addColumn<bool>("today");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("no filter: as loading") << "" << 0 << 0 << false << QStringList{"1", "2", "3", "4"};
    QTest::newRow("home or away team") << "partiz" << 0 << 0 << false << QStringList{"1", "3"};
    QTest::newRow("selection") << "" << 2 << 0 << false << QStringList{"3"};
    QTest::newRow("league") << "" << 0 << 2 << false << QStringList{"2", "3"};
    QTest::newRow("today only") << "" << 0 << 0 << true << QStringList{"1", "4"};
    QTest::newRow("quote in the name") << "O'" << 0 << 0 << false << QStringList{};
}

void TestGameSheets::search()
{
    QFETCH(QString, team);
    QFETCH(int, selection);
    QFETCH(int, league);
    QFETCH(bool, today);
    QFETCH(QStringList, numbers);
    TabFixture f(QStringLiteral("gssearch"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QLatin1String(Base) +
                         "INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, BrUt, Datum) VALUES "
                         "(1,1,1,1,1,2,'1',CURDATE()),(2,1,2,1,1,3,'2',CURDATE() - INTERVAL 1 DAY),"
                         "(3,1,2,2,2,3,'3',NULL),(4,1,1,1,3,1,'4',CURDATE()),(5,2,1,1,1,2,'5',CURDATE()),"
                         "(6,1,1,1,1,99,'6',CURDATE())"),
             QString());
    f.lookups.fillAll();
    GameSheetsTab tab(f.ctx);
    f.lookups.fillAll();
    tab.onShow();
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("DBGridUtakmice"));
    QStringList loaded = column(grid->model(), 2); // the server's order: no order is asked for
    loaded.sort();
    QCOMPARE(loaded, (QStringList{"1", "2", "3", "4"})); // season 1, complete joins only
    // The filters are set first and take effect only when the search button below is pressed.
    typeInto(tab.findChild<QLineEdit*>(QStringLiteral("EditZapisEkipa")), team);
    auto* sel = tab.findChild<QComboBox*>(QStringLiteral("ComboBoxZapisSelekcija"));
    auto* lig = tab.findChild<QComboBox*>(QStringLiteral("ComboBoxZapisLiga"));
    sel->setCurrentIndex(sel->findData(selection));
    lig->setCurrentIndex(lig->findData(league));
    auto* date = tab.findChild<QCheckBox*>(QStringLiteral("CBoxZapisnikDatum"));
    if (today) {
        // Ticking the date box reveals the date picker and limits the search to one day. The
        // picker is left untouched, and the row expects it to hold today.
        date->click();
        QVERIFY(!tab.findChild<QDateEdit*>(QStringLiteral("DatePickerZapisnik"))->isHidden());
    }
    tab.findChild<QPushButton*>(QStringLiteral("BitBtn6"))->click();
    QStringList shown = column(grid->model(), 2);
    shown.sort();
    QCOMPARE(shown, numbers);
    // No search, including the one with a quote in the team text, may raise a message.
    QVERIFY(f.prompter.texts().isEmpty());
}

// Each row decides where the PDF bytes sit: in the match row, in utakmice_pdf, in both or in
// neither. It may also block the target file with a folder and decides whether the viewer accepts
// files. The expected results are the outcome, the bytes left in ZapisnikTemp.pdf, and how often
// the opener ran. When the viewer refuses, the second sheet is written over the first and tried
// too, giving two calls, %PDF-B on disk and Failed.
void TestGameSheets::sheetSource_data()
{
    QTest::addColumn<QString>("inMatch");  // PDF bytes in the match row ("" = NULL)
    QTest::addColumn<QString>("beside");   // PDF bytes in the separate table ("" = no row, "NULL" = NULL)
    QTest::addColumn<bool>("blockFile");   // the target name is taken by a folder
    QTest::addColumn<bool>("viewerWorks");
    QTest::addColumn<int>("outcome");      // SheetOutcome
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("opens");
    QTest::newRow("from the match row") << "%PDF-A" << "" << false << true << int(stats::SheetOutcome::Opened)
                                        << "%PDF-A" << 1;
    QTest::newRow("from the second place") << "" << "%PDF-B" << false << true << int(stats::SheetOutcome::Opened)
                                           << "%PDF-B" << 1;
    QTest::newRow("both: the match row wins") << "%PDF-A" << "%PDF-B" << false << true
                                              << int(stats::SheetOutcome::Opened) << "%PDF-A" << 1;
    QTest::newRow("none") << "" << "" << false << true << int(stats::SheetOutcome::NoSheet) << "" << 0;
    QTest::newRow("none, NULL beside") << "" << "NULL" << false << true << int(stats::SheetOutcome::NoSheet) << ""
                                       << 0;
    QTest::newRow("file cannot be written") << "%PDF-A" << "%PDF-B" << true << true
                                            << int(stats::SheetOutcome::Failed) << "" << 0;
    QTest::newRow("viewer refuses, second tried")
        << "%PDF-A" << "%PDF-B" << false << false << int(stats::SheetOutcome::Failed) << "%PDF-B" << 2;
    QTest::newRow("first unwritable, none beside") << "%PDF-A" << "" << true << true
                                                   << int(stats::SheetOutcome::Failed) << "" << 0;
}

// The match row holds only an id and a season, since openGameSheet finds the sheet by match id
// alone.
void TestGameSheets::sheetSource()
{
    QFETCH(QString, inMatch);
    QFETCH(QString, beside);
    QFETCH(bool, blockFile);
    QFETCH(bool, viewerWorks);
    QFETCH(int, outcome);
    QFETCH(QString, written);
    QFETCH(int, opens);
    TabFixture f(QStringLiteral("gspdf"));
    REQUIRE_FIXTURE(f);
    // An empty inMatch stores SQL NULL; any other value goes in as quoted text.
    QCOMPARE(exec(f, QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID, ZapisnikPDF) VALUES (5,1,%1)")
                         .arg(inMatch.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + inMatch + QLatin1Char('\''))),
             QString());
    // An empty beside writes no row. The word NULL is passed unquoted so that the column itself is
    // NULL.
    if (!beside.isEmpty())
        QCOMPARE(exec(f, QStringLiteral("INSERT INTO utakmice_pdf (UtakmiceID, ZapisnikPDF) VALUES (5,%1)")
                             .arg(beside == QLatin1String("NULL") ? beside : QLatin1Char('\'') + beside + QLatin1Char('\''))),
                 QString());
    // The nested folder exists beforehand only when blockFile creates it. The rows that expect
    // written bytes therefore show that openGameSheet creates missing folders.
    const QString folder = f.dir.filePath(QStringLiteral("reports/nested"));
    if (blockFile)
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/ZapisnikTemp.pdf")));
    int calls = 0;
    // The opener counts its calls and succeeds only when the viewer is meant to work and the file
    // was really written.
    const stats::SheetOpening r = stats::openGameSheet(f.db, 5, folder, [&](const QString& path) {
        ++calls;
        return viewerWorks && QFile::exists(path);
    });
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(calls, opens);
    // The reported path is the folder plus ZapisnikTemp.pdf in every row, even when there is no
    // sheet or nothing was written.
    QCOMPARE(r.path, folder + QStringLiteral("/ZapisnikTemp.pdf"));
    if (!written.isEmpty()) {
        QFile file(r.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()), written);
    }
}

void TestGameSheets::unreadableFirstPlace()
{
    TabFixture f(QStringLiteral("gspdf_unreadable"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID) VALUES (5,1)")), QString());
    // The match row's place cannot be read: the second place still serves, and when it holds nothing
    // the failure is reported rather than taken for "no sheet".
    QCOMPARE(exec(f, QStringLiteral("ALTER TABLE utakmice DROP COLUMN ZapisnikPDF")), QString());
    const QString folder = f.dir.filePath(QStringLiteral("reports"));
    // The opener succeeds whenever the written file exists.
    const auto open = [](const QString& path) { return QFile::exists(path); };
    QCOMPARE(int(stats::openGameSheet(f.db, 5, folder, open).outcome), int(stats::SheetOutcome::Failed));
    QCOMPARE(exec(f, QStringLiteral("INSERT INTO utakmice_pdf (UtakmiceID, ZapisnikPDF) VALUES (5,'%PDF-B')")), QString());
    const stats::SheetOpening r = stats::openGameSheet(f.db, 5, folder, open);
    QCOMPARE(int(r.outcome), int(stats::SheetOutcome::Opened));
    // Source 2 marks the sheet as read from utakmice_pdf, because the match row's column no longer
    // exists.
    QCOMPARE(r.source, 2);
}

// Language 1 is English and 0 is Serbian. Only a failed write raises a message, in the interface
// language; a match without a sheet stays silent.
void TestGameSheets::openFromTab_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("blockFile");
    QTest::addColumn<bool>("withSheet");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("opened");
    QTest::newRow("opened") << 1 << false << true << QStringList{} << 1;
    QTest::newRow("no sheet: silent") << 1 << false << false << QStringList{} << 0;
    QTest::newRow("unwritable, English") << 1 << true << true
                                         << QStringList{"Error in opening GameSheet      Try Again!!!!"} << 0;
    QTest::newRow("unwritable, Serbian") << 0 << true << true
                                         << QStringList{"Doslo je do greske prilikom prikaza zapisnika"} << 0;
}

void TestGameSheets::openFromTab()
{
    QFETCH(int, language);
    QFETCH(bool, blockFile);
    QFETCH(bool, withSheet);
    QFETCH(QStringList, messages);
    QFETCH(int, opened);
    TabFixture f(QStringLiteral("gsopen"), language);
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QLatin1String(Base) +
                         QStringLiteral("INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, "
                                        "Kraj, ZapisnikPDF) VALUES (1,1,1,1,1,2,'21:00:00',%1)")
                             .arg(withSheet ? QStringLiteral("'%PDF-1.4'") : QStringLiteral("NULL"))),
             QString());
    // The save folder ends with a slash and the tab's file name is appended straight to it. The
    // blocking folder below therefore sits at the exact path the tab writes.
    f.session.mg_LocalSaveFolder = f.dir.filePath(QStringLiteral("Darizudu_RAZovo/"));
    if (blockFile)
        QVERIFY(QDir().mkpath(f.session.mg_LocalSaveFolder + QStringLiteral("ZapisnikTemp.pdf")));
    GameSheetsTab tab(f.ctx);
    QStringList handed;
    // The injected opener records each path it is given and reports success, so no real viewer
    // starts.
    tab.setFileOpener([&](const QString& path) {
        handed << path;
        return true;
    });
    tab.resize(1200, 600);
    tab.show();
    tab.onShow();
    auto* grid = tab.findChild<QTableView*>(QStringLiteral("DBGridUtakmice"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    auto* print = tab.findChild<QPushButton*>(QStringLiteral("ButtStampajZap"));
    QVERIFY(print->isEnabled());
    print->click();
    QCOMPARE(f.prompter.texts(), messages);
    QCOMPARE(handed.size(), opened);
    // The loading notice is shown exactly once per print, in the interface language, and is hidden
    // again whatever the outcome.
    QCOMPARE(f.loadingShows.shows, 1);
    QCOMPARE(f.loadingShows.texts.value(0), language == 0 ? QStringLiteral("Ucitavanje Zapisnika     Sacekajte")
                                                          : QStringLiteral("Loading GameSheet      Please Wait"));
    QVERIFY(f.loading.isHidden());
}

QTEST_MAIN(TestGameSheets)
#include "test_gamesheets.moc"
