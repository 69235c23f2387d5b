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
    const QString partner = value == 0 ? QStringLiteral("0") : QString::number(referenceYear - value);
    if (partner == partnerText)
        return std::nullopt;
    return partner;
}

} // namespace dz
