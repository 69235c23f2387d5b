// Times the statistics tables (players and penalties, goalkeepers, standings) computed per player by the
// reference and set-based by the production code, on one generated season: 5 000 rostered players and
// 2 000 matches by default (BENCH_STATS_PLAYERS, BENCH_STATS_MATCHES). The data lives in temporary
// tables of the benchmark's own connection, so the registry database is left as it was.
#include "stats/statsdata.h"

#include "core/edition.h"
#include "db/database.h"
#include "stats/goaliestats.h"
#include "stats/playerstats.h"
#include "stats/teamstats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

using namespace dz;

namespace {
struct Run {
    double ms = 0;
    qint64 statements = 0;
    bool same = true;
};

template <typename F>
Run timed(db::Database& db, F&& compute)
{
    const qint64 before = db.statementCount();
    QElapsedTimer t;
    t.start();
    compute();
    return {double(t.nsecsElapsed()) / 1e6, db.statementCount() - before};
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto env = [](const char* name, int fallback) {
        const int v = qEnvironmentVariableIntValue(name);
        return v > 0 ? v : fallback;
    };
    test::StatsSize size;
    size.players = env("BENCH_STATS_PLAYERS", 5000);
    size.matches = env("BENCH_STATS_MATCHES", 2000);
    size.goalkeepers = qMax(2, size.players / 25);
    size.clubs = 40;
    size.rosterPerMatch = 40;
    size.goalsPerMatch = 10;
    size.penaltiesPerMatch = 10;
    size.seasons = size.leagues = size.selections = 1;
    // Clean game sheets, as a filed season holds them: with the generator's flaws every club has some
    // match without points and the standings would be empty.
    size.flaws = false;

    db::Database db(db::ConnectionSettings::forEdition(builtEdition()), QStringLiteral("bench_stats"));
    if (!db.open()) {
        std::fprintf(stderr, "no connection: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    // Temporary tables of this connection stand in for the real ones.
    for (const QString& t : test::statsTables()) {
        db::Result r = db.run(QStringLiteral("CREATE TEMPORARY TABLE bench_%1 LIKE %1").arg(t));
        if (r)
            r = db.run(QStringLiteral("ALTER TABLE bench_%1 RENAME TO %1").arg(t));
        if (!r) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(t), qPrintable(r.error));
            return 1;
        }
    }
    QElapsedTimer load;
    load.start();
    for (const QString& s : test::statsDataset(2026, size)) {
        const db::Result r = db.run(s);
        if (!r) {
            std::fprintf(stderr, "loading: %s\n", qPrintable(r.error));
            return 1;
        }
    }
    const int rostered = db.run(QStringLiteral("SELECT COUNT(DISTINCT IdIgrac) FROM game_spisakigraca"))
                             .rows.value(0, 0).toInt();
    std::printf("data: %d rostered players, %d matches, loaded in %.0f ms\n", rostered, size.matches,
                double(load.elapsed()));
    std::fflush(stdout);

    const stats::Filter f{1, 0, 1, QString()};
    const stats::Filter teams{1, 1, 1, QString()};
    const QLocale locale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    stats::PlayerTables p1, p2;
    stats::GoalieTable g1, g2;
    stats::TeamTable t1, t2;
    const auto production = [&] {
        p1 = stats::playerTables(db, f);
        g1 = stats::goalieTable(db, f, locale);
        t1 = stats::teamTable(db, teams);
    };
    const auto reference = [&] {
        p2 = stats::playerTablesReference(db, f);
        g2 = stats::goalieTableReference(db, f, locale);
        t2 = stats::teamTableReference(db, teams);
    };
    production(); // warm the server's caches for both
    std::vector<Run> prod;
    for (int i = 0; i < 5; ++i)
        prod.push_back(timed(db, production));
    std::sort(prod.begin(), prod.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    const Run p = prod[prod.size() / 2];
    const Run r = timed(db, reference);
    // Where the production time goes, table by table.
    const Run pp = timed(db, [&] { p1 = stats::playerTables(db, f); });
    const Run pg = timed(db, [&] { g1 = stats::goalieTable(db, f, locale); });
    const Run pt = timed(db, [&] { t1 = stats::teamTable(db, teams); });
    std::printf("production by table: players %.1f ms, goalkeepers %.1f ms, teams %.1f ms\n", pp.ms, pg.ms, pt.ms);
    const bool same = p1.points == p2.points && p1.penalties == p2.penalties && g1.table == g2.table &&
                      t1.table == t2.table;
    std::printf("rows: %zu scoring, %zu penalty, %zu goalkeeper, %zu club; production %s the reference\n",
                p1.points.rows.size(), p1.penalties.rows.size(), g1.table.rows.size(), t1.table.rows.size(),
                same ? "equals" : "DIFFERS FROM");
    std::printf("production: %.1f ms (median of 5), %lld statements; reference: %.1f ms, %lld statements\n", p.ms,
                p.statements, r.ms, r.statements);
    std::printf("stats: ratio=%.1f production_ms=%.1f reference_ms=%.1f statements=%lld/%lld\n", r.ms / p.ms, p.ms, r.ms,
                p.statements, r.statements);
    return same ? 0 : 1;
}
