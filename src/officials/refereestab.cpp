#include "officials/refereestab.h"

namespace dz {

RefereesTab::RefereesTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetSudije", parent) {}

QString RefereesTab::caption() const
{
    return session().ui(QStringLiteral("Sudije        "), QStringLiteral("Officials"));
}

} // namespace dz
