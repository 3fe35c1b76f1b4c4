/*
 * The empty body matters: calling the base class would draw the item behind its card.
 */
#include "emptydelegate.h"

void EmptyDelegate::paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const
{
}
