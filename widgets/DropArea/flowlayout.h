/*
 * Declares a layout whose height depends on its width, with the measuring and placing shared in
 * one private method.
 */
#pragma once

#include <QLayout>
#include <QList>

// Places its items left to right and wraps them into rows.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;

private:
    // With place false it moves nothing and just returns the total height, margins included.
    int arrange(const QRect &rect, bool place) const;

    // The layout owns these items until takeAt hands one out.
    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing = 10;
    int m_verticalSpacing = 10;
};
