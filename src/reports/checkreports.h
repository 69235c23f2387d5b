#pragma once

#include "db/duplicatestatements.h"
#include "db/expirystatements.h"
#include "db/matchdaystatements.h"
#include "reports/tablereport.h"

namespace dz::reports {

// The printed lists of the match-day eligibility, the expiry radar and the likely duplicates, in the
// given message language (0 Serbian, 1 English).
TableReportSpec eligibilitySpec(const db::MatchDayReport& report, int language);
TableReportSpec expirySpec(const db::ExpiryReport& report, const QDate& reference, int language);
TableReportSpec duplicatesSpec(const db::DuplicatePairs& pairs, int language);

} // namespace dz::reports
