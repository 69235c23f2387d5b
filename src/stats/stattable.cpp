/*
 * Shared helpers for the computed tables: cutting texts, renaming shown column titles, formatting
 * save percentages and sorting rows. The sort compares "Sav" and "TOI" by the numbers their text
 * shows, and other fields by value. toggleSort reads back the sortSpec that sortTable writes.
 */
#include "stats/stattable.h"

#include "stats/timeonice.h"

#include <algorithm>

namespace dz::stats {

QVariant cutText(const QVariant& v, int limit)
{
    // Null becomes an empty string, so both computations show a missing name alike.
    if (v.isNull())
        return QString();
    return v.toString().left(limit);
}

QStringList shownTitles(const QStringList& fields, const QString& nameTitle, const QString& clubTitle)
{
    QStringList out = fields;
    for (QString& f : out) {
        if (f == QLatin1String("Ime Igraca"))
            f = nameTitle;
        else if (f == QLatin1String("Ekipa"))
            f = clubTitle;
    }
    return out;
}

QString savePercent(int saves, int shots, const QLocale& locale)
{
    const double value = shots > 0 ? double(saves) / double(shots) * 100.0 : 0.0;
    QLocale l = locale;
    // Without group separators the text holds only digits, sign, decimal mark and "%", which
    // savePercentKey relies on.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', 2) + QLatin1Char('%');
}

double savePercentKey(const QString& text)
{
    // Always two decimals: the digits read as hundredths, whatever the separator.
    QString digits;
    for (QChar c : text)
        if (c.isDigit() || c == QLatin1Char('-'))
            digits += c;
    // "91,67%" keeps "9167" and gives 91.67; "-5.00%" gives -5.0.
    return digits.toLongLong() / 100.0;
}

namespace {
int compareValues(const QString& field, const QVariant& a, const QVariant& b)
{
    if (field == QLatin1String("Sav")) {
        const double x = savePercentKey(a.toString()), y = savePercentKey(b.toString());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (field == QLatin1String("TOI")) {
        const qint64 x = timeSortKey(a.toString()), y = timeSortKey(b.toString());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Nulls sort before any value when ascending.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString());
    const qint64 x = a.toLongLong(), y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
}
} // namespace

void sortTable(Table& t, const QString& field, bool descending)
{
    const int c = t.fieldIndex(field);
    // An unknown field leaves both the rows and sortSpec unchanged.
    if (c < 0)
        return;
    std::stable_sort(t.rows.begin(), t.rows.end(), [&](const auto& x, const auto& y) {
        const int r = compareValues(field, x[c], y[c]);
        return descending ? r > 0 : r < 0;
    });
    t.sortSpec = field + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

void toggleSort(Table& t, const QString& field)
{
    // Descending only when the current spec is exactly this field ascending; any other state,
    // including another field, sorts ascending.
    sortTable(t, field, t.sortSpec == field + QStringLiteral(" ASC"));
}

} // namespace dz::stats
