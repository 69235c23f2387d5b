/*
 * Shows a modal date picker and copies the picked date into a text field. chooseDate reads the
 * field, asks the Prompter for a date and writes it back in the same short format.
 */
#include "ui/datedialog.h"

#include "ui/prompter.h"
#include "ui/recordbinder.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace dz::ui {

DateDialog::DateDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Set Date"));
    auto* title = new QLabel(QStringLiteral("Set Date"), this);
    title->setObjectName(QStringLiteral("LabSetDate"));
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setPixelSize(16);
    big.setBold(true);
    title->setFont(big);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("DateTimePicker1"));
    m_picker->setCalendarPopup(true);
    // The same format that chooseDate reads and writes, so the field and the picker agree.
    m_picker->setDisplayFormat(shortDateFormat());
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("BitBtnOK"));
    // Default button, so Enter accepts the dialog.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_picker);
    layout->addLayout(buttons);
    // Fixed size 260 by 140 pixels.
    setFixedSize(260, 140);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DateDialog::setDate(const QDate& date)
{
    m_picker->setDate(date);
}

QDate DateDialog::date() const
{
    return m_picker->date();
}

bool chooseDate(Prompter& prompter, QLineEdit* field)
{
    // Text that is empty or does not parse gives an invalid date, and the picker then starts at
    // today.
    const QDate shown = QLocale().toDate(field->text().trimmed(), shortDateFormat());
    const std::optional<QDate> picked = prompter.pickDate(shown.isValid() ? shown : QDate::currentDate());
    // No value means the dialog was cancelled; the field is left untouched.
    if (!picked)
        return false;
    // Written back in the format it was read with, so the next call reads it again.
    field->setText(QLocale().toString(*picked, shortDateFormat()));
    return true;
}

} // namespace dz::ui
