#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The three painted status columns of the licence list: whether the latest examination, the season's
// suspension and its insurance allow the player to play.
namespace dz::licence {

enum class Fill { Green, Red, Maroon };

struct Cell {
    QString text;
    Fill fill = Fill::Red;
    bool operator==(const Cell&) const = default;
};

// "OK" on green when the player is fit, the examination exists and now lies within its validity (dates
// count from their midnight, so a validity ending today is over); "ERR" on red otherwise, also when a
// value is missing or not of its type.
Cell medical(const QVariant& sposoban, const QVariant& lekarskiId, const QVariant& vaziOd, const QVariant& vaziDo,
             const QDateTime& now);
// No value: empty on maroon; suspended: "DA"/"YES" on red; not suspended: "NE"/"NO" on green.
Cell suspended(const QVariant& suspendovan, int language);
// No value: empty on maroon; a policy: "OK" on green; none: "ERR" on red.
Cell insurance(const QVariant& polisa);

} // namespace dz::licence
