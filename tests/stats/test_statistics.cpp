/*
 * Tests the statistics module: time addition, sorting of displayed text by the value behind it,
 * save percentages, and the player, goalkeeper and team tables. Each table function is paired with
 * a reference variant, and the two must give identical tables. That holds for small hand-written
 * data with exact expected rows and for many seeded datasets from statsDataset compared whole.
 * Every data case begins with reset, which empties the tables of one test database opened in
 * initTestCase and runs the case's SQL. A last test counts the statements each production function
 * issues.
 */
#include "statsdata.h"

#include "stats/goaliestats.h"
#include "stats/playerstats.h"
#include "stats/teamstats.h"
#include "stats/timeonice.h"
#include "support/testdb.h"

#include <QtTest>

using namespace dz;
using namespace dz::stats;

namespace {
// Renders a table for failure messages: a header of field names plus the sort spec, then one line
// per row. NULL is spelled out so it differs from an empty string.
QString dump(const Table& t)
{
    QStringList lines{t.fields.join(QLatin1Char('|')) + QStringLiteral("  sorted ") + t.sortSpec};
    for (const auto& row : t.rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        lines << cells.join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('\n'));
}

// One column of a table as text, row by row.
QStringList column(const Table& t, const QString& field)
{
    QStringList out;
    const int c = t.fieldIndex(field);
    for (const auto& row : t.rows)
        out << row[c].toString();
    return out;
}

// The listed fields of every row, joined with "|".
QStringList pick(const Table& t, const QStringList& fields)
{
    QStringList out;
    for (const auto& row : t.rows) {
        QStringList cells;
        for (const QString& f : fields)
            cells << row[t.fieldIndex(f)].toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Serbian Latin gives goalkeeper percentages a decimal comma, as in 91,67%.
const QLocale Serbian(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void timeAddition_data();
    void timeAddition();
    void shownTextSortsByValue_data();
    void shownTextSortsByValue();
    void titleClickToggles();
    void savePercentText_data();
    void savePercentText();
    void productionEqualsReference_data();
    void productionEqualsReference();
    void players_data();
    void players();
    void goalkeepers_data();
    void goalkeepers();
    void teams_data();
    void teams();
    void productionIssuesFewStatements();

private:
    void reset(const QString& extraSql);
    // The test database fixture. m_db is built from its settings, so it must be created after
    // m_testDb.
    std::unique_ptr<test::TestDb> m_testDb;
    std::unique_ptr<db::Database> m_db;
};

void TestStatistics::initTestCase()
{
    // Creates the stats database and opens the one connection every test shares; failing here
    // stops the whole run.
    m_testDb = std::make_unique<test::TestDb>(QStringLiteral("stats"));
    QVERIFY2(m_testDb->ok(), qPrintable(m_testDb->error()));
    m_db = std::make_unique<db::Database>(m_testDb->settings());
    QVERIFY2(m_db->open(), qPrintable(m_db->lastError()));
}

void TestStatistics::reset(const QString& extraSql)
{
    // Empties every statistics table so the explicit ids in the data can be reused. It then runs
    // extraSql statement by statement, split at each semicolon, and reports any failing statement
    // together with its error.
    for (const QString& t : test::statsTables())
        QVERIFY(m_db->run(QStringLiteral("DELETE FROM ") + t).ok);
    for (const QString& s : extraSql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const db::Result r = m_db->run(s);
        QVERIFY2(r.ok, qPrintable(r.error + QStringLiteral(": ") + s));
    }
}

void TestStatistics::timeAddition_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("increment");
    // Minutes are unbounded and seconds are kept below 60. Under one minute the minutes are left
    // out, so 0 + 45 seconds gives :45 and zero gives :0.
    QTest::addColumn<QString>("sum"); // "error" when unreadable
    // 30 + 45 = 75 seconds carries one minute, and 45 + 20 + 1 = 66, giving 66:15.
    QTest::newRow("carry") << "45:30" << "20:45" << "66:15";
    QTest::newRow("hundred minutes") << "100:00" << "25:30" << "125:30";
    QTest::newRow("below a minute") << "00:00" << "00:45" << ":45";
    QTest::newRow("zero") << "00:00" << "00:00" << ":0";
    QTest::newRow("single second digit") << ":0" << ":5" << ":5";
    // The sum stays in minutes, so 59:59 + 0:01 gives 60:00.
    QTest::newRow("to the hour") << "59:59" << "0:01" << "60:00";
    // A text with no colon is read as minutes and seconds, so 2000 adds 20:00.
    QTest::newRow("no colon") << "00:00" << "2000" << "20:00";
    QTest::newRow("from a short total") << ":45" << "20:00" << "20:45";
    QTest::newRow("empty") << "00:00" << "" << "error";
    QTest::newRow("letters") << "20:00" << "x1" << "error";
    QTest::newRow("empty total") << "" << "20:00" << "error";
}

void TestStatistics::timeAddition()
{
    QFETCH(QString, total);
    QFETCH(QString, increment);
    QFETCH(QString, sum);
    // addTime returns an optional. An empty result is shown as error so both outcomes compare as
    // strings.
    const auto r = addTime(total, increment);
    QCOMPARE(r.value_or(QStringLiteral("error")), sum);
}

void TestStatistics::shownTextSortsByValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("descending");
    // Percentages and times compare as numbers, not as text: 100,00% ranks above 91,67%, 125:30
    // above 9:59, and :45 above 00:00.
    QTest::newRow("save percentage")
        << "Sav" << QVariantList{"90,00%", "100,00%", "0,00%", "91,67%", "9,50%"}
        << QStringList{"100,00%", "91,67%", "90,00%", "9,50%", "0,00%"};
    QTest::newRow("time on ice") << "TOI" << QVariantList{"60:00", "125:30", ":45", "00:00", "9:59"}
                                 << QStringList{"125:30", "60:00", "9:59", ":45", "00:00"};
    QTest::newRow("numbers") << "P" << QVariantList{9, 10, 100, 2} << QStringList{"100", "10", "9", "2"};
    QTest::newRow("text") << "Ekipa" << QVariantList{"b", "a", "c"} << QStringList{"c", "b", "a"};
}

void TestStatistics::shownTextSortsByValue()
{
    QFETCH(QString, field);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, descending);
    Table t;
    t.fields = {QStringLiteral("Id"), field};
    for (int i = 0; i < values.size(); ++i)
        t.rows.push_back({i, values[i]});
    // Sorts descending and checks the spec, then sorts ascending, which must give the exact
    // reverse. None of these rows tie.
    sortTable(t, field, true);
    QCOMPARE(column(t, field), descending);
    QCOMPARE(t.sortSpec, field + QStringLiteral(" DESC"));
    sortTable(t, field, false);
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(column(t, field), descending);
}

void TestStatistics::titleClickToggles()
{
    Table t;
    t.fields = {QStringLiteral("Id"), QStringLiteral("P")};
    // With P values 5, 7, 5 and 1, descending gives ids 2, 1, 3, 4, and ascending gives 4, 1, 3,
    // 2. The tied ids 1 and 3 keep their order both ways.
    t.rows = {{1, 5}, {2, 7}, {3, 5}, {4, 1}};
    sortTable(t, QStringLiteral("P"), true);
    QCOMPARE(column(t, QStringLiteral("Id")), (QStringList{"2", "1", "3", "4"})); // ties keep their order
    // Toggling the sorted column flips its direction. Toggling a different column starts it
    // ascending.
    toggleSort(t, QStringLiteral("P"));
    QCOMPARE(t.sortSpec, QStringLiteral("P ASC"));
    QCOMPARE(column(t, QStringLiteral("Id")), (QStringList{"4", "1", "3", "2"}));
    toggleSort(t, QStringLiteral("P"));
    QCOMPARE(t.sortSpec, QStringLiteral("P DESC"));
    toggleSort(t, QStringLiteral("Id"));
    QCOMPARE(t.sortSpec, QStringLiteral("Id ASC"));
    QCOMPARE(column(t, QStringLiteral("Id")), (QStringList{"1", "2", "3", "4"}));
}

void TestStatistics::savePercentText_data()
{
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("shots");
    QTest::addColumn<QString>("serbian");
    QTest::addColumn<QString>("english");
    // Saves divided by shots, shown with two decimals: 22 / 24 = 91.666..., shown as 91,67%. Zero
    // shots, and a negative save count with zero shots, both print 0,00%.
    QTest::newRow("22 of 24") << 22 << 24 << "91,67%" << "91.67%";
    QTest::newRow("all") << 30 << 30 << "100,00%" << "100.00%";
    QTest::newRow("no shots") << 0 << 0 << "0,00%" << "0.00%";
    QTest::newRow("more goals than shots") << -2 << 0 << "0,00%" << "0.00%";
}

void TestStatistics::savePercentText()
{
    QFETCH(int, saves);
    QFETCH(int, shots);
    QFETCH(QString, serbian);
    QFETCH(QString, english);
    QCOMPARE(savePercent(saves, shots, Serbian), serbian);
    QCOMPARE(savePercent(saves, shots, QLocale(QLocale::English, QLocale::UnitedStates)), english);
}

void TestStatistics::productionEqualsReference_data()
{
    // Batches of generated datasets (DZ_STATS_DATASETS per batch, 50 by default).
    QTest::addColumn<int>("first");
    // Row b covers seeds b * batch + 1 to (b + 1) * batch, so with 50 per batch the four rows
    // cover seeds 1 to 200.
    const int batch = qEnvironmentVariableIntValue("DZ_STATS_DATASETS") > 0
                          ? qEnvironmentVariableIntValue("DZ_STATS_DATASETS")
                          : 50;
    for (int b = 0; b < 4; ++b)
        QTest::addRow("datasets %d-%d", b * batch + 1, (b + 1) * batch) << b * batch + 1;
}

void TestStatistics::productionEqualsReference()
{
    QFETCH(int, first);
    // The batch size is read again by the same rule, so it agrees with the _data function and the
    // seeds line up.
    const int batch = qEnvironmentVariableIntValue("DZ_STATS_DATASETS") > 0
                          ? qEnvironmentVariableIntValue("DZ_STATS_DATASETS")
                          : 50;
    for (int seed = first; seed < first + batch; ++seed) {
        test::StatsSize size;
        // Sizes come from a separate generator seeded seed * 7919. With bounded's exclusive top
        // that gives 4 to 29 players, 1 to 5 goalkeepers, 1 to 13 matches and 1 to 7 clubs. Every
        // fourth seed runs without flaws.
        QRandomGenerator rng(seed * 7919u);
        size.players = int(rng.bounded(4, 30));
        size.goalkeepers = int(rng.bounded(1, 6));
        size.matches = int(rng.bounded(1, 14));
        size.clubs = int(rng.bounded(1, 8));
        size.flaws = seed % 4 != 0;
        reset(test::statsDataset(quint32(seed), size).join(QLatin1Char(';')));
        const QStringList names{QString(), QStringLiteral("a"), QStringLiteral("Partizan"), QStringLiteral("%_")};
        // Three filters per dataset. The last is random and may pick a name filter among empty, a,
        // Partizan and %_.
        const Filter filters[] = {{1, 0, 1, QString()},
                                  {2, int(rng.bounded(1, 4)), 2, QString()},
                                  {1, int(rng.bounded(0, 4)), int(rng.bounded(1, 3)), names[int(rng.bounded(4))]}};
        for (const Filter& f : filters) {
            const QString where = QStringLiteral("dataset %1, season %2, selection %3, league %4, name '%5'")
                                      .arg(seed).arg(f.seasonId).arg(f.selectionId).arg(f.leagueId).arg(f.name);
            const PlayerTables pr = playerTablesReference(*m_db, f), pp = playerTables(*m_db, f);
            QVERIFY2(pr.status.ok && pp.status.ok, qPrintable(pp.status.error + pr.status.error));
            // Tables are compared whole. On a mismatch the message shows the reference dump first,
            // then the production dump.
            QVERIFY2(pr.points == pp.points, qPrintable(where + "\n" + dump(pr.points) + "\n--\n" + dump(pp.points)));
            QVERIFY2(pr.penalties == pp.penalties,
                     qPrintable(where + "\n" + dump(pr.penalties) + "\n--\n" + dump(pp.penalties)));
            const GoalieTable gr = goalieTableReference(*m_db, f, Serbian), gp = goalieTable(*m_db, f, Serbian);
            QVERIFY2(gr.status.ok && gp.status.ok, qPrintable(gp.status.error + gr.status.error));
            QVERIFY2(gr.table == gp.table, qPrintable(where + "\n" + dump(gr.table) + "\n--\n" + dump(gp.table)));
            Filter teamFilter = f;
            // The team comparison raises a selection of 0 to 1 and keeps the other filter fields.
            teamFilter.selectionId = qMax(1, f.selectionId);
            const TeamTable tr = teamTableReference(*m_db, teamFilter), tp = teamTable(*m_db, teamFilter);
            QVERIFY2(tr.status.ok && tp.status.ok, qPrintable(tp.status.error + tr.status.error));
            QVERIFY2(tr.table == tp.table, qPrintable(where + "\n" + dump(tr.table) + "\n--\n" + dump(tp.table)));
        }
    }
}

// Matches: 1 and 2 of season 1 / league 1 / selection 1, 3 of season 2.
static const char* const Matches =
    "INSERT INTO utakmice (UtakmiceID, SezonaID, Liga, Selekcija) VALUES (1,1,1,1),(2,1,1,1),(3,2,1,1);";

void TestStatistics::players_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("points"); // name|team|G|A1|A2|P|# Games
    QTest::addColumn<QStringList>("penalties");
    QTest::newRow("rostered without goals or penalties")
        << "INSERT INTO game_spisakigraca (IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe) VALUES (1,7,'Ana','Beostar')"
        << QStringList{"Ana|Beostar|0|0|0|0|1"} << QStringList{"Ana|Beostar|0"};
    // Player 7 scores with itself as first assist and is second assist on another goal. That gives
    // G 1, A1 1, A2 1 and P 3, so one player counts in every role it holds.
    QTest::newRow("scorer and first assist in one goal")
        << "INSERT INTO game_spisakigraca (IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe) VALUES (1,7,'Ana','B');"
           "INSERT INTO game_golovi (IdS, IdA1, IdA2) VALUES (7,7,NULL),(8,9,7)"
        << QStringList{"Ana|B|1|1|1|3|1"} << QStringList{"Ana|B|0"};
    // Goals and penalty minutes count from every match, including 3 and 99. Games count only
    // matches 1 and 2 of the filtered season. Minutes 2 + 10 + NULL give 12. Name and team show as
    // Ana and B, not as match 2's Ana 2 and C.
    QTest::newRow("career goals, games of the filtered matches only")
        << "INSERT INTO game_spisakigraca (IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe) VALUES "
           "(1,7,'Ana','B'),(2,7,'Ana 2','C'),(3,7,'Ana','B');"
           "INSERT INTO game_golovi (IdUtakmice, IdS) VALUES (3,7),(99,7);"
           "INSERT INTO game_kazne (IdUtakmice, IdK, `Min`) VALUES (3,7,2),(99,7,10),(1,7,NULL)"
        << QStringList{"Ana|B|2|0|0|2|2"} << QStringList{"Ana|B|12"};
    // Both names are cut to 20 characters. Ties are ordered by player key, 3 before 9, in points
    // and in penalties alike.
    QTest::newRow("long names cut, ordered by points then key")
        << "INSERT INTO game_spisakigraca (IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe) VALUES "
           "(1,9,'Aleksandar Aleksandrović','Hokejaški klub Vojvodina'),(1,3,'Bo','X'),(1,5,'Cy','Y');"
           "INSERT INTO game_golovi (IdS) VALUES (5);"
           "INSERT INTO game_kazne (IdK, `Min`) VALUES (3,4),(9,4)"
        << QStringList{"Cy|Y|1|0|0|1|1", "Bo|X|0|0|0|0|1", "Aleksandar Aleksandr|Hokejaški klub Vojvo|0|0|0|0|1"}
        << QStringList{"Bo|X|4", "Aleksandar Aleksandr|Hokejaški klub Vojvo|4", "Cy|Y|0"};
}

void TestStatistics::players()
{
    QFETCH(QString, data);
    QFETCH(QStringList, points);
    QFETCH(QStringList, penalties);
    reset(QLatin1String(Matches) + data);
    const Filter f{1, 0, 1, QString()};
    // Reference and production must both give these rows, and points always sort as P DESC.
    for (const PlayerTables& t : {playerTablesReference(*m_db, f), playerTables(*m_db, f)}) {
        QVERIFY(t.status.ok);
        QCOMPARE(pick(t.points, pointsFields()), points);
        QCOMPARE(pick(t.penalties, penaltyFields()), penalties);
        QCOMPARE(t.points.sortSpec, QStringLiteral("P DESC"));
    }
}

void TestStatistics::goalkeepers_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("rows"); // Id|TOI|SOG|GR|GAA|NoS|Sav|GamesPlayed|NoGameSheet
    // Only GK rows count. Player 1 is rostered in matches 1 and 2, player 2 in match 1, and
    // forward 3 is left out. NoGameSheet counts these roster rows.
    const QString roster = QStringLiteral(
        "INSERT INTO game_spisakigraca (IdUtakmice, IdIgrac, ImeIgrac, NazivEkipe, Pozicija) VALUES "
        "(1,1,'Prvi','A','GK'),(2,1,'Prvi','A','GK'),(1,2,'Drugi','B','GK'),(1,3,'Napadac','B','F');");
    QTest::newRow("no game rows") << roster
                                  << QStringList{"1|00:00|0|0|0|0|0,00%|0|2", "2|00:00|0|0|0|0|0,00%|0|1"};
    // Keeper 1 sums times from both sides: 20:00 + 25:15 + 20:00 = 65:15, with goals 2 + 3 = 5
    // since NULL adds nothing. Keeper 2 gets 60:00 + 20:00 = 80:00 and no goals from x or the
    // empty text. GamesPlayed counts time rows, 3 and 2. The row for non-keeper 3 is dropped.
    QTest::newRow("times and goals against from both sides")
        << roster + "INSERT INTO game_statgolman (IdGKA, MinA, GAA, IdGKB, MinB, GAB) VALUES "
                    "(1,'20:00','2',2,'60:00','x'),(2,'20:00','',1,'25:15','3'),(3,'10:00','1',1,'20:00',NULL)"
        << QStringList{"1|65:15|0|5|5|0|0,00%|3|2", "2|80:00|0|0|0|0|0,00%|2|1"};
    // Shots and goals sum over period rows from every slot, skipping Total and the NULL-keyed
    // slot. Keeper 1 has 36 shots and 4 goals, so 32 saves and 88,89%. Keeper 2 has 21 shots and 2
    // goals, so 19 saves and 90,48%, and is listed first.
    QTest::newRow("periods from all slots, the total row ignored")
        << roster + "INSERT INTO game_odbrane (Trecina, IdGKA1, GKA1Sutevi, GKA1Golovi, IdGKB2, GKB2Sutevi, "
                    "GKB2Golovi, IdGKA2, GKA2Sutevi, GKA2Golovi) VALUES "
                    "('1',1,10,1,2,8,0,NULL,5,5),('2',1,14,1,2,4,2,NULL,5,5),('Total',1,24,2,2,12,2,NULL,10,10),"
                    "('3',2,9,0,1,12,2,NULL,0,0)"
        << QStringList{"2|00:00|21|0|0|19|90,48%|0|1", "1|00:00|36|0|0|32|88,89%|0|2"};
    // The unreadable x ends keeper 1's totals: only the first row's 20:00 and 1 goal count, its
    // saves row adds no shots, yet GamesPlayed stays 3. Keeper 2 still sums 30:00 and 3 goals, and
    // its 10 shots with 3 goals give 70,00%.
    QTest::newRow("a bad time stops that goalkeeper only")
        << roster + "INSERT INTO game_statgolman (Id, IdGKA, MinA, GAA, IdGKB, MinB, GAB) VALUES "
                    "(1,1,'20:00','1',2,'20:00','2'),(2,1,'x','4',2,'10:00','1'),(3,1,'20:00','1',NULL,NULL,NULL);"
                    "INSERT INTO game_odbrane (Trecina, IdGKA1, GKA1Sutevi, GKA1Golovi, IdGKB1, GKB1Sutevi, "
                    "GKB1Golovi) VALUES ('1',1,10,1,2,10,3)"
        << QStringList{"2|30:00|10|3|3|7|70,00%|2|1", "1|20:00|0|1|1|0|0,00%|3|2"};
    // Keeper 1's NULL shots figure in the third row ends its shot count at 10 + 8 = 18, and the
    // NULL goals add nothing, leaving 17 saves. Keeper 2 sums 15 shots and 1 goal. The row with a
    // NULL B1 key adds nothing.
    QTest::newRow("a missing shots figure keeps what came before")
        << roster + "INSERT INTO game_odbrane (Id, Trecina, IdGKA1, GKA1Sutevi, GKA1Golovi, IdGKB1, GKB1Sutevi, "
                    "GKB1Golovi) VALUES (1,'1',1,10,1,2,5,0),(2,'2',1,8,NULL,2,5,1),(3,'3',1,NULL,1,2,5,0),"
                    "(4,'3',1,9,1,NULL,0,0)"
        << QStringList{"1|00:00|18|0|0|17|94,44%|0|2", "2|00:00|15|0|0|14|93,33%|0|1"};
}

void TestStatistics::goalkeepers()
{
    QFETCH(QString, data);
    QFETCH(QStringList, rows);
    reset(QLatin1String(Matches) + data);
    const Filter f{1, 0, 1, QString()};
    const QStringList fields{"Id", "TOI", "SOG", "GR", "GAA", "NoS", "Sav", "GamesPlayed", "NoGameSheet"};
    for (const GoalieTable& t : {goalieTableReference(*m_db, f, Serbian), goalieTable(*m_db, f, Serbian)}) {
        QVERIFY2(t.status.ok, qPrintable(t.status.error));
        QCOMPARE(pick(t.table, fields), rows);
    }
}

void TestStatistics::teams_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("rows"); // Ekipa|Games|WIN|WINOVT|LOST|LOSTOVT|GDF|GF:GA|Points
    const QString clubs = QStringLiteral(
        "INSERT INTO timovi (TimID, Naziv) VALUES (1,'Alfa'),(2,'Beta'),(3,'Gama'),(4,'Bez utakmica');");
    const QString m = QStringLiteral("INSERT INTO utakmice (SezonaID, Liga, Selekcija, Domacin, Gost, WIN, LOST, OVTW, "
                                     "OVTL, PointHOME, PointAWAY, RezDom, RezGosti) VALUES ");
    // Beta wins in overtime and takes PointAWAY 2, while Alfa takes PointHOME 1. Alfa's goals read
    // 3 : 4, its own side first.
    QTest::newRow("overtime win")
        << clubs + m + "(1,1,1,1,2,NULL,NULL,2,1,1,2,3,4)"
        << QStringList{"Beta|1|0|1|0|0|1|4 : 3|2", "Alfa|1|0|0|0|1|-1|3 : 4|1"};
    // With no result recorded, both clubs still get a game with zeros. Club 4 played no match and
    // has no row.
    QTest::newRow("unplayed match still counts a game")
        << clubs + m + "(1,1,1,1,3,NULL,NULL,NULL,NULL,0,0,0,0)"
        << QStringList{"Alfa|1|0|0|0|0|0|0 : 0|0", "Gama|1|0|0|0|0|0|0 : 0|0"};
    // Every club has 3 points, so the order stays by club id despite Gama's goal difference of +9.
    QTest::newRow("equal points keep club order, goal difference unused")
        << clubs + m + "(1,1,1,3,1,3,1,NULL,NULL,3,0,9,0),(1,1,1,2,1,2,1,NULL,NULL,3,0,1,0),"
                       "(1,1,1,1,2,1,2,NULL,NULL,3,0,5,0)"
        << QStringList{"Alfa|3|1|0|2|0|-5|5 : 10|3", "Beta|2|1|0|1|0|-4|1 : 5|3", "Gama|1|1|0|0|0|9|9 : 0|3"};
    // Match 1 has a NULL PointHOME, and its home club Alfa vanishes from the table. Beta keeps
    // both its games, and Gama keeps its win.
    QTest::newRow("missing points drop that club only")
        << clubs + m + "(1,1,1,1,2,1,2,NULL,NULL,NULL,0,2,1),(1,1,1,3,2,3,2,NULL,NULL,3,0,2,1)"
        << QStringList{"Gama|1|1|0|0|0|1|2 : 1|3", "Beta|2|0|0|2|0|-2|2 : 4|0"};
    // Each match differs from the filter in exactly one of season, league and selection, so the
    // table is empty.
    QTest::newRow("other season, league or selection not counted")
        << clubs + m + "(2,1,1,1,2,1,2,NULL,NULL,3,0,2,1),(1,2,1,1,2,1,2,NULL,NULL,3,0,2,1),"
                       "(1,1,2,1,2,1,2,NULL,NULL,3,0,2,1)"
        << QStringList{};
}

void TestStatistics::teams()
{
    QFETCH(QString, data);
    QFETCH(QStringList, rows);
    // Team cases load only their own SQL, without the shared Matches rows.
    reset(data);
    const Filter f{1, 1, 1, QString()};
    for (const TeamTable& t : {teamTableReference(*m_db, f), teamTable(*m_db, f)}) {
        QVERIFY2(t.status.ok, qPrintable(t.status.error));
        QCOMPARE(pick(t.table, teamFields()), rows);
    }
}

void TestStatistics::productionIssuesFewStatements()
{
    // On one larger dataset, the production functions must issue exactly 1, 3 and 1 statements,
    // while the reference takes more than 20.
    test::StatsSize size;
    size.players = 40;
    size.matches = 30;
    reset(test::statsDataset(42, size).join(QLatin1Char(';')));
    const Filter f{1, 0, 1, QString()};
    // Counts the statements compute issues as the change in the connection's counter across the
    // call.
    const auto count = [&](auto&& compute) {
        const qint64 before = m_db->statementCount();
        compute();
        return m_db->statementCount() - before;
    };
    QCOMPARE(count([&] { playerTables(*m_db, f); }), 1);
    QCOMPARE(count([&] { goalieTable(*m_db, f); }), 3);
    QCOMPARE(count([&] { teamTable(*m_db, f); }), 1);
    QVERIFY(count([&] { playerTablesReference(*m_db, f); }) > 20);
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
