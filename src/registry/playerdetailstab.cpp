#include "registry/playerdetailstab.h"

namespace dz {

PlayerDetailsTab::PlayerDetailsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetSviIgraci", parent) {}

QString PlayerDetailsTab::caption() const
{
    return tr("Podaci O Igracima");
}

} // namespace dz
