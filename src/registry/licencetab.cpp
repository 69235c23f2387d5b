#include "registry/licencetab.h"

namespace dz {

LicenceTab::LicenceTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetStampanje", parent) {}

QString LicenceTab::caption() const
{
    return tr("Stampanje Licence");
}

} // namespace dz
