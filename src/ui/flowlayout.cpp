/*
 * Places items in rows. doLayout walks the items in order, skips hidden widgets and starts a new
 * row when the next size hint would cross the right edge. setGeometry runs it to move the items,
 * and heightForWidth runs it with testOnly to learn the height a width needs. The layout owns its
 * items and deletes them when it is destroyed.
 */
#include "ui/flowlayout.h"

#include <QWidget>

namespace dz::ui {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_gap(spacing)
{
    setContentsMargins(2, 2, 2, 2);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->widget() && !item->widget()->isVisibleTo(item->widget()->parentWidget()))
            continue;
        const QSize hint = item->sizeHint();
        // The lineHeight > 0 test keeps an item wider than the area on the current row instead of
        // wrapping before it. For example, with an area from 0 to 99, x at 80 and a hint 30 wide,
        // 110 > 100, so the item wraps.
        if (x + hint.width() > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y += lineHeight + m_gap;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_gap;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The height is measured from the top of rect. For example, rect.y 0, 2-pixel margins and one
    // row 20 high give 2 + 20 - 0 + 2 = 24.
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace dz::ui
