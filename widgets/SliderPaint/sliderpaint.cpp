/*
 * Draws the shared parts of painted sliders with a painter the caller has already opened. The
 * shadow, track and glow helpers leave their own pen and brush set on it, so a caller must choose
 * its own before drawing further. No state is kept between calls.
 */
#include "sliderpaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace SliderPaint {

QColor scaledAlpha(QColor color, double factor)
{
    color.setAlphaF(float(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return color;
}

void drawStyledBackground(QPainter &painter, QWidget *widget)
{
    QStyleOption option;
    // Gives the style the widget's rectangle, palette and state, such as enabled or hovered, to
    // draw from.
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

void drawShadow(QPainter &painter, QPointF centre, double gradientRadius, double circleRadius, int centreAlpha)
{
    QRadialGradient shadow(centre, gradientRadius);
    shadow.setColorAt(0.0, QColor(0, 0, 0, centreAlpha));
    shadow.setColorAt(0.7, QColor(0, 0, 0, 35));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, circleRadius, circleRadius);
}

void drawTrack(QPainter &painter, const QRectF &bar, double radius, const QColor &color, int lighterFactor,
               int darkerFactor, int outlineAlpha)
{
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    // Both factors are percentages: 100 leaves the colour as it is, and 150 makes it 1.5 times as
    // bright here.
    fill.setColorAt(0.0, color.lighter(lighterFactor));
    fill.setColorAt(0.5, color);
    fill.setColorAt(1.0, color.darker(darkerFactor));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(bar, radius, radius);
    painter.setPen(QPen(QColor(0, 0, 0, outlineAlpha), 1));
    painter.setBrush(Qt::NoBrush);
    // The 1 px pen is centred on its path, so moving the path in by half a pixel keeps the outline
    // within the bar.
    painter.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void drawGlow(QPainter &painter, QPointF centre, double gradientRadius, double circleRadius, const QColor &color)
{
    QRadialGradient glow(centre, gradientRadius);
    glow.setColorAt(0.0, color);
    glow.setColorAt(1.0, scaledAlpha(color, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, circleRadius, circleRadius);
}

bool sameValue(double a, double b)
{
    // qFuzzyCompare scales its tolerance by the smaller value, so 0 and 1e-13 would differ;
    // shifted by 1 they count as equal.
    return qFuzzyCompare(1.0 + a, 1.0 + b);
}

} // namespace SliderPaint
