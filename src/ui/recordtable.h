#pragma once

#include "ui/context.h"
#include "ui/recordset.h"
#include "ui/rowsmodel.h"

#include <QAbstractTableModel>
#include <QPointer>

class QTableView;

namespace dz::ui {

// Grid model whose editable columns take typed values in place.
class EditRowsModel : public RowsModel {
    Q_OBJECT
public:
    using RowsModel::RowsModel;

    void setColumns(QList<GridColumn> columns, const QStringList& editable);
    QVector<QVariant> rowValues(int row) const { return rows().row(row); }
    void restoreRow(int row, const QVector<QVariant>& values);
    int appendBlank();
    void removeLastRow();
    int firstEditableColumn() const;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A typed value is about to change a cell of this row (the row still holds what was read).
    void rowAboutToBeEdited(int row);
    // A typed value changed a cell of this row.
    void rowEdited(int row);

private:
    QList<bool> m_editable;
};

// Editable grid over one code table with a navigator: values are typed into the grid, post
// writes the pending row (INSERT or UPDATE of the editable columns), delete asks first. Moving
// to another row posts a changed pending row first, like the navigator's post; a failed write
// shows the database's text and keeps the typed values.
class RecordTable : public Recordset {
    Q_OBJECT
public:
    explicit RecordTable(Context& ctx, QObject* parent = nullptr);
    // Saves a row being edited, a cell editor still open included; nothing happens without one.
    bool postPending();

    // Table, key column and the columns typed in the grid; the statements follow from them.
    void setTable(const QString& table, const QString& key, const QStringList& editable);
    void setQuery(const QString& sql) { m_sql = sql; }
    void setColumns(QList<GridColumn> columns);
    void attachGrid(QTableView* grid);

    EditRowsModel* model() const { return m_model; }
    QTableView* grid() const;
    bool hasCurrent() const override;
    int currentRow() const;
    QVariant currentKey() const;
    QString insertStatement() const;
    QString updateStatement() const;
    QString deleteStatement() const;

    db::Result reload();

protected:
    bool doInsert() override;
    bool doDelete() override;
    bool doEdit() override;
    bool doPost() override;
    bool doCancel() override;
    bool doRefresh() override;

private:
    void onRowEdited(int row);
    void onCurrentRow(int row, int previous);
    void setCurrent(int row);
    void commitOpenEditor();
    void closeOpenEditor();
    void dropPending();
    db::Result read(const QVariant& key, int fallbackRow);
    // After a save that could not be made as typed: reads the list again and puts the typed values
    // back, on the same record (asNew false) or as a new record.
    void rereadKeepingTyped(const QVariant& key, bool asNew);
    // Drops a pending row and reads the table again, keeping the current row.
    bool reread();

    Context& m_ctx;
    EditRowsModel* m_model;
    QPointer<QTableView> m_grid;
    QString m_table;
    QString m_key;
    QStringList m_editable;
    QString m_sql;
    int m_pending = -1;
    QVector<QVariant> m_backup;
    bool m_modified = false;
    int m_syncing = 0;
};

} // namespace dz::ui
