// dazizura-cli report: renders a template over CSV datasets to PDF or page images.
#include "cli.h"

#include "reports/reader.h"
#include "reports/render.h"
#include "reports/report.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Splits a NAME=VALUE argument at the first '='. The name is trimmed but the value is kept as
// given, so 'photo=a=b.png' gives name 'photo' and value 'a=b.png'.
bool splitPair(const QString& arg, QString& name, QString& value)
{
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    // Rejects an argument with no '=' (indexOf gives -1), one with '=' first such as '=x.csv'
    // (empty name), and one with '=' last such as 'x=' (empty value).
    if (eq <= 0 || eq == arg.size() - 1)
        return false;
    name = arg.left(eq).trimmed();
    value = arg.mid(eq + 1);
    return true;
}

// Loads the template, attaches every --dataset and --picture in the order given, then prepares the
// document and writes either a PDF or one PNG per page. The first failing argument stops the run.
int run(const QCommandLineParser& p, const QStringList&)
{
    using namespace dz;
    const QString templ = p.value(QStringLiteral("template"));
    const QString pdf = p.value(QStringLiteral("pdf"));
    const QString png = p.value(QStringLiteral("png"));
    if (templ.isEmpty())
        return cli::fail(QStringLiteral("--template is required"), 2);
    // One output only: giving both or neither exits with 2.
    if (pdf.isEmpty() == png.isEmpty())
        return cli::fail(QStringLiteral("give exactly one of --pdf and --png"), 2);
    reports::Report report;
    if (!report.load(templ))
        return cli::fail(QStringLiteral("Error Loading %1: %2").arg(templ, report.error()));
    for (const QString& d : p.values(QStringLiteral("dataset"))) {
        QString name, file, error;
        if (!splitPair(d, name, file))
            return cli::fail(QStringLiteral("--dataset wants NAME=FILE.csv, not %1").arg(d), 2);
        reports::Dataset ds = reports::datasetFromCsv(name, file, &error);
        // A non-empty error string counts as failure even though a dataset was returned.
        if (!error.isEmpty())
            return cli::fail(error);
        // The dataset is moved into the report, so ds must not be used after this line.
        report.setDataset(std::move(ds));
    }
    for (const QString& a : p.values(QStringLiteral("picture"))) {
        QString name, file, error;
        if (!splitPair(a, name, file))
            return cli::fail(QStringLiteral("--picture wants OBJECT=IMAGE, not %1").arg(a), 2);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return cli::fail(QStringLiteral("cannot open %1: %2").arg(file, f.errorString()));
        const QImage img = reports::decodeImage(f.readAll(), &error);
        if (img.isNull())
            return cli::fail(QStringLiteral("cannot read the picture %1: %2").arg(file, error));
        // setPicture returns false when the template has no picture object with that name.
        if (!report.setPicture(name, img))
            return cli::fail(QStringLiteral("the template has no picture named %1").arg(name));
    }
    // Warnings go to standard error and do not stop the render.
    QTextStream err(stderr);
    for (const QString& w : report.warnings())
        err << "warning: " << w << Qt::endl;
    const reports::Document doc = report.prepare();
    if (!doc.error.isEmpty())
        return cli::fail(doc.error);
    QString error;
    if (!pdf.isEmpty()) {
        if (!reports::exportPdf(doc, pdf, &error))
            return cli::fail(error);
        QTextStream(stdout) << pdf << ": " << doc.pages.size() << " pages" << Qt::endl;
        return 0;
    }
    // --png names a directory. mkpath creates any missing parents and also succeeds when the
    // directory already exists.
    if (!QDir().mkpath(png))
        return cli::fail(QStringLiteral("cannot create %1").arg(png));
    QStringList written;
    // Each page file is named from the base 'page' inside DIR. Every path that exportImages
    // reports as written is then printed, one per line.
    const QString base = QDir(png).filePath(QStringLiteral("page"));
    if (!reports::exportImages(doc, base, "PNG", 150, &error, &written))
        return cli::fail(error);
    for (const QString& w : written)
        QTextStream(stdout) << w << Qt::endl;
    return 0;
}

dz::cli::Registrar reg{{QStringLiteral("report"), QStringLiteral("render a report template over CSV data to PDF or PNG"),
                        [](QCommandLineParser& p) {
                            p.addOption({QStringLiteral("template"), QStringLiteral("the .fr3 template"),
                                         QStringLiteral("FILE")});
                            p.addOption({QStringLiteral("dataset"),
                                         QStringLiteral("a dataset from CSV (header row of field names; a column "
                                                        "of image paths binds pictures); repeatable"),
                                         QStringLiteral("NAME=FILE.csv")});
                            p.addOption({QStringLiteral("picture"),
                                         QStringLiteral("an image for the picture object of that name; repeatable"),
                                         QStringLiteral("OBJECT=IMAGE")});
                            p.addOption({QStringLiteral("pdf"), QStringLiteral("write a PDF"), QStringLiteral("OUT")});
                            p.addOption({QStringLiteral("png"), QStringLiteral("write one PNG per page into DIR"),
                                         QStringLiteral("DIR")});
                        },
                        run}};

} // namespace
