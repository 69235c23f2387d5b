#include "registry/leaguestab.h"

namespace dz {

LeaguesTab::LeaguesTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheet1", parent) {}

QString LeaguesTab::caption() const
{
    return session().ui(QStringLiteral("Lige"), QStringLiteral("League"));
}

} // namespace dz
