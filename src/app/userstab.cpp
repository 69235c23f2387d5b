#include "app/userstab.h"

namespace dz {

UsersTab::UsersTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetKorisnici", parent) {}

QString UsersTab::caption() const
{
    return tr("Korisnici      ");
}

} // namespace dz
