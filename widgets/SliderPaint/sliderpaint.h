#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QRectF;
class QWidget;

// Painting pieces the painted sliders share: their colour fading and the
// soft shadow under their round handles and buttons.
namespace SliderPaint {

// The colour with its alpha fraction multiplied by factor, kept in 0 ... 1.
QColor scaledAlpha(QColor color, double factor);

// The style's widget primitive, so that style sheets give the slider its
// background, border and radius.
void drawStyledBackground(QPainter &painter, QWidget *widget);

// A black radial shadow centred at centre: alpha centreAlpha at the middle,
// 35 at 0.7 and 0 at the gradient's edge, filling a circle of circleRadius.
void drawShadow(QPainter &painter, QPointF centre, double gradientRadius, double circleRadius, int centreAlpha);

// A track: a rounded bar filled from its top (the colour lighter by
// lighterFactor) through its middle to its bottom (darker by darkerFactor),
// with a 1 px black outline of outlineAlpha inside its edge.
void drawTrack(QPainter &painter, const QRectF &bar, double radius, const QColor &color, int lighterFactor,
               int darkerFactor, int outlineAlpha);

// A soft glow around a hovered or dragged handle: the colour at the centre
// fading out at gradientRadius, filling a circle of circleRadius.
void drawGlow(QPainter &painter, QPointF centre, double gradientRadius, double circleRadius, const QColor &color);

// Two doubles that may be 0 count as equal when 1 + a and 1 + b agree within
// a relative 1e-12.
bool sameValue(double a, double b);

} // namespace SliderPaint
