#include "matches/gamesheetstab.h"

namespace dz {

GameSheetsTab::GameSheetsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetZapisnici", parent) {}

QString GameSheetsTab::caption() const
{
    return tr("Zapisnici");
}

} // namespace dz
