#include "registry/selectionstab.h"

namespace dz {

SelectionsTab::SelectionsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetSelekcije", parent) {}

QString SelectionsTab::caption() const
{
    return session().ui(QStringLiteral("Selekcije"), QStringLiteral("Selection"));
}

} // namespace dz
