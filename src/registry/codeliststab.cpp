#include "registry/codeliststab.h"

namespace dz {

CodeListsTab::CodeListsTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetPodesavanja", parent) {}

QString CodeListsTab::caption() const
{
    return session().ui(QStringLiteral("Podesavanja"), QStringLiteral("Settings"));
}

} // namespace dz
