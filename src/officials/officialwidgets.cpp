/*
 * Builds widgets shared by the officials' tabs. The validity picker treats its minimum, kNoDate,
 * as "no date": it shows blank through the special value text and reads back as NULL through the
 * binder's custom getter. An event filter opens the calendar on the current month while the picker
 * is empty. The card button's visibility depends on the session's edition.
 */
#include "officials/officialwidgets.h"

#include "core/edition.h"
#include "ui/recordbinder.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QPushButton>

namespace dz::officials {

namespace {
// The picker's lowest date stands for "no date" and shows as blank.
const QDate kNoDate(1900, 1, 1);

// Opens the calendar of an empty picker on the current month instead of the placeholder date.
class TodayPage : public QObject {
public:
    explicit TodayPage(QDateEdit* picker) : QObject(picker), m_picker(picker) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Only the shown page moves; the date stays at kNoDate, and returning false lets the
        // calendar handle the event.
        if (e->type() == QEvent::Show && pickerIsEmpty(m_picker)) {
            const QDate today = QDate::currentDate();
            static_cast<QCalendarWidget*>(watched)->setCurrentPage(today.year(), today.month());
        }
        return false;
    }

private:
    QDateEdit* m_picker;
};
} // namespace

bool pickerIsEmpty(const QDateEdit* picker)
{
    return picker->date() == picker->minimumDate();
}

QDateEdit* makeValidityPicker(ui::FieldBinder& fields, const QString& field, const QString& objectName,
                              QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(objectName);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setMinimumDate(kNoDate);
    // A single space is used because an empty special value text turns the blank display off.
    picker->setSpecialValueText(QStringLiteral(" "));
    picker->setDate(kNoDate);
    picker->calendarWidget()->installEventFilter(new TodayPage(picker));
    fields.bindCustom(
        field, picker, [picker]() -> QVariant { return pickerIsEmpty(picker) ? QVariant() : QVariant(picker->date()); },
        [picker](const QVariant& v) {
            const QDate d = v.toDate();
            // An invalid date, or one not after kNoDate, shows as empty.
            picker->setDate(d.isValid() && d > kNoDate ? d : kNoDate);
        });
    // Every date change is forwarded to the binder; the binder is the connection's context, so the
    // captured reference is not used after the binder is destroyed.
    QObject::connect(picker, &QDateEdit::dateChanged, &fields, [&fields, field] { fields.changed(field); });
    return picker;
}

QPushButton* makeCardButton(const Session& session, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setMinimumSize(110, 48);
    QFont f = button->font();
    f.setBold(true);
    // pointSize is -1 for a pixel-sized font, which is left as it is; a 9-point font becomes 13.
    if (f.pointSize() > 0)
        f.setPointSize(f.pointSize() + 4);
    button->setFont(f);
    button->setVisible(editionInfo(session.edition()).cardPrintButtonsVisible);
    return button;
}

} // namespace dz::officials
