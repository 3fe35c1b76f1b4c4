#pragma once

#include <QPoint>
#include <QRect>

// Where a zoom slider of a given size puts its buttons, track and handle, and
// the value of a point on its track. The maximum sits at the top.
struct ZoomSliderGeometry
{
    ZoomSliderGeometry(QSize size, bool buttonsShown, double minimum, double maximum);

    int yOf(double v) const;
    double valueAt(double y) const;

    int width;
    int height;
    double minimum;
    double maximum;
    int buttonRadius;
    int handleRadius;
    int margin;
    QPoint plusCentre;
    QPoint minusCentre;
    int trackTop;
    int trackBottom;
    int trackThickness;
    QRect track;
};
