/*
 * Turns mouse input on a picture label into either a click or a crop rectangle. With crop mode on,
 * a press with Shift starts a selection, moves stretch it and the release announces it; other
 * presses emit clicked. These handlers share m_selecting, m_origin and m_selection, and paintEvent
 * draws the rectangle from them. Positions and rectangles are reported in label coordinates, and
 * mapToImage repeats the fit used for painting to turn such a point into a pixel of the stored
 * pixmap.
 */
#include "clickablelabel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ClickableLabel::setActiveCropImage(bool active)
{
    if (active == m_activeCropImage)
        return;
    m_activeCropImage = active;
    Q_EMIT activeCropImageChanged(m_activeCropImage);
    // Shift may already be down when the mode changes, so the cursor is set now instead of at the
    // next event.
    followShift(shiftHeldNow());
}

void ClickableLabel::setPixmap(const QString &path)
{
    QLabel::setPixmap(QPixmap(path));
}

void ClickableLabel::setPixmap(const QPixmap &img)
{
    QLabel::setPixmap(img);
}

void ClickableLabel::setPixmapScaled(const QString &path)
{
    // Stores a copy reduced or enlarged to the label's size at this moment. mapToImage then
    // answers in pixels of that copy: a 4000x3000 file in a 400x400 label is kept as 400x300.
    QLabel::setPixmap(QPixmap(path).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ClickableLabel::setImage(const QImage &img)
{
    QLabel::setPixmap(QPixmap::fromImage(img));
}

void ClickableLabel::setImageScaled(const QImage &img)
{
    QLabel::setPixmap(QPixmap::fromImage(img).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Returns (-1, -1) without a picture or for a point in the bands beside it. Example: a 200x100
// image in a 100x100 label has scale 0.5 and is shown as 100x50, 25 down from the top; label point
// (50, 50) becomes (50, 25) in the shown picture and (100, 50) in the image.
QPoint ClickableLabel::mapToImage(const QPoint &labelPoint) const
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return {-1, -1};
    const int pw = picture.width();
    const int ph = picture.height();
    const double scale = qMin(double(height()) / ph, double(width()) / pw);
    const int dw = int(pw * scale);
    const int dh = int(ph * scale);
    const int x = labelPoint.x() - (width() - dw) / 2;
    const int y = labelPoint.y() - (height() - dh) / 2;
    if (x < 0 || y < 0 || x >= dw || y >= dh)
        return {-1, -1};
    // Multiplying before dividing keeps the integer result precise. The bounds test above has
    // already returned if dw or dh is 0, so neither division can be by zero.
    return {pw * x / dw, ph * y / dh};
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_activeCropImage && event->modifiers().testFlag(Qt::ShiftModifier)) {
        m_selecting = true;
        m_origin = event->position().toPoint();
        m_selection = QRect(m_origin, QSize(0, 0));
        update();
        // Leaves before clicked is emitted, so starting a crop does not also count as a click.
        return;
    }
    Q_EMIT clicked(event->position().toPoint());
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_activeCropImage) {
        unsetCursor();
    } else if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        setCursor(Qt::CrossCursor);
        // If Shift is let go during the drag, the rectangle stops following the pointer but the
        // selection stays open; it follows again once Shift is back.
        if (m_selecting) {
            m_selection = spanning(m_origin, event->position().toPoint());
            update();
        }
    } else {
        followShift(shiftHeldNow());
    }
    QLabel::mouseMoveEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_activeCropImage || !m_selecting) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Shift is not required here: the release point closes the selection either way. The state is
    // final before croped goes out, and the rectangle is not clipped to the picture.
    m_selecting = false;
    m_selection = spanning(m_origin, event->position().toPoint());
    update();
    Q_EMIT croped(m_selection);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    if (m_activeCropImage && event->key() == Qt::Key_Shift)
        setCursor(Qt::CrossCursor);
    QLabel::keyPressEvent(event);
}

void ClickableLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (m_activeCropImage && event->key() == Qt::Key_Shift)
        followShift(shiftHeldNow());
    QLabel::keyReleaseEvent(event);
}

void ClickableLabel::enterEvent(QEnterEvent *event)
{
    followShift(shiftHeldNow());
    QLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent *event)
{
    unsetCursor();
    QLabel::leaveEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        const QPixmap scaled = picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }
    const QString elided = fontMetrics().elidedText(QLabel::text(), Qt::ElideRight, width());
    painter.drawText(rect(), int(alignment()), elided);
    // A fresh selection has size 0x0 and counts as null, hence the separate test of m_selecting.
    // After the release it covers at least one pixel, so it stays visible until the next selection
    // replaces it.
    if (m_activeCropImage && (m_selecting || !m_selection.isNull())) {
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(255, 255, 255, 128));
        painter.drawRect(m_selection);
    }
}

void ClickableLabel::followShift(bool shiftHeld)
{
    if (m_activeCropImage && shiftHeld)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

bool ClickableLabel::shiftHeldNow()
{
    // Queries the current key state; keyboardModifiers() would give the state as of the last event
    // received, which may be stale when the pointer enters from another window.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

QRect ClickableLabel::spanning(QPoint a, QPoint b)
{
    // Both corners belong to the rectangle, whichever way it was drawn
    // (QRect::normalized drops them when the drag goes backwards).
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}
