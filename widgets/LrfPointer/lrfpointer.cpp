/*
 * Draws an aiming cross with a distance readout and decides how long a distance stays visible. A
 * setter stores its value, emits the signal and then calls a virtual handler, which brings the
 * display and the timers in line. m_value holds what was last set and m_shown what is painted; -1
 * means no distance in both. One timer delays the removal of the painted number, the other clears
 * both numbers once the value has stopped changing.
 */
#include "lrfpointer.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace {

constexpr int staleAfterMs = 5000;

} // namespace

LrfPointer::LrfPointer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumSize(200, 200);
    // Both timers fire once per start. The persist timer gets its duration at each start because
    // that is adjustable, while the stale timer keeps a fixed interval and first runs after the
    // first change of value.
    m_persistTimer.setSingleShot(true);
    m_staleTimer.setSingleShot(true);
    m_staleTimer.setInterval(staleAfterMs);
    connect(&m_persistTimer, &QTimer::timeout, this, &LrfPointer::onPersistTimeout);
    connect(&m_staleTimer, &QTimer::timeout, this, &LrfPointer::onStaleTimeout);
}

void LrfPointer::setValue(int value)
{
    // An equal value returns before the handler, so it doesn't restart the stale timer: a distance
    // repeated unchanged for five seconds is cleared too.
    if (value == m_value)
        return;
    m_value = value;
    // Slots run before the handler and therefore see the new m_value while m_shown is still the
    // old one.
    Q_EMIT valueChanged();
    onValueChanged(m_value);
}

void LrfPointer::setCrossColor(const QColor &color)
{
    if (color == m_crossColor)
        return;
    m_crossColor = color;
    Q_EMIT crossColorChanged();
    onCrossColorChanged(m_crossColor);
}

void LrfPointer::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    Q_EMIT textColorChanged();
    onTextColorChanged(m_textColor);
}

void LrfPointer::setEnableCapteur(bool enable)
{
    if (enable == m_enableCapteur)
        return;
    // This only switches painting of the readout and the green mark; values and timers carry on
    // while it is off.
    m_enableCapteur = enable;
    Q_EMIT enableCapteurChanged();
    onEnableCapteurChanged(m_enableCapteur);
}

void LrfPointer::setXAdjustment(int adjustment)
{
    if (adjustment == m_xAdjustment)
        return;
    m_xAdjustment = adjustment;
    Q_EMIT xAdjustmentChanged();
    onXAdjustmentChanged(m_xAdjustment);
}

void LrfPointer::setYAdjustment(int adjustment)
{
    if (adjustment == m_yAdjustment)
        return;
    m_yAdjustment = adjustment;
    Q_EMIT yAdjustmentChanged();
    onYAdjustmentChanged(m_yAdjustment);
}

void LrfPointer::setPersistentValue(bool persistent)
{
    if (persistent == m_persistentValue)
        return;
    m_persistentValue = persistent;
    Q_EMIT persistentValueChanged();
    onPersistentValueChanged(m_persistentValue);
}

void LrfPointer::setPersistenceDurationMs(int duration)
{
    if (duration == m_persistenceDurationMs)
        return;
    m_persistenceDurationMs = duration;
    Q_EMIT persistenceDurationMsChanged();
    onPersistenceDurationMsChanged(m_persistenceDurationMs);
}

QSize LrfPointer::sizeHint() const
{
    return {100, 100};
}

void LrfPointer::onValueChanged(const int &value)
{
    // Changing to -1 restarts this timer as well, so it also ends a persistence countdown set
    // longer than five seconds.
    m_staleTimer.start();
    // Without persistence m_shown follows the value at once. With it, going from 1200 to -1 keeps
    // 1200 painted and starts the countdown, and a new distance before its end replaces 1200 and
    // stops the timer.
    if (!m_persistentValue) {
        m_shown = value;
        m_persistTimer.stop();
    } else if (value != -1) {
        m_shown = value;
        m_persistTimer.stop();
    } else if (m_shown != -1 && !m_persistTimer.isActive()) {
        // The last distance stays on screen until the countdown ends.
        m_persistTimer.start(m_persistenceDurationMs);
    }
    update();
}

void LrfPointer::onCrossColorChanged(const QColor &)
{
    update();
}

void LrfPointer::onTextColorChanged(const QColor &)
{
    update();
}

void LrfPointer::onEnableCapteurChanged(const bool &)
{
    update();
}

void LrfPointer::onXAdjustmentChanged(const int &)
{
    update();
}

void LrfPointer::onYAdjustmentChanged(const int &)
{
    update();
}

void LrfPointer::onPersistentValueChanged(const bool &persistent)
{
    // Switching persistence on needs no work, since m_shown already equals m_value. Switching it
    // off drops a held distance immediately.
    if (persistent)
        return;
    m_persistTimer.stop();
    m_shown = m_value;
    update();
}

void LrfPointer::onPersistenceDurationMsChanged(const int &duration)
{
    if (!m_persistTimer.isActive())
        return;
    // A running countdown starts again with the full new duration; time already elapsed isn't
    // deducted.
    m_persistTimer.stop();
    if (m_shown != -1 && m_value == -1 && m_persistentValue)
        m_persistTimer.start(duration);
}

void LrfPointer::onPersistTimeout()
{
    // The value is already -1 when the countdown runs, so only the painted number changes and no
    // signal is due.
    m_shown = -1;
    update();
}

void LrfPointer::onStaleTimeout()
{
    m_persistTimer.stop();
    // Cleared before the signal below, so that a distance set by a connected slot isn't wiped
    // afterwards.
    m_shown = -1;
    if (m_value != -1) {
        // Cleared without the display rule: there is nothing left to persist.
        m_value = -1;
        Q_EMIT valueChanged();
    }
    update();
}

void LrfPointer::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    QStyleOption option;
    // Lets a style sheet paint this subclass's background.
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);

    QPen centrePen(Qt::red, 1, Qt::DashLine);
    painter.setPen(centrePen);
    painter.drawLine(QPointF(w / 2 - 10, h / 2), QPointF(w / 2 + 10, h / 2));
    painter.drawLine(QPointF(w / 2, h / 2 - 10), QPointF(w / 2, h / 2 + 10));

    // Moves the origin so that a box of half the widget's size is centred. Because w / 2 - w / 4 +
    // w / 4 is exactly w / 2, k lands on the dashed cross's centre even when the divisions round.
    painter.translate(w / 2 - w / 4, h / 2 - h / 4);
    const QPointF k(w / 4, h / 4);

    // The diagonals stop short of the centre, leaving the target visible.
    painter.setPen(QPen(m_crossColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath clip;
    // Odd-even filling turns the circle inside the rectangle into a hole.
    clip.setFillRule(Qt::OddEvenFill);
    clip.addRect(0, 0, w / 2, h / 2);
    clip.addEllipse(k, h / 8, h / 8);
    painter.setClipPath(clip);
    painter.drawLine(QPointF(0, 0), QPointF(w / 2, h / 2));
    painter.drawLine(QPointF(0, h / 2), QPointF(w / 2, 0));
    // The readout and the green mark reach outside the clip, so it has to be off before they are
    // drawn.
    painter.setClipping(false);

    if (m_enableCapteur && m_shown != -1)
        paintReadout(painter);

    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(k);

    if (m_enableCapteur) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen boresight(Qt::green, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        boresight.setCosmetic(true);
        painter.setPen(boresight);
        // The adjustments shift the green mark from the centre in widget pixels, positive y
        // downwards.
        const QPointF p = k + QPointF(m_xAdjustment, m_yAdjustment);
        painter.drawLine(QPointF(p.x(), p.y() - 8), QPointF(p.x(), p.y() + 8));
        painter.drawLine(QPointF(p.x() - 4, p.y()), QPointF(p.x() + 4, p.y()));
    }
}

// Expects the painter already moved by paintEvent and leaves its own pen, brush and font set.
void LrfPointer::paintReadout(QPainter &painter)
{
    const int w = width();
    const int h = height();
    const int c = h / 4 + h / 4;
    painter.setPen(QPen(m_crossColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(w / 4 + w / 4, c), QPointF(int(1.7 * (w / 2)), c));

    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    int pixelSize = h / 10;
    if (pixelSize < 15)
        pixelSize = 14;
    font.setPixelSize(pixelSize);

    const int edge = qMax(w / 80, 6);
    // The right margin in moved coordinates: a width of 400 gives 400 - 6 - 100 = 294, with left
    // at 100 + 40 = 140.
    const int right = w - edge - (w / 2 - w / 4);
    int left = w / 4 + int(0.2 * (w / 2));
    // Measuring a fixed five-digit text keeps the font size steady while the distance gains or
    // loses digits. If it doesn't fit, the left limit gives way first, then the font shrinks down
    // to the smallest size.
    const QString reference = QStringLiteral("15000 m");
    auto referenceWidth = [&] { return QFontMetrics(font).horizontalAdvance(reference); };
    if (referenceWidth() > right - left)
        left = qMax(edge - (w / 2 - w / 4), right - referenceWidth());
    const int smallest = qMax(h / 16, 10);
    while (referenceWidth() > right - left && pixelSize > smallest) {
        --pixelSize;
        font.setPixelSize(pixelSize);
    }
    painter.setFont(font);

    const QString text = QString::number(m_shown) + QLatin1Char('m');
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    // The text ends at the right limit; one wider than the space starts at the left limit instead.
    const int height = metrics.height();
    const QRect textRect(qMax(right - advance, left), c - height + 23, advance, height);

    QRect box = textRect.adjusted(-6, -3, 6, 3);
    // The padding would pass the margin, so the box is cut there while the text stays in place.
    if (box.right() > right)
        box.setRight(right);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128, 160));
    painter.drawRoundedRect(box, 6, 6);

    painter.setPen(Qt::green);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
}
