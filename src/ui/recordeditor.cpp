/*
 * Implements the editor: a query's rows are kept in m_rows, handed to every grid's model, and the
 * current row is loaded into the FieldBinder. A row chosen in any grid calls moveTo, which posts a
 * pending changed record first; syncGrids pushes the current row back into the grids with
 * m_syncing raised, so those selection signals do not reach moveTo again. Posting validates the
 * fields, picks insert or update from the key field's shown value, checks the stored row against
 * what was read and writes in one transaction. The list is then read again and the written key
 * becomes current.
 */
#include "ui/recordeditor.h"

#include "ui/savefailure.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace dz::ui {

// For each ":name" in the statement, the first parameter whose key matches ignoring case is copied
// under the statement's spelling; a name with no match is left out. For example ":Id" with {"id":
// 5} gives {"Id": 5}.
db::Params paramsFor(const QString& sql, const db::Params& all)
{
    static const QRegularExpression placeholder(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    db::Params out;
    auto it = placeholder.globalMatch(sql);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // Field names and statements may spell a column in another case.
        for (auto p = all.cbegin(); p != all.cend(); ++p)
            if (p.key().compare(name, Qt::CaseInsensitive) == 0) {
                out.insert(name, p.value());
                break;
            }
    }
    return out;
}

namespace {
// Compares as strings, so an int key matches a value the query returned in another numeric type. A
// null key or a missing column gives -1, and the first matching row wins.
int findKey(const db::Rows& rows, const QString& keyField, const QVariant& key)
{
    if (key.isNull())
        return -1;
    const int c = rows.indexOf(keyField);
    if (c < 0)
        return -1;
    const QString wanted = key.toString();
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, c).toString() == wanted)
            return r;
    return -1;
}
} // namespace

RecordEditor::RecordEditor(Context& ctx, QObject* parent) : Recordset(parent), m_ctx(ctx)
{
    // User changes of a bound field turn Browse into Edit or Insert through onEdited.
    connect(&m_fields, &FieldBinder::edited, this, &RecordEditor::onEdited);
}

void RecordEditor::setQuery(const QString& sql, std::function<db::Params()> params)
{
    m_sql = sql;
    m_params = std::move(params);
}

RowsModel* RecordEditor::addGrid(QTableView* grid, QList<GridColumn> columns, RowsModel* model)
{
    // A model made here has the editor as parent; m_models and m_grids stay index-aligned, and the
    // grid is held by QPointer so a destroyed grid is skipped later.
    if (!model)
        model = new RowsModel(this);
    model->setColumns(std::move(columns));
    model->setRows(m_rows);
    m_models.append(model);
    m_grids.append(grid);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->verticalHeader()->hide();
    const QList<GridColumn>& cols = model->columns();
    for (int c = 0; c < cols.size(); ++c) {
        grid->setColumnHidden(c, !cols.at(c).visible);
        if (cols.at(c).width > 0)
            grid->setColumnWidth(c, cols.at(c).width);
    }
    // While syncGrids sets the selection, moveTo returns at once, so only the user's choice of a
    // row moves the editor.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { moveTo(current.row()); });
    return model;
}

QVariant RecordEditor::currentKey() const
{
    return currentValue(m_key);
}

QVariant RecordEditor::currentValue(const QString& field) const
{
    return hasCurrent() ? m_rows.value(m_current, field) : QVariant();
}

QVariant RecordEditor::shownKey() const
{
    // With no bound key field there is nothing to read, so Insert means no key and otherwise the
    // current row's key counts.
    if (!m_fields.contains(m_key))
        return state() == RecordState::Insert ? QVariant() : currentKey();
    const QVariant v = m_fields.value(m_key);
    bool ok = false;
    // Text that parses after trimming becomes an int, e.g. " 42 " gives 42; other text is returned
    // unchanged.
    const int id = v.toString().trimmed().toInt(&ok);
    return ok ? QVariant(id) : v;
}

bool RecordEditor::shownKeyIsNew() const
{
    const QVariant key = shownKey();
    // Text that is not a number gives toInt() 0, so it counts as new, as do 0 and negative ids.
    return key.isNull() || key.toString().trimmed().isEmpty() || key.toInt() <= 0;
}

void RecordEditor::onEdited()
{
    m_modified = true;
    // Only the first change out of Browse changes the state. With no current row the edit starts
    // an insert whose cancel returns to no row.
    if (state() == RecordState::Browse) {
        if (!hasCurrent())
            m_beforeInsert = -1;
        setState(hasCurrent() ? RecordState::Edit : RecordState::Insert);
    }
}

void RecordEditor::show(int row)
{
    // A row out of range becomes -1, which makes load clear the fields.
    m_current = row >= 0 && row < m_rows.rowCount() ? row : -1;
    m_fields.load(m_rows, m_current);
    // What is shown now matches the row, so nothing is pending.
    m_modified = false;
    syncGrids();
    emit rowShown(m_current);
    emit currentChanged();
}

void RecordEditor::syncGrids()
{
    ++m_syncing;
    for (int g = 0; g < m_grids.size(); ++g) {
        QTableView* grid = m_grids.at(g);
        if (!grid)
            continue;
        QItemSelectionModel* sel = grid->selectionModel();
        if (m_current < 0) {
            sel->clearSelection();
            sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
            continue;
        }
        int column = 0;
        const QList<GridColumn>& cols = m_models.at(g)->columns();
        // The first visible column is used, or the last column when none is visible. For example
        // hidden, hidden, visible gives column 2.
        while (column < cols.size() - 1 && !cols.at(column).visible)
            ++column;
        const QModelIndex index = m_models.at(g)->index(m_current, column);
        sel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid->scrollTo(index);
    }
    --m_syncing;
}

bool RecordEditor::moveTo(int row)
{
    if (m_syncing > 0)
        return false;
    // Browsing onto the row already shown needs no work.
    if (row == m_current && !editing())
        return true;
    if (editing()) {
        // The target's key is taken before posting, because posting reads the list again and row
        // numbers may shift.
        const QVariant target = row >= 0 && row < m_rows.rowCount() ? m_rows.value(row, m_key) : QVariant();
        if (m_modified) {
            if (!post()) {
                syncGrids(); // stay on the pending record with its typed input
                return false;
            }
        } else {
            setState(RecordState::Browse);
        }
        // After posting, the target is found again by its key, else by its old number; the result
        // is true when the asked row or its key was reached.
        const int found = findKey(m_rows, m_key, target);
        show(found >= 0 ? found : row);
        return m_current == row || found >= 0;
    }
    show(row);
    return true;
}

bool RecordEditor::moveToKey(const QVariant& key)
{
    const int row = findKey(m_rows, m_key, key);
    return row >= 0 && moveTo(row);
}

void RecordEditor::takeRows(const db::Rows& rows)
{
    m_rows = rows;
    // Each grid re-applies its hidden columns after the model gets the new rows.
    for (int g = 0; g < m_models.size(); ++g) {
        m_models.at(g)->setRows(m_rows);
        QTableView* grid = m_grids.value(g);
        if (!grid)
            continue;
        const QList<GridColumn>& cols = m_models.at(g)->columns();
        for (int c = 0; c < cols.size(); ++c)
            grid->setColumnHidden(c, !cols.at(c).visible);
        // Columns without a set width fit their titles and the first rows once; the user's widths stay after.
        if (!m_fitted.contains(grid) && !m_rows.isEmpty()) {
            m_fitted.insert(grid);
            for (int c = 0; c < cols.size(); ++c)
                if (cols.at(c).visible && cols.at(c).width == 0)
                    grid->resizeColumnToContents(c);
        }
    }
}

db::Result RecordEditor::read(const QVariant& key, int fallbackRow)
{
    // A failed query leaves the rows, the fields and the current row as they were.
    db::Result r = m_ctx.db.run(m_sql, m_params ? m_params() : db::Params());
    if (!r)
        return r;
    takeRows(r.rows);
    int row = findKey(m_rows, m_key, key);
    // Without the key the fallback row is used, clamped to the last row, and a negative fallback
    // gives the first row. For example fallback 7 with 5 rows gives row 4; an empty result shows
    // no row.
    if (row < 0 && m_rows.rowCount() > 0)
        row = fallbackRow < 0 ? 0 : qMin(fallbackRow, m_rows.rowCount() - 1);
    show(row);
    return r;
}

void RecordEditor::rereadKeepingInput(const QVariant& key)
{
    const db::Result r = m_ctx.db.run(m_sql, m_params ? m_params() : db::Params());
    if (!r) {
        m_ctx.prompter.error(r.error);
        return;
    }
    takeRows(r.rows);
    // m_current is set without show, so the fields keep the typed input; a key no longer listed
    // leaves no current row.
    m_current = findKey(m_rows, m_key, key);
    syncGrids();
    emit currentChanged();
}

db::Result RecordEditor::reload()
{
    // Browse first, so a pending edit is dropped; the current row number is the fallback.
    setState(RecordState::Browse);
    return read(currentKey(), m_current);
}

bool RecordEditor::doInsert()
{
    if (editing()) {
        // A changed record is posted before the new one starts; a failed post keeps it on screen
        // and no insert starts.
        if (m_modified && !post())
            return false;
        if (editing())
            setState(RecordState::Browse);
    }
    // Remembered so that cancelling the insert returns to this row.
    m_beforeInsert = m_current;
    m_current = -1;
    m_fields.clearForNew();
    syncGrids();
    setState(RecordState::Insert);
    emit inserted();
    // Presets are not the user's changes.
    m_modified = false;
    // Emitted after m_modified is reset, so the tab's presets made in inserted() do not count as
    // pending changes.
    emit currentChanged();
    return true;
}

bool RecordEditor::doEdit()
{
    // With no record to edit, editing starts a new record instead.
    if (!hasCurrent() && !editing())
        return doInsert();
    if (!editing())
        setState(RecordState::Edit);
    return true;
}

void RecordEditor::blockSave(const QString& reason)
{
    // The signal fires only when a block begins; a new reason while blocked just replaces the
    // shown text.
    const bool was = saveBlocked();
    m_blocked = reason;
    if (!was)
        emit saveBlockedChanged(true);
}

void RecordEditor::unblockSave()
{
    if (!saveBlocked())
        return;
    m_blocked.clear();
    emit saveBlockedChanged(false);
}

// Written sets key to the new record's id for an insert; Failed leaves input and state as they
// were; Reread means the user was warned and the list was read again, keeping the input.
RecordEditor::Outcome RecordEditor::write(bool isNew, QVariant& key)
{
    const Session& s = m_ctx.session;
    db::Transaction tx = m_ctx.db.transaction();
    if (!tx.started()) {
        m_ctx.prompter.error(tx.error());
        return Outcome::Failed;
    }
    if (!isNew) {
        // The row must still be the row that was read: another workstation may have changed or
        // deleted it meanwhile.
        db::Stored stored = db::Stored::Same;
        const int readRow = findKey(m_rows, m_key, key);
        // Without a guard, or when the key is not among the read rows, the stored row counts as
        // unchanged.
        if (m_guard.isSet() && readRow >= 0) {
            const db::Result check = db::checkStored(
                m_ctx.db, m_guard, key, [&](const QString& c) { return m_rows.value(readRow, c); }, stored);
            if (!check) {
                showWriteFailure(m_ctx, check);
                return Outcome::Failed;
            }
        }
        if (stored != db::Stored::Gone) {
            // Asked even when the row itself changed: the tab takes what is stored now as read.
            bool changed = false;
            // The related rows are asked about even after the row itself changed, so the tab takes
            // their stored state as read.
            const db::Result related = m_writes->relatedChanged(key, changed);
            if (!related) {
                showWriteFailure(m_ctx, related);
                return Outcome::Failed;
            }
            if (changed)
                stored = db::Stored::Changed;
        }
        if (stored == db::Stored::Gone) {
            tx.rollback();
            m_ctx.prompter.warning(goneText(s));
            // The input stays on screen as a new record: saving it again stores it anew.
            const int wasRow = m_current;
            // A null key leaves no current row; the key field is then emptied so a second save
            // inserts.
            rereadKeepingInput(QVariant());
            m_fields.setValue(m_key, QVariant());
            // Cancel then returns near the old place: for example row 5 with 3 rows left gives 2,
            // and an empty list gives -1.
            m_beforeInsert = qMin(wasRow, m_rows.rowCount() - 1);
            setState(RecordState::Insert);
            return Outcome::Reread;
        }
        if (stored == db::Stored::Changed) {
            tx.rollback();
            m_ctx.prompter.warning(changedElsewhereText(s));
            rereadKeepingInput(key);
            return Outcome::Reread;
        }
    }
    // The insert or update runs inside the open transaction and its result goes to tx.finish.
    const db::Result r = tx.finish(isNew ? m_writes->insertRecord() : m_writes->updateRecord(key));
    if (!r) {
        showWriteFailure(m_ctx, r);
        // The outcome of the write is unknown, so the list is read again while the typed input
        // stays.
        if (r.uncertain) {
            rereadKeepingInput(key);
            return Outcome::Reread;
        }
        return Outcome::Failed;
    }
    if (isNew)
        key = r.lastInsertId;
    return Outcome::Written;
}

bool RecordEditor::doPost()
{
    // Checks run in order: writes supplied, save not blocked, field validation, the tab's
    // checkRecord, then the write.
    if (!m_writes)
        return false;
    if (saveBlocked()) {
        m_ctx.prompter.warning(m_blocked);
        return false;
    }
    if (const auto problem = m_fields.validate(m_ctx.session)) {
        m_ctx.prompter.error(problem->message);
        if (problem->widget)
            problem->widget->setFocus();
        return false;
    }
    // Insert or update is decided by the key field's shown value, not by the state.
    const bool isNew = shownKeyIsNew();
    if (!m_writes->checkRecord(isNew))
        return false;
    QVariant key = isNew ? QVariant() : shownKey();
    if (write(isNew, key) != Outcome::Written)
        return false;
    // Taken before Browse; for a new record the row shown before the insert is the fallback.
    const int fallback = hasCurrent() ? m_current : m_beforeInsert;
    setState(RecordState::Browse);
    m_modified = false;
    // A failed reread is reported, but the save already happened and still counts as done.
    if (const db::Result again = read(key, fallback); !again)
        m_ctx.prompter.error(again.error);
    emit saved(key, isNew);
    return true;
}

bool RecordEditor::doCancel()
{
    // Cancelling an insert returns to the row before it; cancelling an edit reloads the current
    // row, dropping the typed input.
    const int row = state() == RecordState::Insert ? m_beforeInsert : m_current;
    setState(RecordState::Browse);
    show(row);
    return true;
}

bool RecordEditor::doDelete()
{
    if (!hasCurrent() || state() == RecordState::Insert || !m_writes)
        return false;
    if (!m_ctx.prompter.confirmOkCancel(m_ctx.session.msg(QStringLiteral("Obrisati zapis?"),
                                                          QStringLiteral("Delete record?"))))
        return false;
    const db::Result r = m_writes->deleteRecord(currentKey());
    if (!r) {
        showWriteFailure(m_ctx, r);
        if (r.uncertain)
            rereadKeepingInput(currentKey());
        return false;
    }
    // No row affected means the record was already gone: the user is warned and false is returned
    // after the reread.
    if (r.rowsAffected == 0)
        m_ctx.prompter.warning(goneText(m_ctx.session));
    setState(RecordState::Browse);
    // A null key makes read fall back to the old row number, i.e. the row that now takes the
    // deleted one's place.
    if (const db::Result again = read({}, m_current); !again)
        m_ctx.prompter.error(again.error);
    return r.rowsAffected != 0;
}

bool RecordEditor::doRefresh()
{
    // What was typed is saved first, as moving to another record saves it; a failed save keeps the
    // input and reads nothing. (Cancel is the way to drop it.)
    if (editing() && m_modified && !post())
        return false;
    // Key and row are taken before Browse, since after an insert there is no current row and
    // m_beforeInsert is the fallback.
    const QVariant key = currentKey();
    const int row = hasCurrent() ? m_current : m_beforeInsert;
    setState(RecordState::Browse);
    const db::Result r = read(key, row);
    if (!r) {
        m_ctx.prompter.error(r.error);
        return false;
    }
    return true;
}

} // namespace dz::ui
