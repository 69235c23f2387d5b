#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace dz::db {

// A fully fetched result: column names in result order and the values row by row.
// Column lookup by name ignores case, as the server does.
class Rows {
public:
    Rows() = default;
    Rows(QStringList columns, QList<QVector<QVariant>> data);

    int rowCount() const { return int(m_data.size()); }
    int columnCount() const { return int(m_columns.size()); }
    bool isEmpty() const { return m_data.isEmpty(); }
    const QStringList& columns() const { return m_columns; }
    int indexOf(const QString& column) const;

    const QVector<QVariant>& row(int r) const { return m_data.at(r); }
    QVariant value(int r, int c) const { return m_data.at(r).value(c); }
    QVariant value(int r, const QString& column) const;
    QVariant first(const QString& column) const { return isEmpty() ? QVariant() : value(0, column); }

    void append(QVector<QVariant> row) { m_data.append(std::move(row)); }
    void setValue(int r, int c, const QVariant& v) { m_data[r][c] = v; }
    void removeRow(int r) { m_data.removeAt(r); }

private:
    QStringList m_columns;
    QList<QVector<QVariant>> m_data;
};

} // namespace dz::db
