#include "officials/scorekeeperstab.h"

namespace dz {

ScorekeepersTab::ScorekeepersTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetZapisnicari", parent) {}

QString ScorekeepersTab::caption() const
{
    return tr("Zapisnicari");
}

} // namespace dz
