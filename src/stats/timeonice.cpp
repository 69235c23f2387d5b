/*
 * Adds and compares playing times written minutes:seconds by reading them as minutes * 100 +
 * seconds. It also reads goals-against text leniently as integers.
 */
#include "stats/timeonice.h"

#include <QVariant>

namespace dz::stats {

namespace {
// Removes every colon and reads the rest, so "45:30" becomes 4530. Non-numeric text gives nothing.
std::optional<qint64> readTime(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(':'));
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}
} // namespace

std::optional<QString> addTime(const QString& total, const QString& increment)
{
    const auto t = readTime(total);
    const auto i = readTime(increment);
    if (!t || !i)
        return std::nullopt;
    // Adds the two-digit seconds and the minutes separately and carries one minute: "45:30" +
    // "20:45" gives 75 seconds, which becomes 15 seconds and 66 minutes, written "66:15".
    qint64 seconds = *t % 100 + *i % 100;
    qint64 minutes = *t / 100 + *i / 100;
    if (seconds >= 60) {
        seconds -= 60;
        minutes += 1;
    }
    QString text = QString::number(minutes * 100 + seconds);
    // The colon goes before the last two characters; a single digit has nothing to its left.
    text.insert(qMax(0, int(text.size()) - 2), QLatin1Char(':'));
    return text;
}

qint64 timeSortKey(const QString& time)
{
    const auto v = readTime(time);
    if (!v)
        return 0;
    // For example, 12530 gives 125 * 60 + 30 = 7530 seconds.
    return (*v / 100) * 60 + *v % 100;
}

// Null or non-numeric text counts as 0.
int lenientInt(const QVariant& value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const int v = value.toString().toInt(&ok);
    return ok ? v : 0;
}

} // namespace dz::stats
