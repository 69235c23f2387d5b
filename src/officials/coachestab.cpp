#include "officials/coachestab.h"

namespace dz {

CoachesTab::CoachesTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetTreneri", parent) {}

QString CoachesTab::caption() const
{
    return tr("Osoblje");
}

} // namespace dz
