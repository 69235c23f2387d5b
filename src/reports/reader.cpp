/*
 * Parses a report template's XML into a Template, refusing input that could make reading unsafe or
 * unbounded. readTemplate checks emptiness and size, then a Reader streams the document:
 * readDocument expects a TfrxReport root and hands pages to readPage, bands to readBand and
 * drawable views to readObject. Every token goes through next(), which refuses DTDs and entities,
 * tracks nesting depth against the limit and turns parser errors into a message; skip() consumes
 * unused elements with the same checks. The first failure message is kept and warnings collect
 * what is ignored. decodeImage and imageStart decode picture data, finding the image after any
 * leading header and bounding its pixel size.
 */
#include "reports/reader.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cmath>

namespace dz::reports {

namespace {

using Attrs = QHash<QString, QString>; // lower-case property name -> value

// The decoded text is thrown away; only the error flag is wanted. Stateless means an incomplete
// sequence at the end counts as an error instead of being held for a later call.
bool validUtf8(const QByteArray& b)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = d.decode(b);
    Q_UNUSED(s);
    return !d.hasError();
}

// Older files keep attributes in a single-byte code page. Such files are read with every byte above
// 0x7F carried as a private-use character; each attribute is then decoded on its own: UTF-8 first,
// then the code page.
constexpr char16_t kByteBase = 0xF700;

// Bytes below 0x80 stay as they are so the markup parses; each other byte b becomes kByteBase + b,
// e.g. 0xE8 becomes U+F7E8, a private-use character that redecode can map back.
QString carryBytes(const QByteArray& raw)
{
    QString s;
    s.reserve(raw.size());
    for (char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        s += b < 0x80 ? QChar(b) : QChar(char16_t(kByteBase + b));
    }
    return s;
}

// Rebuilds the attribute's original bytes: carried characters become their single byte again and
// any other character is written as UTF-8. Decoding each attribute on its own lets UTF-8 text in
// an otherwise code-page file still come out right: bytes C4 8D, carried as U+F7C4 U+F78D, become
// C4 8D again and decode as UTF-8.
QString redecode(const QString& carried)
{
    QByteArray raw;
    bool any = false;
    for (QChar c : carried) {
        if (c.unicode() >= kByteBase + 0x80 && c.unicode() <= kByteBase + 0xFF) {
            raw += char(c.unicode() - kByteBase);
            any = true;
        } else {
            raw += QString(c).toUtf8();
        }
    }
    // Pure ASCII attributes need no decoding and are returned unchanged.
    if (!any)
        return carried;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(raw);
    if (!utf8.hasError())
        return s;
    // Reached when the bytes are not valid UTF-8; if the code page is unavailable in this Qt
    // build, Latin-1 is the last resort.
    QStringDecoder cp("windows-1250");
    if (cp.isValid())
        return cp.decode(raw);
    return QString::fromLatin1(raw);
}

class Reader {
public:
    Reader(const QByteArray& xml, const Limits& limits) : m_limits(limits)
    {
        m_legacy = !validUtf8(xml);
        if (m_legacy) {
            // Read the bytes one to one and decode each attribute on its own.
            QByteArray copy = xml;
            // The declaration is dropped so that an encoding named there cannot make the stream
            // reader decode the re-encoded UTF-8 bytes in another way.
            const qsizetype end = copy.indexOf("?>");
            if (copy.startsWith("<?xml") && end > 0)
                copy.remove(0, end + 2);
            m_xml.addData(carryBytes(copy).toUtf8());
        } else {
            m_xml.addData(xml);
        }
    }

    ReadResult run()
    {
        // tpl is returned even on failure, holding whatever was read before the error, while ok
        // stays false.
        ReadResult r;
        if (!readDocument())
            r.error = m_error;
        else
            r.ok = true;
        // The same warning can be raised by many objects, e.g. one per ignored script; each is
        // kept once.
        m_tpl.warnings.removeDuplicates();
        r.tpl = std::move(m_tpl);
        return r;
    }

private:
    // Callers unwind by returning further failures, so only the first, most specific message is
    // kept.
    bool fail(const QString& text)
    {
        if (m_error.isEmpty())
            m_error = text;
        return false;
    }

    // Next token with the checks every token gets; false ends reading.
    bool next()
    {
        // Every read in the class passes through here, so no element can bypass the DTD, entity
        // and depth checks.
        const auto t = m_xml.readNext();
        if (t == QXmlStreamReader::DTD)
            return fail(QStringLiteral("the template declares a DOCTYPE, which is not accepted"));
        if (t == QXmlStreamReader::EntityReference)
            return fail(QStringLiteral("the template uses entities, which are not accepted"));
        if (t == QXmlStreamReader::StartElement) {
            // Depth is counted before the comparison: with maxDepth 3, the fourth nested start
            // element fails. skip() relies on this counter being decremented at each end element.
            if (++m_depth > m_limits.maxDepth)
                return fail(QStringLiteral("the template is nested too deeply"));
        } else if (t == QXmlStreamReader::EndElement) {
            --m_depth;
        }
        if (m_xml.hasError()) {
            const QString why = m_xml.errorString();
            // An undeclared entity stops the parser with an error mentioning entities; such errors
            // get the same refusal text as an entity token.
            if (why.contains(QLatin1String("ntit"), Qt::CaseInsensitive))
                return fail(QStringLiteral("the template uses entities, which are not accepted"));
            return fail(QStringLiteral("the template is not well-formed XML (line %1: %2)")
                            .arg(m_xml.lineNumber())
                            .arg(why));
        }
        return true;
    }

    // Reads to the end of the current element, keeping every check.
    bool skip()
    {
        // The current start element is already counted, so its own end tag brings m_depth below
        // the saved value: called at depth 3, a child's end tag returns depth to 3 and reading
        // goes on, while the element's end tag makes it 2 and returns.
        const int depth = m_depth;
        while (!m_xml.atEnd()) {
            if (!next())
                return false;
            if (m_xml.isEndElement() && m_depth < depth)
                return true;
        }
        // The stream ran out before the element was closed.
        return fail(QStringLiteral("the template ends too early"));
    }

    // Names are lower-cased so every later lookup ignores case; values of legacy files are decoded
    // here, attribute by attribute.
    Attrs attrs()
    {
        Attrs a;
        for (const auto& x : m_xml.attributes()) {
            QString v = x.value().toString();
            if (m_legacy)
                v = redecode(v);
            a.insert(x.name().toString().toLower(), v);
        }
        if (a.size() > 0) {
            for (auto it = a.cbegin(); it != a.cend(); ++it) {
                if (it.key() == QLatin1String("scripttext.text")) {
                    // A script that is blank or only "begin end." after whitespace is collapsed
                    // counts as empty and raises no warning.
                    if (!it.value().simplified().remove(QLatin1Char(' ')).isEmpty()
                        && it.value().simplified() != QLatin1String("begin end."))
                        warn(QStringLiteral("script ignored"));
                } else if (it.key().startsWith(QLatin1String("on")) && !it.value().isEmpty()) {
                    // Example: a non-empty "onbeforeprint" gives "event onbeforeprint ignored".
                    warn(QStringLiteral("event %1 ignored").arg(it.key()));
                }
            }
        }
        return a;
    }

    void warn(const QString& w) { m_tpl.warnings << w; }

    // A missing or unparsable value keeps out as it was and succeeds; only a parsable value that
    // is infinite, NaN or outside lo..hi fails the template. A decimal comma is accepted, so
    // "12,5" reads as 12.5.
    bool number(const Attrs& a, const char* key, double& out, double lo, double hi)
    {
        const auto it = a.constFind(QLatin1String(key));
        if (it == a.cend())
            return true;
        QString s = it.value().trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok)
            return true; // unreadable values keep their default
        if (!std::isfinite(v) || v < lo || v > hi)
            return fail(QStringLiteral("the value %1 of %2 is out of range").arg(it.value(), QLatin1String(key)));
        out = v;
        return true;
    }

    // Only true/1 and false/0, in any case, are understood; anything else gives def.
    static bool boolean(const Attrs& a, const char* key, bool def)
    {
        const auto it = a.constFind(QLatin1String(key));
        if (it == a.cend())
            return def;
        const QString v = it.value().trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1"))
            return true;
        if (v == QLatin1String("false") || v == QLatin1String("0"))
            return false;
        return def;
    }

    // Enumerations come by name or by ordinal.
    static int enumValue(const Attrs& a, const char* key, const QStringList& names, int def)
    {
        // An ordinal outside the list falls back to def: "7" for a four-name list gives def, while
        // "HACENTER" matches "haCenter" by name and gives 2.
        const auto it = a.constFind(QLatin1String(key));
        if (it == a.cend())
            return def;
        bool ok = false;
        const int n = it.value().toInt(&ok);
        if (ok)
            return n >= 0 && n < names.size() ? n : def;
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(it.value().trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        return def;
    }

    // Colours are 0x00BBGGRR; negative values are system colours; larger ones mean none.
    static QColor color(const Attrs& a, const char* key, const QColor& def, const QColor& systemColour)
    {
        // Example: 255 gives red (255, 0, 0) and 16711680 gives blue; 16777216 or more gives an
        // invalid colour, meaning none. Names other than the three below keep def.
        const auto it = a.constFind(QLatin1String(key));
        if (it == a.cend())
            return def;
        bool ok = false;
        const qlonglong v = it.value().trimmed().toLongLong(&ok);
        if (!ok) {
            const QString name = it.value().trimmed().toLower();
            if (name == QLatin1String("clnone"))
                return QColor();
            if (name == QLatin1String("clwhite"))
                return QColor(Qt::white);
            if (name == QLatin1String("clblack"))
                return QColor(Qt::black);
            return def;
        }
        if (v < 0)
            return systemColour;
        if (v > 0xFFFFFF)
            return QColor();
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }

    // A non-zero height becomes points as its absolute value times 0.75, so -13 gives 9.75; a zero
    // or missing height keeps the current size.
    bool font(const Attrs& a, Font& f)
    {
        if (a.contains(QStringLiteral("font.name")))
            f.name = a.value(QStringLiteral("font.name"));
        double h = 0;
        if (!number(a, "font.height", h, -2000, 2000))
            return false;
        if (h != 0)
            f.points = std::abs(h) * 0.75;
        if (a.contains(QStringLiteral("font.style")))
            f.style = a.value(QStringLiteral("font.style")).toInt() & 15;
        f.color = color(a, "font.color", f.color, QColor(Qt::black));
        // A font colour of none would make text invisible, so it falls back to black.
        if (!f.color.isValid())
            f.color = Qt::black;
        return true;
    }

    // The frame type keeps only its low four bits; "fill.backcolor" is read after "color", so it
    // wins when both are present.
    bool frameAndFill(const Attrs& a, Frame& fr, QColor& fill)
    {
        if (a.contains(QStringLiteral("frame.typ")))
            fr.typ = a.value(QStringLiteral("frame.typ")).toInt() & 15;
        fr.color = color(a, "frame.color", fr.color, QColor(Qt::black));
        if (!number(a, "frame.width", fr.width, 0, 100))
            return false;
        fill = color(a, "color", fill, QColor(Qt::white));
        fill = color(a, "fill.backcolor", fill, QColor(Qt::white));
        return true;
    }

    // Missing values stay 0, so an object without width or height gets an empty rectangle rather
    // than a failure.
    bool geometry(const Attrs& a, QRectF& r)
    {
        const double big = 100000;
        double l = 0, t = 0, w = 0, h = 0;
        if (!number(a, "left", l, -big, big) || !number(a, "top", t, -big, big) || !number(a, "width", w, -big, big)
            || !number(a, "height", h, -big, big))
            return false;
        r = QRectF(l, t, w, h);
        return true;
    }

    // Bands and objects share this one counter, so maxObjects bounds both together.
    bool countObject()
    {
        if (++m_objects > m_limits.maxObjects)
            return fail(QStringLiteral("the template holds too many objects"));
        return true;
    }

    // The object is counted before its attributes are parsed. Any attribute failure ends the whole
    // template, while unknown classes only warn and their contents are skipped.
    bool readObject(const QString& cls, const Attrs& a, std::vector<Object>& out)
    {
        if (!countObject())
            return false;
        Object o;
        o.name = a.value(QStringLiteral("name"));
        if (!geometry(a, o.rect))
            return false;
        o.visible = boolean(a, "visible", true);
        if (!frameAndFill(a, o.frame, o.fill))
            return false;
        if (cls == QLatin1String("TfrxMemoView") || cls == QLatin1String("TfrxSysMemoView")) {
            o.kind = Object::Memo;
            o.text = a.contains(QStringLiteral("text")) ? a.value(QStringLiteral("text"))
                                                        : a.value(QStringLiteral("memo.text"));
            o.dataSet = a.value(QStringLiteral("datasetname"));
            o.dataField = a.value(QStringLiteral("datafield"));
            o.parentFont = boolean(a, "parentfont", true);
            if (!font(a, o.font))
                return false;
            o.hAlign = HAlign(enumValue(a, "halign", {"haLeft", "haRight", "haCenter", "haBlock"}, 0));
            o.vAlign = VAlign(enumValue(a, "valign", {"vaTop", "vaBottom", "vaCenter"}, 0));
            if (!number(a, "gapx", o.gapX, -1000, 1000) || !number(a, "gapy", o.gapY, -1000, 1000))
                return false;
            o.wordWrap = boolean(a, "wordwrap", true);
            o.clipped = boolean(a, "clipped", true);
            const int rot = a.value(QStringLiteral("rotation")).toInt();
            // Only quarter turns the renderer supports are kept; 45 or 180 becomes 0.
            o.rotation = (rot == 90 || rot == 270) ? rot : 0;
            o.formatKind = FormatKind(
                enumValue(a, "displayformat.kind", {"fkText", "fkNumeric", "fkDateTime", "fkBoolean"}, 0));
            o.formatStr = a.value(QStringLiteral("displayformat.formatstr"));
            // A single memo may hold at most fifty times maxExpression characters.
            if (o.text.size() > m_limits.maxExpression * 50)
                return fail(QStringLiteral("a text of the template is too long"));
            if (a.contains(QStringLiteral("allowhtmltags")) && boolean(a, "allowhtmltags", false))
                warn(QStringLiteral("HTML tags in texts are printed as they are"));
        } else if (cls == QLatin1String("TfrxPictureView")) {
            o.kind = Object::Picture;
            o.dataSet = a.value(QStringLiteral("datasetname"));
            o.dataField = a.value(QStringLiteral("datafield"));
            o.stretched = boolean(a, "stretched", true);
            o.keepAspect = boolean(a, "keepaspectratio", true);
            o.center = boolean(a, "center", false);
            const QString hex = a.value(QStringLiteral("picture.propdata"));
            if (!hex.isEmpty()) {
                // The hex text holds two characters per byte, so its size halved is the byte
                // count, checked before fromHex allocates it.
                if (hex.size() / 2 > m_limits.maxFileBytes)
                    return fail(QStringLiteral("a picture of the template is too large"));
                QString why;
                o.image = decodeImage(QByteArray::fromHex(hex.toLatin1()), &why, {}, m_limits);
                if (o.image.isNull()) {
                    // decodeImage reports oversized pictures with "image too large"; that case
                    // refuses the template, while other decoding failures only warn and leave a
                    // null image.
                    if (why.contains(QLatin1String("large")))
                        return fail(QStringLiteral("a picture of the template is too large"));
                    warn(QStringLiteral("picture %1 cannot be read: %2").arg(o.name, why));
                }
            }
        } else if (cls == QLatin1String("TfrxLineView")) {
            o.kind = Object::Line;
        } else if (cls == QLatin1String("TfrxShapeView")) {
            o.kind = Object::Shape;
            o.shape = ShapeKind(enumValue(a, "shape",
                                          {"skRectangle", "skRoundRectangle", "skEllipse", "skTriangle", "skDiamond",
                                           "skDiagonal1", "skDiagonal2"},
                                          0));
        } else {
            warn(QStringLiteral("%1 is not drawn").arg(cls));
            return skip();
        }
        out.push_back(std::move(o));
        // Also consumes the object's own end tag, so the caller's next token belongs to the
        // parent.
        return skip(); // nested elements of an object are not used
    }

    static bool bandType(const QString& cls, BandType& t)
    {
        // Group headers and footers are read as plain headers and footers.
        static const QHash<QString, BandType> map{
            {QStringLiteral("TfrxReportTitle"), BandType::ReportTitle},
            {QStringLiteral("TfrxPageHeader"), BandType::PageHeader},
            {QStringLiteral("TfrxHeader"), BandType::Header},
            {QStringLiteral("TfrxGroupHeader"), BandType::Header},
            {QStringLiteral("TfrxMasterData"), BandType::MasterData},
            {QStringLiteral("TfrxFooter"), BandType::Footer},
            {QStringLiteral("TfrxGroupFooter"), BandType::Footer},
            {QStringLiteral("TfrxPageFooter"), BandType::PageFooter},
            {QStringLiteral("TfrxReportSummary"), BandType::ReportSummary},
            {QStringLiteral("TfrxOverlay"), BandType::Overlay},
            {QStringLiteral("TfrxChild"), BandType::Child},
        };
        const auto it = map.constFind(cls);
        if (it == map.cend())
            return false;
        t = it.value();
        return true;
    }

    bool readBand(BandType type, const Attrs& a, Page& page)
    {
        if (!countObject())
            return false;
        Band b;
        b.type = type;
        b.name = a.value(QStringLiteral("name"));
        if (!number(a, "top", b.top, -100000, 100000) || !number(a, "height", b.height, 0, 100000))
            return false;
        b.dataSet = a.value(QStringLiteral("datasetname"));
        // Defaults: no row count and one column; a "columns" of 0 still yields one column, and a
        // row count of 2.9 becomes 2.
        double rows = 0, cols = 1;
        if (!number(a, "rowcount", rows, 0, 100000) || !number(a, "columns", cols, 0, 100)
            || !number(a, "columnwidth", b.columnWidth, 0, 100000) || !number(a, "columngap", b.columnGap, -10000, 10000))
            return false;
        b.rowCount = int(rows);
        b.columns = std::max(1, int(cols));
        b.startNewPage = boolean(a, "startnewpage", false);
        if (!frameAndFill(a, b.frame, b.fill))
            return false;
        // A band starts with the page's font and only reads its own when it names a font or
        // height; a band with just font.color keeps the page's colour.
        b.font = page.font;
        if (a.contains(QStringLiteral("font.name")) || a.contains(QStringLiteral("font.height"))) {
            b.hasFont = true;
            if (!font(a, b.font))
                return false;
        }
        if (type == BandType::Child)
            warn(QStringLiteral("child bands are not printed"));
        while (!m_xml.atEnd()) {
            if (!next())
                return false;
            // Each child is consumed through its own end tag by readObject, so the first end
            // element seen here is the band's.
            if (m_xml.isEndElement())
                break;
            if (m_xml.isStartElement()) {
                const QString cls = m_xml.name().toString();
                if (!readObject(cls, attrs(), b.objects))
                    return false;
            }
        }
        page.bands.push_back(std::move(b));
        return true;
    }

    bool readPage(const Attrs& a)
    {
        Page p;
        p.name = a.value(QStringLiteral("name"));
        const double maxMm = m_limits.maxPaperMm;
        if (!number(a, "paperwidth", p.paperWidth, 0, maxMm) || !number(a, "paperheight", p.paperHeight, 0, maxMm)
            || !number(a, "leftmargin", p.leftMargin, 0, maxMm) || !number(a, "topmargin", p.topMargin, 0, maxMm)
            || !number(a, "rightmargin", p.rightMargin, 0, maxMm)
            || !number(a, "bottommargin", p.bottomMargin, 0, maxMm))
            return false;
        // Example: 210 mm wide with margins 10 and 10 passes; margins 100 and 110 leave no width
        // and fail, as does any side under 10 mm.
        if (p.paperWidth < 10 || p.paperHeight < 10 || p.leftMargin + p.rightMargin >= p.paperWidth
            || p.topMargin + p.bottomMargin >= p.paperHeight)
            return fail(QStringLiteral("the page %1 has no printable area").arg(p.name));
        p.resetPageNumbers = boolean(a, "resetpagenumbers", false);
        if (!font(a, p.font))
            return false;
        while (!m_xml.atEnd()) {
            if (!next())
                return false;
            if (m_xml.isEndElement())
                break;
            if (!m_xml.isStartElement())
                continue;
            const QString cls = m_xml.name().toString();
            const Attrs ca = attrs();
            BandType t;
            if (bandType(cls, t)) {
                if (!readBand(t, ca, p))
                    return false;
            } else if (cls.endsWith(QLatin1String("View"))) {
                // Views placed straight on the page, outside any band, are kept as loose objects.
                if (!readObject(cls, ca, p.loose))
                    return false;
            } else {
                warn(QStringLiteral("%1 is not printed").arg(cls));
                if (!skip())
                    return false;
            }
        }
        m_tpl.pages.push_back(std::move(p));
        return true;
    }

    // Returns at the Variables end tag. A child needs a non-blank name and a value attribute to be
    // stored, under its lower-cased name; skip() consumes the rest of each child.
    bool readVariables()
    {
        while (!m_xml.atEnd()) {
            if (!next())
                return false;
            if (m_xml.isEndElement())
                return true;
            if (m_xml.isStartElement()) {
                const Attrs a = attrs();
                const QString name = a.value(QStringLiteral("name")).trimmed();
                if (!name.isEmpty() && a.contains(QStringLiteral("value")))
                    m_tpl.variables.insert(name.toLower(), a.value(QStringLiteral("value")));
                if (!skip())
                    return false;
            }
        }
        return true;
    }

    bool readDocument()
    {
        bool root = false;
        while (!m_xml.atEnd()) {
            if (!next())
                return false;
            if (!m_xml.isStartElement())
                continue;
            if (m_xml.name() != QLatin1String("TfrxReport"))
                return fail(QStringLiteral("the file is not a report template"));
            root = true;
            // The root's attributes are read only so its scripts and events raise warnings.
            attrs();
            while (!m_xml.atEnd()) {
                if (!next())
                    return false;
                if (m_xml.isEndElement())
                    break;
                if (!m_xml.isStartElement())
                    continue;
                const QString cls = m_xml.name().toString();
                const Attrs a = attrs();
                if (cls == QLatin1String("TfrxReportPage")) {
                    if (!readPage(a))
                        return false;
                } else if (cls == QLatin1String("Variables")) {
                    if (!readVariables())
                        return false;
                } else {
                    // Data and dialog pages are skipped with a warning; any other unknown child is
                    // skipped silently.
                    if (cls == QLatin1String("TfrxDataPage") || cls == QLatin1String("TfrxDialogPage"))
                        warn(QStringLiteral("%1 ignored").arg(cls));
                    if (!skip())
                        return false;
                }
            }
            // Anything after the root is only checked for well-formedness.
            while (!m_xml.atEnd())
                if (!next())
                    return false;
            break;
        }
        // A document with no start element at all, e.g. only a prolog or comments, is refused
        // here.
        if (!root)
            return fail(QStringLiteral("the file is not a report template"));
        if (m_tpl.pages.empty())
            return fail(QStringLiteral("the template has no report page"));
        return true;
    }

    QXmlStreamReader m_xml;
    Limits m_limits;
    Template m_tpl;
    QString m_error;
    bool m_legacy = false;
    // Nesting depth of the current element, kept by next().
    int m_depth = 0;
    int m_objects = 0;
};

} // namespace

// Returns the smallest offset at which any signature occurs. "BM" counts only when at least 14
// bytes, a bitmap file header, remain from there. Example: a 20-byte header followed by a PNG
// gives 20.
qsizetype imageStart(const QByteArray& b)
{
    static const QByteArray sigs[] = {QByteArray("\xFF\xD8\xFF", 3), QByteArray("\x89PNG", 4), QByteArray("BM", 2),
                                      QByteArray("GIF8", 4)};
    qsizetype best = -1;
    for (const auto& s : sigs) {
        qsizetype i = b.indexOf(s);
        // "BM" is short: accept it only where a bitmap header can follow.
        while (i >= 0 && s == "BM" && i + 14 > b.size())
            i = -1;
        if (i >= 0 && (best < 0 || i < best))
            best = i;
    }
    return best;
}

QImage decodeImage(const QByteArray& bytes, QString* error, QSize fitInto, const Limits& limits)
{
    auto bad = [&](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (bytes.isEmpty())
        return bad(QStringLiteral("no image data"));
    QByteArray data = bytes;
    {
        QBuffer probe(&data);
        probe.open(QIODevice::ReadOnly);
        // When Qt recognises the bytes as they are, the whole buffer is used; only otherwise is
        // any leading header cut off.
        if (QImageReader(&probe).format().isEmpty()) {
            const qsizetype at = imageStart(bytes);
            if (at < 0)
                return bad(QStringLiteral("unknown image format"));
            data = bytes.mid(at);
        }
    }
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    // The allocation limit is a static setting, so it stays in force for every later QImageReader
    // in the process.
    QImageReader::setAllocationLimit(limits.maxImageMegabytes);
    const QSize size = reader.size();
    // The header size is checked before any pixel is decoded, so an oversized image is refused
    // without allocating it.
    if (size.isValid() && (size.width() > limits.maxImagePixels || size.height() > limits.maxImagePixels))
        return bad(QStringLiteral("image too large"));
    if (fitInto.isValid() && size.isValid()
        && (size.width() > fitInto.width() || size.height() > fitInto.height()))
        reader.setScaledSize(size.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage img = reader.read();
    if (img.isNull())
        return bad(reader.errorString());
    // Covers formats whose size is not known until the image is read.
    if (img.width() > limits.maxImagePixels || img.height() > limits.maxImagePixels)
        return bad(QStringLiteral("image too large"));
    return img;
}

ReadResult readTemplate(const QByteArray& xml, const Limits& limits)
{
    // Whitespace-only input counts as empty.
    if (xml.trimmed().isEmpty()) {
        ReadResult r;
        r.error = QStringLiteral("the template is empty");
        return r;
    }
    if (xml.size() > limits.maxFileBytes) {
        ReadResult r;
        // The limit is shown in whole megabytes, rounded down.
        r.error = QStringLiteral("the template is larger than %1 MB").arg(limits.maxFileBytes / (1024 * 1024));
        return r;
    }
    return Reader(xml, limits).run();
}

ReadResult readTemplateFile(const QString& path, const Limits& limits)
{
    ReadResult r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return r;
    }
    // The size is checked before readAll so an oversized file is never loaded into memory;
    // readTemplate checks the bytes again.
    if (f.size() > limits.maxFileBytes) {
        r.error = QStringLiteral("the template is larger than %1 MB").arg(limits.maxFileBytes / (1024 * 1024));
        return r;
    }
    return readTemplate(f.readAll(), limits);
}

} // namespace dz::reports
