/*
 * Lays a report template out onto pages. Engine walks each template page's bands in vertical
 * order, fills texts with expression results and field values from the named datasets, and emits
 * positioned Items into a Document. Master data bands repeat once per dataset row, or rowCount
 * times without a dataset, possibly across several columns. ensure() starts a new page with its
 * loose objects, overlay, header and footer whenever a band does not fit. Page-number expressions
 * leave markers that closeNumbering() replaces once a numbering group ends, and formatValue turns
 * values into text through date, number or boolean pictures.
 */
#include "reports/layout.h"

#include "reports/reader.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace dz::reports {

namespace {

// Page numbers are known only when a numbering group is complete: texts carry markers until then.
const QString kPageMark = QStringLiteral("\x01P\x01");
// Both markers contain QChar(1), which closeNumbering uses as a quick test before doing any
// replacing.
const QString kTotalMark = QStringLiteral("\x01T\x01");

// Date/time pictures written for the other toolkit use m for months and n for minutes.
QString qtDatePattern(const QString& f)
{
    // Converts a picture such as "dd.mm.yyyy hh:nn" into "dd.MM.yyyy hh:mm". An m run right after
    // an h run means minutes (at most two letters), any other m run means months, and n always
    // means minutes.
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        const QChar lc = c.toLower();
        // Quoted text becomes a Qt literal with inner single quotes doubled; an unclosed quote
        // runs to the end of the picture.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = f.indexOf(c, i + 1);
            const QString lit = f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            out += QLatin1Char('\'') + QString(lit).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        // am/pm in any letter case becomes Qt's AP marker.
        if (f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += QLatin1String("AP");
            i += 5;
            continue;
        }
        // A run of one letter in either case is handled as a unit, and n counts its length.
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n].toLower() == lc)
            ++n;
        const QString run(int(n), lc);
        if (lc == QLatin1Char('m')) {
            out += afterHour ? QString(int(std::min<qsizetype>(n, 2)), QLatin1Char('m')) : QString(int(n), QLatin1Char('M'));
            afterHour = false;
        } else if (lc == QLatin1Char('n')) {
            out += QString(int(std::min<qsizetype>(n, 2)), QLatin1Char('m'));
        } else if (lc == QLatin1Char('h')) {
            out += run;
            afterHour = true;
        } else if (lc == QLatin1Char('d') || lc == QLatin1Char('y') || lc == QLatin1Char('s')
                   || lc == QLatin1Char('z')) {
            out += run;
        } else if (lc.isLetter()) {
            out += QLatin1Char('\'') + QString(int(n), c) + QLatin1Char('\'');
        } else {
            out += QString(int(n), c);
        }
        i += n;
    }
    return out;
}

QString formatNumber(double v, const QString& f, const QLocale& locale)
{
    // Matches printf-like pictures such as "%8.2f", "%d" or "%.1n" in any case: group 1 is the
    // width, group 2 the precision and group 3 the type.
    static const QRegularExpression printfLike(QStringLiteral("^%(-?\\d*)(?:\\.(\\d+))?([dfgnem])$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const auto m = printfLike.match(f.trimmed());
    if (m.hasMatch()) {
        const QChar t = m.captured(3).at(0).toLower();
        // A missing precision defaults to 0 for d and 2 for the other types; every branch caps it
        // at 15.
        const int prec = m.captured(2).isEmpty() ? (t == QLatin1Char('d') ? 0 : 2) : m.captured(2).toInt();
        QString s;
        // d rounds to the nearest integer with llround, so 2.5 prints as "3" and -2.5 as "-3".
        if (t == QLatin1Char('d'))
            s = QString::number(qlonglong(std::llround(v)));
        else if (t == QLatin1Char('n'))
            s = locale.toString(v, 'f', std::min(prec, 15));
        else if (t == QLatin1Char('e'))
            s = QString::number(v, 'e', std::min(prec, 15));
        else if (t == QLatin1Char('g'))
            s = QString::number(v, 'g', prec == 0 ? 15 : std::min(prec, 15));
        else
            s = QString::number(v, 'f', std::min(prec, 15));
        // Only n is already localised with grouping. The other types have the locale's decimal
        // point swapped in, so "3.14" becomes "3,14" in a comma locale.
        if (t != QLatin1Char('n') && locale.decimalPoint() != QLatin1String("."))
            s.replace(QLatin1Char('.'), locale.decimalPoint());
        // The sign of the width is dropped, so "%-8.2f" is also right-justified; widths of 100 or
        // more are ignored.
        const int width = std::abs(m.captured(1).toInt());
        return width > 0 && width < 100 ? s.rightJustified(width) : s;
    }
    // A picture holding 0 or # takes as many decimals as there are 0/# characters right after the
    // first dot. "#,##0.00" gives 2 decimals with locale grouping, because of the comma before the
    // dot; "0.000" gives 3 decimals without grouping.
    if (f.contains(QLatin1Char('0')) || f.contains(QLatin1Char('#'))) {
        const qsizetype dot = f.indexOf(QLatin1Char('.'));
        int prec = 0;
        if (dot >= 0)
            for (qsizetype i = dot + 1; i < f.size() && (f[i] == QLatin1Char('0') || f[i] == QLatin1Char('#')); ++i)
                ++prec;
        prec = std::min(prec, 15);
        if (f.left(dot < 0 ? f.size() : dot).contains(QLatin1Char(',')))
            return locale.toString(v, 'f', prec);
        QString s = QString::number(v, 'f', prec);
        if (locale.decimalPoint() != QLatin1String("."))
            s.replace(QLatin1Char('.'), locale.decimalPoint());
        return s;
    }
    // Any other picture prints up to 15 significant digits.
    return QString::number(v, 'g', 15);
}

QString plain(const QVariant& v, const QLocale& locale)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return locale.toString(v.toDate(), QLocale::ShortFormat);
    // A date-time at exactly midnight prints as its date alone.
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return locale.toString(dt.date(), QLocale::ShortFormat);
        return locale.toString(dt, QLocale::ShortFormat);
    }
    case QMetaType::QTime:
        return locale.toString(v.toTime(), QLocale::ShortFormat);
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values use QString::number, which ignores the locale: 0.1 prints as "0.1"
        // everywhere.
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return {}; // images and other binary values have no text
    default:
        return v.toString();
    }
}

// Pairs a master data band with the last Header band seen before it and the first Footer band that
// comes after it.
struct Group {
    const Band* header = nullptr;
    const Band* master = nullptr;
    const Band* footer = nullptr;
};

// Holds all the state of one layout run; layout() constructs one Engine and calls run() on it
// once.
class Engine {
public:
    Engine(const Template& tpl, const std::vector<Dataset>& ds, const QHash<QString, QImage>& pictures,
           const LayoutOptions& opt, const Progress& progress)
        : m_tpl(tpl), m_datasets(ds), m_opt(opt), m_progress(progress)
    {
        // Picture names are stored lowercased so Picture objects find them regardless of letter
        // case.
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            m_pictures.insert(it.key().toLower(), it.value());
        // Sums the rows of every master band up front; this total is the denominator passed to the
        // progress callback.
        for (const auto& p : tpl.pages)
            for (const auto& b : p.bands)
                if (b.type == BandType::MasterData)
                    m_total += rowsOf(b);
    }

    Document run()
    {
        m_doc.warnings = m_tpl.warnings;
        for (const Page& p : m_tpl.pages) {
            // A numbering group closes before the first page, where nothing is laid out yet, and
            // before each page that resets numbers. That way page and total-page counts restart
            // for it.
            if (&p == &m_tpl.pages.front() || p.resetPageNumbers)
                closeNumbering();
            // A false result (page limit or cancel) skips the remaining pages, but numbering still
            // closes so the pages already laid out get their numbers.
            if (!runPage(p))
                break;
        }
        closeNumbering();
        // Template warnings come first; repeated warnings, such as one per picture that fails each
        // row, are kept once.
        m_doc.warnings.removeDuplicates();
        return std::move(m_doc);
    }

private:
    const Dataset* dataset(const QString& name) const
    {
        // Case-insensitive linear search; when two datasets share a name, the first one wins.
        for (const auto& d : m_datasets)
            if (d.name.compare(name, Qt::CaseInsensitive) == 0)
                return &d;
        return nullptr;
    }

    int rowsOf(const Band& b) const
    {
        // An existing named dataset gives its size; an empty or unknown name falls back to the
        // band's own rowCount.
        if (!b.dataSet.isEmpty()) {
            if (const Dataset* d = dataset(b.dataSet))
                return d->size();
        }
        return b.rowCount;
    }

    // --- expressions -------------------------------------------------------------------------

    QVariant fieldValue(const QString& alias, const QString& field) const
    {
        // The row comes from m_rows, which runPage sets while the dataset's master band repeats.
        // Before that, r is -1 and the result is an empty QVariant. Afterwards the entry keeps the
        // last row, so a footer band still sees the last record.
        const Dataset* d = dataset(alias);
        if (!d)
            return {};
        const int c = d->field(field);
        const int r = m_rows.value(d, -1);
        if (c < 0 || r < 0 || r >= d->size())
            return {};
        return d->rows[r].value(c);
    }

    QString format(const QVariant& v, FormatKind kind, const QString& f) const
    {
        return formatValue(v, kind, f, m_opt.locale);
    }

    // One expression between brackets; unknown ones are empty.
    QString evaluate(QString body, FormatKind kind, const QString& fmt, int depth = 0) const
    {
        // An inline suffix such as "Player.Born #Ddd.mm.yyyy" overrides the object's format kind
        // and picture. It is taken only when the part before it has balanced double quotes, so a "
        // #D" inside a quoted field name is left alone.
        body = body.trimmed();
        FormatKind k = kind;
        QString f = fmt;
        static const QRegularExpression inlineFormat(QStringLiteral("^(.*?)\\s+#([DNB])(.*)$"),
                                                     QRegularExpression::DotMatchesEverythingOption);
        const auto fm = inlineFormat.match(body);
        if (fm.hasMatch() && fm.captured(1).count(QLatin1Char('"')) % 2 == 0) {
            body = fm.captured(1).trimmed();
            const QChar t = fm.captured(2).at(0);
            k = t == QLatin1Char('D') ? FormatKind::DateTime
                : t == QLatin1Char('N') ? FormatKind::Numeric
                                        : FormatKind::Boolean;
            f = fm.captured(3);
        }
        const QString low = body.toLower();
        // date and time both use m_opt.now, so every page shows the same moment; time without a
        // format kind prints as HH:mm:ss.
        if (low == QLatin1String("date"))
            return k != FormatKind::None ? format(m_opt.now.date(), k, f)
                                         : m_opt.locale.toString(m_opt.now.date(), QLocale::ShortFormat);
        if (low == QLatin1String("time"))
            return k != FormatKind::None ? format(m_opt.now, k, f)
                                         : m_opt.now.time().toString(QStringLiteral("HH:mm:ss"));
        if (low == QLatin1String("page") || low == QLatin1String("page#"))
            return kPageMark;
        if (low == QLatin1String("totalpages#") || low == QLatin1String("totalpages"))
            return kTotalMark;
        // line is the 1-based index of the current master row, and it keeps its last value after
        // the band ends.
        if (low == QLatin1String("line") || low == QLatin1String("line#"))
            return QString::number(m_line);
        // Alias."Field name" allows any characters in the field name except a double quote. The
        // bare Alias.Field form needs an identifier as the field, and an alias of letters, digits,
        // underscores or spaces.
        static const QRegularExpression quotedField(QStringLiteral("^([^.\"]+)\\.\"([^\"]*)\"$"));
        static const QRegularExpression bareField(QStringLiteral("^([A-Za-z_][\\w ]*)\\.([A-Za-z_]\\w*)$"));
        auto m = quotedField.match(body);
        if (!m.hasMatch())
            m = bareField.match(body);
        if (m.hasMatch())
            return format(fieldValue(m.captured(1).trimmed(), m.captured(2)), k, f);
        // The lowercased body is looked up as a variable. A value in single quotes is returned as
        // text with doubled quotes undone. Any other value is evaluated once more, but at depth 1
        // variables are no longer consulted, so a variable naming another variable ends empty.
        const auto var = m_tpl.variables.constFind(low);
        if (var != m_tpl.variables.cend() && depth == 0) {
            const QString v = var.value().trimmed();
            if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
                return v.mid(1, v.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
            return evaluate(v, k, f, depth + 1);
        }
        // Anything not recognised yields empty text rather than an error.
        return {};
    }

    QString expand(const QString& text, FormatKind kind, const QString& fmt) const
    {
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype open = text.indexOf(QLatin1Char('['), i);
            if (open < 0) {
                out += QStringView(text).mid(i);
                break;
            }
            out += QStringView(text).mid(i, open - i);
            // The matching bracket, with quotes and nesting respected.
            int depth = 0;
            bool quoted = false;
            qsizetype close = -1;
            for (qsizetype j = open; j < text.size(); ++j) {
                const QChar c = text[j];
                if (c == QLatin1Char('"'))
                    quoted = !quoted;
                else if (!quoted && c == QLatin1Char('['))
                    ++depth;
                else if (!quoted && c == QLatin1Char(']') && --depth == 0) {
                    close = j;
                    break;
                }
            }
            // An unclosed bracket is copied together with the rest of the text, as written.
            if (close < 0) {
                out += QStringView(text).mid(open);
                break;
            }
            const qsizetype len = close - open - 1;
            // Expressions longer than limits.maxExpression are dropped from the output, brackets
            // included.
            if (len <= m_opt.limits.maxExpression)
                out += evaluate(text.mid(open + 1, len), kind, fmt);
            i = close + 1;
        }
        return out;
    }

    // --- pages ---------------------------------------------------------------------------------

    void closeNumbering()
    {
        // Numbers the pages from m_groupStart to the end: with 5 pages and m_groupStart 2, the
        // last three pages read 1, 2 and 3 of 3.
        const int total = int(m_doc.pages.size()) - m_groupStart;
        for (int p = m_groupStart; p < int(m_doc.pages.size()); ++p)
            for (Item& it : m_doc.pages[p].items)
                if (it.kind == Item::Text && it.text.contains(QChar(1))) {
                    it.text.replace(kPageMark, QString::number(p - m_groupStart + 1));
                    it.text.replace(kTotalMark, QString::number(total));
                }
        m_groupStart = int(m_doc.pages.size());
    }

    bool startPage()
    {
        // The cap is checked before a page is added, so at most maxPages pages exist; the error
        // then stops the whole layout.
        if (int(m_doc.pages.size()) >= m_opt.limits.maxPages) {
            m_doc.error = QStringLiteral("the report would have more than %1 pages").arg(m_opt.limits.maxPages);
            return false;
        }
        LaidPage lp;
        lp.sizeMm = QSizeF(m_page->paperWidth, m_page->paperHeight);
        m_doc.pages.push_back(std::move(lp));
        // A fresh page gets, in this order: loose objects placed against the margins, the overlay
        // at its own top offset without its band box, and the page header, which pushes content
        // down.
        m_y = m_top;
        for (const Object& o : m_page->loose)
            place(o, QPointF(m_left, m_top), nullptr);
        if (m_overlay)
            placeBand(*m_overlay, m_left, m_top + m_overlay->top, false);
        if (m_pageHeader) {
            placeBand(*m_pageHeader, m_left, m_y);
            m_y += m_pageHeader->height;
        }
        // Marks where content begins, so ensure() can tell that a page is still empty.
        m_contentStart = m_y;
        return true;
    }

    void endPage()
    {
        // The footer sits at m_limit, which runPage set to the bottom margin minus the footer's
        // height.
        if (m_pageFooter)
            placeBand(*m_pageFooter, m_left, m_limit);
    }

    // Room for a band of height h: a new page when it does not fit (unless the page is still empty).
    bool ensure(double h)
    {
        // The 0.01 tolerance absorbs rounding. A band taller than an empty page is still placed on
        // that page, instead of new pages being started one after another.
        if (m_y + h <= m_limit + 0.01 || m_y <= m_contentStart + 0.01)
            return true;
        endPage();
        return startPage();
    }

    bool runPage(const Page& p)
    {
        m_page = &p;
        m_left = p.leftMargin * kUnitsPerMm;
        m_top = p.topMargin * kUnitsPerMm;
        // Template measures are in millimetres; positions and widths are converted to layout units
        // here.
        m_width = (p.paperWidth - p.leftMargin - p.rightMargin) * kUnitsPerMm;
        std::vector<const Band*> bands;
        for (const Band& b : p.bands)
            bands.push_back(&b);
        // Bands are taken by their top position. stable_sort keeps template order for equal tops,
        // and that order decides how headers, masters and footers pair up.
        std::stable_sort(bands.begin(), bands.end(), [](const Band* a, const Band* b) { return a->top < b->top; });
        const Band* title = nullptr;
        const Band* summary = nullptr;
        m_pageHeader = m_pageFooter = m_overlay = nullptr;
        std::vector<Group> groups;
        const Band* pendingHeader = nullptr;
        for (const Band* b : bands) {
            // Only the first title, summary, page header, page footer and overlay count. A Header
            // waits for the next master band, and a later Header seen before that master replaces
            // it. Child bands are not laid out.
            switch (b->type) {
            case BandType::ReportTitle: if (!title) title = b; break;
            case BandType::ReportSummary: if (!summary) summary = b; break;
            case BandType::PageHeader: if (!m_pageHeader) m_pageHeader = b; break;
            case BandType::PageFooter: if (!m_pageFooter) m_pageFooter = b; break;
            case BandType::Overlay: if (!m_overlay) m_overlay = b; break;
            case BandType::Header: pendingHeader = b; break;
            case BandType::MasterData:
                groups.push_back({pendingHeader, b, nullptr});
                pendingHeader = nullptr;
                break;
            case BandType::Footer:
                if (!groups.empty() && !groups.back().footer)
                    groups.back().footer = b;
                break;
            case BandType::Child: break;
            }
        }
        const double bottom = (p.paperHeight - p.bottomMargin) * kUnitsPerMm;
        // The content area ends above the page footer, so data bands never overlap it.
        m_limit = bottom - (m_pageFooter ? m_pageFooter->height : 0);
        if (!startPage())
            return false;
        if (title) {
            placeBand(*title, m_left, m_y);
            m_y += title->height;
        }
        for (const Group& g : groups) {
            const Band& md = *g.master;
            const Dataset* d = md.dataSet.isEmpty() ? nullptr : dataset(md.dataSet);
            // A missing dataset is reported only when the band has no rowCount of its own; with a
            // rowCount the band repeats that many times instead.
            if (!md.dataSet.isEmpty() && !d && md.rowCount == 0)
                m_doc.warnings << QStringLiteral("dataset %1 was not given").arg(md.dataSet);
            const int n = d ? d->size() : md.rowCount;
            // An empty group prints nothing, not even its header or footer.
            if (n == 0)
                continue;
            if (g.header) {
                if (!ensure(g.header->height))
                    return false;
                placeBand(*g.header, m_left, m_y);
                m_y += g.header->height;
            }
            // In multi-column bands, rows fill the columns left to right, and the cursor moves
            // down only after the last column or the last row. For example, 5 rows in 2 columns
            // take 3 band heights.
            const int cols = std::max(1, md.columns);
            const double colWidth = md.columnWidth > 0 ? md.columnWidth : m_width / cols;
            for (int i = 0; i < n; ++i) {
                const int col = i % cols;
                // startNewPage breaks before every new line of rows except the first, and not
                // while the page is still empty.
                if (md.startNewPage && i > 0 && col == 0 && m_y > m_contentStart + 0.01) {
                    endPage();
                    if (!startPage())
                        return false;
                }
                // Room is checked only at the start of a line of columns, so all cells of one line
                // stay on the same page.
                if (col == 0 && !ensure(md.height))
                    return false;
                // Selects the record that fieldValue and fieldPicture read while this band's
                // objects are placed.
                if (d)
                    m_rows[d] = i;
                m_line = i + 1;
                placeBand(md, m_left + col * (colWidth + md.columnGap), m_y);
                if (col == cols - 1 || i == n - 1)
                    m_y += md.height;
                ++m_done;
                // Progress is reported every 16 rows and on the very last row; a false return from
                // the callback marks the document as cancelled and stops.
                if (m_progress && (m_done % 16 == 0 || m_done == m_total) && !m_progress(m_done, m_total)) {
                    m_doc.cancelled = true;
                    return false;
                }
            }
            if (g.footer) {
                if (!ensure(g.footer->height))
                    return false;
                placeBand(*g.footer, m_left, m_y);
                m_y += g.footer->height;
            }
        }
        if (summary) {
            if (!ensure(summary->height))
                return false;
            placeBand(*summary, m_left, m_y);
            m_y += summary->height;
        }
        // This places the last page's footer; pages closed by ensure() or startNewPage got theirs
        // at that point.
        endPage();
        return true;
    }

    void placeBand(const Band& b, double x, double y, bool withBox = true)
    {
        // A band with a fill or frame gets a background shape, added before its objects. The shape
        // spans the full content width, or the column width in multi-column bands.
        if (withBox && (b.fill.isValid() || b.frame.typ != 0)) {
            Item box;
            box.kind = Item::Shape;
            box.name = b.name;
            const double w = b.columns > 1 && b.columnWidth > 0 ? b.columnWidth : m_width;
            box.rect = QRectF(x, y, w, b.height);
            box.fill = b.fill;
            box.frame = b.frame;
            box.sides = true;
            m_doc.pages.back().items.push_back(std::move(box));
        }
        for (const Object& o : b.objects)
            place(o, QPointF(x, y), &b);
    }

    QImage fieldPicture(const Object& o, const QSizeF& boxUnits)
    {
        const QVariant v = fieldValue(o.dataSet, o.dataField);
        if (v.typeId() != QMetaType::QByteArray)
            return {};
        const QByteArray bytes = v.toByteArray();
        if (bytes.isEmpty())
            return {};
        // The decode target is the box size scaled by pictureDpi/96, rounded up and at least 1×1
        // pixel.
        const double k = m_opt.pictureDpi / 96.0;
        const QSize fit(std::max(1, int(std::ceil(std::abs(boxUnits.width()) * k))),
                        std::max(1, int(std::ceil(std::abs(boxUnits.height()) * k))));
        // Crests repeat from record to record: one decoded image serves them all (and is stored once).
        const bool cache = bytes.size() < 4 * 1024 * 1024;
        const QString key = o.name;
        if (cache) {
            const auto it = m_imageCache.constFind(bytes);
            if (it != m_imageCache.cend() && it->first == fit)
                return it->second;
        }
        QString why;
        QImage img = decodeImage(bytes, &why, fit, m_opt.limits);
        // A failed decode is cached as a null image too, so cache hits return it without adding
        // the warning again.
        if (img.isNull())
            m_doc.warnings << QStringLiteral("a picture of %1 cannot be read: %2").arg(key, why);
        if (cache) {
            if (m_imageCache.size() > 64)
                m_imageCache.clear();
            m_imageCache.insert(bytes, {fit, img});
        }
        return img;
    }

    void place(const Object& o, QPointF origin, const Band* band)
    {
        // Invisible objects produce no item at all.
        if (!o.visible)
            return;
        Item it;
        it.name = o.name;
        it.rect = o.rect.translated(origin);
        it.fill = o.fill;
        it.frame = o.frame;
        switch (o.kind) {
        case Object::Memo: {
            it.kind = Item::Text;
            // A memo bound to a field prints just that value; otherwise its text has its bracket
            // expressions expanded.
            if (!o.dataField.isEmpty())
                it.text = format(fieldValue(o.dataSet, o.dataField), o.formatKind, o.formatStr);
            else
                it.text = expand(o.text, o.formatKind, o.formatStr);
            // With parentFont set, the band's font is used, or the page font for loose objects
            // that have no band.
            it.font = o.parentFont ? (band ? band->font : m_page->font) : o.font;
            it.hAlign = o.hAlign;
            it.vAlign = o.vAlign;
            it.gapX = o.gapX;
            it.gapY = o.gapY;
            it.wordWrap = o.wordWrap;
            it.clipped = o.clipped;
            it.rotation = o.rotation;
            // A memo with no text, fill or frame adds no item.
            if (it.text.isEmpty() && !it.fill.isValid() && it.frame.typ == 0)
                return;
            break;
        }
        case Object::Picture: {
            it.kind = Item::Image;
            // Picture sources are tried in order: a picture passed in under the object's name,
            // then the bound field's bytes, then the template's own image.
            const auto named = m_pictures.constFind(o.name.toLower());
            if (named != m_pictures.cend())
                it.image = named.value();
            else if (!o.dataField.isEmpty())
                it.image = fieldPicture(o, o.rect.size());
            else
                it.image = o.image;
            const QRectF box = it.rect.normalized();
            it.rect = box;
            if (!it.image.isNull()) {
                // Aspect from the picture's own size; a scaled decode keeps it.
                const double iw = it.image.width(), ih = it.image.height();
                QSizeF drawn;
                // Unstretched pictures use the image's own size, scaled by its dots-per-metre
                // ratio when that is set. Stretched pictures fill the box, shrunk by the smaller
                // ratio when keepAspect is set: a 200×100 image in a 50×50 box is drawn at 50×25.
                if (!o.stretched) {
                    const double dpr = it.image.dotsPerMeterX() > 0 ? it.image.dotsPerMeterX() * 0.0254 / 96.0 : 1;
                    drawn = QSizeF(iw / dpr, ih / dpr);
                } else if (o.keepAspect) {
                    const double s = std::min(box.width() / iw, box.height() / ih);
                    drawn = QSizeF(iw * s, ih * s);
                } else {
                    drawn = box.size();
                }
                QPointF at = box.topLeft();
                // Centering splits the spare room evenly on both sides; without it the picture
                // sits at the box's top-left.
                if (o.center)
                    at += QPointF((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2);
                it.imageRect = QRectF(at, drawn);
            } else if (!it.fill.isValid() && it.frame.typ == 0) {
                return;
            }
            break;
        }
        case Object::Line:
            it.kind = Item::Line;
            // The line runs from the translated top-left by the object's signed width and height,
            // so negative sizes draw up or to the left.
            it.line = QLineF(it.rect.topLeft(), it.rect.topLeft() + QPointF(o.rect.width(), o.rect.height()));
            break;
        case Object::Shape:
            it.kind = Item::Shape;
            it.shape = o.shape;
            it.rect = it.rect.normalized();
            break;
        }
        m_doc.pages.back().items.push_back(std::move(it));
    }

    const Template& m_tpl;
    const std::vector<Dataset>& m_datasets;
    const LayoutOptions& m_opt;
    const Progress& m_progress;
    QHash<QString, QImage> m_pictures;
    QHash<QByteArray, std::pair<QSize, QImage>> m_imageCache;
    QHash<const Dataset*, int> m_rows;
    Document m_doc;
    const Page* m_page = nullptr;
    const Band* m_pageHeader = nullptr;
    const Band* m_pageFooter = nullptr;
    const Band* m_overlay = nullptr;
    double m_left = 0, m_top = 0, m_width = 0, m_y = 0, m_limit = 0, m_contentStart = 0;
    int m_groupStart = 0;
    int m_line = 0;
    int m_done = 0;
    int m_total = 0;
};

} // namespace

QString formatValue(const QVariant& v, FormatKind kind, const QString& f, const QLocale& locale)
{
    // Invalid and null values give empty text for every format kind.
    if (!v.isValid() || v.isNull())
        return {};
    switch (kind) {
    case FormatKind::None:
        return plain(v, locale);
    case FormatKind::DateTime: {
        QDateTime dt;
        // A date gets midnight and a time gets a fixed base date, so both can go through a
        // date-time picture. Strings are parsed from their first ten characters as an ISO
        // yyyy-MM-dd date.
        if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), v.toTime());
        else if (v.canConvert<QDateTime>() && v.toDateTime().isValid())
            dt = v.toDateTime();
        else if (QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate); d.isValid())
            dt = QDateTime(d, QTime(0, 0));
        // Values that cannot be read as a date print the way they would with no format.
        if (!dt.isValid())
            return plain(v, locale);
        // An empty picture prints only the short date, dropping any time of day.
        if (f.trimmed().isEmpty())
            return locale.toString(dt.date(), QLocale::ShortFormat);
        return locale.toString(dt, qtDatePattern(f));
    }
    case FormatKind::Numeric: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? formatNumber(d, f, locale) : plain(v, locale);
    }
    case FormatKind::Boolean: {
        // The picture "No,Yes" prints No for false and Yes for true; with fewer than two words it
        // prints True or False. Strings count as false when they are empty, "0" or "false", in any
        // case.
        const QStringList words = f.split(QLatin1Char(','));
        bool on;
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            on = !(s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("false"));
        } else {
            on = v.toBool();
        }
        if (words.size() >= 2)
            return on ? words[1] : words[0];
        return on ? QStringLiteral("True") : QStringLiteral("False");
    }
    }
    return plain(v, locale);
}

Document layout(const Template& tpl, const std::vector<Dataset>& datasets, const QHash<QString, QImage>& pictures,
                const LayoutOptions& options, const Progress& progress)
{
    // Each call builds its own Engine, so no page, row or cache state carries over between
    // reports.
    return Engine(tpl, datasets, pictures, options, progress).run();
}

} // namespace dz::reports
