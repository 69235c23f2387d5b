/*
 * Hashes the password's UTF-8 bytes with MD5 and returns the digest as lower-case hex text.
 */
#include "core/digest.h"

#include <QCryptographicHash>

namespace dz {

QString passwordDigest(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace dz
