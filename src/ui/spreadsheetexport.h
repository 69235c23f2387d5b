#pragma once

#include "export/tableexport.h"
#include "ui/context.h"

class QWidget;

namespace dz::ui {

// "Data Export" of any table: asks for the file ("Save EXCEL"), shows the loading panel with a step per
// record while the sheet is written, and tells the user the file name, the cancellation or the failure.
// Returns whether the file was written.
bool exportToSpreadsheet(Context& ctx, QWidget* parent, const xport::Table& table);

// The file the save dialog's answer names: the dialog's extension added when the name has none.
QString spreadsheetFileName(const QString& chosen);

} // namespace dz::ui
