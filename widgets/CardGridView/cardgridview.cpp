/*
 * Works out how many columns of cards fit a width and from that the height the rows need. The size
 * policy makes layouts ask for it, and sizeHint() uses the same sum.
 */
#include "cardgridview.h"

namespace {
const QSize defaultCell(336, 112);
}

CardGridView::CardGridView(QWidget *parent)
    : QListView(parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool CardGridView::hasHeightForWidth() const
{
    return true;
}

int CardGridView::heightForWidth(int width) const
{
    const QAbstractItemModel *itemModel = model();
    if (!itemModel)
        return 0;
    const int rowCount = itemModel->rowCount(rootIndex());
    if (rowCount <= 0)
        return 0;

    const QSize cell = gridSize().isValid() ? gridSize() : defaultCell;
    const int spacing = this->spacing();
    const int frame = frameWidth();
    const int available = width - 2 * frame;
    // A grid of zero width (a valid size) would divide by nothing: no column
    // count can be known, so every card takes its own line.
    const int pitch = spacing + cell.width();
    // The last card needs no gap after it, so one spacing is added to the width. With cells of 336
    // by 112, spacing 8, frame 1 and width 700: (8 + 698) / 344 gives 2 columns, 5 cards take 3
    // rows, and the height is 2 + 336 + 16 = 354.
    const int columns = pitch <= 0 ? 0 : available >= 1 ? (spacing + available) / pitch : spacing / pitch;
    const int rows = columns < 2 ? rowCount : (rowCount + columns - 1) / columns;
    return 2 * frame + rows * cell.height() + spacing * (rows - 1);
}

QSize CardGridView::sizeHint() const
{
    QSize hint = QListView::sizeHint();
    const int basis = width() > 0 ? width() : hint.width();
    const int height = heightForWidth(basis);
    if (height > 0)
        hint.setHeight(height);
    return hint;
}
