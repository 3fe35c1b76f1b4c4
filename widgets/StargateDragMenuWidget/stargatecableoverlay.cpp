/*
 * Draws the cable in layers, from the wide glow through the main stroke and core line to the
 * dashes and the tip. setPoints() and setCableStyle() store their input and schedule a repaint,
 * while a timer moves the dashes by elapsed time. paintEvent() stores the stroke width that
 * advanceFlow() then uses to turn distance into dash phase. Points are painted unconverted, so the
 * overlay must start at the host's top left corner.
 */
#include "stargatecableoverlay.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

StargateCableOverlay::StargateCableOverlay(QWidget *host)
    : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // An explicit hide keeps the overlay from appearing along with its host; it stays hidden until
    // show() is called.
    hide();
    m_clock.start();
    m_flowTimer.setInterval(16);
    QObject::connect(&m_flowTimer, &QTimer::timeout, this, [this] { advanceFlow(); });
    m_flowTimer.start();
}

void StargateCableOverlay::setCableStyle(const CableStyle &style)
{
    m_style = style;
    update();
}

void StargateCableOverlay::setPoints(const QPointF &start, const QPointF &end)
{
    if (start == m_start && end == m_end)
        return;
    m_start = start;
    m_end = end;
    update();
}

double StargateCableOverlay::strokeWidth(double length, const CableStyle &style)
{
    // With the default style, 150 px gives 4 * 1.125 = 4.5 px, and 300 px or more gives 5 px. The
    // outer max keeps a maxWidthScale below 1 from thinning the cable.
    return style.width * std::max(1.0, std::min(1.0 + (length / 300.0) * 0.25, style.maxWidthScale));
}

QPainterPath StargateCableOverlay::cablePath(const QPointF &start, const QPointF &end, const CableStyle &style)
{
    QPainterPath path(start);
    const QPointF delta = end - start;
    const double length = QLineF(start, end).length();
    const double bend = style.curved ? style.curvature : 0.0;
    // Leaving here for a zero length also avoids dividing by it when the normal is computed below.
    if (bend <= 0.001 || length <= 0.0) {
        path.lineTo(end);
        return path;
    }
    // Both control points are pushed the same way along the normal, so the
    // cable sags to one side like a hanging lead, by at most 0.6 x 160 px.
    const QPointF normal(-delta.y() / length, delta.x() / length);
    // From (0, 0) to (100, 0) with curvature 0.25 the normal is (0, 1) and the offset 25, so the
    // control points are (35, 25) and (65, 25). The curve itself bends by three quarters of that,
    // 18.75 px. Swapping the ends bends it to the other side of the line.
    const double offset = std::clamp(bend, 0.0, 0.6) * std::min(length, 160.0);
    path.cubicTo(start + 0.35 * delta + offset * normal, start + 0.65 * delta + offset * normal, end);
    return path;
}

void StargateCableOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double length = QLineF(m_start, m_end).length();
    // Too short to have a usable direction, so the tip alone marks the press point.
    if (length < 0.5) {
        if (m_style.showTip)
            drawTip(painter, m_start);
        return;
    }

    const double width = strokeWidth(length, m_style);
    m_currentWidth = width;
    const QPainterPath path = cablePath(m_start, m_end, m_style);
    painter.setBrush(Qt::NoBrush);
    const auto stroke = [&painter, &path](const QBrush &brush, double penWidth) {
        painter.setPen(QPen(brush, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    };

    if (m_style.glowLayers > 0 && m_style.glowWidth > 0.5) {
        // Widest and faintest first.
        for (int layer = m_style.glowLayers; layer >= 1; --layer) {
            // With 3 layers t runs 1, 2/3, 1/3: the extra widths are 12, 8 and 4 px and the alphas
            // 0.18, 0.12 and 0.06. The strokes overlap, so the glow builds up towards the cable.
            // The computed alpha replaces the one in glowColor.
            const double t = double(layer) / m_style.glowLayers;
            QColor glow = m_style.glowColor;
            glow.setAlphaF(float(std::clamp(0.18 * t, 0.02, 0.28)));
            stroke(glow, width + t * m_style.glowWidth);
        }
    }

    QLinearGradient gradient(m_start, m_end);
    QColor near = m_style.color.lighter(130);
    near.setAlpha(235);
    QColor middle = m_style.color;
    middle.setAlpha(255);
    QColor far = m_style.color.lighter(140);
    far.setAlpha(235);
    gradient.setColorAt(0.0, near);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1.0, far);
    stroke(gradient, width);

    QColor core = m_style.highlightColor;
    // Replaces the alpha of highlightColor; the dashes do the same with 190, so the style's own
    // alpha has no effect on either.
    core.setAlpha(70);
    stroke(core, width * 0.27);

    if (m_style.flowEnabled && m_style.dashLength > 0.0) {
        QColor flow = m_style.highlightColor;
        flow.setAlpha(190);
        QPen pen(flow, width * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // The pattern is in pen widths; the phase moves it along the cable.
        const double unit = std::max(width, 1.0);
        // Setting a pattern turns the solid pen into a dashed one. A negative gap counts as 0.
        pen.setDashPattern({m_style.dashLength / unit, std::max(m_style.gapLength, 0.0) / unit});
        pen.setDashOffset(m_dashPhase);
        painter.setPen(pen);
        painter.drawPath(path);
    }

    if (m_style.showTip)
        drawTip(painter, m_end);
}

void StargateCableOverlay::drawTip(QPainter &painter, const QPointF &at) const
{
    // The floor of 2.5 px keeps the tip visible for tiny or negative radii. At the default 7.5 the
    // halo reaches 21 px.
    const double radius = std::max(m_style.tipRadius, 2.5);
    painter.setPen(Qt::NoPen);

    QColor haloCentre = m_style.glowColor;
    haloCentre.setAlpha(140);
    QColor haloRim = m_style.glowColor;
    haloRim.setAlpha(0);
    QRadialGradient halo(at, 2.8 * radius);
    halo.setColorAt(0.0, haloCentre);
    halo.setColorAt(1.0, haloRim);
    painter.setBrush(halo);
    painter.drawEllipse(at, 2.8 * radius, 2.8 * radius);

    QColor bodyCentre = m_style.highlightColor;
    bodyCentre.setAlpha(255);
    QColor bodyRim = m_style.color;
    bodyRim.setAlpha(240);
    QRadialGradient body(at, radius);
    body.setColorAt(0.0, bodyCentre);
    body.setColorAt(1.0, bodyRim);
    painter.setBrush(body);
    painter.drawEllipse(at, radius, radius);

    painter.setBrush(QColor(255, 255, 255, 200));
    // A small glint up and to the left of the centre; at radius 7.5 it is shifted by about 2.6 px
    // each way.
    painter.drawEllipse(at + QPointF(-0.35 * radius, -0.35 * radius), 0.22 * radius, 0.22 * radius);
}

void StargateCableOverlay::advanceFlow()
{
    const double seconds = m_clock.nsecsElapsed() / 1e9;
    // Restarted before the visibility check, so time spent hidden is dropped and the dashes do not
    // jump when the cable shows again.
    m_clock.restart();
    if (!isVisible())
        return;
    // The phase counts in stroke widths: 0.016 s at speed 140 and width 5 adds 2.24 / 5 = 0.448.
    // Using measured time keeps the speed steady when timer ticks come late.
    m_dashPhase += seconds * m_style.flowSpeed / std::max(m_currentWidth, 1.0);
    update();
}
