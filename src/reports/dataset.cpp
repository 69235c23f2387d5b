/*
 * Turns fetched query results and CSV files into Datasets, the flat name, field list and row table
 * that report templates read. datasetFromRows renames repeated column names and can restrict the
 * columns offered. datasetFromCsv splits a UTF-8 file with parseCsv, takes the first record as
 * field names, and may replace cells that name image files with the files' bytes. Field lookups go
 * through Dataset::field.
 */
#include "reports/dataset.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace dz::reports {

int Dataset::field(const QString& n) const
{
    // An exact match wins, so with fields "Name" and "name", asking for "name" returns the second.
    // Otherwise the first case-insensitive match is taken.
    const int exact = int(fields.indexOf(n));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Dataset datasetFromRows(const QString& name, const db::Rows& rows, const QStringList& only)
{
    Dataset d;
    d.name = name;
    QStringList names;
    QHash<QString, int> seen;
    for (const QString& c : rows.columns()) {
        const QString key = c.toLower();
        // Counting by lowercase key turns columns "ID", "id", "Id" into "ID", "id_1", "Id_2".
        const int n = seen.value(key, 0);
        seen[key] = n + 1;
        names << (n == 0 ? c : QStringLiteral("%1_%2").arg(c).arg(n));
    }
    QList<int> pick;
    for (int i = 0; i < names.size(); ++i)
        if (only.isEmpty() || only.contains(names[i], Qt::CaseInsensitive))
            pick << i;
    for (int i : pick)
        d.fields << names[i];
    d.rows.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVector<QVariant> v;
        v.reserve(pick.size());
        for (int i : pick)
            v << rows.value(r, i);
        d.rows << v;
    }
    return d;
}

QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> out;
    // The header decides the separator.
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    const QString head = text.left(firstBreak < 0 ? text.size() : firstBreak);
    // A header with more semicolons than commas selects ';'; a tie, including a header with
    // neither, selects ','. Separators inside quotes in the header count too.
    const QChar sep = head.count(QLatin1Char(';')) > head.count(QLatin1Char(',')) ? QLatin1Char(';') : QLatin1Char(',');
    QStringList rec;
    QString cur;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote yields one literal quote. A single quote ends the
            // quoted part, and any following characters keep adding to the same field.
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            // `any` marks a record as begun even when its fields stay empty, so a line holding
            // only "" or a separator still yields a record.
            quoted = true;
            any = true;
        } else if (c == sep) {
            rec << cur;
            cur.clear();
            any = true;
        } else if (c == QLatin1Char('\n')) {
            // Lines with nothing on them are skipped. A line break inside quotes never reaches
            // this branch and stays part of the value.
            if (any || !cur.isEmpty())
                out << (rec << cur);
            rec.clear();
            cur.clear();
            any = false;
        } else if (c != QLatin1Char('\r')) {
            cur += c;
            any = true;
        }
    }
    // The last record is kept even without a trailing line break.
    if (any || !cur.isEmpty())
        out << (rec << cur);
    return out;
}

Dataset datasetFromCsv(const QString& name, const QString& path, QString* error, bool loadImages)
{
    Dataset d;
    d.name = name;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return d;
    }
    QString text = QString::fromUtf8(f.readAll());
    // A leading byte order mark is removed so it does not become part of the first field name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QList<QStringList> recs = parseCsv(text);
    if (recs.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 has no header row").arg(path);
        return d;
    }
    for (const QString& h : recs.first())
        d.fields << h.trimmed();
    const QString base = QFileInfo(path).absolutePath();
    for (qsizetype r = 1; r < recs.size(); ++r) {
        // Each row has exactly one slot per header field: surplus cells are ignored and missing
        // ones stay null QVariants.
        QVector<QVariant> row(d.fields.size());
        for (int c = 0; c < d.fields.size() && c < recs[r].size(); ++c) {
            const QString v = recs[r][c];
            // Cells of 4096 characters or more are never treated as paths. Relative paths resolve
            // against the CSV file's folder. The bytes are read only when the path is an existing
            // file in a format QImageReader recognises and it opens; otherwise the text is kept.
            if (loadImages && !v.isEmpty() && v.size() < 4096) {
                QFileInfo fi(v);
                if (fi.isRelative())
                    fi.setFile(base + QLatin1Char('/') + v);
                if (fi.isFile() && !QImageReader::imageFormat(fi.absoluteFilePath()).isEmpty()) {
                    QFile img(fi.absoluteFilePath());
                    if (img.open(QIODevice::ReadOnly)) {
                        // Image cells hold a QByteArray, which the layout decodes for pictures and
                        // prints as empty text.
                        row[c] = img.readAll();
                        continue;
                    }
                }
            }
            row[c] = v;
        }
        d.rows << row;
    }
    return d;
}

} // namespace dz::reports
