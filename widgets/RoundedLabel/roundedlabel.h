#pragma once

#include <QLabel>

// A picture label whose picture covers the whole label, clipped to rounded
// corners.
class RoundedLabel : public QLabel
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit RoundedLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
