// Times the registry-wide search for likely duplicate players: reading every player's name and birth date,
// comparing within birth-date blocks, and reading the details of the pairs found.
// Connection from DAZIZURA_DB_* variables.
#include "core/edition.h"
#include "db/database.h"
#include "db/duplicatestatements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace dz;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    db::Database db(db::ConnectionSettings::forEdition(builtEdition()), QStringLiteral("bench_duplicates"));
    if (!db.open()) {
        std::fprintf(stderr, "bench_duplicates: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    std::vector<double> times;
    db::DuplicatePairs found;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        found = db::readDuplicatePairs(db);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!found.ok) {
            std::fprintf(stderr, "bench_duplicates: %s\n", qPrintable(found.error));
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("duplicates: %d players with a birth date, runs %.0f/%.0f/%.0f ms\n", found.players, times[0],
                times[1], times[2]);
    std::printf("duplicates: ms=%.0f pairs=%zu\n", times[1], found.pairs.size());
    return 0;
}
