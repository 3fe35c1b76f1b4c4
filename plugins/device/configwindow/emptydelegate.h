#pragma once

#include <QStyledItemDelegate>

// Paints nothing: the settings tab's list shows only its item widgets (the
// cards), none of the items' own text, selection or hover.
class EmptyDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
