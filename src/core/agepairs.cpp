#include "core/agepairs.h"

namespace dz {

std::optional<QString> agePairPartner(const QString& text, int referenceYear, const QString& partnerText)
{
    if (text.size() < 2)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (value < 0 || referenceYear - value < 0)
        return std::nullopt; // a year typed for an age (or the other way round) pairs with nothing
    const QString partner = value == 0 ? QStringLiteral("0") : QString::number(referenceYear - value);
    if (partner == partnerText)
        return std::nullopt;
    return partner;
}

} // namespace dz
