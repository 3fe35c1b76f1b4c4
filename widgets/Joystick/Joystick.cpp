/*
 * Turns mouse drags into two tilts and sends them out as movement signals. A press or move runs
 * placeStick, which confines the stick to the zone, then updateTilt, which derives the tilts from
 * m_stick; a changed tilt reaches emitMovement through its hook. Depending on the mode,
 * m_repeatTimer calls the same emitMovement again at a fixed period. Painting is handed to
 * JoystickPainter with a snapshot of the widget's state.
 */
#include "Joystick.h"

#include "joystickpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

// Tilts are often 0: compare them shifted by one.
bool sameTilt(double a, double b)
{
    // qFuzzyCompare is relative, so against a plain 0 even 1e-13 would count as a change. Shifted,
    // 1 and 1 + 1e-13 compare as equal and no signal is sent.
    return qFuzzyCompare(1.0 + a, 1.0 + b);
}

} // namespace

Joystick::Joystick(QWidget *parent)
    : QWidget(parent)
    , m_stick(centre())
{
    // This only sets the period; the timer starts with the Repeate mode or with a press.
    m_repeatTimer.setInterval(repeatPeriod());
    connect(&m_repeatTimer, &QTimer::timeout, this, &Joystick::emitMovement);
}

void Joystick::setZoneWidth(int width)
{
    // As in the other setters, an unchanged value returns before the signal, which keeps two
    // properties bound to each other from calling back and forth for ever.
    if (width == m_zoneWidth)
        return;
    m_zoneWidth = width;
    Q_EMIT zoneWidthChanged();
    update();
}

void Joystick::setBaseWidth(int width)
{
    if (width == m_baseWidth)
        return;
    m_baseWidth = width;
    Q_EMIT baseWidthChanged();
    update();
}

void Joystick::setStickRadius(int radius)
{
    if (radius == m_stickRadius)
        return;
    m_stickRadius = radius;
    Q_EMIT stickRadiusChanged();
    update();
}

void Joystick::setStickTransparencyFactor(float factor)
{
    if (qFuzzyCompare(1.0f + factor, 1.0f + m_stickTransparencyFactor))
        return;
    m_stickTransparencyFactor = factor;
    Q_EMIT stickTransparencyFactorChanged();
    update();
}

void Joystick::setBaseColor(const QColor &color)
{
    if (color == m_baseColor)
        return;
    m_baseColor = color;
    Q_EMIT baseColorChanged();
    update();
}

void Joystick::setStickColor(const QColor &color)
{
    if (color == m_stickColor)
        return;
    m_stickColor = color;
    Q_EMIT stickColorChanged();
    update();
}

void Joystick::setArrowColor(const QColor &color)
{
    if (color == m_arrowColor)
        return;
    m_arrowColor = color;
    Q_EMIT arrowColorChanged();
    update();
}

void Joystick::setBoubaArrow(int depth)
{
    if (depth == m_boubaArrow)
        return;
    m_boubaArrow = depth;
    Q_EMIT boubaArrowChanged();
    update();
}

void Joystick::setTiltX(double tilt)
{
    if (sameTilt(tilt, m_tiltX))
        return;
    // The value is stored first, so both the signal's receivers and the hook read the new tilt.
    // The limits of -1 and 1 are applied in updateTilt, not here.
    m_tiltX = tilt;
    Q_EMIT tiltXChanged();
    onTiltXChanged(m_tiltX);
}

void Joystick::setTiltY(double tilt)
{
    if (sameTilt(tilt, m_tiltY))
        return;
    m_tiltY = tilt;
    Q_EMIT tiltYChanged();
    onTiltYChanged(m_tiltY);
}

void Joystick::setJoystickMode(JoystickModeEnum mode)
{
    if (mode == m_joystickMode)
        return;
    m_joystickMode = mode;
    Q_EMIT joystickModeChanged();
    onJoystickModeChanged(m_joystickMode);
}

void Joystick::setFrequency(int period)
{
    if (period == m_frequency)
        return;
    m_frequency = period;
    Q_EMIT frequencyChanged();
    onFrequencyChanged(m_frequency);
}

QSize Joystick::sizeHint() const
{
    // With the default widths of 150 this gives 230, the extra 80 leaving room around the zone for
    // the arrows.
    const int side = qMax(m_baseWidth, m_zoneWidth + 80);
    return {side, side};
}

void Joystick::onTiltXChanged(const double &)
{
    // Each axis announces itself, so a drag from the centre to (0.5, 0.5) sends a move with (0.5,
    // 0) and then one with (0.5, 0.5).
    emitMovement();
    update();
}

void Joystick::onTiltYChanged(const double &)
{
    emitMovement();
    update();
}

void Joystick::onJoystickModeChanged(const JoystickModeEnum &mode)
{
    // Repeate runs without a press, while RepeateIfNotNull waits for the next press to start the
    // timer.
    if (mode == Repeate)
        m_repeatTimer.start(repeatPeriod());
    else
        m_repeatTimer.stop();
}

void Joystick::onFrequencyChanged(const int &)
{
    // QTimer::setInterval keeps a running timer running with the new period.
    m_repeatTimer.setInterval(repeatPeriod());
}

void Joystick::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    placeStick(event->position());
    updateTilt();
    update();
    // The tilt change above has already been announced, so the first repeat follows one full
    // period later.
    if (m_joystickMode != ValueChangedOnly)
        m_repeatTimer.start(repeatPeriod());
}

void Joystick::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    placeStick(event->position());
    updateTilt();
    update();
}

void Joystick::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_stick = centre();
    setTiltX(0.0);
    setTiltY(0.0);
    update();
    // In Repeate the timer goes on after the release and keeps sending the zero tilts.
    if (m_joystickMode == RepeateIfNotNull)
        m_repeatTimer.stop();
}

void Joystick::resizeEvent(QResizeEvent *)
{
    // The old position belongs to the old centre. Recentring brings the tilts to 0, even during a
    // drag, until the next move places the stick again.
    m_stick = centre();
    updateTilt();
    update();
}

void Joystick::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A custom-painted widget has to draw this primitive itself for style sheet backgrounds and
    // borders to appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!isEnabled())
        painter.setOpacity(0.5);

    JoystickLook look;
    look.centre = centre();
    look.stick = m_stick;
    look.size = size();
    look.zoneWidth = m_zoneWidth;
    look.baseWidth = m_baseWidth;
    look.stickRadius = m_stickRadius;
    look.transparency = m_stickTransparencyFactor;
    look.baseColor = m_baseColor;
    look.stickColor = m_stickColor;
    look.arrowColor = m_arrowColor;
    look.boubaArrow = m_boubaArrow;
    look.tiltX = m_tiltX;
    look.tiltY = m_tiltY;
    look.devicePixelRatio = devicePixelRatioF();
    // The painter object keeps a reference to look, so look must outlive this call.
    JoystickPainter(painter, look).paint();
}

QPointF Joystick::centre() const
{
    return {width() * 0.5, height() * 0.5};
}

// Keeps the pointer's direction but cuts its distance to half the zone width. For a zone of 150
// the limit is 75: an offset of (90, 120) has length 150, is scaled by 0.5 to (45, 60), and
// updateTilt then yields 0.6 and 0.8.
void Joystick::placeStick(const QPointF &pointer)
{
    const QPointF c = centre();
    QPointF offset = pointer - c;
    const double length = std::hypot(offset.x(), offset.y());
    const double limit = m_zoneWidth * 0.5;
    if (length > limit && length > 0.0)
        offset *= limit / length;
    m_stick = c + offset;
}

void Joystick::updateTilt()
{
    // A zone of 0 or 1 px would divide by nothing: keep the divisor at 1 px.
    const double divisor = qMax(1.0, m_zoneWidth * 0.5);
    const QPointF c = centre();
    setTiltX(qBound(-1.0, (m_stick.x() - c.x()) / divisor, 1.0));
    setTiltY(qBound(-1.0, (m_stick.y() - c.y()) / divisor, 1.0));
}

void Joystick::emitMovement()
{
    const double power = std::sqrt(m_tiltX * m_tiltX + m_tiltY * m_tiltY);
    // In this mode the return to the centre sends no move or direction; tiltXChanged and
    // tiltYChanged still report it.
    if (m_joystickMode == RepeateIfNotNull && qFuzzyIsNull(power))
        return;
    const double angle = std::atan2(m_tiltY, m_tiltX) * 180.0 / M_PI;
    Q_EMIT joystickMoved(m_tiltX, m_tiltY);
    Q_EMIT joystickDirection(angle, power);
}

int Joystick::repeatPeriod() const
{
    // A period of 0 or less would make the timer spin on the event loop.
    return qMax(1, m_frequency);
}
