// 1,000 licences with photos rendered to PDF, timed next to decoding and scaling the same photos.
// Last line: licences: ratio=<render / decode> render_ms=<..> decode_ms=<..> pages=<..>
#include "reports/printjobs.h"
#include "reports/reader.h"
#include "reports/render.h"
#include "reports/report.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace dz::reports;

namespace {

// A photo-like JPEG: gradient background, a head and shoulders, a name.
QByteArray photo(int i)
{
    // Hue moves 37 degrees per index, wrapping at 360 (i=10 gives 10), and the body colour moves
    // 53. Together with the printed number, this gives each photo its own content.
    QImage img(600, 800, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 800);
    g.setColorAt(0, QColor::fromHsv(i * 37 % 360, 60, 230));
    g.setColorAt(1, QColor::fromHsv(i * 37 % 360, 90, 120));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(230, 190, 160));
    p.drawEllipse(QRect(200, 160, 200, 250));
    p.setBrush(QColor::fromHsv((i * 53) % 360, 180, 150));
    p.drawRoundedRect(QRect(90, 430, 420, 400), 120, 120);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 720, 600, 60), Qt::AlignCenter, QStringLiteral("#%1").arg(i));
    p.end();
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 85);
    return b;
}

} // namespace

int main(int argc, char* argv[])
{
    // Offscreen is set only when the caller chose no platform, so QGuiApplication can start
    // without a display while another choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    // An unset, non-numeric, zero or negative BENCH_LICENCES falls back to 1000 licences.
    const int n = qEnvironmentVariableIntValue("BENCH_LICENCES") > 0 ? qEnvironmentVariableIntValue("BENCH_LICENCES")
                                                                      : 1000;
    Report report;
    // Without the template nothing can be rendered, so the run stops with the reader's error.
    if (!report.loadData(shippedTemplate(QStringLiteral("LicenceBremia.fr3")))) {
        out << "cannot read the licence template: " << report.error() << Qt::endl;
        return 1;
    }
    // Each row below gives its values in the order of these field names.
    Dataset d;
    d.name = QStringLiteral("frxDBDataset1");
    d.fields = {QStringLiteral("Ime"),         QStringLiteral("Prezime"),   QStringLiteral("DatumRodjenja"),
                QStringLiteral("Ekipa"),       QStringLiteral("Selekcija"), QStringLiteral("Skracenica"),
                QStringLiteral("BrojLicence"), QStringLiteral("BrojDresa"), QStringLiteral("VaziDo"),
                QStringLiteral("Slika")};
    QList<QByteArray> photos;
    for (int i = 0; i < n; ++i) {
        photos << photo(i);
        // Values for i=13: "HK Klub 1", jersey 13 % 99 + 1 = 14, born 2000-01-14. Slika holds the
        // photo's JPEG bytes.
        d.rows << QVector<QVariant>{QStringLiteral("Igrac%1").arg(i), QStringLiteral("Prezime%1").arg(i),
                                    QDate(2000, 1, 1).addDays(i), QStringLiteral("HK Klub %1").arg(i % 12),
                                    QStringLiteral("Seniori"), QStringLiteral("SEN"), QStringLiteral("L-%1").arg(i),
                                    i % 99 + 1, QDate(2027, 6, 30), photos.last()};
    }
    report.setDataset(d);
    QImage background(1000, 640, QImage::Format_RGB32);
    background.fill(QColor(225, 234, 250));
    report.setPicture(QStringLiteral("Picture2"), background);
    out << "licences: " << n << " photos of 600x800 (JPEG)" << Qt::endl;

    // The photo box of the licence at the layout's picture resolution.
    const QSize fit(int(86 * 300 / 96.0) + 1, int(110 * 300 / 96.0) + 1);
    QElapsedTimer t;
    t.start();
    // Summing the widths keeps the decode results in use. The photo box is 86*300/96 = 268.75, so
    // 269 by 110*300/96 = 343.75, so 344.
    qint64 pixels = 0;
    for (const QByteArray& b : photos)
        pixels += decodeImage(b, nullptr, fit).width();
    const double decodeMs = t.nsecsElapsed() / 1e6;

    // The directory and the PDF are removed when main returns.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("licences.pdf"));
    t.restart();
    // The render time covers both laying out the report and writing the PDF.
    const Document doc = report.prepare();
    QString error;
    // exportPdf runs only on a prepared document; on failure both error texts are printed
    // together.
    if (!doc.ok() || !exportPdf(doc, pdf, &error)) {
        out << "render failed: " << doc.error << error << Qt::endl;
        return 1;
    }
    const double renderMs = t.nsecsElapsed() / 1e6;
    out << "decode+scale: " << qRound(decodeMs) << " ms (" << pixels << " columns)  layout+PDF: " << qRound(renderMs)
        << " ms, " << QFileInfo(pdf).size() / 1024 << " KiB" << Qt::endl;
    // Ratio is render time over decode time, two decimals; e.g. 500 ms against 200 ms prints 2.50.
    out << QStringLiteral("licences: ratio=%1 render_ms=%2 decode_ms=%3 pages=%4")
               .arg(renderMs / decodeMs, 0, 'f', 2)
               .arg(qRound(renderMs))
               .arg(qRound(decodeMs))
               .arg(doc.pages.size())
        << Qt::endl;
    return 0;
}
