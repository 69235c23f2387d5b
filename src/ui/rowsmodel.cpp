/*
 * Presents a fetched result as a read-only Qt table whose columns are described by GridColumn
 * entries rather than by the result itself. Setting the columns or the rows resets the model and
 * rebuilds a cache from each grid column to a field position of the result, so data() never looks
 * fields up by name.
 */
#include "ui/rowsmodel.h"

#include <QDate>
#include <QDateTime>

namespace dz::ui {

RowsModel::RowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void RowsModel::setColumns(QList<GridColumn> columns)
{
    // Both setters remap fields inside the reset, so a view never sees columns paired with a stale
    // field index.
    beginResetModel();
    m_columns = std::move(columns);
    mapFields();
    endResetModel();
}

void RowsModel::setTitle(int column, const QString& title)
{
    if (column < 0 || column >= m_columns.size())
        return;
    // Only the header repaints here; the field mapping stays valid because the column keeps its
    // field.
    m_columns[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void RowsModel::setRows(db::Rows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    mapFields();
    endResetModel();
}

void RowsModel::mapFields()
{
    // One entry per column, in column order; a field the result lacks gives a negative index,
    // which data() shows as an empty cell.
    m_fieldIndex.clear();
    for (const GridColumn& c : m_columns)
        m_fieldIndex << m_rows.indexOf(c.field);
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent, that is a child level, has no rows.
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString displayText(const QVariant& v)
{
    // A null value gives an empty cell rather than the text of a default value; dates show day
    // first, e.g. 5 March 2024 as 05.03.2024.
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return v.toString();
    }
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.rowCount() || index.column() >= m_columns.size())
        return {};
    const GridColumn& col = m_columns.at(index.column());
    // value() yields -1 past the list's end, which is handled the same way as a missing field.
    const int field = m_fieldIndex.value(index.column(), -1);
    const QVariant v = field < 0 ? QVariant() : m_rows.value(index.row(), field);
    switch (role) {
    case Qt::DisplayRole:
        // Flag columns show only a check box, with no text beside it.
        return col.check ? QVariant() : QVariant(displayText(v));
    case Qt::CheckStateRole:
        return col.check ? QVariant(v.toBool() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ForegroundRole:
        return col.textColor.isValid() ? QVariant(col.textColor) : QVariant();
    default:
        return {};
    }
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_columns.size()) {
        if (role == Qt::DisplayRole)
            return m_columns.at(section).title;
        if (role == Qt::ForegroundRole) {
            const GridColumn& c = m_columns.at(section);
            // A header without its own colour takes the column's text colour; with neither set,
            // the view's default is used.
            const QColor colour = c.titleColor.isValid() ? c.titleColor : c.textColor;
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace dz::ui
