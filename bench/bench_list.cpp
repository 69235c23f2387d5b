// Times the registry list on a large registry: the mariadb client's own time for the same statement, the time
// from issuing the off-thread run until a model holds the rows and the view has painted them, a rebuild with
// the list already open, and the peak resident size with the list open.
// Connection from DAZIZURA_DB_* variables; BENCH_CNF names the option file for the mariadb client.
#include "core/edition.h"
#include "db/asyncquery.h"
#include "db/database.h"
#include "db/playerstatements.h"
#include "players/playerlistmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace dz;

namespace {
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// The statement with its parameters written in, for the command-line client.
QString literalSql(const db::Statement& s)
{
    QString sql = s.sql;
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it) {
        const QVariant& v = it.value();
        const QString text = v.typeId() == QMetaType::Int
                                 ? v.toString()
                                 : QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QLatin1String("''")) +
                                       QLatin1Char('\'');
        sql.replace(QLatin1Char(':') + it.key(), text);
    }
    return sql;
}

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const db::ConnectionSettings settings = db::ConnectionSettings::forEdition(builtEdition());
    const QString cnf = qEnvironmentVariable("BENCH_CNF");
    const int runs = 5;

    int season = 0;
    {
        db::Database db(settings);
        if (!db.open()) {
            std::fprintf(stderr, "no connection: %s\n", qPrintable(db.lastError()));
            return 1;
        }
        season = db.run(QStringLiteral("SELECT Id FROM sezona WHERE Aktiv = 1")).rows.first("Id").toInt();
    }
    const db::Statement statement = db::playerList({.seasonId = season});

    // The server's own time, as the mariadb client sees it.
    std::vector<double> server;
    if (!cnf.isEmpty()) {
        const QStringList args{QStringLiteral("--defaults-file=") + cnf, settings.database, QStringLiteral("-e"),
                               literalSql(statement)};
        for (int i = 0; i < runs; ++i) {
            QProcess client;
            client.setStandardOutputFile(QProcess::nullDevice());
            QElapsedTimer t;
            t.start();
            client.start(QStringLiteral("mariadb"), args);
            if (!client.waitForFinished(120000) || client.exitCode() != 0) {
                std::fprintf(stderr, "mariadb client failed: %s\n", client.readAllStandardError().constData());
                return 1;
            }
            server.push_back(t.nsecsElapsed() / 1e6);
        }
    }

    PlayerListModel model;
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->setDefaultSectionSize(18);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();

    db::AsyncQuery query(settings);
    int rows = 0;
    std::size_t bytes = 0;
    QString error;
    // One run: issue it, wait for the rows in the model, paint the visible rows.
    auto timeRun = [&]() -> double {
        QElapsedTimer t;
        double ms = -1;
        QEventLoop loop;
        auto ok = QObject::connect(&query, &db::AsyncQuery::finished, &loop,
                                   [&](quint64, const db::PlayerRows& r) {
                                       model.setRows(r);
                                       view.viewport()->repaint();
                                       ms = t.nsecsElapsed() / 1e6;
                                       rows = r.rowCount();
                                       bytes = r.bytes();
                                       loop.quit();
                                   });
        auto bad = QObject::connect(&query, &db::AsyncQuery::failed, &loop, [&](quint64, const QString& e) {
            error = e;
            loop.quit();
        });
        t.start();
        query.run(statement);
        loop.exec();
        QObject::disconnect(ok);
        QObject::disconnect(bad);
        return ms;
    };

    std::vector<double> first, rebuild;
    for (int i = 0; i < runs; ++i) {
        model.setRows({}); // the list empty: the first rows of an opening
        QCoreApplication::processEvents();
        first.push_back(timeRun());
        rebuild.push_back(timeRun()); // the list already open: a rebuild replaces its rows
        if (!error.isEmpty()) {
            std::fprintf(stderr, "list failed: %s\n", qPrintable(error));
            return 1;
        }
    }

    const double serverMs = median(server);
    const double firstMs = median(first);
    std::printf("list: rows=%d runs=%d store_mb=%.1f rebuild_ms=%.1f\n", rows, runs, bytes / 1048576.0,
                median(rebuild));
    std::printf("list: ratio=%.2f first_rows_ms=%.1f server_ms=%.1f peak_mb=%.1f\n",
                serverMs > 0 ? firstMs / serverMs : 0.0, firstMs, serverMs, peakMb());
    return 0;
}
