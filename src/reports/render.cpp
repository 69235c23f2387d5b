/*
 * Turns laid-out report pages into pixels, PDF pages, image files and a standalone HTML page.
 * paintPage is the one drawing path: it walks a page's items in order and hands each to the frame,
 * text and shape helpers, so renderPage (an image) and exportPdf (a PDF writer) differ only in the
 * device and the scale they pass. Page units act as 96-dpi pixels: a device at D dpi gets scale D
 * / 96. exportHtml does not paint; it rebuilds each item as an absolutely positioned element from
 * the same fields. Every export writes through QSaveFile and reports each finished page to an
 * optional progress callback that can stop it.
 */
#include "reports/render.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace dz::reports {

namespace {

// Builds a QFont from a template font; bits of f.style are 1 bold, 2 italic, 4 underline, 8
// strike-out. Example: 10 points on a device reporting 300 dpi gives 10 * 96 / 300 = 3.2 points,
// which a painter scale of 300 / 96 brings back to 10. A null device counts as 96 dpi, and the
// size never drops below 0.5.
QFont qfont(const Font& f, const QPaintDevice* device)
{
    QFont q(f.name);
    // Point sizes meet the device's resolution and then the painter's scale: undo the first.
    const int dpi = device ? device->logicalDpiY() : 96;
    q.setPointSizeF(std::max(0.5, f.points * 96.0 / std::max(1, dpi)));
    q.setBold(f.style & 1);
    q.setItalic(f.style & 2);
    q.setUnderline(f.style & 4);
    q.setStrikeOut(f.style & 8);
    return q;
}

// An invalid frame colour falls back to black and a negative width to 0; flat caps end each line
// exactly at its endpoints, so adjoining frame sides do not run past the corners.
QPen pen(const Frame& f)
{
    QPen p(f.color.isValid() ? f.color : QColor(Qt::black));
    p.setWidthF(std::max(0.0, f.width));
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// Draws only the sides chosen in f.typ: 1 left, 2 right, 4 top, 8 bottom, so 15 is a full box.
// Type 0 or a non-positive width draws nothing.
void drawFrame(QPainter& p, const QRectF& r, const Frame& f)
{
    if (f.typ == 0 || f.width <= 0)
        return;
    p.setPen(pen(f));
    p.setBrush(Qt::NoBrush);
    if (f.typ & 1)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (f.typ & 2)
        p.drawLine(r.topRight(), r.bottomRight());
    if (f.typ & 4)
        p.drawLine(r.topLeft(), r.topRight());
    if (f.typ & 8)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

void drawText(QPainter& p, const Item& it)
{
    if (it.text.isEmpty())
        return;
    // The clip, font, pen and transform set below are all undone by restore, so the next item
    // starts from the page's state.
    p.save();
    // The clip intersects with any clip already in force, keeping the text inside its own rect as
    // well.
    if (it.clipped)
        p.setClipRect(it.rect, Qt::IntersectClip);
    p.setFont(qfont(it.font, p.device()));
    p.setPen(it.font.color);
    QRectF box = it.rect;
    if (it.rotation != 0) {
        p.translate(box.center());
        p.rotate(-it.rotation);
        box = QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width());
    }
    // The gaps come off after the turn, so gapX always runs along the text direction.
    box.adjust(it.gapX, it.gapY, -it.gapX, -it.gapY);
    // One horizontal and one vertical flag are combined; word wrap is added only when the item
    // asks for it.
    int flags = 0;
    switch (it.hAlign) {
    case HAlign::Left: flags |= Qt::AlignLeft; break;
    case HAlign::Right: flags |= Qt::AlignRight; break;
    case HAlign::Center: flags |= Qt::AlignHCenter; break;
    case HAlign::Block: flags |= Qt::AlignJustify; break;
    }
    switch (it.vAlign) {
    case VAlign::Top: flags |= Qt::AlignTop; break;
    case VAlign::Bottom: flags |= Qt::AlignBottom; break;
    case VAlign::Center: flags |= Qt::AlignVCenter; break;
    }
    if (it.wordWrap)
        flags |= Qt::TextWordWrap;
    QString text = it.text;
    // A CR LF pair becomes one newline so it breaks the line once, like a bare newline.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    p.drawText(box, flags, text);
    p.restore();
}

// With sides set, the item is a filled box whose frame draws only the chosen sides; otherwise the
// shape is outlined with the frame pen, or with no pen when the width is 0, and filled only when a
// valid fill is given.
void drawShape(QPainter& p, const Item& it)
{
    const QRectF r = it.rect;
    if (it.sides) {
        if (it.fill.isValid())
            p.fillRect(r, it.fill);
        drawFrame(p, r, it.frame);
        return;
    }
    p.setPen(it.frame.width > 0 ? pen(it.frame) : QPen(Qt::NoPen));
    p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
    switch (it.shape) {
    case ShapeKind::Rectangle:
        p.drawRect(r);
        break;
    case ShapeKind::RoundRectangle: {
        // The corner radius is an eighth of the shorter side: an 80 x 40 rect gets 5.
        const double rad = std::min(r.width(), r.height()) / 8;
        p.drawRoundedRect(r, rad, rad);
        break;
    }
    case ShapeKind::Ellipse: p.drawEllipse(r); break;
    // Apex at the top centre, base along the bottom edge.
    case ShapeKind::Triangle:
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
        break;
    case ShapeKind::Diamond:
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                 QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
        break;
    // Diagonal1 runs bottom-left to top-right, Diagonal2 top-left to bottom-right; both use the
    // pen only.
    case ShapeKind::Diagonal1: p.drawLine(r.bottomLeft(), r.topRight()); break;
    case ShapeKind::Diagonal2: p.drawLine(r.topLeft(), r.bottomRight()); break;
    }
}

} // namespace

// Everything happens inside save/restore, so the caller's painter keeps its transform, hints, pen
// and brush. Items paint in list order, so later items cover earlier ones.
void paintPage(QPainter& p, const LaidPage& page, double scale)
{
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const Item& it : page.items) {
        switch (it.kind) {
        // Fill first, then content, then the frame, so the frame stays on top of the text or
        // picture.
        case Item::Text:
            if (it.fill.isValid())
                p.fillRect(it.rect, it.fill);
            drawText(p, it);
            drawFrame(p, it.rect, it.frame);
            break;
        case Item::Image:
            if (it.fill.isValid())
                p.fillRect(it.rect, it.fill);
            // The picture is drawn into imageRect, which may reach past the item's rect; the clip
            // trims it to the rect.
            if (!it.image.isNull()) {
                p.save();
                p.setClipRect(it.rect, Qt::IntersectClip);
                p.drawImage(it.imageRect, it.image);
                p.restore();
            }
            drawFrame(p, it.rect, it.frame);
            break;
        // Line items take colour and width from the frame and draw whatever its typ is.
        case Item::Line:
            p.setPen(pen(it.frame));
            p.drawLine(it.line);
            break;
        case Item::Shape:
            drawShape(p, it);
            break;
        }
    }
    p.restore();
}

QImage renderPage(const LaidPage& page, double dpi)
{
    // Example: at 192 dpi the scale is 2, so a page W units wide becomes 2W pixels, rounded and
    // never below 1.
    const double scale = dpi / 96.0;
    const QSize px(std::max(1, int(std::lround(page.sizeMm.width() * kUnitsPerMm * scale))),
                   std::max(1, int(std::lround(page.sizeMm.height() * kUnitsPerMm * scale))));
    QImage img(px, QImage::Format_RGB32);
    // The image always claims 96 dpi (96 / 0.0254, about 3780 dots per metre), so qfont sees 96
    // and leaves point sizes alone; the painter's scale alone enlarges text along with everything
    // else.
    img.setDotsPerMeterX(int(std::lround(96.0 / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(96.0 / 0.0254)));
    // White fill comes first because a freshly made Format_RGB32 image holds undefined pixels.
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page, scale);
    return img;
}

// Writes every page into one PDF, each page sized from its own sizeMm; an empty document, a write
// failure or a cancel from progress returns false with the reason.
bool exportPdf(const Document& doc, const QString& path, QString* error, const PageProgress& progress, int resolution)
{
    // Stores the reason when the caller gave a place for it and yields false, so each failure path
    // is a single return.
    auto bad = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (doc.pages.empty())
        return bad(QStringLiteral("the report has no pages"));
    // Written beside the chosen file and put in its place only when complete: a cancel or a failure
    // leaves a file that was there as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return bad(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    {
        QPdfWriter w(&file);
        w.setResolution(resolution);
        w.setCreator(QStringLiteral("DaziZura"));
        // Zero margins put the painter's origin at the paper's corner, as paintPage expects.
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setPageSize(QPageSize(doc.pages.front().sizeMm, QPageSize::Millimeter));
        QPainter p;
        if (!p.begin(&w)) {
            file.cancelWriting();
            return bad(QStringLiteral("cannot write %1").arg(path));
        }
        // At the default resolution of 300 the scale is 300 / 96 = 3.125 device units per page
        // unit.
        const double scale = resolution / 96.0;
        const int total = int(doc.pages.size());
        for (int i = 0; i < total; ++i) {
            // The size is set before newPage so the page being started gets it, letting each page
            // keep its own paper size.
            if (i > 0) {
                w.setPageSize(QPageSize(doc.pages[i].sizeMm, QPageSize::Millimeter));
                w.newPage();
            }
            paintPage(p, doc.pages[i], scale);
            // Progress sees pages done, 1 to total, after each page is painted; false ends the
            // painter and drops the temporary file.
            if (progress && !progress(i + 1, total)) {
                p.end();
                file.cancelWriting();
                return bad(QStringLiteral("cancelled"));
            }
        }
        // end() returning false means the PDF could not be finished; the partial file is dropped.
        if (!p.end()) {
            file.cancelWriting();
            return bad(QStringLiteral("cannot write %1").arg(path));
        }
    }
    if (!file.commit())
        return bad(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

// Renders each page separately and saves it at once, so after a failure or a cancel the earlier
// files stay written and are listed in written.
bool exportImages(const Document& doc, const QString& base, const char* format, double dpi, QString* error,
                  QStringList* written, const PageProgress& progress)
{
    const int total = int(doc.pages.size());
    if (total == 0) {
        if (error)
            *error = QStringLiteral("the report has no pages");
        return false;
    }
    // Any format other than jpeg, in any case, gets the png suffix.
    const QString suffix = QString::fromLatin1(format).toLower() == QLatin1String("jpeg") ? QStringLiteral("jpg")
                                                                                           : QStringLiteral("png");
    QString stem = base;
    // A base that already ends with the suffix loses it: "out.PNG" with PNG gives the stem "out",
    // so three pages become out-1.png, out-2.png and out-3.png and a single page becomes out.png.
    if (stem.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        stem.chop(suffix.size() + 1);
    for (int i = 0; i < total; ++i) {
        const QString path = total == 1 ? QStringLiteral("%1.%2").arg(stem, suffix)
                                        : QStringLiteral("%1-%2.%3").arg(stem).arg(i + 1).arg(suffix);
        const QImage img = renderPage(doc.pages[i], dpi);
        QSaveFile f(path);
        // JPEG is saved at quality 95; -1 leaves PNG at the writer's default. Each file appears at
        // its path only on commit.
        if (!f.open(QIODevice::WriteOnly) || !img.save(&f, format, suffix == QLatin1String("jpg") ? 95 : -1)
            || !f.commit()) {
            if (error)
                *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
            return false;
        }
        if (written)
            *written << path;
        // A cancel comes after the current page is already saved.
        if (progress && !progress(i + 1, total)) {
            if (error)
                *error = QStringLiteral("cancelled");
            return false;
        }
    }
    return true;
}

namespace {

// Colour as #rrggbb; alpha is dropped.
QString css(const QColor& c) { return c.name(QColor::HexRgb); }

// Escapes first and only then inserts <br>, so the tags are not themselves escaped; CR LF is
// replaced before bare LF so the pair yields one <br>.
QString esc(const QString& s)
{
    QString e = s.toHtmlEscaped();
    e.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    e.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return e;
}

// Position and size as CSS pixels with two decimals; page units are written as pixels unchanged.
QString box(const QRectF& r)
{
    return QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.width(), 0, 'f', 2)
        .arg(r.height(), 0, 'f', 2);
}

// Same side bits as drawFrame; each chosen side gets a solid border of at least 0.5 px in the
// frame's colour.
QString borders(const Frame& f)
{
    if (f.typ == 0)
        return {};
    const QString line = QStringLiteral("%1px solid %2;").arg(std::max(0.5, f.width)).arg(css(f.color));
    QString s;
    if (f.typ & 1)
        s += QStringLiteral("border-left:") + line;
    if (f.typ & 2)
        s += QStringLiteral("border-right:") + line;
    if (f.typ & 4)
        s += QStringLiteral("border-top:") + line;
    if (f.typ & 8)
        s += QStringLiteral("border-bottom:") + line;
    return s;
}

} // namespace

// Builds the whole document as one string and writes it only at the end, so a cancel leaves no
// file. Each page is a relative div sized in page units, and each item an absolutely placed child,
// as the style block sets up.
bool exportHtml(const Document& doc, const QString& path, QString* error, const PageProgress& progress)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n<style>\n"
        ".page{position:relative;background:#fff;margin:0 0 16px 0;overflow:hidden;box-shadow:0 0 4px #888}\n"
        ".page>*{position:absolute;box-sizing:border-box;margin:0}\n</style></head>\n<body style=\"background:#ddd\">\n")
                       .arg(QFileInfo(path).completeBaseName().toHtmlEscaped());
    // Keyed by QImage::cacheKey, which copies of one image share, so a picture used on many pages
    // is PNG-encoded and embedded as base64 once.
    QHash<qint64, QString> images; // one encoding per distinct picture
    const int total = int(doc.pages.size());
    for (int i = 0; i < total; ++i) {
        const LaidPage& pg = doc.pages[i];
        html += QStringLiteral("<div class=\"page\" style=\"width:%1px;height:%2px\">\n")
                    .arg(pg.sizeMm.width() * kUnitsPerMm, 0, 'f', 2)
                    .arg(pg.sizeMm.height() * kUnitsPerMm, 0, 'f', 2);
        for (const Item& it : pg.items) {
            const QString fill = it.fill.isValid() ? QStringLiteral("background:%1;").arg(css(it.fill)) : QString();
            switch (it.kind) {
            // Text becomes a flex column so justify-content gives the vertical alignment while
            // text-align gives the horizontal one; gapY and gapX become padding. Rotation is not
            // carried over.
            case Item::Text: {
                const char* align = it.hAlign == HAlign::Right    ? "right"
                                    : it.hAlign == HAlign::Center ? "center"
                                    : it.hAlign == HAlign::Block  ? "justify"
                                                                  : "left";
                const char* valign = it.vAlign == VAlign::Bottom ? "flex-end"
                                     : it.vAlign == VAlign::Center ? "center"
                                                                   : "flex-start";
                html += QStringLiteral("<div style=\"%1%2%3display:flex;flex-direction:column;justify-content:%4;"
                                       "padding:%5px %6px;font-family:'%7';font-size:%8pt;color:%9;text-align:%10;"
                                       "%11%12%13%14\"><span>%15</span></div>\n")
                            .arg(box(it.rect), fill, borders(it.frame), QLatin1String(valign))
                            .arg(it.gapY)
                            .arg(it.gapX)
                            .arg(it.font.name.toHtmlEscaped())
                            .arg(it.font.points)
                            .arg(css(it.font.color), QLatin1String(align),
                                 (it.font.style & 1) ? QStringLiteral("font-weight:bold;") : QString(),
                                 (it.font.style & 2) ? QStringLiteral("font-style:italic;") : QString(),
                                 it.wordWrap ? QString() : QStringLiteral("white-space:nowrap;"),
                                 it.clipped ? QStringLiteral("overflow:hidden;") : QString(), esc(it.text));
                break;
            }
            case Item::Image: {
                html += QStringLiteral("<div style=\"%1%2%3overflow:hidden\">").arg(box(it.rect), fill, borders(it.frame));
                if (!it.image.isNull()) {
                    QString& data = images[it.image.cacheKey()];
                    if (data.isEmpty()) {
                        QByteArray png;
                        QBuffer b(&png);
                        b.open(QIODevice::WriteOnly);
                        it.image.save(&b, "PNG");
                        data = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
                    }
                    // The picture is placed relative to its container div, whose overflow:hidden
                    // trims it as the clip does in paintPage.
                    html += QStringLiteral("<img src=\"%1\" style=\"position:absolute;%2\">")
                                .arg(data, box(it.imageRect.translated(-it.rect.topLeft())));
                }
                html += QStringLiteral("</div>\n");
                break;
            }
            // A zero-height div as long as the line, with its top border as the stroke, rotated
            // about its left end. QLineF::angle counts counter-clockwise with y up while CSS
            // rotates clockwise, hence the minus: a line from (0,0) down to (0,10) has angle 270
            // and becomes rotate(-270deg), pointing down.
            case Item::Line: {
                const QLineF l = it.line;
                const double len = l.length();
                html += QStringLiteral("<div style=\"left:%1px;top:%2px;width:%3px;height:0;border-top:%4px solid %5;"
                                       "transform-origin:0 0;transform:rotate(%6deg)\"></div>\n")
                            .arg(l.x1(), 0, 'f', 2)
                            .arg(l.y1(), 0, 'f', 2)
                            .arg(len, 0, 'f', 2)
                            .arg(std::max(0.5, it.frame.width))
                            .arg(css(it.frame.color))
                            .arg(-l.angle(), 0, 'f', 3);
                break;
            }
            // Without sides, a positive frame width draws a full box (typ 15). Ellipse and round
            // rectangle get CSS corner rounding; the other shape kinds come out as the plain box.
            case Item::Shape: {
                QString border = it.sides ? borders(it.frame)
                                 : it.frame.width > 0 ? borders(Frame{15, it.frame.color, it.frame.width})
                                                      : QString();
                if (it.shape == ShapeKind::Ellipse)
                    border += QStringLiteral("border-radius:50%;");
                else if (it.shape == ShapeKind::RoundRectangle)
                    border += QStringLiteral("border-radius:%1px;").arg(std::min(it.rect.width(), it.rect.height()) / 8);
                html += QStringLiteral("<div style=\"%1%2%3\"></div>\n").arg(box(it.rect), fill, border);
                break;
            }
            }
        }
        html += QStringLiteral("</div>\n");
        // Progress is called after each page is appended; returning false returns before any file
        // is opened.
        if (progress && !progress(i + 1, total)) {
            if (error)
                *error = QStringLiteral("cancelled");
            return false;
        }
    }
    html += QStringLiteral("</body></html>\n");
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(html.toUtf8()) < 0 || !f.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace dz::reports
