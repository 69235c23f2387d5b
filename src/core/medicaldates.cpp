/*
 * Proposes a medical validity end six months after its start, clamping the day to that month's
 * length.
 */
#include "core/medicaldates.h"

namespace dz::medical {

QDate validUntil(const QDate& from)
{
    if (!from.isValid())
        return {};
    const QDate first(from.year(), from.month(), 1);
    const QDate target = first.addMonths(6);
    return QDate(target.year(), target.month(), qMin(from.day(), target.daysInMonth()));
}

} // namespace dz::medical
