// dazizura-cli eligibility: who of a club may play on a match day, and why not.
#include "cli.h"
#include "tableout.h"

#include "db/matchdaystatements.h"
#include "reports/checkreports.h"
#include "reports/render.h"

#include <QTextStream>

namespace {

// --team and --date are required and are checked before the database is opened; a bad value for
// either exits with 2. The exit code also reports the result: 0 when everyone may play, 3 when at
// least one player may not.
int run(const QCommandLineParser& p, const QStringList&)
{
    using namespace dz;
    bool ok = false;
    const int team = p.value(QStringLiteral("team")).toInt(&ok);
    if (!ok || team <= 0)
        return cli::fail(QStringLiteral("--team wants a team id"), 2);
    const QDate day = QDate::fromString(p.value(QStringLiteral("date")), Qt::ISODate);
    if (!day.isValid())
        return cli::fail(QStringLiteral("--date wants a day as YYYY-MM-DD"), 2);
    // Stays 0 when --selection is absent and is passed to readMatchDay as such; a given value must
    // parse to a positive id.
    int selection = 0;
    if (p.isSet(QStringLiteral("selection"))) {
        selection = p.value(QStringLiteral("selection")).toInt(&ok);
        if (!ok || selection <= 0)
            return cli::fail(QStringLiteral("--selection wants a selection id"), 2);
    }
    auto* db = cli::database();
    if (!db)
        return 1;
    const db::MatchDayReport report = db::readMatchDay(*db, team, day, selection);
    if (!report.ok)
        return cli::fail(report.error);
    const int language = cli::session().mg_DefaultLanguage;
    xport::Table table{db::matchDayColumns(language), {}};
    // Counted once here, then used both for the summary line and for the exit code.
    const int barred = report.barredCount();
    for (const db::MatchDayEntry& e : report.players)
        table.rows.push_back(db::matchDayCells(e, language));
    const bool pdf = p.isSet(QStringLiteral("pdf"));
    if (pdf) {
        const reports::Report printed = reports::tableReport(reports::eligibilitySpec(report, language));
        const reports::Document doc = printed.prepare();
        QString error = doc.error;
        // exportPdf runs only when prepare left no error. The check below catches a prepare error,
        // so either failure ends in cli::fail before any table is written.
        if (error.isEmpty() && !reports::exportPdf(doc, p.value(QStringLiteral("pdf")), &error))
            return cli::fail(error);
        if (!error.isEmpty())
            return cli::fail(error);
    }
    // The table goes where --csv / --xlsx say; with only --pdf, nowhere else.
    if (!pdf || p.isSet(QStringLiteral("csv")) || p.isSet(QStringLiteral("xlsx"))) {
        const QString error = cli::writeTable(p, table);
        if (!error.isEmpty())
            return cli::fail(error);
    }
    // With --pdf, only '--csv -' suppresses the summary. Without --pdf, the usual tableOnStdout
    // test applies. Example: '--pdf out.pdf' alone prints the summary; '--pdf out.pdf --csv -'
    // does not.
    if (pdf ? p.value(QStringLiteral("csv")) != QLatin1String("-") : !cli::tableOnStdout(p))
        QTextStream(stdout) << report.team << ", " << day.toString(Qt::ISODate) << " (" << report.seasonName
                            << "): " << report.players.size() << " players, " << barred << " may not play"
                            << Qt::endl;
    // A non-zero exit of 3 lets scripts detect a barred player without parsing the output. Every
    // row has still been written by this point.
    return barred == 0 ? 0 : 3;
}

dz::cli::Registrar reg{
    {QStringLiteral("eligibility"),
     QStringLiteral("who of a team may play on a day, with every reason (exit 3 when someone may not)"),
     [](QCommandLineParser& p) {
         p.addOption({QStringLiteral("team"), QStringLiteral("team id"), QStringLiteral("ID")});
         p.addOption({QStringLiteral("date"), QStringLiteral("match day"), QStringLiteral("YYYY-MM-DD")});
         p.addOption({QStringLiteral("selection"), QStringLiteral("only this selection (id)"), QStringLiteral("ID")});
         p.addOption({QStringLiteral("csv"), QStringLiteral("CSV file, - for standard output"),
                      QStringLiteral("FILE")});
         p.addOption({QStringLiteral("xlsx"), QStringLiteral("spreadsheet file"), QStringLiteral("FILE")});
         p.addOption({QStringLiteral("pdf"), QStringLiteral("PDF file: the printed list"), QStringLiteral("FILE")});
     },
     run}};

} // namespace
