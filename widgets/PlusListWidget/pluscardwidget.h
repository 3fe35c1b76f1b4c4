#pragma once

#include <QWidget>

// The "+" card that closes a PlusListWidget: a dashed placeholder that asks
// for a new card when clicked.
class PlusCardWidget : public QWidget
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit PlusCardWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
