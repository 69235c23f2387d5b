#pragma once

#include "db/database.h"

#include <QStringList>
#include <functional>

// Statements made from a table's name, key and columns (code lists edited in a grid), and the
// check that the row a save overwrites is still the row that was read.
namespace dz::db::sql {

QString insertInto(const QString& table, const QStringList& columns);           // :column for each
QString updateOf(const QString& table, const QStringList& columns, const QString& key); // :column, :Id
QString deleteFrom(const QString& table, const QString& key);                   // :Id
// Locking read of the columns of one row (inside a transaction): :Id.
QString lockRow(const QString& table, const QStringList& columns, const QString& key);

} // namespace dz::db::sql

namespace dz::db {

// The stored row an edit overwrites: its table, key column and the columns the edit read.
struct RowGuard {
    QString table;
    QString key;
    QStringList columns;
    bool isSet() const { return !table.isEmpty() && !key.isEmpty() && !columns.isEmpty(); }
};

enum class Stored { Same, Changed, Gone };

// Two stored values are the same: both NULL or empty text, or equal as numbers or as text.
bool sameValue(const QVariant& a, const QVariant& b);

// Locks the row (SELECT ... FOR UPDATE, so run it inside the save's transaction) and compares its
// columns with the values read before the edit. `read` gives the value read for a column.
Result checkStored(Database& db, const RowGuard& guard, const QVariant& key,
                   const std::function<QVariant(const QString&)>& read, Stored& outcome);

} // namespace dz::db
