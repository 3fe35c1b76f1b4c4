/*
 * Keeps a bounded list of recent values and redraws the whole chart from it on each repaint.
 * Adding or clearing values just changes the list and asks for an update; the painting code then
 * works out scale, line and shaded area afresh, so no geometry is stored between paints.
 */
#include "sparklinewidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// The maximum is raised to at least 1 because paintEvent divides by it and uses it as the upper
// bound of a clamp.
SparklineWidget::SparklineWidget(int maxValue, QWidget *parent)
    : QWidget(parent)
    , m_maxValue(std::max(1, maxValue))
{
    setMinimumHeight(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SparklineWidget::addValue(double value)
{
    m_values.append(value);
    while (m_values.size() > m_capacity)
        m_values.removeFirst();
    update();
}

void SparklineWidget::clear()
{
    m_values.clear();
    update();
}

void SparklineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    painter.setPen(QPen(borderColor, 1.0, Qt::SolidLine));
    painter.setBrush(backgroundColor);
    painter.drawRoundedRect(r, 10.0, 10.0);

    const QRectF p = r.adjusted(10, 6, -10, -6);
    if (p.width() <= 0 || p.height() <= 0)
        return;

    painter.setPen(QPen(gridColor, 1.0, Qt::DashLine));
    const int left = int(p.left());
    const int right = int(p.right());
    const int middle = int(p.center().y());
    const int bottom = int(p.bottom());
    painter.drawLine(left, middle, right, middle);
    painter.drawLine(left, bottom, right, bottom);

    if (m_values.isEmpty())
        return;
    const qsizetype n = std::min<qsizetype>(m_values.size(), m_capacity);
    const qsizetype first = m_values.size() - n;
    // The points span the full width: 120 values over 238 pixels lie 2 pixels apart. A single
    // value has no gap to divide by and sits at the left edge.
    const double step = n > 1 ? p.width() / double(n - 1) : 0.0;
    auto point = [&](qsizetype i) {
        // Screen y grows downwards, so the height is taken off the bottom: 25 of 100 lies a
        // quarter of the way up.
        const double v = std::clamp(m_values.at(first + i), 0.0, double(m_maxValue));
        return QPointF(p.left() + double(i) * step, p.bottom() - p.height() * v / m_maxValue);
    };

    QPainterPath line;
    QPainterPath area;
    line.moveTo(point(0));
    // The area starts and ends on the baseline, so that closing it gives a flat lower edge.
    area.moveTo(point(0).x(), p.bottom());
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0)
            line.lineTo(point(i));
        area.lineTo(point(i));
    }
    const QPointF last = point(n - 1);
    area.lineTo(last.x(), p.bottom());
    area.closeSubpath();

    QLinearGradient gradient(p.topLeft(), p.bottomLeft());
    QColor transparent = fillColor;
    transparent.setAlpha(0);
    gradient.setColorAt(0, fillColor);
    gradient.setColorAt(1, transparent);
    painter.fillPath(area, gradient);

    painter.setPen(QPen(lineColor, 2.0, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    painter.setPen(Qt::NoPen);
    painter.setBrush(lineColor);
    painter.drawEllipse(last, 2.5, 2.5);
}
