#pragma once

#include "db/tablestatements.h"
#include "ui/celldelegate.h"
#include "ui/context.h"
#include "lang/lng.h"

#include <QList>
#include <QPair>

#include <QDate>
#include <QDateEdit>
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
} // namespace dz
