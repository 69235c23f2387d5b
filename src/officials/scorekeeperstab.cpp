#include "officials/scorekeeperstab.h"

namespace dz {

ScorekeepersTab::ScorekeepersTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetZapisnicari", parent) {}

QString ScorekeepersTab::caption() const
{
    return session().ui(QStringLiteral("Zapisnicari"), QStringLiteral("ScoreKeeper"));
}

} // namespace dz
