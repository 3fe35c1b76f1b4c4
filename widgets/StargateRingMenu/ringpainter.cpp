/*
 * Paints a ring menu piece by piece from the ring's appearance and the geometry's angles and
 * radii, keeping no state of its own between calls. The ring's paintEvent() calls for a segment's
 * body, then its label and icon, and for the separators last, so that they lie over the segment
 * edges. Angles grow counter-clockwise and are negated only where the painter itself is turned.
 */
#include "ringpainter.h"

#include "ringgeometry.h"
#include "stargateringmenu.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

RingPainter::RingPainter(const StargateRingMenu &ring, const RingGeometry &geometry, QPainter &painter)
    : m_ring(ring)
    , m_geometry(geometry)
    , m_painter(painter)
{
}

void RingPainter::drawSegment(int index, bool enabled, bool hovered, bool pressed)
{
    const double start = m_geometry.segmentStart(index);
    const double span = m_geometry.span();
    QPainterPath path;
    // Runs the outer arc forwards and the inner arc backwards; arcTo() adds one radial edge and
    // closeSubpath() the other. With four items from -90, segment 1 goes from 0 to 90 outside and
    // from 90 back to 0 inside.
    path.arcMoveTo(m_geometry.outerSquare(), start);
    path.arcTo(m_geometry.outerSquare(), start, span);
    path.arcTo(m_geometry.innerSquare(), start + span, -span);
    path.closeSubpath();

    QColor base = m_ring.ringColor();
    if (!enabled)
        base.setAlphaF(base.alphaF() * 0.45f);
    QColor light = base.lighter(110);
    QColor dark = base.darker(110);
    if (hovered) {
        light = m_ring.hoverColor().lighter(120);
        dark = m_ring.hoverColor().darker(120);
    }
    // Follows the hover choice so that a press darkens whichever pair is in use.
    if (pressed) {
        light = light.darker(125);
        dark = dark.darker(140);
    }
    // The gradient starts at the centre, so the band shows only its outer part: with radii 85 and
    // 149 it begins at about 0.57.
    QRadialGradient gradient(m_geometry.centre(), m_geometry.outerRadius());
    gradient.setColorAt(0.0, dark);
    gradient.setColorAt(1.0, light);
    m_painter.setBrush(gradient);
    if (m_ring.borderWidth() > 0)
        m_painter.setPen(QPen(m_ring.borderColor(), m_ring.borderWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    else
        m_painter.setPen(Qt::NoPen);
    m_painter.drawPath(path);
}

void RingPainter::drawContent(int index, const Content &content)
{
    const double inner = m_geometry.innerRadius();
    const double band = m_geometry.outerRadius() - inner;
    // The inner radius is at least 8, so on a tiny widget the band can even be negative.
    if (band <= 4.0)
        return;
    // Paddings grow with the band but stay readable on thin and wide rings.
    const double padInner = std::clamp(0.08 * band, 2.0, 18.0);
    const double padOuter = std::clamp(0.12 * band, 3.0, 22.0);
    const double padSide = std::clamp(0.12 * band, 6.0, 24.0);
    const double padGap = std::clamp(0.06 * band, 4.0, 14.0);

    const double middle = m_geometry.segmentStart(index) + m_geometry.span() / 2.0;
    // The two directions differ by half a turn, which upright() folds away except at the ring's
    // far right and left, where text reads up or down accordingly.
    const double tangent = m_ring.clockwise() ? middle - 90.0 : middle + 90.0;

    const QFontMetrics metrics(m_ring.font());
    const double textRadius = m_geometry.outerRadius() - padOuter - metrics.ascent();
    // Arc length at the label's radius less both side paddings: 45 degrees at radius 120 with
    // padding 7.68 gives 94.25 - 15.36, cut to 78.
    const int available = std::max(
        static_cast<int>(std::abs(m_geometry.step()) * M_PI / 180.0 * textRadius - 2.0 * padSide), 0);
    const QString label = available > 0 ? metrics.elidedText(content.text, Qt::ElideRight, available) : QString();
    if (!label.isEmpty()) {
        m_painter.save();
        m_painter.translate(m_geometry.pointAt(middle, textRadius));
        turn(tangent, m_ring.textRotationMode());
        m_painter.setFont(m_ring.font());
        m_painter.setPen(m_ring.textColor());
        m_painter.setOpacity(content.dimmed ? 0.7 : 1.0);
        // Text is placed by its baseline: with ascent 12 and descent 4 it lies 4 below the origin,
        // so the line spans -8 to 8.
        m_painter.drawText(
            QPointF(-metrics.horizontalAdvance(label) / 2.0, (metrics.ascent() - metrics.descent()) / 2.0), label);
        m_painter.restore();
    }

    if (content.icon.isNull())
        return;
    const int side = std::max(m_ring.iconSize(), 8);
    const qreal ratio = m_painter.device()->devicePixelRatioF();
    QPixmap pixmap = content.icon.pixmap(QSize(side, side), ratio,
                                         content.iconDisabled ? QIcon::Disabled : QIcon::Normal, QIcon::Off);
    // The icon sits between the hole and the label.
    const double space = std::floor(std::max(textRadius - metrics.descent() - padGap - (inner + padInner), 0.0));
    if (space <= 8.0 || pixmap.isNull())
        return;
    QSizeF size = pixmap.deviceIndependentSize();
    if (size.width() > space || size.height() > space) {
        // Scaling counts device pixels: a space of 20 at ratio 2 needs 40, and the ratio set below
        // makes them draw as 20 again.
        pixmap = pixmap.scaled(QSizeF(space * ratio, space * ratio).toSize(), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        size = pixmap.deviceIndependentSize();
    }
    const double iconRadius = inner + padInner + std::max(size.width(), size.height()) / 2.0;
    m_painter.save();
    m_painter.translate(m_geometry.pointAt(middle, iconRadius));
    turn(tangent, m_ring.iconRotationMode());
    m_painter.setOpacity(content.dimmed ? 0.6 : 1.0);
    m_painter.drawPixmap(QPointF(-size.width() / 2.0, -size.height() / 2.0), pixmap);
    m_painter.restore();
}

void RingPainter::drawSeparators(int count)
{
    // Flat caps end the lines exactly at the two circles.
    m_painter.setPen(QPen(m_ring.separatorColor(), m_ring.separatorWidth(), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    // Both ends of the sweep get a line; on a full ring they coincide.
    for (int boundary = 0; boundary <= count; ++boundary) {
        const double angle = m_geometry.segmentStart(boundary);
        m_painter.drawLine(m_geometry.pointAt(angle, m_geometry.outerRadius()),
                           m_geometry.pointAt(angle, m_geometry.innerRadius()));
    }
}

void RingPainter::turn(double tangent, int rotationMode)
{
    // The painter turns clockwise for positive angles, the geometry counter-clockwise.
    if (rotationMode == StargateRingMenu::AlignToTangent)
        m_painter.rotate(-RingGeometry::upright(tangent));
}
