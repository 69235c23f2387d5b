#pragma once

#include <QDate>

namespace dz::medical {

// The end a validity period proposes for its start: six calendar months later, on the same day of
// the month or, where that month is shorter, on its last day (31 August gives 28 or 29 February).
QDate validUntil(const QDate& from);

} // namespace dz::medical
