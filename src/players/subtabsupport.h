#pragma once

#include "db/tablestatements.h"
#include "ui/celldelegate.h"
#include "ui/context.h"
#include "lang/lng.h"

#include <QList>
#include <QPair>

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QString>
#include <functional>

class QTableView;

class QLabel;
class QWidget;

namespace dz {

// The player the sub-tabs work for: the registry list's current row.
struct PanelPlayer {
    int id = 0;
    QString ime, prezime, brojTK;
    QDate birth;
    QString lastMedical; // day and user of the latest examination's write
    QString lastStatus;  // day and user of the registration's write
};

namespace ui {
class Captions;
class RecordTable;
} // namespace ui

namespace subtab {

// The sub-tab's list grid: the record table's columns (the flag fields as check boxes), the grid view under
// its name, and the column titles from the named texts, set again on every language change.
QTableView* makeGrid(ui::RecordTable& table, ui::Captions& captions, const QString& objectName,
                     const QList<QPair<QString, Lng::Text>>& columns, const QStringList& flags);

// A date picker that can show nothing while it still holds a date ("dd.MM.yyyy" otherwise).
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    void setBlank(bool blank);
    bool blank() const { return m_blank; }

protected:
    QString textFromDateTime(const QDateTime& dateTime) const override;

private:
    bool m_blank = false;
};

void setBlank(QDateEdit* picker, bool blank);
bool isBlank(const QDateEdit* picker);
QDateEdit* makePicker(QWidget* parent, const QString& objectName);

// A text written as an empty text, never as NULL.
QString text(const QString& s);

// Writes one row of a panel in a transaction. An update first checks that the stored row is still
// the one read (`read` gives a column's value as read); when it changed or is gone the user is told
// and Reread comes back. A failure shows the database's text (or the lost-answer text: Reread then,
// the list is to be read again). The typed input is the caller's to keep.
enum class Outcome { Written, Failed, Reread };
Outcome write(ui::Context& ctx, const db::RowGuard* guard, const QVariant& key,
              const std::function<QVariant(const QString&)>& read, const std::function<db::Result()>& statement,
              db::Result* written = nullptr);

// A date cell edited with a picker laid over the cell.
class DateCellDelegate : public ui::CellDelegate {
    Q_OBJECT
public:
    using ui::CellDelegate::CellDelegate;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace subtab

// One sub-tab of the player panel: the chosen player's list, kept on the row written last, and the
// writes every sub-tab makes the same way. The page builds its own record table and grid.
class SubTabPage : public QGroupBox {
    Q_OBJECT
public:
    // Reads the player's list and loads the row to show into the panel; returns the row count.
    virtual int load(int igracId) = 0;
    // Loads a row of the list into the panel.
    virtual void loadRow(int row) = 0;
    // Deletes the list's current row (asking first) and reads the lists again.
    bool remove();

signals:
    // A row was written or deleted.
    void written();

protected:
    SubTabPage(ui::Context& ctx, QWidget* parent);

    // Reads the list with `query` for the player; the row whose `keyColumn` holds the key written last
    // becomes current (else the first). Returns that row, or -1 when the list is empty or could not be
    // read (then the error is shown).
    int readList(int igracId, const QString& query, const QString& keyColumn);
    // The list as stored now; the typed input stays in the panel.
    void reread();
    // After a write: this list again on the written row, then the others through `written`.
    void afterWrite(const QVariant& key);
    // Modify of the current row: `p` and the row's key as :Old_Id, guarded against a change elsewhere.
    bool modifyRow(int row, const db::RowGuard& guard, db::Params p, const QString& sql);
    // Leaving one of these columns of the grid writes the row edited in place.
    void postWhenLeaving(int column, int otherColumn);
    QLabel* readOnlyLabel(const QString& objectName);

    ui::Context& m_ctx;
    ui::RecordTable* m_table = nullptr;
    QTableView* m_grid = nullptr;
    int m_listPlayer = 0;
    QVariant m_keepKey;
    int m_quiet = 0; // list moves made by the page itself, not by the user
};

} // namespace dz
