#include "db/rows.h"

namespace dz::db {

Rows::Rows(QStringList columns, QList<QVector<QVariant>> data) : m_columns(std::move(columns)), m_data(std::move(data))
{
}

int Rows::indexOf(const QString& column) const
{
    // Exact spelling first: a result may carry the same name twice in different case.
    const int exact = int(m_columns.indexOf(column));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Rows::value(int r, const QString& column) const
{
    const int c = indexOf(column);
    return c < 0 ? QVariant() : m_data.at(r).value(c);
}

} // namespace dz::db
