/*
 * Sorts a left press by its position into a move or a resize and records that in flags.
 * mousePressEvent() offers the gesture to the window system through startSystemGesture() and
 * clears the flags if it is taken. Otherwise they stay set, and mouseMoveEvent() changes the
 * geometry itself until a release clears them. With no press recorded, the same handler picks the
 * cursor. m_headerHeight governs the painted band, the drag area and the native hit test alike.
 */
#include "framelesswindow.h"

#include <app/platform/framehittest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

FrameLessWindow::FrameLessWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    resize(800, 600);
    // The resize cursors follow the pointer while no button is held.
    setMouseTracking(true);
}

FrameLessWindow::~FrameLessWindow() = default;

int FrameLessWindow::headerHeight() const
{
    return m_headerHeight;
}

void FrameLessWindow::setHeaderHeight(int height)
{
    if (height == m_headerHeight)
        return;
    m_headerHeight = height;
    Q_EMIT headerHeightChanged();
    update();
}

QIcon FrameLessWindow::windowIcon() const
{
    return m_windowIcon;
}

void FrameLessWindow::setWindowIcon(const QIcon &icon)
{
    // QIcon has no equality operator, so unlike the other setters this one signals on every call.
    m_windowIcon = icon;
    Q_EMIT windowIconChanged();
    update();
}

QString FrameLessWindow::title() const
{
    return m_title;
}

void FrameLessWindow::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
    update();
}

void FrameLessWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed = true;
        startGeometry = geometry();
        const QPoint pos = event->position().toPoint();
        const int m = resizeMargin;
        // At width 800 and margin 5, x from 0 to 5 is the left band and 795 to 799 the right. A
        // press at (3, 3) sets left and top, which makes a corner.
        resizeLeft = pos.x() <= m;
        resizeRight = pos.x() >= width() - m;
        resizeTop = pos.y() <= m;
        resizeBottom = pos.y() >= height() - m;
        // Edges win over the header: with the default sizes a drag starts only between y 6 and y
        // 30.
        const bool insideBands = pos.x() > m && pos.x() < width() - m && pos.y() > m && pos.y() < height() - m;
        if (insideBands && pos.y() >= 0 && pos.y() <= m_headerHeight) {
            moving = true;
            // move() places the frame's corner, so the offset is measured from frameGeometry() as
            // well.
            dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        }
        // Once the window system has the gesture it also has the pointer:
        // no move or release of this press comes back here.
        if ((moving || resizeLeft || resizeRight || resizeTop || resizeBottom) && startSystemGesture())
            clearGesture();
    }
    QMainWindow::mousePressEvent(event);
}

bool FrameLessWindow::startSystemGesture()
{
    // There is no handle until the native window exists; returning false leaves the gesture to
    // mouseMoveEvent().
    QWindow *handle = windowHandle();
    if (!handle)
        return false;
    if (moving)
        return handle->startSystemMove();
    Qt::Edges edges;
    if (resizeLeft)
        edges |= Qt::LeftEdge;
    if (resizeRight)
        edges |= Qt::RightEdge;
    if (resizeTop)
        edges |= Qt::TopEdge;
    if (resizeBottom)
        edges |= Qt::BottomEdge;
    return handle->startSystemResize(edges);
}

void FrameLessWindow::clearGesture()
{
    // Left set, this would make later moves without a button resize from an old startGeometry.
    pressed = false;
    resizeLeft = false;
    resizeRight = false;
    resizeTop = false;
    resizeBottom = false;
    moving = false;
}

void FrameLessWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (moving) {
        move(global - dragOffset);
        return;
    }
    if (pressed) {
        // Measured from the window's starting corner, not from the press, so dx and dy serve
        // directly as the new width and height for the right and bottom edges.
        const int dx = global.x() - startGeometry.x();
        const int dy = global.y() - startGeometry.y();
        int x = startGeometry.x();
        int y = startGeometry.y();
        int w = startGeometry.width();
        int h = startGeometry.height();
        if (resizeLeft) {
            // With x 100 and width 800, a pointer at 90 gives dx -10, x 90 and width 810: the
            // right edge stays at 900.
            x = startGeometry.x() + dx;
            w = startGeometry.width() - dx;
        }
        if (resizeRight)
            w = dx;
        if (resizeTop) {
            y = startGeometry.y() + dy;
            h = startGeometry.height() - dy;
        }
        if (resizeBottom)
            h = dy;
        setGeometry(x, y, w, h);
    } else {
        const QPoint pos = event->position().toPoint();
        const int m = resizeMargin;
        const bool left = pos.x() <= m;
        const bool right = pos.x() >= width() - m;
        const bool top = pos.y() <= m;
        const bool bottom = pos.y() >= height() - m;
        Qt::CursorShape shape = Qt::ArrowCursor;
        if ((left && top) || (right && bottom))
            shape = Qt::SizeFDiagCursor;
        else if ((right && top) || (left && bottom))
            shape = Qt::SizeBDiagCursor;
        else if (left || right)
            shape = Qt::SizeHorCursor;
        else if (top || bottom)
            shape = Qt::SizeVerCursor;
        setCursor(shape);
    }
    QMainWindow::mouseMoveEvent(event);
}

void FrameLessWindow::mouseReleaseEvent(QMouseEvent *event)
{
    clearGesture();
    QMainWindow::mouseReleaseEvent(event);
}

void FrameLessWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 0, width(), m_headerHeight), QColor(240, 240, 240));
    if (!m_windowIcon.isNull()) {
        // A header of 30 gives an icon of 22, from x 8 to 30 with 4 pixels above and below. The
        // title starts at 38, with or without an icon.
        const int side = m_headerHeight - 8;
        painter.drawPixmap(8, 4, m_windowIcon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off));
    }
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRect(m_headerHeight + 8, 0, width() - m_headerHeight - 8, m_headerHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

bool FrameLessWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // True tells Qt that the message is handled and that result holds the answer, so the base
    // class is skipped.
    if (FrameHitTest::answer(this, m_headerHeight, eventType, message, result))
        return true;
    return QMainWindow::nativeEvent(eventType, message, result);
}
