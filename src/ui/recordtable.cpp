/*
 * Keeps a grid's typed values in an editable row model and writes them back to one table, one
 * pending row at a time. EditRowsModel stores typed text and signals just before and just after a
 * row changes. RecordTable uses these signals to back up the row and enter Edit state, and it
 * reacts to the grid's current-row changes by posting or dropping the pending row. Posting checks
 * that the stored row still matches the backup, writes inside a transaction and then reads the
 * list again. A write that conflicts, or that may or may not have happened, rereads the list and
 * puts the typed values back.
 */
#include "ui/recordtable.h"

#include "db/tablestatements.h"
#include "ui/celldelegate.h"
#include "ui/savefailure.h"

#include <QHeaderView>
#include <QTableView>

namespace dz::ui {

void EditRowsModel::setColumns(QList<GridColumn> columns, const QStringList& editable)
{
    m_editable.clear();
    for (const GridColumn& c : columns)
        m_editable << editable.contains(c.field, Qt::CaseInsensitive);
    RowsModel::setColumns(std::move(columns));
}

void EditRowsModel::restoreRow(int row, const QVector<QVariant>& values)
{
    db::Rows& data = mutableRows();
    // A row out of range, or a value count other than the row's column count, changes nothing.
    if (row < 0 || row >= data.rowCount() || values.size() != data.columnCount())
        return;
    for (int c = 0; c < values.size(); ++c)
        data.setValue(row, c, values.at(c));
    if (columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int EditRowsModel::appendBlank()
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // The blank row has one null value per field of the rows, not per grid column.
    mutableRows().append(QVector<QVariant>(rows().columnCount()));
    endInsertRows();
    return row;
}

void EditRowsModel::removeLastRow()
{
    const int last = rowCount() - 1;
    if (last < 0)
        return;
    beginRemoveRows({}, last, last);
    mutableRows().removeRow(last);
    endRemoveRows();
}

int EditRowsModel::firstEditableColumn() const
{
    for (int c = 0; c < columns().size(); ++c)
        if (m_editable.at(c) && columns().at(c).visible)
            return c;
    // With no visible editable column, column 0 is used.
    return 0;
}

QVariant EditRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::EditRole)
        return RowsModel::data(index, role);
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int field = fieldIndex(index.column());
    const QVariant v = field < 0 ? QVariant() : rows().value(index.row(), field);
    // Editors get text, so a null cell edits as an empty string.
    return v.isNull() ? QString() : v.toString();
}

bool EditRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    const int field = fieldIndex(index.column());
    if (field < 0 || !m_editable.value(index.column()))
        return false;
    const QVariant old = rows().value(index.row(), field);
    const QString text = value.toString();
    // Unchanged text succeeds without emitting signals, so committing an editor that was only
    // opened does not start an edit. A null cell left empty also counts as unchanged.
    if (!old.isNull() && old.toString() == text)
        return true;
    if (old.isNull() && text.isEmpty())
        return true;
    emit rowAboutToBeEdited(index.row());
    // The value is stored as text, whatever type the cell held before.
    mutableRows().setValue(index.row(), field, text);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit rowEdited(index.row());
    return true;
}

Qt::ItemFlags EditRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A column is editable only when it is marked editable and is backed by a field.
    if (m_editable.value(index.column()) && fieldIndex(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------------------------------------

RecordTable::RecordTable(Context& ctx, QObject* parent) : Recordset(parent), m_ctx(ctx), m_model(new EditRowsModel(this))
{
    // The backup is taken only when a row changes with nothing pending. doEdit and doInsert set
    // m_pending first, so the backup they set (or its absence for a new row) is kept.
    connect(m_model, &EditRowsModel::rowAboutToBeEdited, this, [this](int row) {
        if (m_pending < 0)
            m_backup = m_model->rowValues(row);
    });
    connect(m_model, &EditRowsModel::rowEdited, this, &RecordTable::onRowEdited);
}

void RecordTable::setTable(const QString& table, const QString& key, const QStringList& editable)
{
    m_table = table;
    m_key = key;
    m_editable = editable;
}

void RecordTable::setColumns(QList<GridColumn> columns)
{
    m_model->setColumns(std::move(columns), m_editable);
}

QString RecordTable::insertStatement() const
{
    return db::sql::insertInto(m_table, m_editable);
}

QString RecordTable::updateStatement() const
{
    return db::sql::updateOf(m_table, m_editable, m_key);
}

QString RecordTable::deleteStatement() const
{
    return db::sql::deleteFrom(m_table, m_key);
}

void RecordTable::attachGrid(QTableView* grid)
{
    m_grid = grid;
    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->verticalHeader()->setDefaultSectionSize(22);
    // An existing CellDelegate is kept and any other delegate is replaced, since committing and
    // closing open editors goes through CellDelegate.
    if (!qobject_cast<CellDelegate*>(grid->itemDelegate()))
        grid->setItemDelegate(new CellDelegate(grid));
    const QList<GridColumn>& cols = m_model->columns();
    for (int c = 0; c < cols.size(); ++c) {
        grid->setColumnHidden(c, !cols.at(c).visible);
        if (cols.at(c).width > 0)
            grid->setColumnWidth(c, cols.at(c).width);
    }
    // Only row changes are watched, so moving between cells of one row does not post.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                onCurrentRow(current.row(), previous.row());
            });
}

QTableView* RecordTable::grid() const
{
    return m_grid.data();
}

int RecordTable::currentRow() const
{
    // Without an attached grid there is no current row.
    return m_grid ? m_grid->currentIndex().row() : -1;
}

bool RecordTable::hasCurrent() const
{
    const int row = currentRow();
    return row >= 0 && row < m_model->rowCount();
}

QVariant RecordTable::currentKey() const
{
    return hasCurrent() ? m_model->value(currentRow(), m_key) : QVariant();
}

void RecordTable::setCurrent(int row)
{
    if (!m_grid)
        return;
    // m_syncing makes onCurrentRow ignore the selection change made here. currentChanged is
    // emitted once at the end instead.
    ++m_syncing;
    QItemSelectionModel* sel = m_grid->selectionModel();
    if (row < 0 || row >= m_model->rowCount()) {
        sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    } else {
        // The cell's column is kept when moving between rows, unless there is none or it is
        // hidden.
        int column = m_grid->currentIndex().column();
        if (column < 0 || m_grid->isColumnHidden(column))
            column = m_model->firstEditableColumn();
        sel->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::ClearAndSelect);
    }
    --m_syncing;
    emit currentChanged();
}

namespace {
// The delegates of a grid: its own and those of single columns.
QList<CellDelegate*> cellDelegates(QTableView* grid)
{
    QList<CellDelegate*> out;
    if (auto* d = qobject_cast<CellDelegate*>(grid->itemDelegate()))
        out << d;
    // A delegate shared by several columns, or also used as the grid's own, is listed once, so its
    // editor is committed or closed once.
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (auto* d = qobject_cast<CellDelegate*>(grid->itemDelegateForColumn(c)); d && !out.contains(d))
            out << d;
    return out;
}
} // namespace

bool RecordTable::postPending()
{
    commitOpenEditor();
    // post() goes through run(), so acted reports this save.
    return !editing() || post();
}

void RecordTable::commitOpenEditor()
{
    if (!m_grid)
        return;
    for (CellDelegate* d : cellDelegates(m_grid))
        d->commitOpenEditor();
}

void RecordTable::closeOpenEditor()
{
    if (!m_grid)
        return;
    for (CellDelegate* d : cellDelegates(m_grid))
        d->closeOpenEditor();
}

void RecordTable::onRowEdited(int row)
{
    // Only the first change of a row makes it pending and switches to Edit. Later changes only
    // keep m_modified set.
    if (m_pending < 0) {
        m_pending = row; // m_backup was taken just before the change
        setState(RecordState::Edit);
    }
    m_modified = true;
}

void RecordTable::dropPending()
{
    closeOpenEditor();
    const int row = m_pending;
    // The state is read before setState below resets it to Browse.
    const bool wasInsert = state() == RecordState::Insert;
    m_pending = -1;
    m_modified = false;
    setState(RecordState::Browse);
    ++m_syncing;
    // A new row is removed only while it is still the last row. An edited row gets its backup
    // back. A new row has no backup, so it is never restored.
    if (wasInsert && row >= 0 && row == m_model->rowCount() - 1)
        m_model->removeLastRow();
    else if (row >= 0 && !m_backup.isEmpty())
        m_model->restoreRow(row, m_backup);
    --m_syncing;
    m_backup.clear();
}

void RecordTable::onCurrentRow(int row, int previous)
{
    Q_UNUSED(previous)
    if (m_syncing > 0)
        return;
    if (!editing() || row == m_pending) {
        emit currentChanged();
        return;
    }
    // The target row is remembered by key, since a successful post reads the list again and row
    // numbers may shift.
    const QVariant target = row >= 0 && row < m_model->rowCount() ? m_model->value(row, m_key) : QVariant();
    if (m_modified) {
        const int pending = m_pending;
        if (!post()) {
            setCurrent(pending); // stay on the typed values
            return;
        }
        // Example: the user moves to key 7 at index 3, and after posting key 7 sits at index 4, so
        // the grid lands on 4. A null key, or a key no longer present, falls back to index 3.
        int found = -1;
        for (int r = 0; r < m_model->rowCount() && !target.isNull(); ++r)
            if (m_model->value(r, m_key).toString() == target.toString())
                found = r;
        setCurrent(found >= 0 ? found : row);
        return;
    }
    // An unchanged pending row is dropped: a blank new row disappears and an edited row gets its
    // backup back.
    dropPending();
    emit currentChanged();
}

db::Result RecordTable::read(const QVariant& key, int fallbackRow)
{
    db::Result r = m_ctx.db.run(m_sql);
    if (!r)
        return r;
    // Replacing the rows may move the selection, and m_syncing keeps onCurrentRow from acting on
    // that.
    ++m_syncing;
    m_model->setRows(r.rows);
    if (m_grid) {
        const QList<GridColumn>& cols = m_model->columns();
        for (int c = 0; c < cols.size(); ++c)
            m_grid->setColumnHidden(c, !cols.at(c).visible);
    }
    --m_syncing;
    int row = -1;
    // Keys are compared as text. If several rows match, the last one wins.
    for (int i = 0; i < m_model->rowCount() && !key.isNull(); ++i)
        if (m_model->value(i, m_key).toString() == key.toString())
            row = i;
    if (row < 0 && m_model->rowCount() > 0)
        row = fallbackRow < 0 ? 0 : qMin(fallbackRow, m_model->rowCount() - 1);
    setCurrent(row);
    return r;
}

db::Result RecordTable::reload()
{
    // The pending row is dropped first. A removed new row leaves the current key null, so the row
    // number decides.
    dropPending();
    return read(currentKey(), currentRow());
}

bool RecordTable::doInsert()
{
    // An open editor's text is committed first, so a changed row counts as modified before
    // deciding whether to post.
    commitOpenEditor();
    if (editing()) {
        // A failed post keeps the typed row and inserts nothing. An unchanged pending row is
        // dropped.
        if (m_modified && !post())
            return false;
        if (editing())
            dropPending();
    }
    // m_syncing is held while the row is appended, so any selection change this causes is ignored.
    ++m_syncing;
    const int row = m_model->appendBlank();
    --m_syncing;
    m_pending = row;
    // A new row has no backup, so dropping it removes the row rather than restoring values.
    m_backup.clear();
    m_modified = false;
    setState(RecordState::Insert);
    setCurrent(row);
    if (m_grid)
        m_grid->edit(m_model->index(row, m_model->firstEditableColumn()));
    return true;
}

bool RecordTable::doEdit()
{
    if (editing())
        return true;
    // With no current record, edit starts a new one.
    if (!hasCurrent())
        return doInsert();
    m_pending = currentRow();
    m_backup = m_model->rowValues(m_pending);
    m_modified = false;
    setState(RecordState::Edit);
    if (m_grid) {
        QModelIndex index = m_grid->currentIndex();
        // If the current cell cannot be edited, the editor opens on the row's first editable
        // column.
        if (!(m_model->flags(index) & Qt::ItemIsEditable))
            index = m_model->index(m_pending, m_model->firstEditableColumn());
        m_grid->edit(index);
    }
    return true;
}

void RecordTable::rereadKeepingTyped(const QVariant& key, bool asNew)
{
    // The typed values and the backup are captured before read replaces the rows.
    const QVector<QVariant> typed = m_pending >= 0 ? m_model->rowValues(m_pending) : QVector<QVariant>();
    const QVector<QVariant> before = m_backup;
    const int wasRow = m_pending;
    closeOpenEditor();
    m_pending = -1;
    m_backup.clear();
    setState(RecordState::Browse);
    // A new record has no key to find, so read lands on the old row number.
    if (const db::Result r = read(asNew ? QVariant() : key, wasRow); !r) {
        m_ctx.prompter.error(r.error);
        return;
    }
    int row = -1;
    for (int i = 0; i < m_model->rowCount() && !asNew; ++i)
        if (m_model->value(i, m_key).toString() == key.toString())
            row = i;
    ++m_syncing;
    // A record that is gone is appended as a blank row and treated as new.
    if (row < 0) {
        row = m_model->appendBlank();
        asNew = true;
    } else {
        m_backup = m_model->rowValues(row); // what is stored now: saving again overwrites it knowingly
    }
    const db::Rows& rows = m_model->rows();
    QVector<QVariant> values = m_model->rowValues(row);
    // Only the cells the user changed go back: the others show what is stored now.
    for (const QString& c : m_editable)
        if (const int i = rows.indexOf(c); i >= 0 && i < typed.size())
            if (asNew || before.isEmpty() || !db::sameValue(typed.at(i), before.value(i)))
                values[i] = typed.at(i);
    // As an example of the merge, suppose Name was read as "A", typed as "B" and is now stored as
    // "C": the row shows "B". A column the user left at its read value shows what is stored now.
    // For a new record, every typed editable value is copied.
    m_model->restoreRow(row, values);
    --m_syncing;
    m_pending = row;
    // m_modified stays set, so the next post writes the merged row.
    m_modified = true;
    setState(asNew ? RecordState::Insert : RecordState::Edit);
    setCurrent(row);
}

bool RecordTable::doPost()
{
    // Committing first puts an open editor's text into the model before m_modified is checked.
    commitOpenEditor();
    if (!editing())
        return true;
    if (!m_modified) {
        // Nothing typed: an empty new row is not written.
        dropPending();
        return true;
    }
    const bool isNew = state() == RecordState::Insert;
    db::Params params;
    // Parameters are named by column, and an update also passes the key as Id.
    for (const QString& c : m_editable)
        params.insert(c, m_model->value(m_pending, c));
    const QVariant pendingKey = m_model->value(m_pending, m_key);
    if (!isNew)
        params.insert(QStringLiteral("Id"), pendingKey);

    db::Transaction tx = m_ctx.db.transaction();
    if (!tx.started()) {
        m_ctx.prompter.error(tx.error());
        return false;
    }
    // Only an update of a row that has a backup is checked. Inserts are not checked.
    if (!isNew && !m_backup.isEmpty()) {
        // The row must still hold what was read before the typing began.
        db::Stored stored = db::Stored::Same;
        const db::Rows& rows = m_model->rows();
        const db::Result check = db::checkStored(
            m_ctx.db, {m_table, m_key, m_editable}, pendingKey,
            [&](const QString& c) { return m_backup.value(rows.indexOf(c)); }, stored);
        if (!check) {
            showWriteFailure(m_ctx, check);
            return false;
        }
        if (stored != db::Stored::Same) {
            tx.rollback();
            m_ctx.prompter.warning(stored == db::Stored::Gone ? goneText(m_ctx.session)
                                                              : changedElsewhereText(m_ctx.session));
            // A vanished row comes back as new, so the next post inserts it.
            rereadKeepingTyped(pendingKey, stored == db::Stored::Gone);
            return false;
        }
    }
    const db::Result r = tx.finish(m_ctx.db.run(isNew ? insertStatement() : updateStatement(), params));
    if (!r) {
        showWriteFailure(m_ctx, r);
        // When the write may or may not have happened, the list is read again with the typed
        // values kept.
        if (r.uncertain)
            rereadKeepingTyped(pendingKey, isNew);
        return false;
    }
    // A new row is found again by the id the insert returned, with the old row number as fallback.
    const QVariant key = isNew ? r.lastInsertId : pendingKey;
    const int row = m_pending;
    m_pending = -1;
    m_modified = false;
    m_backup.clear();
    setState(RecordState::Browse);
    // A failed reread is reported, but the post still returns true because the write succeeded.
    if (const db::Result again = read(key, row); !again)
        m_ctx.prompter.error(again.error);
    return true;
}

bool RecordTable::doCancel()
{
    // Cancel drops the pending row and reads the list again.
    return reread();
}

bool RecordTable::doDelete()
{
    commitOpenEditor();
    // A row being inserted is not stored yet, so there is nothing to delete.
    if (!hasCurrent() || state() == RecordState::Insert)
        return false;
    if (!m_ctx.prompter.confirmOkCancel(m_ctx.session.msg(QStringLiteral("Obrisati zapis?"),
                                                          QStringLiteral("Delete record?"))))
        return false;
    const QVariant key = currentKey();
    const int row = currentRow();
    const db::Result r = m_ctx.db.run(deleteStatement(), {{QStringLiteral("Id"), key}});
    if (!r) {
        // The typed values of the row stay: the user decides what becomes of them.
        showWriteFailure(m_ctx, r);
        if (r.uncertain)
            rereadKeepingTyped(key, false);
        return false;
    }
    // A delete that affects no rows warns that the record is gone, and returns false once the list
    // has been read.
    if (r.rowsAffected == 0)
        m_ctx.prompter.warning(goneText(m_ctx.session));
    dropPending();
    // The list is read again at the same row number, which lands on the next row or, past the end,
    // on the last row.
    if (const db::Result again = read({}, row); !again)
        m_ctx.prompter.error(again.error);
    return r.rowsAffected != 0;
}

bool RecordTable::doRefresh()
{
    // What was typed is saved first, as moving to another row saves it; a failed save keeps the typed
    // row and reads nothing. (Cancel is the way to drop it.)
    commitOpenEditor();
    // doPost is called directly, so no acted report for Post is made here.
    if (editing() && m_modified && !doPost())
        return false;
    return reread();
}

bool RecordTable::reread()
{
    // A new row has no stored key. After it is dropped, the old row number picks the current row.
    const QVariant key = state() == RecordState::Insert ? QVariant() : currentKey();
    const int row = currentRow();
    dropPending();
    const db::Result r = read(key, row);
    if (!r) {
        m_ctx.prompter.error(r.error);
        return false;
    }
    return true;
}

} // namespace dz::ui
