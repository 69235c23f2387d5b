#pragma once

#include <QString>
#include <optional>

namespace dz {

// An age limit and its year of birth hold the same limit twice: year = Y - age and age = Y - year,
// with Y the year the active season starts; 0 pairs with 0. Returns the text the partner field
// must take after `text` was typed, or nothing when the partner stays as it is (fewer than two
// characters, not a number, a partner that would be negative, or the partner already holds the value).
// The partner must also be a plausible value of its kind (an age of 0 to 99, a year of birth of 1900
// to Y + 1): half-typed input, the "20" of a year on its way to "2010", gives it nothing.
enum class PairPartner { Age, Year };
std::optional<QString> agePairPartner(const QString& text, int referenceYear, const QString& partnerText,
                                      PairPartner partner);

} // namespace dz
