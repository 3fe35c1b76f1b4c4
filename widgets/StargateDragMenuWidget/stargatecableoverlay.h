#pragma once

#include "cablestyle.h"

#include <QElapsedTimer>
#include <QPainterPath>
#include <QPointF>
#include <QTimer>
#include <QWidget>

// A transparent layer over the whole host on which the ring opener draws a
// glowing cable from the press point to its selector, with dashes flowing
// along it and a bright tip at the selector. It never takes the mouse.
class StargateCableOverlay : public QWidget
{
public:
    explicit StargateCableOverlay(QWidget *host);

    void setCableStyle(const CableStyle &style);
    const CableStyle &cableStyle() const { return m_style; }

    // Both points in host coordinates; the same points again change nothing.
    void setPoints(const QPointF &start, const QPointF &end);
    QPointF startPoint() const { return m_start; }
    QPointF endPoint() const { return m_end; }

    // The stroke width for a cable of `length` px: it widens a little as the
    // cable grows, up to the style's largest factor.
    static double strokeWidth(double length, const CableStyle &style);
    // The cable's centre line: straight, or bent sideways by the style's
    // curvature.
    static QPainterPath cablePath(const QPointF &start, const QPointF &end, const CableStyle &style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advanceFlow();
    void drawTip(QPainter &painter, const QPointF &at) const;

    QPointF m_start;
    QPointF m_end;
    CableStyle m_style;
    QTimer m_flowTimer;
    QElapsedTimer m_clock;
    double m_dashPhase = 0.0;
    double m_currentWidth = 4.0;
};
