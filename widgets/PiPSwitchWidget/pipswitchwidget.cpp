/*
 * Arranges two views on a stage widget: the main one is the current page of a stacked layout and
 * the other is the content of a panel floating over it. Calls that change the views, their roles
 * or the on/off state end in relayout(), which moves the widgets between stack and panel, while
 * size changes go through placePip(). Showing the inset also starts a short burst of repaints,
 * counted down by repaintTick() and driven by a timer that updateRepaintTimer() starts and stops.
 * The views are held by QPointer, so relayout() does nothing unless both still exist.
 */
#include "pipswitchwidget.h"

#include <widgets/ResizableContainer/resizablecontainer.h>

#include <QChildEvent>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>

namespace {

// After the inset is shown it is repainted at once and on two more ticks,
// so that a video view that starts drawing late is not left blank.
constexpr int RepaintBurst = 3;
// Milliseconds between the ticks of a burst.
constexpr int RepaintInterval = 33;

} // namespace

PiPSwitchWidget::PiPSwitchWidget(QWidget *parent)
    : QWidget(parent)
{
    m_stage = new QWidget(this);
    m_stage->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_stage->lower();
    m_stack = new QStackedLayout(m_stage);
    m_stack->setContentsMargins(0, 0, 0, 0);

    // The panel is a child of the stage but not a page of the stack, so it can float over
    // whichever page is current. It starts hidden, which makes the first relayout() with the inset
    // on give it a size.
    m_panel = new ResizableContainer(m_stage);
    m_panel->setObjectName(QStringLiteral("pipContainer"));
    m_panel->setCornerRadius(6);
    m_panel->setOuterMargins(QMargins(28, 28, 28, 28));
    m_panel->setMargin(2);
    m_panel->setAnchor(ResizableContainer::BottomRight);
    m_panel->hide();
    m_panel->setBorderWidth(2);
    m_panel->setBorderColor(Qt::yellow);
    m_panel->setMinSize(QSize(200, 140));
    m_panel->setFloatingEnable(true);
    m_panel->setResizeEnable(true);

    m_stage->setGeometry(rect());

    m_repaintTimer = new QTimer(this);
    m_repaintTimer->setTimerType(Qt::PreciseTimer);
    m_repaintTimer->setInterval(RepaintInterval);
    connect(m_repaintTimer, &QTimer::timeout, this, &PiPSwitchWidget::repaintTick);
}

void PiPSwitchWidget::setPipRatio(int ratio)
{
    // Percent of the switch's width and height; 95 becomes 90 and 5 becomes 10.
    ratio = std::clamp(ratio, 10, 90);
    if (ratio == m_pipRatio)
        return;
    m_pipRatio = ratio;
    placePip();
    Q_EMIT pipRatioChanged();
}

void PiPSwitchWidget::setPipEnabled(bool enabled)
{
    if (enabled == m_pipEnabled)
        return;
    // The views are rearranged before the signal goes out, so a listener already finds the new
    // layout.
    m_pipEnabled = enabled;
    relayout();
    Q_EMIT pipEnabledChanged();
}

void PiPSwitchWidget::setPipCutSize(int size)
{
    m_pipCutSize = std::max(size, 0);
    Q_EMIT pipCutSizeChanged();
}

void PiPSwitchWidget::setPipBorderWidth(int width)
{
    m_pipBorderWidth = std::max(width, 0);
    Q_EMIT pipBorderWidthChanged();
}

// Either view may be null: the stack then shows the first one if there is one, and relayout()
// leaves the rest alone. Adding a view to the stack makes it a child of the stage.
void PiPSwitchWidget::setViews(QWidget *first, QWidget *second)
{
    m_views[0] = first;
    m_views[1] = second;
    for (QWidget *view : {first, second}) {
        if (view)
            m_stack->addWidget(view);
    }
    if (first)
        m_stack->setCurrentWidget(first);
    relayout();
}

// Only the pointers are dropped; the widgets stay where they are on the stage. Until setViews() is
// called again, relayout() returns early.
void PiPSwitchWidget::clearViews()
{
    m_views[0] = nullptr;
    m_views[1] = nullptr;
}

QWidget *PiPSwitchWidget::view(int slot) const
{
    // Also null once the view in that slot has been deleted, because QPointer clears itself.
    return slot == 0 || slot == 1 ? m_views[slot].data() : nullptr;
}

void PiPSwitchWidget::setMainViewIndex(int index)
{
    if ((index != 0 && index != 1) || index == m_mainViewIndex)
        return;
    m_mainViewIndex = index;
    relayout();
    Q_EMIT screenChanged();
}

void PiPSwitchWidget::setCustomPipSize(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        return;
    // From here on this size wins over the ratio in placePip(), until clearCustomPipSize().
    m_customPipSize = size;
    m_userSized = true;
    placePip();
}

void PiPSwitchWidget::clearCustomPipSize()
{
    if (!m_userSized)
        return;
    m_userSized = false;
    m_customPipSize = QSize();
    placePip();
}

// Brings a widget that has been in the panel back under the stage. The index check keeps it from
// being added to the stack twice.
void PiPSwitchWidget::keepInStack(QWidget *widget)
{
    if (widget->parentWidget() != m_stage)
        widget->setParent(m_stage);
    if (m_stack->indexOf(widget) < 0)
        m_stack->addWidget(widget);
}

void PiPSwitchWidget::relayout()
{
    // The inset is the slot the main view does not use: with index 1 the main view is slot 1 and
    // the inset is slot 0.
    QWidget *main = m_views[m_mainViewIndex];
    QWidget *pip = m_views[1 - m_mainViewIndex];
    if (!main || !pip)
        return;
    for (QWidget *view : {main, pip}) {
        if (m_stack->indexOf(view) < 0)
            m_stack->addWidget(view);
    }

    if (!m_pipEnabled) {
        // The inset view goes back to the stack before the panel is hidden, or it would disappear
        // together with the panel and could not be made current later.
        if (QWidget *content = m_panel->contentWidget()) {
            m_panel->setContentWidget(nullptr);
            keepInStack(content);
        }
        m_panel->hide();
        m_stack->setCurrentWidget(main);
        m_repaintCountdown = 0;
        updateRepaintTimer();
        return;
    }

    // isHidden() tells whether the panel itself was hidden, so the answer also holds while the
    // whole switch is not on screen. The panel is placed only when it goes from hidden to shown;
    // swapping the views therefore keeps the size it has.
    const bool shownBefore = !m_panel->isHidden();
    QWidget *previous = m_panel->contentWidget();
    // The stack has just taken back an inset view it held already: the panel
    // lets go of it first, or it would keep an empty frame.
    if (previous == pip && m_stack->indexOf(pip) >= 0)
        m_panel->setContentWidget(nullptr);
    m_panel->setContentWidget(pip);
    // After a swap the former inset is the new main view, and it must be in the stack before
    // setCurrentWidget() below.
    if (previous && previous != pip)
        keepInStack(previous);
    if (m_stack->indexOf(main) < 0)
        keepInStack(main);

    m_panel->show();
    if (!shownBefore)
        placePip();
    // The stack raises the widget it makes current, so the panel is raised
    // after it.
    m_stack->setCurrentWidget(main);
    m_panel->raise();
    // Set before updateRepaintTimer(), which starts the timer only for a positive count. The
    // direct repaintTick() below takes the count from 3 to 2, and two timer ticks bring it to 0.
    m_repaintCountdown = RepaintBurst;
    if (QWidget *content = m_panel->contentWidget()) {
        content->update();
        content->repaint();
    }
    m_panel->update();
    m_panel->repaint();
    updateRepaintTimer();
    repaintTick();
}

// Without a custom size the inset takes the same percentage of both sides: a switch of 1000 by 800
// at ratio 30 asks for 300 by 240. While the inset is off nothing is done, since relayout() calls
// this again when the panel is next shown.
void PiPSwitchWidget::placePip()
{
    if (!m_pipEnabled)
        return;
    QSize size(int(width() * (m_pipRatio / 100.0)), int(height() * (m_pipRatio / 100.0)));
    if (m_userSized && m_customPipSize.isValid() && !m_customPipSize.isEmpty())
        size = m_customPipSize;
    m_panel->resizeKeepingAnchor(size);
}

void PiPSwitchWidget::repaintTick()
{
    if (!m_pipEnabled || !m_panel->isVisibleTo(this) || m_repaintCountdown <= 0) {
        // A burst cut short (the inset hidden or turned off meanwhile) must
        // not leave the timer ticking for nothing.
        updateRepaintTimer();
        return;
    }
    m_panel->update();
    m_panel->repaint();
    if (QWidget *content = m_panel->contentWidget()) {
        content->update();
        content->repaint();
    }
    if (--m_repaintCountdown == 0)
        updateRepaintTimer();
}

void PiPSwitchWidget::updateRepaintTimer()
{
    // isVisible() is false while the window is not shown, so no timer runs for a panel that is off
    // screen.
    const bool needed = m_pipEnabled && m_panel->contentWidget() && m_panel->isVisible() && m_panel->isVisibleTo(this)
                        && m_repaintCountdown > 0;
    if (needed && !m_repaintTimer->isActive())
        m_repaintTimer->start();
    else if (!needed && m_repaintTimer->isActive())
        m_repaintTimer->stop();
}

void PiPSwitchWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The stage is in no layout, so it has to follow the switch by hand, and it does so before the
    // panel inside it is placed.
    m_stage->setGeometry(rect());
    placePip();
}

// m_stage is still null when the constructor creates the stage, because Qt reports the new child
// before the pointer is assigned; hence the null check.
void PiPSwitchWidget::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // The stage stays below every other child, so that widgets put on the
    // switch (the page's overlays and openers) lie over the views.
    if (m_stage && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished))
        m_stage->lower();
}
