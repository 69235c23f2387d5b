// Match-day eligibility, the expiry radar and duplicate candidates as read from a real database.
#include "db/duplicatestatements.h"
#include "db/expirystatements.h"
#include "db/matchdaystatements.h"
#include "fixture.h"

#include <QtTest>

#include <memory>

using namespace dz;

namespace {

// Flattens a match-day report into one "lastName|yes/no|reasons" string per player, in report
// order, with the reasons in English (language 1), so a whole report compares as one QStringList;
// a player with no reasons ends in a bare bar, as in "Avramovic|yes|".
QStringList lines(const db::MatchDayReport& r)
{
    QStringList out;
    for (const db::MatchDayEntry& e : r.players)
        out << e.lastName + '|' + (e.verdict.mayPlay ? "yes" : "no") + '|' + e.verdict.text(1);
    return out;
}

// One "team|band|holder|lastName" string per expiry item, with the holder in English; an item
// without a team starts with a bare bar, as the referee and scorekeeper rows below show.
QStringList lines(const db::ExpiryReport& r)
{
    QStringList out;
    for (const db::ExpiryItem& i : r.items)
        out << QStringLiteral("%1|%2|%3|%4").arg(i.team).arg(i.band).arg(db::holderText(i.holder, 1), i.lastName);
    return out;
}

// Renders a candidate as "id lastName team licence same|similar", with " swapped" appended when
// the day and month of birth are swapped; an empty team and licence leave a run of spaces, as in
// "4 Petrovic   similar".
QString candidate(const db::DuplicateCandidate& c)
{
    return QStringLiteral("%1 %2 %3 %4 %5%6")
        .arg(c.id)
        .arg(c.lastName, c.team, c.licence, c.sameName ? "same" : "similar", c.swappedDate ? " swapped" : "");
}

} // namespace

// Each fixture database is built on first use and then shared by every case that names it, while
// every call to open adds a connection of its own.
class TestChecksDb : public QObject {
    Q_OBJECT
    // One database per fixture, made on first use: the cases only read.
    std::unique_ptr<test::TestDb> m_checks, m_radar, m_dupes;
    // Returns null when the fixture cannot be built or loaded, after a warning, or when the
    // connection does not open.
    db::Database* open(std::unique_ptr<test::TestDb>& tdb, const char* tag, QString (*load)(test::TestDb&));
    // Owns every connection handed out, so the raw pointers returned by open stay valid until the
    // test object goes; its size also numbers the next connection name.
    std::vector<std::unique_ptr<db::Database>> m_connections;

private slots:
    void matchDay_data();
    void matchDay();
    void matchDayErrors();
    void playerMatchDay();
    void radar_data();
    void radar();
    void candidates_data();
    void candidates();
    void pairs();
};

db::Database* TestChecksDb::open(std::unique_ptr<test::TestDb>& tdb, const char* tag,
                                 QString (*load)(test::TestDb&))
{
    // Only the first call for a fixture builds it; if the database could not be created, its error
    // is reported and the loader is not run.
    if (!tdb) {
        tdb = std::make_unique<test::TestDb>(QLatin1String(tag));
        const QString error = tdb->ok() ? load(*tdb) : tdb->error();
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
    }
    // The name is the tag plus the number of connections kept so far, so it stays distinct when
    // one tag is opened once per data row; the first one ever is "matchday_0".
    auto db = std::make_unique<db::Database>(tdb->settings(),
                                             QStringLiteral("%1_%2").arg(tag).arg(m_connections.size()));
    // A connection that fails to open is neither kept nor counted.
    if (!db->open())
        return nullptr;
    m_connections.push_back(std::move(db));
    return m_connections.back().get();
}

void TestChecksDb::matchDay_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("allMayPlay");
    // 15 March 2026 falls in season 2025/26. Selection 0 lists the whole club, while selection 2
    // narrows it to one selection, which here is only Filipovic.
    const QDate day(2026, 3, 15);
    QTest::newRow("club on the match day")
        << 1 << day << 0 << "2025/26"
        << QStringList{"Avramovic|yes|",
                       "Bojic|no|Medical expired",
                       "Cvetic|yes|",
                       "Dragic|no|Suspended",
                       "Eric|no|Outgoing transfer in force",
                       "Filipovic|no|Unfit; No insurance; No photo; No licence number",
                       "Ilic|no|Medical not yet valid; Outside the selection's age band"}
        << false;
    QTest::newRow("one selection") << 1 << day << 2 << "2025/26"
                                   << QStringList{"Filipovic|no|Unfit; No insurance; No photo; No licence number"}
                                   << false;
    // A day in the previous season reads that season and its registrations, which hold only Gajic.
    QTest::newRow("a day of the previous season")
        << 1 << QDate(2025, 3, 1) << 0 << "2024/25" << QStringList{"Gajic|no|No medical examination; No insurance"}
        << false;
    // On 1 September 2025 Filipovic's medical has not yet started, so that reason comes first,
    // ahead of the ones he has on 15 March.
    QTest::newRow("the first day of a season") << 1 << QDate(2025, 9, 1) << 2 << "2025/26"
                                               << QStringList{"Filipovic|no|Medical not yet valid; Unfit; "
                                                              "No insurance; No photo; No licence number"}
                                               << false;
    // allMayPlay is true only when no listed player is barred.
    QTest::newRow("another club, all may play") << 2 << day << 0 << "2025/26" << QStringList{"Hadzic|yes|"} << true;
    // A club without players still reads successfully, and an empty list counts as all may play.
    QTest::newRow("a club without players") << 3 << day << 0 << "2025/26" << QStringList{} << true;
}

void TestChecksDb::matchDay()
{
    QFETCH(int, team);
    QFETCH(QDate, day);
    QFETCH(int, selection);
    QFETCH(QString, season);
    QFETCH(QStringList, expected);
    QFETCH(bool, allMayPlay);
    db::Database* conn = open(m_checks, "matchday", &test::loadChecksFixture);
    QVERIFY(conn);
    db::Database& db = *conn;
    // Counting before the read leaves out the statements spent opening the connection and loading
    // the fixture.
    const qint64 before = db.statementCount();
    const db::MatchDayReport r = db::readMatchDay(db, team, day, selection);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(db.statementCount() - before, 2); // however many players
    QCOMPARE(r.seasonName, season);
    QCOMPARE(lines(r), expected);
    QCOMPARE(r.allMayPlay(), allMayPlay);
}

void TestChecksDb::matchDayErrors()
{
    db::Database* conn = open(m_checks, "matchday_err", &test::loadChecksFixture);
    QVERIFY(conn);
    db::Database& db = *conn;
    // Called without a selection, as the next two calls are too; an unknown team fails with
    // exactly this text.
    const db::MatchDayReport noTeam = db::readMatchDay(db, 99, QDate(2026, 3, 15));
    QVERIFY(!noTeam.ok);
    QCOMPARE(noTeam.error, QStringLiteral("no team with id 99"));
    // A date before every season fails with a "no season" message instead of returning an empty
    // list.
    const db::MatchDayReport noSeason = db::readMatchDay(db, 1, QDate(2020, 1, 1));
    QVERIFY(!noSeason.ok);
    QVERIFY2(noSeason.error.contains("no season"), qPrintable(noSeason.error));
    // An invalid date also fails.
    QVERIFY(!db::readMatchDay(db, 1, QDate()).ok);
}

void TestChecksDb::playerMatchDay()
{
    db::Database* conn = open(m_checks, "matchday_one", &test::loadChecksFixture);
    QVERIFY(conn);
    db::Database& db = *conn;
    // Registered only in the previous season: not registered on a day of this one.
    db::MatchDayReport r = db::readPlayerMatchDay(db, 7, QDate(2026, 3, 15));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(lines(r), QStringList{"Gajic|no|Not registered in the season"});
    // Language 0 gives the Serbian wording of the same reason.
    QCOMPARE(r.players.front().verdict.text(0), QStringLiteral("Nije registrovan u sezoni"));
    r = db::readPlayerMatchDay(db, 3, QDate(2026, 3, 15));
    QCOMPARE(lines(r), QStringList{"Cvetic|yes|"});
    // A one-player report also carries the name of the player's team.
    QCOMPARE(r.players.front().team, QStringLiteral("HK Sever"));
    // An unknown player id fails.
    QVERIFY(!db::readPlayerMatchDay(db, 999, QDate(2026, 3, 15)).ok);
}

void TestChecksDb::radar_data()
{
    // Team 0 takes every club, including officials who have no team.
    QTest::addColumn<int>("horizon");
    QTest::addColumn<int>("team");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("line");
    // The rows are listed by team, with team-less officials first, then by band and then by last
    // name. In the line, players count as medicals and officials as cards: the scorekeeper and the
    // HK Jug coach make the two expired cards.
    QTest::newRow("30 days, every club")
        << 30 << 0
        << QStringList{"|0|Scorekeeper|ZapisnicarIstekao", "|14|Referee|SudijaPlus14",
                       "HK Jug|0|Coach|TrenerJug",         "HK Sever|0|Player|BezKraja",
                       "HK Sever|0|Player|Minus1",         "HK Sever|7|Player|Plus7",
                       "HK Sever|7|Coach|TrenerPlus7",     "HK Sever|14|Player|Plus14",
                       "HK Sever|14|Player|Plus8",         "HK Sever|30|Player|Plus15",
                       "HK Sever|30|Player|Plus30"}
        << "2 medicals expired, 1 medical expires within 7 days, 2 medicals expire within 14 days, 2 medicals "
           "expire within 30 days, 2 cards expired, 1 card expires within 7 days, 1 card expires within 14 days";
    // Narrowed to club 1 and 7 days, the team-less officials and every band wider than 7 drop out.
    QTest::newRow("7 days, one club") << 7 << 1
                                      << QStringList{"HK Sever|0|Player|BezKraja", "HK Sever|0|Player|Minus1",
                                                     "HK Sever|7|Player|Plus7", "HK Sever|7|Coach|TrenerPlus7"}
                                      << "2 medicals expired, 1 medical expires within 7 days, 1 card expires "
                                         "within 7 days";
    QTest::newRow("another club: its coach only") << 30 << 2 << QStringList{"HK Jug|0|Coach|TrenerJug"}
                                                  << "1 card expired";
    QTest::newRow("nothing due") << 30 << 3 << QStringList{} << "";
}

void TestChecksDb::radar()
{
    QFETCH(int, horizon);
    QFETCH(int, team);
    QFETCH(QStringList, expected);
    QFETCH(QString, line);
    db::Database* conn = open(m_radar, "radar", &test::loadRadarFixture);
    QVERIFY(conn);
    db::Database& db = *conn;
    db::ExpiryQuery q;
    q.seasonId = 2;
    // A fixed reference day keeps the bands from moving with the calendar.
    q.reference = QDate(2026, 3, 15);
    q.horizon = horizon;
    q.teamId = team;
    const db::ExpiryReport r = db::readExpiring(db, q);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(lines(r), expected);
    // The summary line is built from the same report's due list, in English.
    QCOMPARE(matchday::radarLine(r.due(), 1), line);
}

void TestChecksDb::candidates_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<qint64>("exclude");
    QTest::addColumn<QStringList>("expected");
    // The plain "Dj" spelling matches both the "Đ" spelling and the plain one, and both count as
    // the same name.
    QTest::newRow("Dj spelling, same day")
        << "Djordjevic" << "Bojan" << QDate(2008, 3, 4) << qint64(0)
        << QStringList{QStringLiteral("1 Đorđević HK Sever L1 same"), "2 Djordjevic HK Jug L2 same"};
    // 3 April against 4 March is flagged as swapped. Excluding id 2 leaves that record out, so
    // only record 1 is found.
    QTest::newRow("day and month swapped, the record itself left out")
        << QStringLiteral("Đorđević") << "Bojan" << QDate(2008, 4, 3) << qint64(2)
        << QStringList{QStringLiteral("1 Đorđević HK Sever L1 same swapped")};
    // A one-letter slip still finds both Petrović spellings, but only as similar; record 4 has no
    // team and no licence.
    QTest::newRow("a slip in the name") << "Petrovc" << "Marko" << QDate(2009, 6, 5) << qint64(0)
                                        << QStringList{QStringLiteral("3 Petrović HK Sever L3 similar swapped"),
                                                       "4 Petrovic   similar"};
    // A matching name with an unrelated birth date is no candidate.
    QTest::newRow("common name, other birth date") << QStringLiteral("Jovanović") << "Nikola" << QDate(2012, 1, 1)
                                                   << qint64(0) << QStringList{};
    // A matching birth date with an unrelated name is no candidate either.
    QTest::newRow("same birth date, other person") << QStringLiteral("Nikolić") << "Eva" << QDate(2010, 2, 2)
                                                   << qint64(0) << QStringList{};
    // Without a birth date nothing is returned.
    QTest::newRow("no birth date") << QStringLiteral("Marković") << "Stefan" << QDate() << qint64(0)
                                   << QStringList{};
}

void TestChecksDb::candidates()
{
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QDate, birth);
    QFETCH(qint64, exclude);
    QFETCH(QStringList, expected);
    db::Database* conn = open(m_dupes, "dupes", &test::loadDuplicateFixture);
    QVERIFY(conn);
    db::Database& db = *conn;
    const db::DuplicateCandidates r = db::findDuplicates(db, last, first, birth, exclude);
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList found;
    for (const db::DuplicateCandidate& c : r.candidates)
        found << candidate(c);
    QCOMPARE(found, expected);
}

void TestChecksDb::pairs()
{
    db::Database* conn = open(m_dupes, "dupe_pairs", &test::loadDuplicateFixture);
    QVERIFY(conn);
    db::Database& db = *conn;
    // Like the match-day read, the full pair scan is expected to cost exactly two statements.
    const qint64 before = db.statementCount();
    const db::DuplicatePairs r = db::readDuplicatePairs(db);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(db.statementCount() - before, 2);
    // players is how many player records the scan compared.
    QCOMPARE(r.players, 8);
    QStringList found;
    for (const db::DuplicatePair& p : r.pairs)
        found << candidate(p.a) + " / " + candidate(p.b);
    // Pairwise, the two Petrović records count as the same name, although searching for "Petrovc"
    // called them similar.
    QCOMPARE(found, (QStringList{QStringLiteral("1 Đorđević HK Sever L1 same / 2 Djordjevic HK Jug L2 same"),
                                 QStringLiteral("3 Petrović HK Sever L3 same swapped / 4 Petrovic   same swapped")}));
}

QTEST_GUILESS_MAIN(TestChecksDb)
#include "test_checks_db.moc"
