#pragma once

#include <QListView>

// A list view whose preferred height follows its width, so that a grid of
// fixed-size cards in icon mode takes exactly the rows it needs instead of
// scrolling.
class CardGridView : public QListView
{
    Q_OBJECT

public:
    explicit CardGridView(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
};
