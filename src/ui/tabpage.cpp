/*
 * Base of the main window's tabs: keeps captions current across language changes and turns failed
 * database results into error messages.
 */
#include "ui/tabpage.h"

#include <QEvent>

namespace dz::ui {

TabPage::TabPage(Context& ctx, const char* objectName, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QLatin1String(objectName));
}

void TabPage::changeEvent(QEvent* e)
{
    // Captions are re-applied before the base handler runs, on each LanguageChange event the
    // widget receives.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

bool TabPage::reportFailure(const db::Result& r)
{
    if (r.ok)
        return true;
    m_ctx.prompter.error(r.error);
    return false;
}

} // namespace dz::ui
