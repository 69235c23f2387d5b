/*
 * Serves the report templates bundled as Qt resources, copies them into the session's save folder,
 * and turns a template plus a query into a PrintJob. build() is the shared path: it runs the
 * statement, loads the template from disk and attaches the rows as a dataset, ending with Ready,
 * NoTemplate or Failed. licenceJob, playerSheetJob and officialsJob only choose the template file,
 * statement, parameters, dataset name and error text. templatePath installs the shipped templates
 * into an empty folder before any of them is looked up.
 */
#include "reports/printjobs.h"

#include "db/licencestatements.h"

#include "reports/reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Q_INIT_RESOURCE cannot be expanded inside a namespace, so the registration lives in this
// file-scope helper.
static void initTemplateResources()
{
    Q_INIT_RESOURCE(dz_templates);
}

namespace dz::reports {

QStringList shippedTemplateNames()
{
    return reportTemplateNames();
}

QByteArray shippedTemplate(const QString& name)
{
    // A function-local static is initialised once, in a thread-safe way, so the resources are
    // registered on the first call, before any ":/templates/" path is opened.
    static const bool once = (initTemplateResources(), true);
    (void)once;
    // Only listed names reach the resource path, so any other name, such as one with a directory
    // part, yields empty bytes.
    if (!shippedTemplateNames().contains(name))
        return {};
    QFile f(QStringLiteral(":/templates/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList installShippedTemplates(const QString& folder, QString* error)
{
    QStringList written;
    if (folder.isEmpty())
        return written;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return written;
    }
    for (const QString& name : shippedTemplateNames()) {
        const QString path = QDir(folder).filePath(name);
        // Files already in the folder are never overwritten, so a template the user has edited
        // stays as it is.
        if (QFileInfo::exists(path))
            continue;
        const QByteArray data = shippedTemplate(name);
        // QSaveFile writes to a temporary file and only commit() puts it in place, so a failed
        // write leaves no half-written template.
        QSaveFile f(path);
        if (data.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
            // error ends up holding the message of the last failure; the loop still tries the
            // remaining names.
            if (error)
                *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
            continue;
        }
        written << name;
    }
    return written;
}

namespace {

// The template's path, with the shipped ones installed first when the folder lacks them.
// A folder that holds none of the shipped templates gets them all (first use); a single template
// removed later stays removed.
QString templatePath(const Session& s, const QString& name)
{
    // Example: a folder that holds just one shipped template gets nothing installed, so a missing
    // second template then yields NoTemplate.
    bool any = false;
    for (const QString& t : shippedTemplateNames())
        any = any || QFileInfo::exists(QDir(s.mg_LocalSaveFolder).filePath(t));
    if (!any)
        installShippedTemplates(s.mg_LocalSaveFolder);
    return QDir(s.mg_LocalSaveFolder).filePath(name);
}

PrintJob failed(const QString& text, const QString& detail)
{
    PrintJob j;
    j.outcome = PrintJob::Failed;
    j.error = text;
    j.detail = detail;
    return j;
}

// Reads the template and the rows into one job.
PrintJob build(db::Database& db, const QString& path, const QString& sql, const db::Params& params,
               const QString& dataset, const QStringList& fields, const QString& errorText, bool queryFirst)
{
    PrintJob j;
    db::Result rows;
    // Order matters for the outcome: querying first reports a database error even when the
    // template is missing, while querying last returns NoTemplate without touching the database.
    if (queryFirst) {
        rows = db.run(sql, params);
        if (!rows.ok)
            return failed(errorText, rows.error);
    }
    if (!QFileInfo::exists(path)) {
        j.outcome = PrintJob::NoTemplate;
        return j;
    }
    if (!j.report.load(path))
        return failed(errorText, j.report.error());
    if (!queryFirst) {
        rows = db.run(sql, params);
        if (!rows.ok)
            return failed(errorText, rows.error);
    }
    // An empty fields list is passed on as it is for the player sheet; its effect is decided by
    // datasetFromRows.
    j.report.setDataset(datasetFromRows(dataset, rows.rows, fields));
    j.outcome = PrintJob::Ready;
    return j;
}

} // namespace

PrintJob licenceJob(db::Database& db, const Session& session, const LicenceSearch& search)
{
    const QString path = templatePath(session, QString::fromLatin1(session.info().licenceTemplate));
    PrintJob j = build(db, path, licenceStatement(search), licenceParams(search), QString::fromLatin1(kLicenceDataset),
                       licenceFields(),
                       session.msg(QStringLiteral("Greska pri ucitavanju licenci"),
                                   QStringLiteral("Error Loading Licences")),
                       false);
    if (!j.ready())
        return j;
    // A missing or unreadable background only leaves the licences without it.
    const db::Result bg = db.run(db::sql::licenceBackground(), {{QStringLiteral("Id"), search.leagueId}});
    // A failed or empty background query is not an error; the job stays Ready without the picture.
    if (bg.ok && !bg.rows.isEmpty()) {
        const QVariant v = bg.rows.value(0, 0);
        if (!v.isNull()) {
            // Decoding is capped at 2400 by 2400 pixels, keeping the aspect ratio, so a large
            // stored picture is scaled down while it is read.
            const QImage img = decodeImage(v.toByteArray(), nullptr, QSize(2400, 2400));
            if (!img.isNull())
                j.report.setPicture(QString::fromLatin1(kLicenceBackground), img);
        }
    }
    return j;
}

PrintJob playerSheetJob(db::Database& db, const Session& session, const QString& firstName, const QString& lastName)
{
    const QString path = templatePath(session, QString::fromLatin1(kPlayerTemplate));
    return build(db, path, printPlayerStatement(), printPlayerParams(firstName, lastName),
                 QString::fromLatin1(kPlayerDataset), {}, QStringLiteral("Error Loading Players Information"), true);
}

PrintJob officialsJob(db::Database& db, const Session& session, OfficialKind kind)
{
    const CardMember& m = cardMember(kind);
    const QString path = templatePath(session, m.templateFile);
    return build(db, path, m.statement, {}, m.dataset, m.fields, m.errorText, true);
}

} // namespace dz::reports
