#pragma once

#include "db/rows.h"

#include <QAbstractTableModel>
#include <QColor>

namespace dz::ui {

// Column of a read-only list grid.
struct GridColumn {
    QString field;
    QString title;
    bool visible = true;
    int width = 0;       // 0: let the view decide
    QColor textColor{};  // invalid: default colour
    QColor titleColor{}; // invalid: the text colour
    bool check = false;  // flag shown as a tick
};

// Read-only grid model over a fetched result.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RowsModel(QObject* parent = nullptr);

    void setColumns(QList<GridColumn> columns);
    const QList<GridColumn>& columns() const { return m_columns; }
    void setTitle(int column, const QString& title);
    void setRows(db::Rows rows);
    const db::Rows& rows() const { return m_rows; }

    QVariant value(int row, const QString& field) const { return m_rows.value(row, field); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    int fieldIndex(int column) const { return m_fieldIndex.value(column, -1); }
    db::Rows& mutableRows() { return m_rows; }

private:
    QList<GridColumn> m_columns;
    QList<int> m_fieldIndex;
    db::Rows m_rows;
    void mapFields();
};

// Formats a stored value for a grid cell.
QString displayText(const QVariant& v);

} // namespace dz::ui
