/*
 * Works out the text an age or year-of-birth partner field should take after the other field was
 * typed, or nothing when the partner stays as it is.
 */
#include "core/agepairs.h"

namespace dz {

std::optional<QString> agePairPartner(const QString& text, int referenceYear, const QString& partnerText,
                                      PairPartner partner)
{
    if (text.size() < 2)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    // The partner is Y minus the value in both directions, and 0 maps to 0. A typed age of 12
    // gives Y - 12 as the year. A half-typed year of 20 gives an age of Y - 20, which fails the 0
    // to 99 check and so yields nothing.
    const int other = value == 0 ? 0 : referenceYear - value;
    const bool plausible = other == 0 || (partner == PairPartner::Year ? other >= 1900 && other <= referenceYear + 1
                                                                       : other >= 0 && other <= 99);
    const QString result = QString::number(other);
    if (!plausible || result == partnerText)
        return std::nullopt;
    return result;
}

} // namespace dz
