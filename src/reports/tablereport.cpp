/*
 * Generates a report template for a plain table and a Report filled with its rows. tableTemplate
 * writes the XML: a page header with title, date, optional subtitle and shaded column titles, a
 * data band with one memo per column bound to fields C0, C1 and so on, and a footer with page
 * numbers. tableReport loads that XML and adds the dataset "Rows" with the same field names, each
 * cell turned to text by tableCellText. Template and dataset are tied only through kData and
 * fieldName, so both must stay in step.
 */
#include "reports/tablereport.h"

#include <QDate>
#include <QXmlStreamWriter>

#include <numeric>

namespace dz::reports {

namespace {

// The one dataset name used both in the template and by the dataset tableReport builds.
const QString kData = QStringLiteral("Rows");

// Colours as the template format writes them: red + green * 256 + blue * 65536.
QString tcolor(const QColor& c)
{
    // Example: pure blue (0, 0, 255) gives 255 * 65536 = 16711680; alpha is ignored.
    return QString::number(c.red() + c.green() * 256 + c.blue() * 65536);
}

QString num(double v)
{
    // Two decimals with a dot, whatever the locale.
    return QString::number(v, 'f', 2);
}

// One counter numbers both memos and bands, so every written name is unique: the first band is
// Band1 and its first memo Memo2.
struct Writer {
    QXmlStreamWriter& x;
    int serial = 0;

    // Writes one complete text element. A field name binds it to the Rows dataset; without one it
    // shows only its text. Font.Height is the negated pixel size, and frame is a side mask, 15 for
    // all four.
    void memo(double left, double top, double width, double height, const QString& text, int fontPx, bool bold,
              const QColor& color, const char* halign = "haLeft", const QString& field = {},
              const QColor& fill = {}, int frame = 0)
    {
        x.writeStartElement(QStringLiteral("TfrxMemoView"));
        x.writeAttribute(QStringLiteral("Name"), QStringLiteral("Memo%1").arg(++serial));
        x.writeAttribute(QStringLiteral("Left"), num(left));
        x.writeAttribute(QStringLiteral("Top"), num(top));
        x.writeAttribute(QStringLiteral("Width"), num(width));
        x.writeAttribute(QStringLiteral("Height"), num(height));
        x.writeAttribute(QStringLiteral("Font.Name"), QStringLiteral("Arial"));
        x.writeAttribute(QStringLiteral("Font.Height"), QString::number(-fontPx));
        x.writeAttribute(QStringLiteral("Font.Style"), bold ? QStringLiteral("1") : QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("Font.Color"), tcolor(color));
        x.writeAttribute(QStringLiteral("ParentFont"), QStringLiteral("False"));
        x.writeAttribute(QStringLiteral("HAlign"), QLatin1String(halign));
        x.writeAttribute(QStringLiteral("VAlign"), QStringLiteral("vaCenter"));
        x.writeAttribute(QStringLiteral("WordWrap"), QStringLiteral("True"));
        x.writeAttribute(QStringLiteral("Frame.Typ"), QString::number(frame));
        x.writeAttribute(QStringLiteral("Frame.Color"), tcolor(QColor(0xc8, 0xc8, 0xc8)));
        x.writeAttribute(QStringLiteral("Frame.Width"), QStringLiteral("0.5"));
        if (fill.isValid())
            x.writeAttribute(QStringLiteral("Fill.BackColor"), tcolor(fill));
        if (!field.isEmpty()) {
            x.writeAttribute(QStringLiteral("DataSet"), kData);
            x.writeAttribute(QStringLiteral("DataSetName"), kData);
            x.writeAttribute(QStringLiteral("DataField"), field);
        }
        x.writeAttribute(QStringLiteral("Text"), text);
        x.writeEndElement();
    }

    // Opens a band element and leaves it open: the caller writes its memos and then ends it with
    // writeEndElement. Given a dataset, the band is bound to it with RowCount 0.
    void band(const char* cls, double top, double height, const QString& dataSet = {})
    {
        x.writeStartElement(QLatin1String(cls));
        x.writeAttribute(QStringLiteral("Name"), QStringLiteral("Band%1").arg(++serial));
        x.writeAttribute(QStringLiteral("Left"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("Top"), num(top));
        x.writeAttribute(QStringLiteral("Height"), num(height));
        if (!dataSet.isEmpty()) {
            x.writeAttribute(QStringLiteral("DataSet"), dataSet);
            x.writeAttribute(QStringLiteral("DataSetName"), dataSet);
            x.writeAttribute(QStringLiteral("RowCount"), QStringLiteral("0"));
        }
    }
};

// Column c's field name: C0, C1 and so on.
QString fieldName(int c)
{
    return QStringLiteral("C%1").arg(c);
}

} // namespace

// Null or invalid values and byte arrays give an empty cell; dates print as dd.MM.yyyy, date-times
// add HH:mm, anything else goes through QVariant::toString.
QString tableCellText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    if (v.typeId() == QMetaType::QByteArray)
        return {};
    return v.toString();
}

QByteArray tableTemplate(const TableReportSpec& spec)
{
    // 210 x 297 mm paper, swapped for landscape, with 10 mm margins on each side; width is the
    // printable width in page units.
    const double paperW = spec.landscape ? 297 : 210, paperH = spec.landscape ? 210 : 297;
    const double margin = 10;
    const double width = (paperW - 2 * margin) * kUnitsPerMm;
    const int cols = int(spec.columns.size());
    std::vector<double> weights(cols, 1.0);
    // Missing or non-positive widths weigh 1. Example: widths {2, 0} with three columns give
    // weights 2, 1, 1, so the first column takes half the width. left holds each column's start,
    // and left[cols] equals width.
    for (int c = 0; c < cols && c < int(spec.widths.size()); ++c)
        weights[c] = spec.widths[c] > 0 ? spec.widths[c] : 1.0;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<double> left(cols + 1, 0.0);
    for (int c = 0; c < cols; ++c)
        left[c + 1] = left[c] + width * weights[c] / (total > 0 ? total : 1);

    const QColor ink(0x20, 0x20, 0x20), accent(0x16, 0x3a, 0x6e), pale(0xe8, 0xee, 0xf6);
    const int lineH = 13;
    // Each row is 4 units plus 13 per line, with lines kept in 1..6: rowLines 2 gives 30, 0 or
    // less gives 17.
    const double rowH = 4 + lineH * qBound(1, spec.rowLines, 6);

    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("TfrxReport"));
    x.writeAttribute(QStringLiteral("Version"), QStringLiteral("6.9"));
    x.writeStartElement(QStringLiteral("Datasets"));
    x.writeStartElement(QStringLiteral("item"));
    x.writeAttribute(QStringLiteral("DataSet"), kData);
    x.writeAttribute(QStringLiteral("DataSetName"), kData);
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("TfrxReportPage"));
    x.writeAttribute(QStringLiteral("Name"), QStringLiteral("Page1"));
    x.writeAttribute(QStringLiteral("PaperWidth"), num(paperW));
    x.writeAttribute(QStringLiteral("PaperHeight"), num(paperH));
    x.writeAttribute(QStringLiteral("Orientation"), spec.landscape ? QStringLiteral("poLandscape") : QStringLiteral("poPortrait"));
    for (const char* m : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
        x.writeAttribute(QLatin1String(m), num(margin));
    Writer w{x};

    // Heading and column titles on every page.
    const double titleH = 26, subH = spec.subtitle.isEmpty() ? 0 : 18, headH = 20;
    // Header height is title 26, subtitle 18 or 0, a 6 gap and the 20-unit titles row: 70 with a
    // subtitle. Title and date share the top line, three quarters and one quarter of the width.
    w.band("TfrxPageHeader", 0, titleH + subH + 6 + headH);
    w.memo(0, 0, width * 0.75, titleH, spec.title, 18, true, accent);
    w.memo(width * 0.75, 0, width * 0.25, titleH, QStringLiteral("[Date]"), 11, false, ink, "haRight");
    if (subH > 0)
        w.memo(0, titleH, width, subH, spec.subtitle, 12, false, ink);
    // Column titles are white bold on the accent fill, framed on all sides.
    for (int c = 0; c < cols; ++c)
        w.memo(left[c], titleH + subH + 6, left[c + 1] - left[c], headH, spec.columns[c], 11, true, Qt::white,
               "haLeft", {}, accent, 15);
    x.writeEndElement();

    // One row per record.
    w.band("TfrxMasterData", 100, rowH, kData);
    // Data memos have no text of their own, only the field binding, so each row shows that
    // record's cells.
    for (int c = 0; c < cols; ++c)
        w.memo(left[c], 0, left[c + 1] - left[c], rowH, QString(), 11, false, ink, "haLeft", fieldName(c), {}, 15);
    x.writeEndElement();

    // The footer band is placed 60 units above the paper's bottom edge.
    w.band("TfrxPageFooter", paperH * kUnitsPerMm - 60, 20);
    w.memo(0, 2, width, 16, QStringLiteral("[Page#] / [TotalPages#]"), 10, false, ink, "haRight");
    x.writeEndElement();

    x.writeEndElement(); // page
    x.writeEndElement(); // report
    x.writeEndDocument();
    return out;
}

// Rows shorter than the column list are padded with empty strings and cells past the last column
// are dropped; every cell is stored as a string.
Report tableReport(const TableReportSpec& spec)
{
    Report r;
    r.loadData(tableTemplate(spec));
    Dataset d;
    d.name = kData;
    for (int c = 0; c < int(spec.columns.size()); ++c)
        d.fields << fieldName(c);
    for (const auto& row : spec.rows) {
        QVector<QVariant> cells;
        for (int c = 0; c < int(spec.columns.size()); ++c)
            cells << (c < int(row.size()) ? QVariant(tableCellText(row[c])) : QVariant(QString()));
        d.rows << cells;
    }
    r.setDataset(std::move(d));
    return r;
}

} // namespace dz::reports
