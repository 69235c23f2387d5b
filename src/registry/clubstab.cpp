#include "registry/clubstab.h"

namespace dz {

ClubsTab::ClubsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetKlubovi", parent) {}

QString ClubsTab::caption() const
{
    return session().ui(QStringLiteral("Klubovi"), QStringLiteral("Teams"));
}

} // namespace dz
