#pragma once

#include "db/tablestatements.h"
#include "ui/context.h"
#include "ui/recordbinder.h"
#include "ui/recordset.h"
#include "ui/rowsmodel.h"

#include <QPointer>
#include <QSet>
#include <functional>

class QItemSelectionModel;
class QTableView;

namespace dz::ui {

// What saving and deleting one record run; the tab supplies them.
class RecordWrites {
public:
    virtual ~RecordWrites() = default;
    // Checks before anything is written: shows its own message and returns false to stop.
    virtual bool checkRecord(bool isNew)
    {
        Q_UNUSED(isNew)
        return true;
    }
    // The writes run inside one transaction opened by the editor; a save of several statements
    // simply runs them all (a failed one rolls every one back).
    virtual db::Result insertRecord() = 0; // lastInsertId: the new record's key
    virtual db::Result updateRecord(const QVariant& key) = 0;
    virtual db::Result deleteRecord(const QVariant& key) = 0;
    // Rows saved together with the record (a club's leagues): whether they changed since they were
    // read. Runs inside the save's transaction after the record's own row was locked; what is stored
    // now counts as read from then on (the user is told, and saving again overwrites knowingly).
    virtual db::Result relatedChanged(const QVariant& key, bool& changed)
    {
        Q_UNUSED(key)
        changed = false;
        db::Result ok;
        ok.ok = true;
        return ok;
    }
};

// A read-only list over a query with edit fields bound to its current row.
// Post checks the fields, then writes through RecordWrites in one transaction: an insert when the
// key field shows no id above 0, else an update of a row that must still be the row that was read
// (else the user is told, the list is read again and the input stays on screen; saving again then
// overwrites knowingly). Then the list is read again and the written record becomes current. A
// failed write shows the database's text and leaves the typed input and the state as they were.
// Moving to another row while a changed record is pending posts it first (an unchanged one is
// dropped); when that post fails the list stays on the pending record.
class RecordEditor : public Recordset {
    Q_OBJECT
public:
    explicit RecordEditor(Context& ctx, QObject* parent = nullptr);

    void setKeyField(const QString& field) { m_key = field; }
    const QString& keyField() const { return m_key; }
    void setQuery(const QString& sql, std::function<db::Params()> params = {});
    void setWrites(RecordWrites* writes) { m_writes = writes; }
    // The stored row an update overwrites: checked against the values the list read.
    void setGuard(db::RowGuard guard) { m_guard = std::move(guard); }

    FieldBinder& fields() { return m_fields; }
    const db::Rows& rows() const { return m_rows; }

    // Shows the list in a grid (read-only, whole rows selected); several grids may show it, each
    // with its own columns.
    RowsModel* addGrid(QTableView* grid, QList<GridColumn> columns, RowsModel* model = nullptr);
    const QList<RowsModel*>& models() const { return m_models; }

    bool hasCurrent() const override { return m_current >= 0 && m_current < m_rows.rowCount(); }
    int currentRow() const { return m_current; }
    QVariant currentKey() const;
    QVariant currentValue(const QString& field) const;
    // The key the key field shows: what decides between insert and update.
    QVariant shownKey() const;
    bool shownKeyIsNew() const;
    bool modified() const { return m_modified; }

    // A record whose related data could not be read must not be saved (its save would write
    // what is on screen, not what is stored): the tab blocks it with the reason to show.
    void blockSave(const QString& reason);
    void unblockSave();
    bool saveBlocked() const { return !m_blocked.isEmpty(); }

    // Makes a row current and loads the fields (posting a pending change first).
    bool moveTo(int row);
    bool moveToKey(const QVariant& key);
    // Reads the list again and keeps the current record (by key, else by row number).
    db::Result reload();

signals:
    // The fields were loaded from the current row, or cleared (row -1).
    void rowShown(int row);
    // A new record was started; the tab sets its presets now.
    void inserted();
    void saved(const QVariant& key, bool isNew);
    void saveBlockedChanged(bool blocked);

protected:
    bool doInsert() override;
    bool doDelete() override;
    bool doEdit() override;
    bool doPost() override;
    bool doCancel() override;
    bool doRefresh() override;

private:
    enum class Outcome { Written, Failed, Reread };
    Outcome write(bool isNew, QVariant& key);
    void show(int row);
    void syncGrids();
    void takeRows(const db::Rows& rows);
    db::Result read(const QVariant& key, int fallbackRow);
    // Reads the list again but leaves the fields, the state and the typed input as they are.
    void rereadKeepingInput(const QVariant& key);
    void onEdited();

    Context& m_ctx;
    FieldBinder m_fields;
    QString m_key;
    QString m_sql;
    std::function<db::Params()> m_params;
    RecordWrites* m_writes = nullptr;
    db::RowGuard m_guard;
    db::Rows m_rows;
    QList<RowsModel*> m_models;
    QList<QPointer<QTableView>> m_grids;
    QSet<QTableView*> m_fitted;
    QString m_blocked;
    int m_current = -1;
    int m_beforeInsert = -1;
    bool m_modified = false;
    int m_syncing = 0;
};

// Keeps only the parameters a statement names (":Name"), so one set of field values serves
// several statements.
db::Params paramsFor(const QString& sql, const db::Params& all);

} // namespace dz::ui
