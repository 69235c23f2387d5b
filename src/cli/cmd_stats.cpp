// dazizura-cli stats: the statistics tables of the statistics tab, as CSV or a spreadsheet.
#include "cli.h"
#include "tableout.h"

#include "export/tableexport.h"
#include "stats/goaliestats.h"
#include "stats/playerstats.h"
#include "stats/teamstats.h"

#include <QTextStream>

namespace {

using namespace dz;

// Validates the table kind and the ids, resolves the season, runs the matching statistics query,
// and writes its rows under localized titles. Every argument error exits with 2 before the
// database is opened.
int run(const QCommandLineParser& p, const QStringList& positional)
{
    const QStringList kinds{QStringLiteral("players"), QStringLiteral("penalties"), QStringLiteral("goalkeepers"),
                            QStringLiteral("teams")};
    // value(0) gives an empty string when no positional argument exists, and the contains check
    // then rejects it.
    const QString kind = positional.value(0);
    if (!kinds.contains(kind))
        return cli::fail(QStringLiteral("which table? one of: %1").arg(kinds.join(QLatin1Char(' '))), 2);
    // An absent option leaves out untouched and counts as success. A given option must parse to a
    // value above 0. Example: '--league 0' or '--league x' fails, while no --league keeps the
    // Filter's own value.
    const auto number = [&](const char* name, int& out) {
        if (!p.isSet(QLatin1String(name)))
            return true;
        bool ok = false;
        out = p.value(QLatin1String(name)).toInt(&ok);
        return ok && out > 0;
    };
    stats::Filter f;
    if (!number("season", f.seasonId) || !number("league", f.leagueId) || !number("selection", f.selectionId))
        return cli::fail(QStringLiteral("--season, --league and --selection want a positive id"), 2);
    // Rejects the run unless f.leagueId ends up positive. Values given on the command line were
    // already checked by number(); this check also catches a missing --league.
    if (f.leagueId <= 0)
        return cli::fail(QStringLiteral("--league is required"), 2);
    // Only the teams table needs a selection; the other three kinds accept a run without one.
    if (kind == QLatin1String("teams") && f.selectionId <= 0)
        return cli::fail(QStringLiteral("teams: --selection is required"), 2);
    f.name = p.value(QStringLiteral("name"));
    auto* db = cli::database();
    if (!db)
        return 1;
    // The active season is loaded only when no positive --season was given, so an explicit season
    // works without an active one.
    if (f.seasonId <= 0) {
        if (!cli::loadActiveSeason())
            return 1;
        f.seasonId = cli::session().mg_SezonaID;
    }

    stats::Table table;
    db::Result status;
    // players and penalties share one playerTables query; the kind only chooses whether points or
    // penalties is written.
    if (kind == QLatin1String("players") || kind == QLatin1String("penalties")) {
        stats::PlayerTables t = stats::playerTables(*db, f);
        status = t.status;
        table = kind == QLatin1String("players") ? t.points : t.penalties;
    } else if (kind == QLatin1String("goalkeepers")) {
        stats::GoalieTable t = stats::goalieTable(*db, f);
        status = t.status;
        table = t.table;
    } else {
        stats::TeamTable t = stats::teamTable(*db, f);
        status = t.status;
        table = t.table;
    }
    if (!status)
        return cli::fail(status.error);

    // Titles as the tab shows them in the message language.
    const Session& s = cli::session();
    // shownTitles turns the field names into column titles, using the session's localized words
    // for first name and club.
    xport::Table out{stats::shownTitles(table.fields, s.msg(QStringLiteral("Ime"), QStringLiteral("First Name")),
                                        s.msg(QStringLiteral("Klub"), QStringLiteral("Club"))),
                     table.rows};
    // The table goes where --csv / --xlsx say, or to standard output by default as the --csv help
    // states.
    if (const QString error = cli::writeTable(p, out); !error.isEmpty())
        return cli::fail(error);
    return 0;
}

cli::Registrar reg{{QStringLiteral("stats"),
                    QStringLiteral("statistics tables: players|penalties|goalkeepers|teams"),
                    [](QCommandLineParser& p) {
                        p.addPositionalArgument(QStringLiteral("table"),
                                                QStringLiteral("players, penalties, goalkeepers or teams"));
                        p.addOption({QStringLiteral("season"), QStringLiteral("season id (default: the active one)"),
                                     QStringLiteral("ID")});
                        p.addOption({QStringLiteral("league"), QStringLiteral("league id"), QStringLiteral("ID")});
                        p.addOption({QStringLiteral("selection"),
                                     QStringLiteral("selection id (required for teams)"), QStringLiteral("ID")});
                        p.addOption({QStringLiteral("name"), QStringLiteral("part of the player's or club's name"),
                                     QStringLiteral("TEXT")});
                        p.addOption({QStringLiteral("csv"), QStringLiteral("CSV file, - for standard output "
                                                                           "(the default)"),
                                     QStringLiteral("FILE")});
                        p.addOption({QStringLiteral("xlsx"), QStringLiteral("spreadsheet file"), QStringLiteral("FILE")});
                    },
                    run}};

} // namespace
