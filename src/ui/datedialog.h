#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QPushButton;

namespace dz::ui {

// The date dialog: a title, a date picker, OK on the left and Cancel on the right; fixed size,
// centred on its parent. Its texts are the same in every language.
class DateDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateDialog(QWidget* parent = nullptr);

    void setDate(const QDate& date);
    QDate date() const;
    QDateEdit* picker() const { return m_picker; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QDateEdit* m_picker;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

class Prompter;
} // namespace dz::ui

class QLineEdit;

namespace dz::ui {
// Lets the user pick a date for a date field: preset with the field's date (today when it holds
// none); OK writes the picked date in the field's format, Cancel leaves the field as it was.
bool chooseDate(Prompter& prompter, QLineEdit* field);

} // namespace dz::ui
