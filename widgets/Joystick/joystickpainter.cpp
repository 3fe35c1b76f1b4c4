/*
 * Paints one frame of the joystick from a JoystickLook, in layers from back to front. The
 * constructor derives the radii, the light direction and the base colour once, and the paint steps
 * share them without changing them. paint moves the origin to the joystick's centre, so the steps
 * work with offsets from there. Steps that rotate the painter save and restore it themselves, but
 * pen and brush carry over, so each step sets those it needs.
 */
#include "joystickpainter.h"

#include "joysticksphere.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QVector2D>

#include <cmath>

namespace {

constexpr double degrees = M_PI / 180.0;

// Since y grows downwards, angles run clockwise from the right.
QPointF polar(double radius, double angleDegrees)
{
    return {radius * std::cos(angleDegrees * degrees), radius * std::sin(angleDegrees * degrees)};
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// One path with a hole lets a single drawPath fill the band and outline both of its edges.
QPainterPath ringBand(double outer, double inner)
{
    QPainterPath band;
    band.addEllipse(QPointF(), outer, outer);
    QPainterPath hole;
    hole.addEllipse(QPointF(), inner, inner);
    return band.subtracted(hole);
}

} // namespace

// The light vector comes from the tilt scaled by -0.6 plus a fixed pull upwards. A tilt of (1, 0)
// gives (-0.6, -1), normalized to about (-0.51, -0.86). For tilts within -1 to 1 the y part stays
// between -1.6 and -0.4, so the light is always from above and the vector is never zero.
JoystickPainter::JoystickPainter(QPainter &painter, const JoystickLook &look)
    : m_painter(painter)
    , m_look(look)
{
    // The base keeps 6 pixels clear of the widget's nearer edges. In a 230 x 230 widget with both
    // widths at 150, the base radius is min(75, 109) = 75 and the zone radius min(75, 60) = 60.
    m_baseRadius = std::min(look.baseWidth * 0.5, std::min(look.size.width(), look.size.height()) * 0.5 - 6.0);
    m_zoneRadius = std::min(look.zoneWidth * 0.5, 0.8 * m_baseRadius);
    m_power = std::min(1.0, std::sqrt(look.tiltX * look.tiltX + look.tiltY * look.tiltY));
    // The base and the stick are lit from the side opposite the tilt.
    if (look.tiltX == 0.0 && look.tiltY == 0.0)
        m_light = QPointF(0.0, -1.0);
    else
        m_light = QVector2D(float(-0.6 * look.tiltX), float(-0.6 * look.tiltY - 1.0)).normalized().toPointF();
    // lighter() multiplies the colour's brightness, so black would stay black and the highlights
    // would vanish; a very dark base is replaced by a dark blue-grey.
    m_base = look.baseColor.value() < 25 ? QColor(30, 30, 40) : look.baseColor;
}

void JoystickPainter::paint()
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.translate(m_look.centre);
    // The order matters, because each step paints over the ones before it: the base covers the
    // middle of the glow, and the stick comes last, on top of everything.
    paintArrows();
    paintGlow();
    paintBase();
    paintSpeckles();
    paintRings();
    paintRadialLines();
    paintBand();
    paintScratches();
    paintSheen();
    paintGlints();
    paintZone();
    paintStick();
    m_painter.restore();
}

QColor JoystickPainter::faded(const QColor &color, double fraction) const
{
    QColor result = color;
    // The result replaces any alpha the colour already had. The clamp is needed because the
    // transparency factor is not limited by its setter.
    result.setAlphaF(float(std::clamp(fraction, 0.0, 1.0)));
    return result;
}

void JoystickPainter::paintArrows()
{
    m_painter.setPen(
        QPen(faded(m_look.arrowColor, m_look.transparency * 0.35), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    // With a zone radius of 60 the tip lies 96 above the centre, and at a depth of 8 the two arms
    // end at (11.2, -88) and (-11.2, -88). Quarter turns repeat this arrow on the other three
    // sides.
    const double tip = m_zoneRadius + 36.0;
    const double depth = m_look.boubaArrow + 8.0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        m_painter.save();
        m_painter.rotate(quarter * 90.0);
        m_painter.drawLine(QPointF(0.7 * 16, -tip + depth), QPointF(0, -tip));
        m_painter.drawLine(QPointF(-0.7 * 16, -tip + depth), QPointF(0, -tip));
        m_painter.restore();
    }
}

void JoystickPainter::paintGlow()
{
    const double d = m_baseRadius;
    QRadialGradient glow(QPointF(), 1.35 * d, QPointF(0, -0.6 * d));
    glow.setColorAt(0, faded(m_look.arrowColor, m_look.transparency * 0.65));
    glow.setColorAt(1, withAlpha(m_look.arrowColor, 0));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(glow);
    // The disc reaches 12 percent beyond the base, so mainly this rim remains visible once the
    // base is painted.
    m_painter.drawEllipse(QPointF(), 1.12 * d, 1.12 * d);
}

void JoystickPainter::paintBase()
{
    const double d = m_baseRadius;
    // The gradient's centre moves 0.45 of the radius towards the light. With d = 75 and light from
    // straight above it sits at (0, -33.75) and reaches 93.75; the bottom of the disc is 108.75
    // away and so takes the edge colour.
    const QPointF lit = m_light * 0.45 * d;
    const QColor edge = QColor::fromHslF(0.58f, 0.8f, 0.45f, 0.9f);
    QRadialGradient gradient(lit, 1.25 * d, lit);
    gradient.setColorAt(0, m_base.lighter(160));
    gradient.setColorAt(0.3, m_base);
    gradient.setColorAt(0.7, m_base.darker(200));
    gradient.setColorAt(1, edge);
    m_painter.setPen(QPen(edge, 2));
    m_painter.setBrush(gradient);
    m_painter.drawEllipse(QPointF(), d, d);
}

void JoystickPainter::paintSpeckles()
{
    // Fixed seeds: the metal's texture stays the same from frame to frame.
    QRandomGenerator random(12345);
    const double d = m_baseRadius;
    m_painter.setPen(Qt::NoPen);
    for (int count = 0; count < 200; ++count) {
        // The sequence of draws is part of the texture: adding, removing or reordering one changes
        // every speckle after it.
        const double angle = random.bounded(360);
        // The square root spreads the speckles evenly over the area; a plain random radius would
        // crowd them near the centre. A draw of 250 gives 0.5 * 0.92 * d.
        const double r = std::sqrt(random.bounded(1000) / 1000.0) * 0.92 * d;
        const double size = random.bounded(100) / 100.0 + 0.5;
        const int alpha = random.bounded(25) + 10;
        // In a tiny widget d can be 0 or less, and the check avoids dividing by it.
        const double share = d > 0 ? r / d : 0.0;
        const QColor colour = share < 0.4 ? m_base.lighter(120) : share < 0.7 ? m_base : m_base.darker(130);
        m_painter.setBrush(withAlpha(colour, alpha));
        m_painter.drawEllipse(polar(r, angle), size, size);
    }
}

void JoystickPainter::paintRings()
{
    const double d = m_baseRadius;
    m_painter.setBrush(Qt::NoBrush);
    // The count ends the loop first, since the eighth ring lies at 0.89; the second condition
    // takes effect only if the count or the step grows.
    for (int i = 1; i <= 8 && 0.25 + 0.08 * i <= 0.95; ++i) {
        const QColor colour = i % 2 ? m_base.darker(108) : m_base.lighter(108);
        m_painter.setPen(QPen(withAlpha(colour, 25), 0.6));
        const double radius = (0.25 + 0.08 * i) * d;
        m_painter.drawEllipse(QPointF(), radius, radius);
    }
}

void JoystickPainter::paintRadialLines()
{
    const double d = m_baseRadius;
    m_painter.setPen(QPen(withAlpha(m_base.lighter(105), 15), 0.4, Qt::DotLine));
    for (int j = 0; j < 48; ++j) {
        m_painter.save();
        // 48 steps of 7.5 degrees make one full turn.
        m_painter.rotate(j * 7.5);
        m_painter.drawLine(QPointF(0, 0.2 * d), QPointF(0, 0.9 * d));
        m_painter.restore();
    }
}

void JoystickPainter::paintBand()
{
    const double d = m_baseRadius;
    m_painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    m_painter.setBrush(QColor(255, 255, 255, 20));
    m_painter.drawPath(ringBand(0.8 * d, 0.6 * d));
}

void JoystickPainter::paintScratches()
{
    QRandomGenerator random(54321);
    const double d = m_baseRadius;
    for (int count = 0; count < 12; ++count) {
        const double angle = random.bounded(360);
        const double r1 = random.bounded(100) / 100.0 * 0.3 * d;
        // The end lies at least 0.15 d beyond the start. The largest draws give 0.297 d for each
        // part, so a scratch ends within 0.6 d of the centre.
        const double r2 = (random.bounded(50) / 100.0 * 0.3 + 0.15) * d + r1;
        const int alpha = random.bounded(15) + 20;
        m_painter.setPen(QPen(withAlpha(m_base.lighter(130), alpha), 0.3));
        m_painter.drawLine(polar(r1, angle), polar(r2, angle));
    }
}

void JoystickPainter::paintSheen()
{
    const double d = m_baseRadius;
    // This highlight runs from top to bottom and, unlike the base gradient, does not follow the
    // tilt.
    QLinearGradient sheen(QPointF(0, -d), QPointF(0, d));
    sheen.setColorAt(0, QColor(255, 255, 255, 35));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 10));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(sheen);
    m_painter.drawEllipse(QPointF(), d, d);
}

void JoystickPainter::paintGlints()
{
    QRandomGenerator random(99999);
    const double d = m_baseRadius;
    m_painter.setPen(Qt::NoPen);
    for (int count = 0; count < 8; ++count) {
        const double angle = random.bounded(360);
        const double r = (random.bounded(40) / 100.0 + 0.4) * d;
        // Glint radii are in pixels, from 3 to 6.8, and do not scale with the base; their distance
        // from the centre does, from 0.4 d to 0.79 d.
        const double size = (random.bounded(20) / 10.0 + 1.5) * 2.0;
        const QPointF at = polar(r, angle);
        QRadialGradient glint(at, size);
        glint.setColorAt(0, QColor(255, 255, 255, 80));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        m_painter.setBrush(glint);
        m_painter.drawEllipse(at, size, size);
    }
}

void JoystickPainter::paintZone()
{
    const double z = m_zoneRadius;
    m_painter.setPen(QPen(m_look.arrowColor.lighter(170), 1));
    m_painter.setBrush(faded(m_look.arrowColor, m_look.transparency * 0.22));
    // The ring is 8 pixels wide, centred on the zone radius; the lower limit of 0 keeps the hole's
    // radius from going negative in a very small zone.
    m_painter.drawPath(ringBand(z + 4, std::max(0.0, z - 4)));
    m_painter.setPen(QPen(QColor(255, 255, 255, 50), 1));
    m_painter.drawLine(QPointF(-0.55 * z, 0), QPointF(0.55 * z, 0));
    m_painter.drawLine(QPointF(0, -0.55 * z), QPointF(0, 0.55 * z));
}

void JoystickPainter::paintStick()
{
    const double F = m_look.transparency;
    const double r = m_look.stickRadius;
    const QPointF offset = m_look.stick - m_look.centre;

    // The shadow travels only 0.55 of the way, so it separates from the stick as the tilt grows.
    // For an offset of (45, 60) at full power it lies at (24.75, 33) and the sphere at (45, 55).
    const QPointF shadowAt = 0.55 * offset;
    QRadialGradient shadow(shadowAt, 1.2 * r);
    // QColor accepts alpha only from 0 to 255, and a factor above 1 could exceed that.
    shadow.setColorAt(0, QColor(0, 0, 0, std::clamp(int(F * 160), 0, 255)));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(shadow);
    m_painter.drawEllipse(shadowAt, 1.2 * r, 1.2 * r);

    // The stick rises with the tilt's strength.
    const QPointF at = offset - QPointF(0, 5.0 * m_power);
    // The sphere receives the same light vector as the base, so both are shaded from one side.
    const QImage sphere = joystickSphere(r, m_look.devicePixelRatio, m_look.stickColor, m_light,
                                         std::clamp(F, 0.0, 1.0));
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), sphere);

    m_painter.setBrush(Qt::NoBrush);
    const double outerWidth = std::max(0.1 * r, 1.0);
    m_painter.setPen(QPen(QColor(0, 0, 0, std::clamp(int(F * 220), 0, 255)), outerWidth, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
    // A pen straddles its path, so the radius shrinks by half the pen width to keep the outline
    // inside the sphere: for r = 20 the pen is 2 wide, the path is at 19 and the outer edge at 20.
    m_painter.drawEllipse(at, r - outerWidth / 2, r - outerWidth / 2);
    m_painter.setPen(QPen(QColor(0, 0, 0, std::clamp(int(F * 90), 0, 255)), std::max(0.035 * r, 1.0)));
    m_painter.drawEllipse(at, 0.86 * r, 0.86 * r);
}
