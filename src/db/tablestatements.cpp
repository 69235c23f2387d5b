/*
 * Builds INSERT, UPDATE, DELETE and locking SELECT texts from a table's name, key and columns, for
 * code lists edited in a grid. Names are backquoted, each placeholder is ':' plus the column name,
 * and the key is always bound as :Id. sameValue and checkStored compare a locked row with the
 * values read before the edit. This lets a save report that the stored row changed or is gone
 * instead of overwriting it.
 */
#include "db/tablestatements.h"

namespace dz::db::sql {

namespace {
// Doubles any backquote inside the name before wrapping it, so a name such as a`b becomes `a``b`
// and stays one identifier.
QString quoted(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}
} // namespace

QString insertInto(const QString& table, const QStringList& columns)
{
    QStringList names;
    QStringList values;
    for (const QString& c : columns) {
        names << quoted(c);
        values << QLatin1Char(':') + c;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString updateOf(const QString& table, const QStringList& columns, const QString& key)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << quoted(c) + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :Id").arg(quoted(table), sets.join(QStringLiteral(", ")), quoted(key));
}

QString deleteFrom(const QString& table, const QString& key)
{
    return QStringLiteral("DELETE FROM %1 WHERE %2 = :Id").arg(quoted(table), quoted(key));
}

QString lockRow(const QString& table, const QStringList& columns, const QString& key)
{
    QStringList names;
    for (const QString& c : columns)
        names << quoted(c);
    // FOR UPDATE holds the row until the enclosing transaction ends, so no other save can change
    // it between the check and the write.
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :Id FOR UPDATE")
        .arg(names.join(QStringLiteral(", ")), quoted(table), quoted(key));
}

} // namespace dz::db::sql

namespace dz::db {

bool sameValue(const QVariant& a, const QVariant& b)
{
    // NULL and an empty text look the same on screen, and a save of the empty field stores the latter.
    const auto blank = [](const QVariant& v) {
        return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    if (blank(a) || blank(b))
        return blank(a) && blank(b);
    if (a.typeId() == b.typeId())
        return a == b;
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    if (okA && okB)
        return x == y;
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a.toString() == b.toString();
}

Result checkStored(Database& db, const RowGuard& guard, const QVariant& key,
                   const std::function<QVariant(const QString&)>& read, Stored& outcome)
{
    // Set before the query so outcome is defined even when the query fails.
    outcome = Stored::Same;
    Result r = db.run(sql::lockRow(guard.table, guard.columns, guard.key), {{QStringLiteral("Id"), key}});
    if (!r)
        return r;
    // No row under the key means it was deleted; the call still succeeds, and outcome carries
    // Gone.
    if (r.rows.isEmpty()) {
        outcome = Stored::Gone;
        return r;
    }
    // Stops at the first column that differs; columns are read from the locked row by name.
    for (const QString& c : guard.columns)
        if (!sameValue(r.rows.value(0, c), read(c))) {
            outcome = Stored::Changed;
            break;
        }
    return r;
}

} // namespace dz::db
