// dazizura-cli licences: the edition's licences of a league straight to PDF (batch work at season start).
#include "cli.h"

#include "reports/printjobs.h"
#include "reports/render.h"

#include <QDir>
#include <QTextStream>

namespace {

// Builds the licence print job for one league in the active season and writes it as a PDF.
// --league and --pdf are required and checked before the database is opened; --team optionally
// narrows the job.
int run(const QCommandLineParser& p, const QStringList&)
{
    using namespace dz;
    bool ok = false;
    const int league = p.value(QStringLiteral("league")).toInt(&ok);
    if (!ok || league <= 0)
        return cli::fail(QStringLiteral("--league wants a league id"), 2);
    const QString pdf = p.value(QStringLiteral("pdf"));
    if (pdf.isEmpty())
        return cli::fail(QStringLiteral("--pdf is required"), 2);
    auto* db = cli::database();
    if (!db || !cli::loadActiveSeason())
        return 1;
    Session& s = cli::session();
    // Must be set before licenceJob runs. The NoTemplate message below reports this same folder as
    // the one searched for the template.
    s.mg_LocalSaveFolder =
        p.isSet(QStringLiteral("templates")) ? p.value(QStringLiteral("templates")) : defaultReportFolder();
    reports::LicenceSearch search;
    search.seasonId = s.mg_SezonaID;
    search.leagueId = league;
    int status = 0;
    if (!cli::nameOf(*db, p, QStringLiteral("team"), QStringLiteral("SELECT Naziv FROM timovi WHERE TimID = :Id"),
                     search.team, status))
        return status;
    reports::PrintJob job = reports::licenceJob(*db, s, search);
    // A missing template gets its own message naming the template file and the folder. Any other
    // failure is reported as job.error followed by job.detail.
    if (job.outcome == reports::PrintJob::NoTemplate)
        return cli::fail(QStringLiteral("the licence template %1 is missing from %2")
                             .arg(QString::fromLatin1(s.info().licenceTemplate), s.mg_LocalSaveFolder));
    if (!job.ready())
        return cli::fail(job.error + QStringLiteral(": ") + job.detail);
    // The player count is the size of the first dataset, or 0 when the report has no dataset.
    const int players = job.report.datasets().empty() ? 0 : job.report.datasets().front().size();
    // An empty league fails here, before prepare runs, so no PDF file is created.
    if (players == 0)
        return cli::fail(QStringLiteral("no player of league %1 is registered in the active season").arg(league));
    const reports::Document doc = job.report.prepare();
    if (!doc.error.isEmpty())
        return cli::fail(doc.error);
    QString error;
    if (!reports::exportPdf(doc, pdf, &error))
        return cli::fail(error);
    // Example output: 'out.pdf: 40 licences on 20 pages'. The page count comes from the prepared
    // document, not from the player count.
    QTextStream(stdout) << pdf << ": " << players << " licences on " << doc.pages.size() << " pages" << Qt::endl;
    return 0;
}

dz::cli::Registrar reg{{QStringLiteral("licences"), QStringLiteral("print the licences of a league to PDF"),
                        [](QCommandLineParser& p) {
                            p.addOption({QStringLiteral("league"), QStringLiteral("league id"), QStringLiteral("ID")});
                            p.addOption({QStringLiteral("team"), QStringLiteral("only this team (id)"),
                                         QStringLiteral("ID")});
                            p.addOption({QStringLiteral("pdf"), QStringLiteral("output file"), QStringLiteral("OUT")});
                            p.addOption({QStringLiteral("templates"),
                                         QStringLiteral("report folder (default: Documents/Darizudu_RAZovo)"),
                                         QStringLiteral("DIR")});
                        },
                        run}};

} // namespace
