#pragma once

#include <QStyledItemDelegate>

// The media explorer's highlights, painted under the item: a rounded accent
// behind a selected item's text with the text in white, a darker rounded cell
// under the mouse. The base delegate draws the icon and text over them.
class ExplorerItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
