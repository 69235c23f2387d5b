#pragma once

#include "ui/context.h"

class QDateEdit;
class QPushButton;
class QWidget;

namespace dz::ui {
class FieldBinder;
}

namespace dz::officials {

// Date picker of a card's validity bound to a nullable date column: NULL shows an empty picker and an
// empty picker reads as NULL. Only a change the user makes counts as an edit (giving it the focus does not).
QDateEdit* makeValidityPicker(ui::FieldBinder& fields, const QString& field, const QString& objectName,
                              QWidget* parent);
// The picker shows no date.
bool pickerIsEmpty(const QDateEdit* picker);

// The large card print button; shown only in the edition that prints officials' cards.
QPushButton* makeCardButton(const Session& session, const QString& objectName, QWidget* parent);

} // namespace dz::officials
