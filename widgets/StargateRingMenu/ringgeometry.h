#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

// Where a ring menu's band and its segments lie inside the widget. Painting
// and hit-testing take their numbers from the same value, computed anew from
// the widget's size and appearance each time, so what is drawn is what is hit.
//
// Angles are in degrees as on a school blackboard: 0 points right and angles
// grow counter-clockwise (upwards on screen), so -90 is straight down.
class RingGeometry
{
public:
    struct Layout
    {
        QRect rect;
        int borderWidth = 0;
        int ringThickness = 0;
        int itemCount = 0;
        double startAngle = 0.0;
        double sweepAngle = 0.0;
        bool clockwise = false;
    };

    explicit RingGeometry(const Layout &layout);

    QPointF centre() const { return m_centre; }
    double outerRadius() const { return m_outer; }
    double innerRadius() const { return m_inner; }
    QRectF outerSquare() const { return square(m_outer); }
    QRectF innerSquare() const { return square(m_inner); }

    // The angle at which item i begins, and the signed angle it covers
    // (negative when the items run clockwise).
    double segmentStart(int index) const { return m_startAngle + index * span(); }
    double span() const { return m_step * m_direction; }
    double step() const { return m_step; }

    // The point at `radius` from the centre in direction `angle`.
    QPointF pointAt(double angle, double radius) const;

    // The item under a widget point, or -1 in the hole, outside the disc or
    // beyond the sweep. Both circles belong to the band.
    int hitTest(const QPoint &point) const;

    // An angle folded into [0, 360).
    static double fold360(double angle);
    // An angle folded into [-90, 90], so that text turned by it never stands
    // on its head.
    static double upright(double angle);

private:
    QRectF square(double radius) const;

    QPointF m_centre;
    double m_outer = 0.0;
    double m_inner = 0.0;
    int m_itemCount = 0;
    double m_startAngle = 0.0;
    double m_sweepAngle = 0.0;
    double m_step = 0.0;
    double m_direction = 1.0;
    bool m_clockwise = false;
};
