#pragma once

#include "core/eligibility.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

// Whether a player may play on a given day, with every reason why not: the registry list's signals
// evaluated with the day's midnight in place of now, so a validity ending on the match day still covers it.
namespace dz::matchday {

// Blocking reasons first, then the two warnings, in the order a report lists them.
enum class Reason {
    NotRegistered,
    NoExamination,
    ExaminationNotYetValid,
    ExaminationExpired,
    Unfit,
    Suspended,
    OutgoingTransfer,           // outgoing transfer in force on the day
    IncomingTransferNotInForce, // incoming transfer not (or no longer) in force on the day
    OutsideAgeBand,
    NoInsurance,
    UnreadableData, // a stored value of the wrong type: nothing can be said for it
    NoPhoto,          // warning only
    NoLicenceNumber,  // warning only
};

bool isWarning(Reason r);
// "Nije registrovan" / "Not registered", and so on.
QString reasonText(Reason r, int language);

// One player's data as the list row has it, plus what only the match day reads.
struct Player {
    eligibility::ListRow row; // row.ekipa empty: no registration in the season of the day
    QVariant suspendDo;       // QDate: the suspension's last day; empty: no end known
    QString brojLicence;
};

struct Verdict {
    bool mayPlay = false;
    std::vector<Reason> reasons; // every reason that applies, warnings included, in enum order
    bool has(Reason r) const;
    // Reasons joined by "; ", warnings included.
    QString text(int language) const;
};

// day: the match day; seasonStart: start of the season the day falls in (drives the age band).
Verdict evaluate(const Player& p, const QDate& day, const QDate& seasonStart);

// Expiry radar: how close a validity's last day is. The bands are 0 (expired before the reference day)
// and then 7, 14, 30 and horizon (when above 30): the smallest band at least as many days away.
// -1: not due within the horizon. An invalid date counts as expired, as an empty validity does in the list.
int expiryBand(const QDate& validUntil, const QDate& reference, int horizon = 30);

enum class Document { Medical, Card };

struct Due {
    Document document = Document::Medical;
    int band = 0;
};

// The compact line after login: "2 medicals expired, 5 medicals expire within 14 days, 1 card expires
// within 7 days"; empty when nothing is due.
QString radarLine(const std::vector<Due>& due, int language);
// The same, short enough for the status line: per document what has expired and how many more expire
// within the widest band due ("83 medicals expired, 41 expire within 30 days · 2 cards expire within 7
// days"); empty when nothing is due.
QString radarShortLine(const std::vector<Due>& due, int language);

} // namespace dz::matchday
