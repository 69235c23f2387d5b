#pragma once

#include <QString>

// Statements of the player photos (slike): at most one row per player.
namespace dz::db::sql {

QString photoRead();   // the photo alone: :Id
QString photoExists(); // :Id
QString photoUpdate(); // :BlobValue, :Id
QString photoInsert(); // :Id, :BlobValue
QString photoDelete(); // :Id

} // namespace dz::db::sql
