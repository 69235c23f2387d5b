/*
 * Checks the statistics tab on a small data set of two clubs and two matches. Each search button
 * fills a grid, and the test compares its rows, header titles and bar chart. Header clicks must
 * flip the sort and restore it, and export must write an xlsx file, read back through the xlsx2csv
 * tool. A dropped table must surface the database's own error. Helpers read a model column, its
 * header titles, and the bar values and category names of the chart view named after a grid, all
 * in top-first order.
 */
#include "tabfixture.h"

#include "matches/statisticstab.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <algorithm>

using namespace dz;
using namespace dz::test;

namespace {
// This data produces these totals. Player 2 scores twice and assists once (P 3); players 1 and 3
// each score once and assist once (P 2); the goalkeepers have none. Player 3 has ten penalty
// minutes and player 1 has two. Beta wins both matches, 4:1 away and 2:0 at home, for 6 points,
// GF:GA 6 : 1 and GDF 5; Alfa has 0 points and GDF -5. Saves: 9 of 9 is 100%, 9 of 10 is 90%, 8 of
// 9 is 88.89%.
const char* const Data =
    "INSERT INTO selekcije (SelekcijaID, Naziv, Skracenica, Liga) VALUES (1,'Seniori','SEN',1);"
    "INSERT INTO liga (Id, Ime, Skracenica) VALUES (1,'Prva liga','PL');"
    "INSERT INTO timovi (TimID, Naziv) VALUES (1,'Alfa'),(2,'Beta');"
    "INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija, Domacin, Gost, WIN, LOST, PointHOME, PointAWAY, "
    "RezDom, RezGosti) VALUES (1,1,1,1,1,2,2,1,0,3,1,4),(2,1,1,1,2,1,2,1,3,0,2,0);"
    "INSERT INTO game_spisakigraca (IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe, Pozicija) VALUES "
    "(1,1,'Ana','Alfa','F'),(1,2,'Bora','Beta','F'),(2,3,'Ceca','Beta','F'),(1,10,'Goran','Alfa','GK'),"
    "(1,11,'Hana','Beta','GK'),(2,12,'Iva','Beta','GK');"
    "INSERT INTO game_golovi (IdS, IdA1, IdA2) VALUES (2,3,NULL),(2,NULL,NULL),(1,NULL,NULL),(3,2,1);"
    "INSERT INTO game_kazne (IdK, `Min`) VALUES (1,2),(3,10);"
    "INSERT INTO game_statgolman (IdGKA, MinA, GAA, IdGKB, MinB, GAB) VALUES (10,'60:00','4',11,'125:30','1'),"
    "(12,'9:00','0',NULL,NULL,NULL);"
    "INSERT INTO game_odbrane (Trecina, IdGKA1, GKA1Sutevi, GKA1Golovi, IdGKB1, GKB1Sutevi, GKB1Golovi) VALUES "
    "('1',10,10,1,11,9,0),('1',12,9,1,NULL,0,0)";

// Runs each semicolon-separated statement in turn and returns the first error text, or an empty
// string when all succeed.
QString exec(TabFixture& f, const QString& sql)
{
    for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString e = f.testDb.exec(s);
        if (!e.isEmpty())
            return e;
    }
    return {};
}

// Display text of column c for every row, top to bottom.
QStringList column(const QAbstractItemModel* m, int c)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}

// Horizontal header captions as the model reports them, which are the translated titles rather
// than field names.
QStringList titles(const QAbstractItemModel* m)
{
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Reads the first bar set of the chart whose view is named after the grid plus "Chart". A missing
// view, an empty chart or a non-bar series yields an empty list, which the size comparison then
// catches.
QList<double> bars(QWidget* tab, const char* grid)
{
    auto* view = tab->findChild<QChartView*>(QLatin1String(grid) + QStringLiteral("Chart"));
    if (!view || view->chart()->series().isEmpty())
        return {};
    auto* series = qobject_cast<QAbstractBarSeries*>(view->chart()->series().first());
    if (!series)
        return {};
    // Horizontal bars are listed from the bottom up.
    QList<double> out;
    for (int i = series->barSets().first()->count() - 1; i >= 0; --i)
        out << series->barSets().first()->at(i);
    return out;
}
// The names beside the bars, top first.
QStringList barNames(QWidget* tab, const char* grid)
{
    auto* view = tab->findChild<QChartView*>(QLatin1String(grid) + QStringLiteral("Chart"));
    for (QAbstractAxis* axis : view ? view->chart()->axes(Qt::Vertical) : QList<QAbstractAxis*>{})
        if (auto* names = qobject_cast<QBarCategoryAxis*>(axis))
        {
            // The categories run bottom up like the bars, so they are reversed to match the
            // table's row order.
            QStringList topFirst = names->categories();
            std::reverse(topFirst.begin(), topFirst.end());
            return topFirst;
        }
    return {};
}
} // namespace

class TestStatisticsTab : public QObject {
    Q_OBJECT
private slots:
    void searchTitleClickAndChart_data();
    void searchTitleClickAndChart();
    void exportWritesTheShownTable();
    void failedSearchIsShown_data();
    void failedSearchIsShown();
};

// Each row names a search button, the grid it fills and a field. afterSearch is that column
// straight after the search and firstClick is the column after one header click; a second click
// must restore afterSearch. The Serbian goalkeeper row shows the locale's decimal comma. The
// time-on-ice row sorts 9:00, 60:00, 125:30 by value, whereas text order would put 125:30 first.
void TestStatisticsTab::searchTitleClickAndChart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("afterSearch");
    QTest::addColumn<QStringList>("firstClick");
    QTest::addColumn<QList<double>>("chart");
    const QStringList points{"First Name", "Club", "G", "A1", "A2", "P", "# Games"};
    QTest::newRow("points") << 1 << "BitBtnPoints" << "DBGridPoints" << "P" << points
                            << QStringList{"3", "2", "2", "0", "0", "0"} << QStringList{"0", "0", "0", "2", "2", "3"}
                            << QList<double>{3, 2, 2, 0, 0, 0};
    QTest::newRow("penalties") << 1 << "BitBtnPoints" << "DBGridPenalty" << "Min"
                               << QStringList{"First Name", "Club", "Min"} << QStringList{"10", "2", "0", "0", "0", "0"}
                               << QStringList{"0", "0", "0", "0", "2", "10"} << QList<double>{10, 2, 0, 0, 0, 0};
    QTest::newRow("goalkeepers: save percentage by value")
        << 0 << "BitBtn2" << "DBGridStatGolami" << "Sav"
        << QStringList{"Id", "Ime", "Klub", "TOI", "SOG", "GR", "GAA", "NoS", "Sav", "GamesPlayed", "NoGameSheet"}
        << QStringList{"100,00%", "90,00%", "88,89%"} << QStringList{"88,89%", "90,00%", "100,00%"}
        << QList<double>{100, 90, 88.89};
    QTest::newRow("goalkeepers: time on ice by value")
        << 1 << "BitBtn2" << "DBGridStatGolami" << "TOI"
        << QStringList{"Id", "First Name", "Club", "TOI", "SOG", "GR", "GAA", "NoS", "Sav", "GamesPlayed", "NoGameSheet"}
        << QStringList{"125:30", "60:00", "9:00"} << QStringList{"9:00", "60:00", "125:30"}
        << QList<double>{100, 90, 88.89};
    QTest::newRow("teams") << 1 << "BitBtnEkipaStat" << "DBGridStatEkipe" << "Points"
                           << QStringList{"Club", "Games", "WIN", "WINOVT", "LOST", "LOSTOVT", "GDF", "GF:GA", "Points"}
                           << QStringList{"6", "0"} << QStringList{"0", "6"} << QList<double>{6, 0};
}

void TestStatisticsTab::searchTitleClickAndChart()
{
    QFETCH(int, language);
    QFETCH(QString, button);
    QFETCH(QString, grid);
    QFETCH(QString, field);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, afterSearch);
    QFETCH(QStringList, firstClick);
    QFETCH(QList<double>, chart);
    // Save percentages are written in the user's locale.
    QLocale::setDefault(language == 0 ? QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
                                      : QLocale(QLocale::English, QLocale::UnitedStates));
    TabFixture f(QStringLiteral("stattab"), language);
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QLatin1String(Data)), QString());
    // The Serbian rows also switch the interface language, so the grid titles come out translated.
    if (language == 0)
        lang::setInterfaceLanguage(f.session, 0);
    StatisticsTab tab(f.ctx);
    f.lookups.fillAll();
    tab.resize(1400, 900);
    tab.show();
    tab.findChild<QPushButton*>(button)->click();
    auto* view = tab.findChild<QTableView*>(grid);
    QAbstractItemModelTester tester(view->model());
    QCOMPARE(::titles(view->model()), titles);
    // The view's model is a StatModel; its table's fieldIndex turns the field name into the column
    // that is read.
    const int col = static_cast<StatModel*>(view->model())->table().fieldIndex(field);
    QCOMPARE(column(view->model(), col), afterSearch);
    QCOMPARE(bars(&tab, qPrintable(grid)).size(), chart.size());
    // For the time-on-ice row only the number of bars is compared, not their values.
    if (field != QLatin1String("TOI")) {
        const QList<double> shown = bars(&tab, qPrintable(grid));
        for (int i = 0; i < chart.size(); ++i)
            QVERIFY2(qAbs(shown[i] - chart[i]) < 0.01, qPrintable(QString::number(shown[i])));
    }
    // Every bar is named on the vertical axis, first row at the top, as the table shows it.
    const stats::Table& shownTable = static_cast<StatModel*>(view->model())->table();
    // Team bars are named from Ekipa and player or goalkeeper bars from Ime Igraca, taken from the
    // first rows in table order.
    const int nameCol = shownTable.fieldIndex(grid == QLatin1String("DBGridStatEkipe") ? QStringLiteral("Ekipa")
                                                                                        : QStringLiteral("Ime Igraca"));
    QStringList names;
    for (int r = 0; r < chart.size(); ++r)
        names << shownTable.rows[r][nameCol].toString();
    QCOMPARE(barNames(&tab, qPrintable(grid)), names);
    // Clicks five pixels into the sorted column's header section: once to reverse the order and
    // once more to return to the search order.
    const int x = view->horizontalHeader()->sectionViewportPosition(col) + 5;
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    QCOMPARE(column(view->model(), col), firstClick);
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    QCOMPARE(column(view->model(), col), afterSearch);
    // Only the first loading notice is checked, in the interface language, and it must be hidden
    // once the search is done.
    QCOMPARE(f.loadingShows.texts.value(0), language == 0 ? QStringLiteral("Priprema statistike      SACEKAJTE")
                                                           : QStringLiteral("Preparing Statistic Data          Please Wait"));
    QVERIFY(f.loading.isHidden());
}

// Exports the team table, then reads the file back as CSV. The header row carries field names such
// as Ekipa where the grid says Club. Each team's line holds the totals worked out for the data set
// above.
void TestStatisticsTab::exportWritesTheShownTable()
{
    TabFixture f(QStringLiteral("statexp"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QLatin1String(Data)), QString());
    StatisticsTab tab(f.ctx);
    f.lookups.fillAll();
    tab.findChild<QPushButton*>(QStringLiteral("BitBtnEkipaStat"))->click();
    const QString path = f.dir.filePath(QStringLiteral("teams.xlsx"));
    // Supplies the path the export is expected to write to.
    f.prompter.queueFile(path);
    tab.findChild<QPushButton*>(QStringLiteral("BitBtn5"))->click();
    QVERIFY(QFile::exists(path));
    QVERIFY2(f.prompter.texts().join(QLatin1Char('\n')).contains(QStringLiteral("File : ")),
             qPrintable(f.prompter.texts().join(QLatin1Char('\n'))));
    QProcess csv;
    // waitForFinished returns false if xlsx2csv cannot be started, which fails the test.
    csv.start(QStringLiteral("xlsx2csv"), {path});
    QVERIFY(csv.waitForFinished());
    const QStringList lines = QString::fromUtf8(csv.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Ekipa,Games,WIN,WINOVT,LOST,LOSTOVT,GDF,GF:GA,Points"));
    QVERIFY(lines.contains(QStringLiteral("Beta,2,2,0,0,0,5,6 : 1,6")));
    QVERIFY(lines.contains(QStringLiteral("Alfa,2,0,0,2,0,-5,1 : 6,0")));
}

// Each row drops a table that its search reads, so the search itself fails.
void TestStatisticsTab::failedSearchIsShown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table"); // the table the search reads, taken away
    QTest::newRow("players") << "BitBtnPoints" << "game_golovi";
    QTest::newRow("goalkeepers") << "BitBtn2" << "game_odbrane";
    QTest::newRow("teams") << "BitBtnEkipaStat" << "utakmice";
}

void TestStatisticsTab::failedSearchIsShown()
{
    QFETCH(QString, button);
    QFETCH(QString, table);
    TabFixture f(QStringLiteral("stattab_fail"));
    REQUIRE_FIXTURE(f);
    QCOMPARE(exec(f, QLatin1String(Data)), QString());
    StatisticsTab tab(f.ctx);
    f.lookups.fillAll();
    // The table is dropped after the lookups are filled, so the error comes from the search rather
    // than from the tab's setup.
    QCOMPARE(f.testDb.exec(QStringLiteral("DROP TABLE %1").arg(table)), QString());
    tab.findChild<QPushButton*>(button)->click();
    // The database's own text, not an empty table that looks like "no data".
    QCOMPARE(f.prompter.shown().size(), 1);
    QVERIFY2(f.prompter.texts().first().contains(table), qPrintable(f.prompter.texts().join('|')));
    // The loading notice must not stay up after the failure.
    QVERIFY(!f.loading.isVisible());
}

QTEST_MAIN(TestStatisticsTab)
#include "test_statisticstab.moc"
