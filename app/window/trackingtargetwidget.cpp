/*
 * Animates a reticle of corner brackets, a cross, a breathing inner square with a scan line, and
 * short-lived blips on the edges of an inset area. advance() moves the clock and phase, retires
 * and spawns blips, then requests a repaint. paintEvent() turns that state into strokes and
 * changes none of it. paintedRegion() repeats the painter's geometry, so the two must change
 * together or strokes are left behind.
 */
#include "trackingtargetwidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double areaInset = 18.0;
const QColor accent(110, 200, 215);

QColor accentWithAlpha(int alpha)
{
    QColor color = accent;
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

double uniform()
{
    return QRandomGenerator::global()->generateDouble();
}

} // namespace

TrackingTargetWidget::TrackingTargetWidget(QWidget *parent)
    : QWidget(parent)
{
}

// Takes the target in this widget's coordinates and requests no repaint; the caller's update() or
// the next advance() shows it.
void TrackingTargetWidget::setTarget(const QRectF &target)
{
    m_target = target;
}

void TrackingTargetWidget::advance(double dt)
{
    m_clock += dt;
    // One cycle takes 2.5 s; with steps of 0.03 the phase grows by 0.012 a call.
    m_phase += 0.4 * dt;
    // Keeps the phase below 1 even after a large step: 2.3 becomes 0.3.
    if (m_phase >= 1.0)
        m_phase -= std::floor(m_phase);

    for (Particle &blip : m_blips)
        blip.age += dt;
    m_blips.erase(
        std::remove_if(m_blips.begin(), m_blips.end(), [](const Particle &blip) { return blip.age >= blip.lifetime; }),
        m_blips.end());

    // At most one blip appears per call, the next due 0.35 to 1.1 s later. As a blip lives 1.6 to
    // 2.8 s, the list stays short.
    if (m_clock >= m_nextSpawn) {
        Particle blip;
        // The top two of 32 random bits give a side from 0 to 3; the same shift below gives 3 to 6
        // spokes.
        blip.side = static_cast<int>(QRandomGenerator::global()->generate() >> 30);
        // Stays between 0.12 and 0.88 of the edge, clear of the corners.
        blip.position = 0.12 + 0.76 * uniform();
        blip.radius = 3.5 + 4.5 * uniform();
        blip.lifetime = 1.6 + 1.2 * uniform();
        blip.rotation = 2.0 * pi * uniform();
        blip.jitter = 0.2 + 0.6 * uniform();
        blip.spokes = 3 + static_cast<int>(QRandomGenerator::global()->generate() >> 30);
        blip.age = 0.0;
        m_blips.append(blip);
        m_nextSpawn = m_clock + 0.35 + 0.75 * uniform();
    }
    // Only where the reticle was and now is: the card beneath is repainted
    // there and nowhere else.
    const QRegion painted = paintedRegion();
    update(painted.united(m_lastPainted));
    m_lastPainted = painted;
}

QRegion TrackingTargetWidget::paintedRegion() const
{
    QRegion region;
    const QRectF area = QRectF(rect()).adjusted(areaInset, areaInset, -areaInset, -areaInset);
    if (area.width() <= 0 || area.height() <= 0)
        return region;
    // An unset or empty target falls back to the inset area. A target of 100 by 50 grows to 120 by
    // 70, and the smaller side gives a box of 0.9 x 70 = 63.
    const QRectF frame = (m_target.isValid() ? m_target : area).adjusted(-10, -10, 10, 10);
    const double s = 0.9 * std::min(frame.width(), frame.height());
    if (s <= 0)
        return region;
    const QPointF c = frame.center();
    // The brackets' pen reaches a pixel or two beyond the box.
    region += QRectF(c.x() - s / 2, c.y() - s / 2, s, s).adjusted(-3, -3, 3, 3).toAlignedRect();
    for (const Particle &blip : m_blips) {
        // Spokes reach at most radius x (1 + 1.7 x 1.1) from the blip.
        const double reach = 3 * blip.radius + 2;
        const QPointF p = blipPoint(area, blip);
        region += QRectF(p.x() - reach, p.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
    }
    return region;
}

// Turns a side and a fraction along it into a point: 0 is left, 1 right, 2 top and other values
// bottom.
QPointF TrackingTargetWidget::blipPoint(const QRectF &area, const Particle &blip)
{
    switch (blip.side) {
    case 0:
        return {area.left(), area.top() + area.height() * blip.position};
    case 1:
        return {area.right(), area.top() + area.height() * blip.position};
    case 2:
        return {area.left() + area.width() * blip.position, area.top()};
    default:
        return {area.left() + area.width() * blip.position, area.bottom()};
    }
}

void TrackingTargetWidget::paintEvent(QPaintEvent *)
{
    const QRectF area = QRectF(rect()).adjusted(areaInset, areaInset, -areaInset, -areaInset);
    if (area.width() <= 0 || area.height() <= 0)
        return;

    const QRectF frame = (m_target.isValid() ? m_target : area).adjusted(-10, -10, 10, 10);
    const QPointF c = frame.center();
    const double s = 0.9 * std::min(frame.width(), frame.height());
    if (s <= 0)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF box(c.x() - s / 2, c.y() - s / 2, s, s);
    const double l = 0.18 * s;

    QPen bracket(accentWithAlpha(170), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(bracket);
    painter.setBrush(Qt::NoBrush);
    const double left = box.left();
    const double top = box.top();
    const double right = box.right();
    const double bottom = box.bottom();
    painter.drawLine(QPointF(left, top), QPointF(left + l, top));
    painter.drawLine(QPointF(left, top), QPointF(left, top + l));
    painter.drawLine(QPointF(right, top), QPointF(right - l, top));
    painter.drawLine(QPointF(right, top), QPointF(right, top + l));
    painter.drawLine(QPointF(left, bottom), QPointF(left + l, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(left, bottom - l));
    painter.drawLine(QPointF(right, bottom), QPointF(right - l, bottom));
    painter.drawLine(QPointF(right, bottom), QPointF(right, bottom - l));

    const double g = 0.06 * s;
    painter.drawLine(QPointF(c.x() - g, c.y()), QPointF(c.x() + g, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - g), QPointF(c.x(), c.y() + g));

    // Swings between 0 and 1: phase 0.25 gives 1 and an inner side of 0.38 of the box, phase 0.75
    // gives 0 and 0.34.
    const double k = 0.5 * std::sin(2 * pi * m_phase) + 0.5;
    const double innerSide = (0.34 + 0.04 * k) * s;
    const QRectF inner(c.x() - innerSide / 2, c.y() - innerSide / 2, innerSide, innerSide);
    painter.setPen(QPen(accentWithAlpha(90 + static_cast<int>(60 * k)), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawRoundedRect(inner, 6, 6);

    // Peaks at 1 in mid-sweep and is 0 at phase 0, so the scan line is faintest when it jumps from
    // bottom to top. Phase 0.25 gives 0.5, an alpha of 130.
    const double v = std::max(0.0, 1.0 - 2.0 * std::abs(m_phase - 0.5));
    const double scanY = inner.top() + inner.height() * m_phase;
    painter.setPen(QPen(accentWithAlpha(80 + static_cast<int>(100 * v)), 1.2, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(inner.left(), scanY), QPointF(inner.right(), scanY));

    painter.setPen(Qt::NoPen);
    painter.setBrush(accentWithAlpha(200));
    painter.drawEllipse(c, 2.3, 2.3);

    for (const Particle &blip : std::as_const(m_blips)) {
        // Falls from 1 at birth towards 0 at the end of life: age 0.5 of 2.0 gives 0.75, a ring
        // alpha of 90.
        const double f = std::clamp(1.0 - blip.age / blip.lifetime, 0.0, 1.0);
        const QPointF p = blipPoint(area, blip);

        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(accentWithAlpha(static_cast<int>(120 * f)), 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(p, blip.radius, blip.radius);

        painter.setPen(QPen(accentWithAlpha(static_cast<int>(150 * f)), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < blip.spokes; ++i) {
            // Even spacing, shifted per spoke by the jitter. It uses only values fixed at birth,
            // so spokes keep their angles between frames.
            const double theta = blip.rotation + 2 * pi * i / blip.spokes + blip.jitter * std::sin(1.37 * (i + 1));
            const double r1 = 0.6 * blip.radius;
            // Spokes shorten as the blip fades, since 1.1 + 0.6 f drops from 1.7 towards 1.1.
            const double r2 = blip.radius
                              + blip.radius * (1.1 + 0.6 * f) * (0.6 + 0.5 * std::abs(std::sin(1.8 * theta)));
            const QPointF direction(std::cos(theta), std::sin(theta));
            painter.drawLine(p + r1 * direction, p + r2 * direction);
        }

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(140, 230, 240, static_cast<int>(180 * f)));
        painter.drawEllipse(p, 1.3, 1.3);
    }
}
