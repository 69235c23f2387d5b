/*
 * photoUpdate changes only a row that already exists and photoInsert adds one, so photoExists
 * tells which of the two applies for a player.
 */
#include "db/photostatements.h"

namespace dz::db::sql {

QString photoRead()
{
    return QStringLiteral("select Slika from `slike` WHERE IgracID = :Id;");
}

QString photoExists()
{
    return QStringLiteral("select IgracID from `slike` where `IgracID`= :Id;");
}

QString photoUpdate()
{
    return QStringLiteral("UPDATE `slike` SET Slika = :BlobValue WHERE IgracID = :Id;");
}

QString photoInsert()
{
    return QStringLiteral("INSERT INTO `slike` SET `IgracID`= :Id, Slika = :BlobValue;");
}

QString photoDelete()
{
    return QStringLiteral("DELETE FROM `slike` WHERE `IgracID`=:Id;");
}

} // namespace dz::db::sql
