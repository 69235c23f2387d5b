/*
 * Turns the stored examination, suspension and insurance values of a licence-list row into painted
 * cells. Two private readers, number and moment, turn a QVariant into an optional number or
 * moment. Each public function builds its Cell from those readers, so a missing or unreadable
 * value behaves like an empty one.
 */
#include "core/licencesignals.h"

#include <optional>

namespace dz::licence {

namespace {
// A stored flag or number; nothing when the value is missing or not a number.
std::optional<qlonglong> number(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    // Bools are mapped to 1 or 0 explicitly, so a true flag compares as non-zero in the callers.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

std::optional<QDateTime> moment(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    // A plain date counts from its midnight, so on the last day of a validity any later time of
    // day already lies past it.
    if (v.typeId() == QMetaType::QDate) {
        const QDate d = v.toDate();
        return d.isValid() ? std::optional<QDateTime>(d.startOfDay()) : std::nullopt;
    }
    const QDateTime dt = v.toDateTime();
    return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
}
} // namespace

Cell medical(const QVariant& sposoban, const QVariant& lekarskiId, const QVariant& vaziOd, const QVariant& vaziDo,
             const QDateTime& now)
{
    const auto fit = number(sposoban);
    const auto id = number(lekarskiId);
    const auto from = moment(vaziOd);
    const auto until = moment(vaziDo);
    // Every part must be present and readable; one null or non-numeric value makes the cell red
    // "ERR".
    const bool ok = fit && *fit != 0 && id && *id > 0 && from && until && *from <= now && *until >= now;
    return ok ? Cell{QStringLiteral("OK"), Fill::Green} : Cell{QStringLiteral("ERR"), Fill::Red};
}

Cell suspended(const QVariant& suspendovan, int language)
{
    const auto flag = number(suspendovan);
    // An unreadable flag gives an empty maroon cell rather than red, unlike medical, which reports
    // such a value as "ERR".
    if (!flag)
        return {QString(), Fill::Maroon};
    if (*flag != 0)
        return {language == 0 ? QStringLiteral("DA") : QStringLiteral("YES"), Fill::Red};
    return {language == 0 ? QStringLiteral("NE") : QStringLiteral("NO"), Fill::Green};
}

Cell insurance(const QVariant& polisa)
{
    const auto flag = number(polisa);
    if (!flag)
        return {QString(), Fill::Maroon};
    return *flag != 0 ? Cell{QStringLiteral("OK"), Fill::Green} : Cell{QStringLiteral("ERR"), Fill::Red};
}

} // namespace dz::licence
