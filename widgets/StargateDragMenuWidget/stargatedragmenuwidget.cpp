#include "stargatedragmenuwidget.h"

#include "stargatecableoverlay.h"

#include <widgets/StargateRingMenu/stargateringmenu.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPointingDevice>

#include <algorithm>
#include <cmath>

namespace {

// A drag of 4 px from the press point opens the ring.
constexpr int openThresholdSquared = 16;
// An open menu whose selector rests this long closes without selecting.
constexpr int closeDelayMs = 1000;
// While open, the ring is told where the selector is at this pace.
constexpr int hoverIntervalMs = 66;
// A drag this long gives a vector component of 1.
constexpr double vectorScale = 200.0;
// The selector runs on a disc this much smaller than the ring.
constexpr double ringMargin = 6.0;
// ... and keeps at least this far from its centre.
constexpr double minimumRadius = 0.0;

QPoint roundAwayFromZero(const QPointF &point)
{
    return {int(std::lround(point.x())), int(std::lround(point.y()))};
}

} // namespace

StargateDragMenuWidget::StargateDragMenuWidget(QWidget *host)
    : QWidget(host)
    , m_cable(new StargateCableOverlay(host))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (host) {
        setGeometry(host->rect());
        m_cable->setGeometry(host->rect());
    }
    lower();
    m_cable->lower();
    qApp->installEventFilter(this);

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(closeDelayMs);
    connect(&m_closeTimer, &QTimer::timeout, this, [this] {
        // A held button that has not dragged far enough yet is not timed out.
        if (m_open)
            closeMenu();
    });
    m_hoverTimer.setInterval(hoverIntervalMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &StargateDragMenuWidget::refreshHover);
}

StargateDragMenuWidget::~StargateDragMenuWidget()
{
    if (qApp)
        qApp->removeEventFilter(this);
    // The host would otherwise keep every mouse event of the application.
    if (m_pressed && host())
        host()->releaseMouse();
    delete m_cable;
}

void StargateDragMenuWidget::setRingMenu(StargateRingMenu *ring)
{
    if (ring == m_ring)
        return;
    if (m_ring)
        disconnect(m_ring, nullptr, this, nullptr);
    m_ring = ring;
    if (!ring)
        return;
    ring->setParent(host());
    ring->setMouseTracking(true);
    ring->setAttribute(Qt::WA_Hover);
    ring->hide();
    connect(ring, &StargateRingMenu::itemClicked, this, &StargateDragMenuWidget::closeMenu);
}

void StargateDragMenuWidget::setCableStyle(const CableStyle &style)
{
    if (m_cable)
        m_cable->setCableStyle(style);
}

void StargateDragMenuWidget::startStargateMenu(QPoint parentPos)
{
    if (!host())
        return;
    m_pressPoint = m_selector = host()->mapToGlobal(parentPos);
    m_pressed = true;
    host()->grabMouse();
    openRingAt(m_pressPoint);
    m_open = true;
    Q_EMIT menuOpened();
    m_hoverTimer.start();
    m_closeTimer.start();
}

void StargateDragMenuWidget::moveSelector(double dxPercent, double dyPercent)
{
    if (!m_open || !m_ring)
        return;
    // A value that is not a number (a script's 0 / 0) counts as the centre.
    const auto fraction = [](double percent) {
        return std::isnan(percent) ? 0.0 : std::clamp(percent, -100.0, 100.0) / 100.0;
    };
    const double x = fraction(dxPercent);
    const double y = fraction(dyPercent);
    // The square of the two axes mapped onto the disc, so that a stick pushed
    // into a corner reaches the rim on the diagonal, not beyond it.
    const double u = x * std::sqrt(std::max(0.0, 1.0 - y * y / 2.0));
    const double v = y * std::sqrt(std::max(0.0, 1.0 - x * x / 2.0));
    double length = std::hypot(u, v);
    const QPointF direction = length <= 1e-6 ? QPointF() : QPointF(u / length, v / length);
    length = std::min(length, 1.0);

    const QPointF target = ringCentre() + selectorRadius() * length * direction;
    m_selector = constrainToRing(roundAwayFromZero(target));
    updateCableAndVector(m_selector);
    postToRing(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void StargateDragMenuWidget::selectMenu()
{
    if (m_ring && m_ring->isVisible())
        postClickToRing();
    closeMenu();
}

bool StargateDragMenuWidget::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *hostWidget = host();
    if (!hostWidget || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (widget != hostWidget && !hostWidget->isAncestorOf(widget))
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Leave:
        // The host holds the mouse while the menu is open: the ring keeps the
        // segment under the selector lit.
        if (m_open && m_ring && widget == m_ring) {
            postToRing(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (filterMouse(static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::ContextMenu:
        // The right press already opened the ring; no context menu comes up
        // beneath it.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            return true;
        break;
    case QEvent::Resize:
        fitCableToHost();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool StargateDragMenuWidget::filterMouse(QMouseEvent *event)
{
    // Our own clicks and moves on the ring pass.
    if (event->source() == Qt::MouseEventSynthesizedByApplication)
        return false;
    const QPoint global = event->globalPosition().toPoint();

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A quick second right click reaches widgets as a double click in
        // place of its press: it is a press for the ring all the same.
        if (event->button() != Qt::RightButton)
            return false;
        m_pressed = true;
        m_open = false;
        m_pressPoint = m_selector = global;
        host()->grabMouse();
        m_closeTimer.start();
        return true;
    case QEvent::MouseMove:
        if (!m_pressed)
            return false;
        if (!m_open) {
            const QPoint drag = global - m_pressPoint;
            if (drag.x() * drag.x() + drag.y() * drag.y() >= openThresholdSquared) {
                openRingAt(m_pressPoint);
                m_open = true;
                Q_EMIT menuOpened();
            }
            if (!m_open)
                return true;
        }
        moveCursorAndSelector(global);
        updateCableAndVector(m_selector);
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::RightButton || !m_pressed)
            return false;
        if (m_open)
            postClickToRing();
        closeMenu();
        return true;
    default:
        return false;
    }
}

void StargateDragMenuWidget::resizeEvent(QResizeEvent *event)
{
    fitCableToHost();
    QWidget::resizeEvent(event);
}

void StargateDragMenuWidget::openRingAt(const QPoint &global)
{
    QWidget *hostWidget = host();
    if (!m_ring) {
        auto *ring = new StargateRingMenu(hostWidget);
        ring->setMouseTracking(true);
        ring->setAttribute(Qt::WA_Hover);
        ring->setFocusPolicy(Qt::NoFocus);
        ring->setFixedSize(300, 300);
        ring->hide();
        setRingMenu(ring);
    }

    // Centred on the point, but whole inside the host.
    const QPoint local = hostWidget->mapFromGlobal(global);
    const QSize size = m_ring->size();
    const int x = std::clamp(local.x() - size.width() / 2, 0, std::max(0, hostWidget->width() - size.width() - 1));
    const int y = std::clamp(local.y() - size.height() / 2, 0, std::max(0, hostWidget->height() - size.height() - 1));
    m_ring->move(x, y);
    m_ring->show();
    m_ring->raise();

    moveCursorAndSelector(m_selector);
    updateCableAndVector(m_selector);

    if (m_cable) {
        m_cable->setPoints(local, local);
        m_cable->show();
        m_cable->raise();
        m_cable->update();
    }
    m_hoverTimer.start();
}

QPoint StargateDragMenuWidget::constrainToRing(const QPoint &global)
{
    if (!m_ring)
        return global;
    const QPointF centre = ringCentre();
    const double radius = selectorRadius();
    const QPointF offset = QPointF(global) - centre;
    const double distance = std::hypot(offset.x(), offset.y());
    double placed = 0.0;
    if (distance <= 1e-6) {
        // On the centre there is no direction: keep the last one.
        placed = std::max(std::min(radius, 0.0), minimumRadius);
    } else {
        m_lastAngle = std::atan2(offset.y(), offset.x());
        placed = std::max(std::min(distance, radius), minimumRadius);
    }
    return roundAwayFromZero(centre + placed * QPointF(std::cos(m_lastAngle), std::sin(m_lastAngle)));
}

void StargateDragMenuWidget::moveCursorAndSelector(const QPoint &global)
{
    const QPoint constrained = constrainToRing(global);
    if (constrained != global)
        QCursor::setPos(host()->screen(), constrained);
    m_selector = constrained;
}

double StargateDragMenuWidget::selectorRadius() const
{
    return std::min(m_ring->width(), m_ring->height()) / 2.0 - ringMargin;
}

QPointF StargateDragMenuWidget::ringCentre() const
{
    return m_ring->mapToGlobal(QPointF(m_ring->width() / 2.0, m_ring->height() / 2.0));
}

void StargateDragMenuWidget::updateCableAndVector(const QPoint &global)
{
    if (!m_cable || !m_ring)
        return;
    const QPoint origin = host()->mapFromGlobal(m_pressPoint);
    const QPoint local = host()->mapFromGlobal(global);
    m_cable->setPoints(origin, local);
    if (m_cable->isHidden())
        m_cable->show();
    m_cable->raise();
    m_cable->update();
    if (m_open)
        m_closeTimer.start();
    // Screen axes: y grows downwards.
    Q_EMIT vectorChanged(QPointF(std::clamp((local.x() - origin.x()) / vectorScale, -1.0, 1.0),
                                 std::clamp((local.y() - origin.y()) / vectorScale, -1.0, 1.0)));
}

void StargateDragMenuWidget::postToRing(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!m_ring)
        return;
    const QPointF global(m_selector);
    // Marked as the application's own, so that this and every other
    // application-wide filter lets them through.
    QCoreApplication::postEvent(m_ring, new QMouseEvent(type, m_ring->mapFromGlobal(global),
                                                        m_ring->window()->mapFromGlobal(global), global, button,
                                                        buttons, Qt::NoModifier, Qt::MouseEventSynthesizedByApplication,
                                                        QPointingDevice::primaryPointingDevice()));
}

void StargateDragMenuWidget::postClickToRing()
{
    postToRing(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    postToRing(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    postToRing(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void StargateDragMenuWidget::refreshHover()
{
    if (m_open && m_ring)
        postToRing(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void StargateDragMenuWidget::closeMenu()
{
    m_closeTimer.stop();
    m_hoverTimer.stop();
    if (m_cable)
        m_cable->hide();
    if (m_ring)
        m_ring->hide();
    if (m_pressed && host())
        host()->releaseMouse();
    m_pressed = false;
    m_open = false;
    Q_EMIT menuClosed();
}

void StargateDragMenuWidget::fitCableToHost()
{
    if (m_cable && host())
        m_cable->setGeometry(host()->rect());
}
