#pragma once

#include <QString>

namespace dz {

// Password digest as stored in korisnici.Pass: MD5 of the UTF-8 text, 32 lower-case hex digits.
QString passwordDigest(const QString& password);

} // namespace dz
