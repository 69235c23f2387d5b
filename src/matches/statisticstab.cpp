#include "matches/statisticstab.h"

namespace dz {

StatisticsTab::StatisticsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetStatistika", parent) {}

QString StatisticsTab::caption() const
{
    return tr("Statistika");
}

} // namespace dz
