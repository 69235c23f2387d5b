/*
 * Each public entry point builds a PrintJob from a loaded report, a licence search, a player's
 * names or an official kind, and passes it to the shared preview helper. That helper stops
 * silently when the job found no template and shows the job's error when it is not ready.
 * Otherwise it lays the report out under the loading panel with a cancellable progress window and
 * opens the modal preview. A layout error is shown after any error the job already carried.
 */
#include "reports/licenceprint.h"

#include "reports/preview.h"
#include "reports/printjobs.h"

#include <QProgressBar>

namespace dz::reports {

namespace {

QString loadingText(const Session& s)
{
    return s.msg(QStringLiteral("Ucitavanje...      SACEKAJTE"), QStringLiteral("Loading...      Please Wait"));
}

// Lays out and previews a ready job under the loading panel, which is hidden on every way out.
void preview(ui::Context& ctx, QWidget* parent, PrintJob& job)
{
    // A missing template ends the request quietly, with no message.
    if (job.outcome == PrintJob::NoTemplate)
        return;
    if (!job.ready()) {
        ctx.prompter.error(job.error);
        return;
    }
    // The bar is reset to 0 of 100 before layout so it does not start from a value left by an
    // earlier use.
    ui::LoadingGuard loading(ctx.loading, loadingText(ctx.session));
    loading.setMaximum(100);
    ctx.loading.bar()->setValue(0);
    Document doc = prepareWithProgress(job.report, ctx.session, parent);
    if (doc.cancelled)
        return;
    if (!doc.error.isEmpty()) {
        // Both errors are kept when the job had one, joined by a newline so the job's message
        // comes first.
        ctx.prompter.error(job.error.isEmpty() ? doc.error : job.error + QStringLiteral("\n") + doc.error);
        return;
    }
    PreviewDialog dlg(std::move(doc), ctx.prompter, ctx.session, parent);
    dlg.run();
}

} // namespace

void printReport(ui::Context& ctx, QWidget* parent, const Report& report)
{
    PrintJob job;
    // The outcome follows the report's load state, so a report that failed to load shows its error
    // instead of an empty preview.
    job.outcome = report.isLoaded() ? PrintJob::Ready : PrintJob::Failed;
    job.error = report.error();
    job.report = report;
    preview(ctx, parent, job);
}

void printLicences(ui::Context& ctx, QWidget* parent, const LicenceSearch& search)
{
    LicenceSearch s = search;
    // A season id of 0 means the search has none, so the session's current season is used.
    if (s.seasonId == 0)
        s.seasonId = ctx.session.mg_SezonaID;
    PrintJob job = licenceJob(ctx.db, ctx.session, s);
    preview(ctx, parent, job);
}

void printPlayerSheet(ui::Context& ctx, QWidget* parent, const QString& firstName, const QString& lastName)
{
    PrintJob job = playerSheetJob(ctx.db, ctx.session, firstName, lastName);
    preview(ctx, parent, job);
}

void printOfficialsCards(ui::Context& ctx, QWidget* parent, OfficialKind kind)
{
    // This edition skips building a job and opens the preview on an empty document, which shows
    // the no-pages text.
    if (ctx.session.edition() == Edition::Alda) {
        // This edition has no cards: an empty preview, as before.
        PreviewDialog dlg(Document{}, ctx.prompter, ctx.session, parent);
        dlg.run();
        return;
    }
    PrintJob job = officialsJob(ctx.db, ctx.session, kind);
    preview(ctx, parent, job);
}

} // namespace dz::reports
