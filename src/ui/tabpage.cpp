#include "ui/tabpage.h"

namespace dz::ui {

TabPage::TabPage(Context& ctx, const char* objectName, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QLatin1String(objectName));
}

bool TabPage::reportFailure(const db::Result& r)
{
    if (r.ok)
        return true;
    m_ctx.prompter.error(r.error);
    return false;
}

} // namespace dz::ui
