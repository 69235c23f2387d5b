#pragma once

#include "db/rows.h"
#include "export/tableexport.h"

namespace dz::xport {

// A fetched result as an export table: its column names (aliases) and every row from the first.
inline Table fromRows(const db::Rows& rows)
{
    Table t;
    t.columns = rows.columns();
    t.rows.reserve(size_t(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVector<QVariant>& row = rows.row(r);
        t.rows.emplace_back(row.cbegin(), row.cend());
    }
    return t;
}

} // namespace dz::xport
