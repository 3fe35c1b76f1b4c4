/*
 * Paints the highlight itself, then hands the base delegate an option that no longer says the item
 * is selected or hovered. Selection wins over hover when both apply.
 */
#include "exploreritemdelegate.h"

#include <QPainter>

namespace {

const QColor selectedFill(110, 200, 215, 190);
const QColor hoverFill(32, 46, 60, 180);
constexpr qreal cornerRadius = 6;

} // namespace

void ExplorerItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    // Otherwise the base delegate would draw its own highlight and focus frame over these. The
    // original option keeps its flags for the tests below.
    copy.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (option.state & QStyle::State_Selected) {
        QRect area = copy.rect;
        if (option.widget)
            area = option.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &copy, option.widget);
        area.adjust(-2, 0, 2, 0);
        painter->setBrush(selectedFill);
        painter->drawRoundedRect(area, cornerRadius, cornerRadius);
        // With the selected flag gone, the text is drawn with the Text role.
        copy.palette.setBrush(QPalette::All, QPalette::Text, Qt::white);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->setBrush(hoverFill);
        painter->drawRoundedRect(option.rect.adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
    }
    painter->restore();
    QStyledItemDelegate::paint(painter, copy, index);
}
