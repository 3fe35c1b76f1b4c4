/*
 * Flows items into rows, with one routine, arrange, both measuring and placing them.
 * heightForWidth runs it without moving anything, and setGeometry runs it again to position the
 * items, so the measured height matches the real rows.
 */
#include "flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(10, 10, 10, 10);
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items; the widgets they wrap belong to their parent widget.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // Ownership passes to the caller. QLayout's own loops rely on the null result to stop at the
    // end.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

QSize FlowLayout::minimumSize() const
{
    // Just large enough for the biggest single item plus margins; the height of the wrapped rows
    // comes from heightForWidth.
    QSize size(-1, -1);
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        // The gap after an item counts: an item whose gap would not fit goes
        // to the next row.
        int nextX = x + hint.width() + m_horizontalSpacing;
        // A row's first item stays even if too wide, since rowHeight is still 0. With width 300
        // and margins of 10, area.right() is 289; items 80 wide advance x to 100, 190 and 280, and
        // the fourth would reach 370, so it wraps.
        if (nextX > area.right() && rowHeight > 0) {
            x = area.x();
            y += rowHeight + m_verticalSpacing;
            nextX = x + hint.width() + m_horizontalSpacing;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y() + margins.bottom();
}
