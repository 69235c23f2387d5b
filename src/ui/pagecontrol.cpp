/*
 * Builds a tab control from a wrapping bar of checkable tool buttons above a QStackedWidget. A
 * button's index always equals its page's index, because addPage adds both together and registers
 * the button in an exclusive group under the stack index. A click goes through setCurrentIndex,
 * which checks the button and switches the stack, and the stack's currentChanged is passed on as
 * currentChanged. Pages should only be added through addPage, or m_buttons and the stack fall out
 * of step.
 */
#include "ui/pagecontrol.h"

#include "ui/flowlayout.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace dz::ui {

namespace {
// A bar whose height follows the rows its flow layout needs at the current width.
class ButtonBar : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    // Delegates to the FlowLayout, so the bar takes as many rows as its buttons need at width w.
    int heightForWidth(int w) const override { return layout() ? layout()->heightForWidth(w) : 0; }
    // Before the bar has a width, its height is measured at 600 pixels.
    QSize sizeHint() const override { return QSize(600, heightForWidth(width() > 0 ? width() : 600)); }
};
} // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_bar = new ButtonBar(this);
    m_bar->setObjectName(QStringLiteral("PageControlButtons"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without height-for-width in the policy, the parent layout would not ask heightForWidth, and
    // the bar would not grow when its buttons wrap.
    policy.setHeightForWidth(true);
    m_bar->setSizePolicy(policy);
    // The layout installs itself on m_bar through its parent argument, and addPage reaches it
    // through m_bar->layout().
    new FlowLayout(m_bar, 3);
    layout->addWidget(m_bar);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { setCurrentIndex(id); });
    connect(m_stack, &QStackedWidget::currentChanged, this, &PageControl::currentChanged);
}

int PageControl::addPage(QWidget* page, const QIcon& icon, const QString& text)
{
    const int index = m_stack->addWidget(page);
    auto* button = new QToolButton(m_bar);
    button->setObjectName(page->objectName() + QStringLiteral("_Button"));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->setText(text);
    button->setFixedSize(m_buttonSize);
    m_bar->layout()->addWidget(button);
    m_group->addButton(button, index);
    m_buttons.append(button);
    // The stack makes the first page added current, so only the first button starts checked.
    if (index == m_stack->currentIndex())
        button->setChecked(true);
    return index;
}

int PageControl::count() const
{
    return m_stack->count();
}

QWidget* PageControl::widget(int index) const
{
    return m_stack->widget(index);
}

int PageControl::indexOf(const QWidget* page) const
{
    return m_stack->indexOf(const_cast<QWidget*>(page));
}

int PageControl::currentIndex() const
{
    return m_stack->currentIndex();
}

QWidget* PageControl::currentWidget() const
{
    return m_stack->currentWidget();
}

void PageControl::setCurrentIndex(int index)
{
    // Bounds are checked against m_buttons, so the -1 that indexOf returns for an unknown page
    // does nothing.
    if (index < 0 || index >= m_buttons.size())
        return;
    // Checking the button makes the exclusive group uncheck the previous one.
    m_buttons.at(index)->setChecked(true);
    m_stack->setCurrentIndex(index);
}

void PageControl::setCurrentWidget(QWidget* page)
{
    setCurrentIndex(indexOf(page));
}

void PageControl::setTabText(int index, const QString& text)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setText(text);
}

QString PageControl::tabText(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index)->text() : QString();
}

QToolButton* PageControl::tabButton(int index) const
{
    // Returns null for an index out of range.
    return m_buttons.value(index);
}

void PageControl::setButtonSize(QSize size)
{
    m_buttonSize = size;
    // Resizes existing buttons, and addPage uses m_buttonSize for buttons added later.
    for (QToolButton* b : m_buttons)
        b->setFixedSize(size);
}

} // namespace dz::ui
