/*
 * Shared pieces of the player sub-tab pages: grid construction, a date picker that can show blank,
 * cell delegates for dates, and the write path. subtab::write runs one statement inside a
 * transaction, optionally first checking that the row shown is still the row stored. SubTabPage
 * builds on it. readList and reread reload the list under m_quiet, modifyRow and remove write, and
 * afterWrite reads the list again choosing the written row by key before emitting written.
 */
#include "players/subtabsupport.h"

#include "ui/captions.h"
#include "ui/recordtable.h"
#include "ui/savefailure.h"

#include <QDateEdit>
#include <QLabel>
#include <QHeaderView>
#include <QTableView>
#include <QLineEdit>

namespace dz::subtab {

QTableView* makeGrid(ui::RecordTable& table, ui::Captions& captions, const QString& objectName,
                     const QList<QPair<QString, Lng::Text>>& columns, const QStringList& flags)
{
    // Grid columns follow the order of the given list, and a column is a check column when its
    // field is in flags. Captions are then bound by the same column index.
    QList<ui::GridColumn> gridColumns;
    for (const auto& [field, title] : columns) {
        ui::GridColumn c;
        c.field = field;
        c.check = flags.contains(field);
        gridColumns << c;
    }
    table.setColumns(gridColumns);
    // The grid is created without a parent; the caller places it in a layout.
    auto* grid = new QTableView;
    grid->setObjectName(objectName);
    table.attachGrid(grid);
    grid->verticalHeader()->hide();
    for (int c = 0; c < columns.size(); ++c)
        captions.addTitle(table.model(), c, columns.at(c).second);
    return grid;
}

namespace {
const QString kFormat = QStringLiteral("dd.MM.yyyy");
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setCalendarPopup(true);
    setDisplayFormat(kFormat);
}

// Setting the same state again does nothing. A change rewrites the line edit through
// textFromDateTime, so the blank state shows at once while the date itself is kept.
void DatePicker::setBlank(bool blank)
{
    if (blank == m_blank)
        return;
    m_blank = blank;
    lineEdit()->setText(textFromDateTime(dateTime()));
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const
{
    // In blank mode every date is shown as empty text.
    return m_blank ? QString() : QDateEdit::textFromDateTime(dateTime);
}

// A picker that is not a DatePicker is ignored, and isBlank reports false for it.
void setBlank(QDateEdit* picker, bool blank)
{
    if (auto* p = qobject_cast<DatePicker*>(picker))
        p->setBlank(blank);
}

bool isBlank(const QDateEdit* picker)
{
    const auto* p = qobject_cast<const DatePicker*>(picker);
    return p && p->blank();
}

QDateEdit* makePicker(QWidget* parent, const QString& objectName)
{
    auto* picker = new DatePicker(parent);
    picker->setObjectName(objectName);
    return picker;
}

QString text(const QString& s)
{
    // A null string is turned into an empty, non-null one; any other string is returned as it is.
    return s.isNull() ? QStringLiteral("") : s;
}

Outcome write(ui::Context& ctx, const db::RowGuard* guard, const QVariant& key,
              const std::function<QVariant(const QString&)>& read, const std::function<db::Result()>& statement,
              db::Result* written)
{
    db::Transaction tx = ctx.db.transaction();
    // A transaction that did not start is reported and nothing is run.
    if (!tx.started()) {
        ctx.prompter.error(tx.error());
        return Outcome::Failed;
    }
    if (guard) {
        db::Stored stored = db::Stored::Same;
        // checkStored compares the stored row for key with the values given by read, and reports
        // in stored whether it is the same, changed or gone.
        const db::Result check = db::checkStored(ctx.db, *guard, key, read, stored);
        if (!check) {
            ui::showWriteFailure(ctx, check);
            // An uncertain failure asks the caller to read the list again, since the state of the
            // stored row is not known.
            return check.uncertain ? Outcome::Reread : Outcome::Failed;
        }
        if (stored != db::Stored::Same) {
            // A row changed or deleted elsewhere is not overwritten. The transaction is rolled
            // back, and the caller is told to read the list again.
            tx.rollback();
            ctx.prompter.warning(stored == db::Stored::Gone ? ui::goneText(ctx.session)
                                                            : ui::changedElsewhereText(ctx.session));
            return Outcome::Reread;
        }
    }
    // The statement runs inside the transaction, and finish is given its result.
    const db::Result r = tx.finish(statement());
    if (!r) {
        ui::showWriteFailure(ctx, r);
        return r.uncertain ? Outcome::Reread : Outcome::Failed;
    }
    // Only a successful result is copied out, for example so that enter can read lastInsertId.
    if (written)
        *written = r;
    return Outcome::Written;
}

QWidget* DateCellDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(kFormat);
    return picker;
}

void DateCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* picker = qobject_cast<QDateEdit*>(editor);
    if (!picker)
        return CellDelegate::setEditorData(editor, index);
    const QVariant v = index.data(Qt::EditRole);
    // The cell may hold a QDate or an ISO date string; an unreadable value opens the editor on
    // today's date.
    QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString(), Qt::ISODate);
    picker->setDate(d.isValid() ? d : QDate::currentDate());
}

void DateCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* picker = qobject_cast<QDateEdit*>(editor);
    if (!picker)
        return CellDelegate::setModelData(editor, model, index);
    // The date is written back as an ISO string, which setEditorData can read again.
    model->setData(index, picker->date().toString(Qt::ISODate), Qt::EditRole);
}

void DateCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    // Two pixels in from the cell's corner, the cell's own size.
    editor->setGeometry(QRect(option.rect.topLeft() + QPoint(2, 2), option.rect.size()));
}

} // namespace dz::subtab

namespace dz {

SubTabPage::SubTabPage(ui::Context& ctx, QWidget* parent) : QGroupBox(parent), m_ctx(ctx) {}

int SubTabPage::readList(int igracId, const QString& query, const QString& keyColumn)
{
    // A row edited in place is saved before the list is read again (another player chosen), as moving
    // off the row saves it; a failed save has been shown to the user.
    m_table->postPending();
    // The player is remembered so that afterWrite can read the same list again.
    m_listPlayer = igracId;
    m_table->setQuery(query);
    const QVariant keep = m_keepKey;
    // The key is used by this read only; afterWrite sets it again when a later read needs it.
    m_keepKey.clear();
    // m_quiet is raised over the reload and the choice of row, so currentChanged does not reload
    // the panel; the caller loads the returned row itself.
    ++m_quiet;
    const db::Result r = m_table->reload();
    const ui::EditRowsModel* model = m_table->model();
    int row = 0;
    // The last row whose key equals the kept key wins; with no key or no match, row 0 is chosen.
    for (int i = 0; i < model->rowCount() && !keep.isNull(); ++i)
        if (model->value(i, keyColumn).toString() == keep.toString())
            row = i;
    if (model->rowCount() > 0)
        m_grid->setCurrentIndex(model->index(row, 0));
    --m_quiet;
    if (!r) {
        m_ctx.prompter.error(r.error);
        return -1;
    }
    // A failed reload returns -1 after showing the error, as does an empty list.
    return model->rowCount() > 0 ? row : -1;
}

bool SubTabPage::remove()
{
    ++m_quiet;
    const bool ok = m_table->remove();
    --m_quiet;
    if (!ok)
        return false;
    // No key is kept, so the list read after deleting chooses its first row.
    afterWrite({});
    return true;
}

void SubTabPage::reread()
{
    ++m_quiet;
    if (const db::Result r = m_table->reload(); !r)
        m_ctx.prompter.error(r.error);
    --m_quiet;
}

void SubTabPage::afterWrite(const QVariant& key)
{
    m_keepKey = key;
    // load reads the list through readList, which chooses the row with this key.
    load(m_listPlayer);
    // Kept for the reading again that `written` brings about.
    m_keepKey = key;
    emit written();
}

bool SubTabPage::modifyRow(int row, const db::RowGuard& guard, db::Params p, const QString& sql)
{
    const ui::EditRowsModel* model = m_table->model();
    const QVariant key = model->value(row, guard.key);
    // Old_Id carries the key of the row as it was read, for the update statement to address.
    p.insert(QStringLiteral("Old_Id"), key);
    const auto outcome = subtab::write(
        m_ctx, &guard, key, [&](const QString& c) { return model->value(row, c); },
        [&] { return m_ctx.db.run(sql, p); });
    if (outcome == subtab::Outcome::Reread)
        reread();
    if (outcome != subtab::Outcome::Written)
        return false;
    afterWrite(key);
    return true;
}

void SubTabPage::postWhenLeaving(int column, int otherColumn)
{
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this, column, otherColumn](const QModelIndex&, const QModelIndex& previous) {
                // An in-place edit is posted when the current cell leaves either of the two
                // columns.
                if ((previous.column() == column || previous.column() == otherColumn) && m_table->editing())
                    m_table->post();
            });
}

QLabel* SubTabPage::readOnlyLabel(const QString& objectName)
{
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    // The panel frame marks the label as a read-only field, and the label is parented to this
    // page.
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

} // namespace dz
