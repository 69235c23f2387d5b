// dazizura-cli expiring: medicals and officials' cards expired or expiring soon, per club.
#include "cli.h"
#include "tableout.h"

#include "db/expirystatements.h"

#include <QTextStream>

namespace {

// Builds an ExpiryQuery from the options, fixes the season to the active one, and writes one row
// per expiring item. Any option error exits with 2 before the database is touched.
int run(const QCommandLineParser& p, const QStringList&)
{
    using namespace dz;
    // When --days or --team is absent, ok is never read and the query keeps its defaults.
    bool ok = true;
    db::ExpiryQuery q;
    if (p.isSet(QStringLiteral("days"))) {
        q.horizon = p.value(QStringLiteral("days")).toInt(&ok);
        // The bounds are inclusive: --days 0 and --days 3660 are accepted, while -1 or 4000 exit
        // with 2.
        if (!ok || q.horizon < 0 || q.horizon > 3660)
            return cli::fail(QStringLiteral("--days wants a number of days from 0 to 3660"), 2);
    }
    if (p.isSet(QStringLiteral("team"))) {
        q.teamId = p.value(QStringLiteral("team")).toInt(&ok);
        if (!ok || q.teamId <= 0)
            return cli::fail(QStringLiteral("--team wants a team id"), 2);
    }
    // Defaults to today. A --date that does not parse fails instead of falling back to today.
    q.reference = QDate::currentDate();
    if (p.isSet(QStringLiteral("date"))) {
        q.reference = QDate::fromString(p.value(QStringLiteral("date")), Qt::ISODate);
        if (!q.reference.isValid())
            return cli::fail(QStringLiteral("--date wants a day as YYYY-MM-DD"), 2);
    }
    auto* db = cli::database();
    // loadActiveSeason must succeed first, because the season id is then read from the session.
    if (!db || !cli::loadActiveSeason())
        return 1;
    const Session& s = cli::session();
    // The season always comes from the session; this command has no option to choose one.
    q.seasonId = s.mg_SezonaID;
    const db::ExpiryReport report = db::readExpiring(*db, q);
    if (!report.ok)
        return cli::fail(report.error);
    xport::Table table{db::expiryColumns(s.mg_DefaultLanguage), {}};
    for (const db::ExpiryItem& item : report.items)
        table.rows.push_back(db::expiryCells(item, s.mg_DefaultLanguage));
    const QString error = cli::writeTable(p, table);
    if (!error.isEmpty())
        return cli::fail(error);
    if (!cli::tableOnStdout(p)) {
        // An empty radar line means nothing is due, so the session's localized "Nothing due" text
        // is printed instead.
        const QString line = matchday::radarLine(report.due(), s.mg_DefaultLanguage);
        QTextStream(stdout) << (line.isEmpty() ? s.msg(QStringLiteral("Nista ne istice"), QStringLiteral("Nothing due"))
                                               : line)
                            << Qt::endl;
    }
    // Unlike eligibility, due items do not change the exit code.
    return 0;
}

dz::cli::Registrar reg{
    {QStringLiteral("expiring"), QStringLiteral("medicals and officials' cards expired or expiring soon, per team"),
     [](QCommandLineParser& p) {
         p.addOption({QStringLiteral("days"), QStringLiteral("days ahead (default 30)"), QStringLiteral("N")});
         p.addOption({QStringLiteral("team"), QStringLiteral("only this team (id)"), QStringLiteral("ID")});
         p.addOption({QStringLiteral("date"), QStringLiteral("count from this day (default today)"),
                      QStringLiteral("YYYY-MM-DD")});
         p.addOption({QStringLiteral("csv"), QStringLiteral("CSV file, - for standard output"),
                      QStringLiteral("FILE")});
         p.addOption({QStringLiteral("xlsx"), QStringLiteral("spreadsheet file"), QStringLiteral("FILE")});
     },
     run}};

} // namespace
