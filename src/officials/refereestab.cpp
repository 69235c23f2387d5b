#include "officials/refereestab.h"

namespace dz {

RefereesTab::RefereesTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetSudije", parent) {}

QString RefereesTab::caption() const
{
    return tr("Sudije        ");
}

} // namespace dz
