/*
 * Turns a Table into an .xlsx sheet or CSV text, and both formats format each cell through
 * cellText. The spreadsheet path runs in a fixed order: it reserves a temporary file next to the
 * target and streams the header, an empty second row and then the records into a libxlsxwriter
 * workbook in constant-memory mode. It then sets the column widths from the widest texts, closes
 * the workbook and renames the file over the target. The CSV path builds the whole text in memory
 * first and then writes it to standard output or through QSaveFile.
 */
#include "export/tableexport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace dz::xport {

namespace {

// The short date format comes from the system locale, and only its year is widened: for example
// "d.M.yy" becomes "d.M.yyyy", while a format that already has "yyyy" is returned unchanged.
QString shortDate()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Two-digit years would be read back as the wrong century.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString shortTime()
{
    return QLocale().timeFormat(QLocale::ShortFormat);
}

Outcome failed(const QString& text)
{
    Outcome o;
    o.error = text;
    return o;
}

// Widths in character units: Excel's fitting measures the text, we count characters (wider for the
// larger header font), which is close enough for names and numbers.
double widthOf(const QString& text, double scale)
{
    // For example, a 10-character cell gives 10 × 1.1 + 1.5 = 12.5 units, and in a header it gives
    // 10 × 1.1 × 1.2 + 1.5 = 14.7. The cap of 255 is the widest column the format allows.
    return std::min(255.0, text.size() * 1.1 * scale + 1.5);
}

// Owns the workbook until it is closed; closing writes the file.
struct Workbook {
    lxw_workbook* wb = nullptr;
    ~Workbook()
    {
        if (wb)
            workbook_close(wb);
    }
    // The pointer is cleared before closing, so the destructor cannot close the same workbook a
    // second time.
    lxw_error close()
    {
        lxw_workbook* w = wb;
        wb = nullptr;
        return workbook_close(w);
    }
};

// The temporary file gets the permissions a newly created file would.
void applyUmask(const QString& path)
{
    // The umask can only be read by setting it, so it is set to 0 and the old value is put back at
    // once. The file's mode is then 0666 less that mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

} // namespace

bool isEmptyCell(const QVariant& v)
{
    // Binary values such as pictures have no text form, so they export as empty cells.
    return v.isNull() || !v.isValid() || v.typeId() == QMetaType::QByteArray;
}

QString cellText(const QVariant& v)
{
    if (isEmptyCell(v))
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QLocale().toString(v.toDate(), shortDate());
    case QMetaType::QTime:
        return QLocale().toString(v.toTime(), shortTime());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return QLocale().toString(dt.date(), shortDate()) + QLatin1Char(' ') + QLocale().toString(dt.time(), shortTime());
    }
    case QMetaType::Bool:
        // Booleans are written as the fixed words True and False; the locale is not used for them.
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

Outcome writeXlsx(const QString& path, const Table& t, const std::function<bool(int, int)>& progress)
{
    if (path.isEmpty())
        return failed(QStringLiteral("No file name given"));
    const QFileInfo target(path);
    // QTemporaryFile replaces XXXXXX with a unique suffix. Keeping the file in the target's own
    // folder keeps it on the same file system, which the rename at the end needs.
    QTemporaryFile tmp(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    if (!tmp.open())
        return failed(QStringLiteral("Cannot write to %1: %2").arg(QDir::toNativeSeparators(target.absolutePath()),
                                                                    tmp.errorString()));
    const QString tmpName = tmp.fileName();
    // The file is closed so libxlsxwriter can create it by name. The object stays alive, so it
    // still removes the file on any early return.
    tmp.close();

    const QByteArray tmpPath = QFile::encodeName(tmpName);
    // Rows stream to a temporary file instead of memory, beside the target (its disk, its space).
    const QByteArray tmpDir = QFile::encodeName(target.absolutePath());
    lxw_workbook_options options{};
    // In constant-memory mode, rows must be written in increasing order. That is why the header,
    // the empty row 2 and then each record are written strictly top to bottom.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmpDir.constData());
    // The workbook is declared after tmp, so on an early return it is destroyed first: it closes
    // the workbook, and tmp then deletes the file.
    Workbook book;
    book.wb = workbook_new_opt(tmpPath.constData(), &options);
    if (!book.wb)
        return failed(QStringLiteral("Cannot create the workbook %1").arg(path));
    lxw_worksheet* ws = workbook_add_worksheet(book.wb, kSheetName);
    if (!ws)
        return failed(QStringLiteral("Cannot create the worksheet (temporary folder %1)").arg(target.absolutePath()));

    lxw_format* text = workbook_add_format(book.wb);
    format_set_num_format(text, "@");
    format_set_font_size(text, 10);
    lxw_format* header = workbook_add_format(book.wb);
    format_set_num_format(header, "@");
    format_set_font_size(header, 12);
    format_set_font_color(header, 0x000080);
    lxw_format* corner = workbook_add_format(book.wb);
    format_set_num_format(corner, "@");
    format_set_font_size(corner, 12);
    format_set_font_color(corner, 0x000080);
    format_set_align(corner, LXW_ALIGN_CENTER);

    const int columns = int(t.columns.size());
    std::vector<double> widths(size_t(columns), 0.0);
    // Writes one cell and widens its column's fitted width. Empty values and texts that are empty
    // after conversion become formatted blanks that do not widen the column. Texts longer than
    // kMaxCellText are cut before they are measured. Header and corner cells are measured at scale
    // 1.2.
    auto put = [&](int row, int col, const QVariant& v, lxw_format* f) -> lxw_error {
        if (isEmptyCell(v))
            return worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
        QString s = cellText(v);
        if (s.size() > kMaxCellText)
            s.truncate(kMaxCellText);
        if (s.isEmpty())
            return worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), f);
        widths[size_t(col)] = std::max(widths[size_t(col)], widthOf(s, f == text ? 1.0 : 1.2));
        const QByteArray utf8 = s.toUtf8();
        return worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), utf8.constData(), f);
    };
    auto writeFailed = [&](lxw_error e) {
        return failed(QStringLiteral("Cannot write the sheet: %1").arg(QString::fromUtf8(lxw_strerror(e))));
    };

    // Row 1 is given 12/11 of the default height for its 12-point font, and the header format
    // covers the whole row.
    worksheet_set_row(ws, 0, LXW_DEF_ROW_HEIGHT * 12 / 11, header);
    for (int c = 0; c < columns; ++c)
        if (const lxw_error e = put(0, c, t.columns.at(c), c == 0 ? corner : header))
            return writeFailed(e);
    for (int c = 0; c < columns; ++c)
        if (const lxw_error e = worksheet_write_blank(ws, 1, lxw_col_t(c), text))
            return writeFailed(e);

    const int total = int(t.rows.size());
    // The progress callback is called once before any record, so an empty table still reports (0,
    // 0) and can be cancelled.
    if (progress && !progress(0, total)) {
        Outcome o;
        o.cancelled = true;
        return o;
    }
    for (int r = 0; r < total; ++r) {
        const std::vector<QVariant>& row = t.rows[size_t(r)];
        for (int c = 0; c < columns; ++c)
            if (const lxw_error e = put(r + 2, c, c < int(row.size()) ? row[size_t(c)] : QVariant(), text))
                return writeFailed(e);
        if (progress && !progress(r + 1, total)) {
            Outcome o;
            o.cancelled = true;
            return o;
        }
    }
    // A column that never got text keeps the library's default width.
    for (int c = 0; c < columns; ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), widths[size_t(c)] > 0 ? widths[size_t(c)] : LXW_DEF_COL_WIDTH,
                             text);

    // Closing is what writes the workbook file. A failure here is reported under the target's
    // name, and tmp then removes the partial file.
    if (const lxw_error e = book.close())
        return failed(QStringLiteral("Cannot save %1: %2").arg(path, QString::fromUtf8(lxw_strerror(e))));
    // QTemporaryFile creates its file readable only by the owner. The umask is applied so the
    // saved sheet has ordinary permissions.
    applyUmask(tmpName);
    // rename() replaces an existing file in one step: the old file stays whole until the new one is.
    if (std::rename(tmpPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return failed(QStringLiteral("Cannot save %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The temporary name no longer exists after the rename, so tmp is told not to remove anything.
    tmp.setAutoRemove(false);
    Outcome o;
    o.ok = true;
    return o;
}

namespace {
QByteArray csvField(const QVariant& v)
{
    const QString s = cellText(v);
    // A field is quoted when it holds a comma, a quote or a line break, or has leading or trailing
    // blanks. Inner quotes are doubled, so say "hi" becomes "say ""hi""".
    const bool quote = s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
                       s.contains(QLatin1Char('\r')) || s != s.trimmed();
    if (!quote)
        return s.toUtf8();
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return '"' + q.toUtf8() + '"';
}

QByteArray csvText(const Table& t)
{
    QByteArray out;
    auto line = [&out](auto begin, auto end) {
        for (auto it = begin; it != end; ++it) {
            if (it != begin)
                out += ',';
            out += csvField(*it);
        }
        // Every line, the last included, ends in CR LF.
        out += "\r\n";
    };
    QVariantList header;
    for (const QString& c : t.columns)
        header << c;
    line(header.cbegin(), header.cend());
    for (const std::vector<QVariant>& row : t.rows) {
        // Each record is copied and resized to the column count, so every line has as many fields
        // as the header: short records get empty fields and long ones are cut.
        std::vector<QVariant> cells(row);
        cells.resize(size_t(t.columns.size()));
        line(cells.cbegin(), cells.cend());
    }
    return out;
}
} // namespace

Outcome writeCsv(const QString& path, const Table& t)
{
    const QByteArray text = csvText(t);
    if (path == QLatin1String("-")) {
        QFile out;
        // QFile wraps the stdout stream. The flush is checked so that a failed write is reported.
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
            return failed(QStringLiteral("Cannot write to standard output: %1").arg(out.errorString()));
        Outcome o;
        o.ok = true;
        return o;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(text) != text.size() || !file.commit())
        return failed(QStringLiteral("Cannot save %1: %2").arg(path, file.errorString()));
    Outcome o;
    o.ok = true;
    return o;
}

} // namespace dz::xport
