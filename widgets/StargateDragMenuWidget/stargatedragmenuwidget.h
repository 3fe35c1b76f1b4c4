#pragma once

#include "cablestyle.h"
#include "stargatecableoverlay.h"

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class StargateRingMenu;

// Turns a ring menu into a press-and-drag menu over a host widget: a right
// press anywhere on the host and a drag of a few pixels open the ring centred
// on the press point, a cable runs from there to a selector that follows the
// pointer inside the ring, and the release picks the segment under the
// selector. An open menu whose selector rests for a second closes by itself.
//
// Without a mouse, startStargateMenu(), moveSelector() and selectMenu() do
// the same (gamepad rules drive the control page's ring this way). While the
// selector moves, vectorChanged() reports the drag as a vector in [-1, 1]^2.
//
// The opener watches the whole application's events but acts only on the
// host and its descendants; there, right clicks belong to the ring.
class StargateDragMenuWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StargateDragMenuWidget(QWidget *host);
    ~StargateDragMenuWidget() override;

    // The ring becomes a child of the host, hidden until the menu opens.
    void setRingMenu(StargateRingMenu *ring);
    StargateRingMenu *ringMenu() const { return m_ring; }

    void setCableStyle(const CableStyle &style);
    StargateCableOverlay *cableOverlay() const { return m_cable; }

    bool isOpen() const { return m_open; }

Q_SIGNALS:
    void menuOpened();
    void menuClosed();
    void vectorChanged(QPointF normalized);

public Q_SLOTS:
    // Opens the ring at a point of the host, as a press and drag there would.
    void startStargateMenu(QPoint parentPos);
    // Moves the selector to a point of the ring's disc given in percent of
    // its radius (each clamped to [-100, 100]); only while open.
    void moveSelector(double dxPercent, double dyPercent);
    // Clicks the segment under the selector, if any, and closes.
    void selectMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool filterMouse(QMouseEvent *event);
    void openRingAt(const QPoint &global);
    QPoint constrainToRing(const QPoint &global);
    void moveCursorAndSelector(const QPoint &global);
    double selectorRadius() const;
    QPointF ringCentre() const;
    void updateCableAndVector(const QPoint &global);
    void postToRing(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons);
    void postClickToRing();
    void refreshHover();
    void closeMenu();
    void fitCableToHost();

    QWidget *host() const { return parentWidget(); }

    QPointer<StargateRingMenu> m_ring;
    // Lives on the host, beside the ring, and goes with this widget; the
    // host may delete it first when it deletes its children.
    QPointer<StargateCableOverlay> m_cable;
    bool m_pressed = false;
    bool m_open = false;
    QPoint m_pressPoint;
    QPoint m_selector;
    QTimer m_closeTimer;
    QTimer m_hoverTimer;
    double m_lastAngle = 0.0;
};
