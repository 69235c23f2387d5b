#pragma once

#include <QString>
#include <optional>

namespace dz::stats {

// Adds two playing times written as minutes, colon, two-digit seconds ("45:30" + "20:45" = "66:15").
// Colons are dropped and the rest read as minutes * 100 + seconds; nothing when either text is
// empty or not a number. Below one minute the result has nothing before the colon (":45", ":0").
std::optional<QString> addTime(const QString& total, const QString& increment);

// Seconds of a time written as above, for sorting ("125:30" above "60:00"); 0 when unreadable.
qint64 timeSortKey(const QString& time);

// Reads a goals-against text the way the game sheet stores it: 0 when empty or not a number.
int lenientInt(const QVariant& value);

} // namespace dz::stats
