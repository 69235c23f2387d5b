/*
 * Decides match-day eligibility by running eligibility::evaluate with the day's midnight as now,
 * then re-reading the raw row fields to turn each non-green signal into specific Reasons. Private
 * readers classify dates as empty, valid or bad and 0/1 columns as numbers, so an unreadable value
 * becomes UnreadableData rather than a guess. evaluate collects the reasons, sorts and
 * deduplicates them, and lets the player play only when every remaining reason is a warning. The
 * rest of the file sorts validity ends into expiry bands and sums a list of due documents into one
 * sentence in Serbian or English.
 */
#include "core/matchday.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace dz::matchday {

namespace {

// Empty means null; Bad means a value was present but could not be read as a date, and the callers
// treat the two differently.
enum class Kind { Empty, Value, Bad };

struct Day {
    Kind kind = Kind::Empty;
    QDate value;
};

Day readDay(const QVariant& v)
{
    if (v.isNull())
        return {};
    QDate d;
    if (v.typeId() == QMetaType::QDate)
        d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else if (v.typeId() == QMetaType::QString)
        d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
    // A string that is not an ISO date, or any other type such as a number, leaves d invalid and
    // becomes Bad.
    return d.isValid() ? Day{Kind::Value, d} : Day{Kind::Bad, {}};
}

// A 0/1 column as the driver hands it (a small integer type, or text): empty when null or unreadable.
std::optional<qlonglong> readNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    qlonglong n = 0;
    // Text is accepted as true/false in any letter case or as an integer after trimming, e.g. " 1
    // " gives 1.
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0;
        n = s.toLongLong(&ok);
    } else if (v.typeId() != QMetaType::QDate && v.typeId() != QMetaType::QDateTime) {
        n = v.toLongLong(&ok);
    }
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// Only what the list's medical signal reads as a positive id counts as an examination.
bool hasExamination(const QVariant& id)
{
    const auto n = readNumber(id);
    return n && *n > 0;
}

bool isTrue(const QVariant& flag)
{
    const auto n = readNumber(flag);
    return n && *n != 0;
}

struct Texts {
    const char* sr;
    const char* en;
};

const std::map<Reason, Texts>& texts()
{
    // Function-local static, built once on first use; at() in reasonText throws for a Reason that
    // has no entry here.
    static const std::map<Reason, Texts> t{
        {Reason::NotRegistered, {"Nije registrovan u sezoni", "Not registered in the season"}},
        {Reason::NoExamination, {"Nema lekarski pregled", "No medical examination"}},
        {Reason::ExaminationNotYetValid, {"Lekarski jos ne vazi", "Medical not yet valid"}},
        {Reason::ExaminationExpired, {"Lekarski istekao", "Medical expired"}},
        {Reason::Unfit, {"Nesposoban", "Unfit"}},
        {Reason::Suspended, {"Suspendovan", "Suspended"}},
        {Reason::OutgoingTransfer, {"Odlazni transfer na snazi", "Outgoing transfer in force"}},
        {Reason::IncomingTransferNotInForce, {"Dolazni transfer nije na snazi", "Incoming transfer not in force"}},
        {Reason::OutsideAgeBand, {"Van starosne granice selekcije", "Outside the selection's age band"}},
        {Reason::NoInsurance, {"Nema polisu osiguranja", "No insurance"}},
        {Reason::UnreadableData, {"Neispravan podatak", "Unreadable data"}},
        {Reason::NoPhoto, {"Nema sliku", "No photo"}},
        {Reason::NoLicenceNumber, {"Nema broj licence", "No licence number"}},
    };
    return t;
}

void medicalReasons(const eligibility::ListRow& row, const QDate& day, std::vector<Reason>& out)
{
    // Without an examination, the date and fitness checks have nothing to apply to, so no other
    // medical reason is added.
    if (!hasExamination(row.lekarskiId)) {
        out.push_back(Reason::NoExamination);
        return;
    }
    // The count before the checks shows below whether any specific medical reason was found.
    const size_t before = out.size();
    const Day from = readDay(row.vaziOd), until = readDay(row.vaziDo);
    if (from.kind == Kind::Value && from.value > day)
        out.push_back(Reason::ExaminationNotYetValid);
    // An empty end date counts as expired, as a missing validity fails in the list; a Bad end is
    // left to UnreadableData.
    if (until.kind == Kind::Empty || (until.kind == Kind::Value && until.value < day))
        out.push_back(Reason::ExaminationExpired);
    if (!isTrue(row.sposoban))
        out.push_back(Reason::Unfit);
    // A failed medical signal that no specific check explains, or an unreadable validity date, is
    // reported as UnreadableData.
    if (from.kind == Kind::Bad || until.kind == Kind::Bad || out.size() == before)
        out.push_back(Reason::UnreadableData);
}

} // namespace

bool isWarning(Reason r)
{
    // These are the only reasons that still let a player play.
    return r == Reason::NoPhoto || r == Reason::NoLicenceNumber;
}

QString reasonText(Reason r, int language)
{
    const Texts& t = texts().at(r);
    return QString::fromUtf8(language == 0 ? t.sr : t.en);
}

bool Verdict::has(Reason r) const
{
    return std::find(reasons.begin(), reasons.end(), r) != reasons.end();
}

QString Verdict::text(int language) const
{
    QStringList parts;
    for (const Reason r : reasons)
        parts << reasonText(r, language);
    return parts.join(QLatin1String("; "));
}

Verdict evaluate(const Player& p, const QDate& day, const QDate& seasonStart)
{
    using eligibility::Fill;
    Verdict v;
    std::vector<Reason>& out = v.reasons;
    // An unregistered player gets no signal checks, only the two warnings added after this block.
    if (p.row.ekipa.isEmpty()) {
        out.push_back(Reason::NotRegistered);
    } else if (!day.isValid()) {
        out.push_back(Reason::UnreadableData);
    } else {
        // The list's rules with the day's midnight as now: a stored date equal to the day has not ended.
        const eligibility::Signals s = eligibility::evaluate(p.row, QDateTime(day, QTime(0, 0)), seasonStart, 1);
        if (s.medical.fill != Fill::Green)
            medicalReasons(p.row, day, out);

        // The flag alone says suspended in the list; on a given day the suspension may have ended before it.
        if (s.suspension.fill == Fill::Red) {
            // With no readable end, the suspension is taken to continue; an end on the day before
            // the match lifts it, while an end on the match day still blocks.
            const Day until = readDay(p.suspendDo);
            if (until.kind != Kind::Value || until.value >= day)
                out.push_back(Reason::Suspended);
        } else if (s.suspension.fill == Fill::LightRed && !p.row.suspendovan.isNull()) {
            out.push_back(Reason::UnreadableData);
        }

        if (s.transfer.fill != Fill::Green) {
            // The direction picks the transfer reason; if the direction or either transfer date is
            // unreadable, only UnreadableData is reported.
            const bool known = readNumber(p.row.odlazniTransfer).has_value();
            const bool transferDatesBad =
                readDay(p.row.transfOd).kind == Kind::Bad || readDay(p.row.transfDo).kind == Kind::Bad;
            if (!known || transferDatesBad)
                out.push_back(Reason::UnreadableData);
            else
                out.push_back(isTrue(p.row.odlazniTransfer) ? Reason::OutgoingTransfer
                                                             : Reason::IncomingTransferNotInForce);
        }
        // The age band is not recomputed: the red selection font from the list is the only source
        // of this reason.
        if (s.selection.redFont)
            out.push_back(Reason::OutsideAgeBand);
        if (s.insurance.fill != Fill::Green)
            out.push_back(Reason::NoInsurance);
    }
    // The warnings are checked for every player, registered or not.
    if (p.row.slikeId.isNull())
        out.push_back(Reason::NoPhoto);
    if (p.brojLicence.trimmed().isEmpty())
        out.push_back(Reason::NoLicenceNumber);

    // Sorting restores enum order, and unique drops repeats, e.g. UnreadableData pushed by both
    // the medical and the transfer checks.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // all_of over an empty list is true, so a player with no reasons may play.
    v.mayPlay = std::all_of(out.begin(), out.end(), isWarning);
    return v;
}

int expiryBand(const QDate& validUntil, const QDate& reference, int horizon)
{
    // A date before the reference gives band 0, and so does an invalid one.
    if (!validUntil.isValid() || validUntil < reference)
        return 0;
    // left is at least 0 here; a validity ending on the reference day has 0 days left and falls
    // into band 7.
    const qint64 left = reference.daysTo(validUntil);
    // Bands above the horizon are never used: with horizon 14 and 20 days left, 7 and 14 fail, 30
    // breaks the loop, and the result is -1.
    for (const int band : {7, 14, 30}) {
        if (band > horizon)
            break;
        if (left <= band)
            return band;
    }
    // A horizon above 30 adds a last band equal to itself, e.g. horizon 60 and 45 days left give
    // 60; 61 days give -1.
    return horizon > 30 && left <= horizon ? horizon : -1;
}

QString radarLine(const std::vector<Due>& due, int language)
{
    // The map orders by document, then band, so medicals come before cards and expired counts
    // before the near bands.
    std::map<std::pair<int, int>, int> counts; // (document, band) -> count
    for (const Due& d : due) {
        // Band -1 means not due, so such entries are dropped.
        if (d.band >= 0)
            ++counts[{int(d.document), d.band}];
    }
    QStringList parts;
    for (const auto& [key, n] : counts) {
        const bool medical = key.first == int(Document::Medical);
        const int band = key.second;
        if (language == 0) {
            if (band == 0)
                parts << (medical ? QStringLiteral("istekli lekarski: %1") : QStringLiteral("istekle kartice: %1"))
                                 .arg(n);
            else
                parts << (medical ? QStringLiteral("lekarski koji isticu za %1 dana: %2")
                                  : QStringLiteral("kartice koje isticu za %1 dana: %2"))
                                 .arg(band)
                                 .arg(n);
        } else {
            // English picks singular or plural by the count; the Serbian texts have one form, with
            // the count after a colon.
            const QString what = medical ? (n == 1 ? QStringLiteral("medical") : QStringLiteral("medicals"))
                                         : (n == 1 ? QStringLiteral("card") : QStringLiteral("cards"));
            parts << (band == 0 ? QStringLiteral("%1 %2 expired").arg(n).arg(what)
                                : QStringLiteral("%1 %2 %3 within %4 days")
                                      .arg(n)
                                      .arg(what, n == 1 ? QStringLiteral("expires") : QStringLiteral("expire"))
                                      .arg(band));
        }
    }
    QString line = parts.join(QLatin1String(", "));
    // Only the first character is upper-cased, e.g. "istekli lekarski: 2" becomes "Istekli
    // lekarski: 2".
    if (!line.isEmpty())
        line[0] = line[0].toUpper();
    return line;
}

QString radarShortLine(const std::vector<Due>& due, int language)
{
    QStringList parts;
    // Unlike radarLine, all near bands of one document are merged: their counts are summed under
    // the widest band, e.g. 3 medicals at 7 and 2 at 30 give "5 medicals expire within 30 days".
    for (const Document doc : {Document::Medical, Document::Card}) {
        int expired = 0, soon = 0, widest = 0;
        for (const Due& d : due) {
            if (d.document != doc || d.band < 0)
                continue;
            if (d.band == 0) {
                ++expired;
            } else {
                ++soon;
                widest = qMax(widest, d.band);
            }
        }
        const bool medical = doc == Document::Medical;
        QStringList bits;
        if (language == 0) {
            if (expired > 0)
                bits << (medical ? QStringLiteral("istekli lekarski: %1") : QStringLiteral("istekle kartice: %1")).arg(expired);
            // When an expired part comes first, the soon part leaves out the document's name.
            if (soon > 0)
                bits << (expired > 0 ? QStringLiteral("isticu za %1 dana: %2")
                                     : medical ? QStringLiteral("lekarski koji isticu za %1 dana: %2")
                                               : QStringLiteral("kartice koje isticu za %1 dana: %2"))
                            .arg(widest)
                            .arg(soon);
        } else {
            const auto what = [medical](int n) {
                return medical ? (n == 1 ? QStringLiteral("medical") : QStringLiteral("medicals"))
                               : (n == 1 ? QStringLiteral("card") : QStringLiteral("cards"));
            };
            const auto verb = [](int n) { return n == 1 ? QStringLiteral("expires") : QStringLiteral("expire"); };
            if (expired > 0)
                bits << QStringLiteral("%1 %2 expired").arg(expired).arg(what(expired));
            if (soon > 0)
                bits << (expired > 0 ? QStringLiteral("%1 %2 within %3 days").arg(soon).arg(verb(soon)).arg(widest)
                                     : QStringLiteral("%1 %2 %3 within %4 days")
                                           .arg(soon)
                                           .arg(what(soon), verb(soon))
                                           .arg(widest));
        }
        if (!bits.isEmpty())
            parts << bits.join(QLatin1String(", "));
    }
    // The documents' parts are joined by a middle dot; a document with nothing due adds no part.
    QString line = parts.join(QStringLiteral(" · "));
    if (!line.isEmpty())
        line[0] = line[0].toUpper();
    return line;
}

} // namespace dz::matchday
