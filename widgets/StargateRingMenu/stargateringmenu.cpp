/*
 * Keeps the ring's segments in two parallel lists, copied items and guarded action pointers, and
 * turns pointer events into hover, press and click on an index into both. Painting and hit-testing
 * each build a fresh geometry from the current size and properties, so nothing has to be
 * invalidated on a resize. Property setters go through write(), which stores the value, lets a
 * hook correct it and then notifies. A click needs a left press and a left release on the same
 * segment; it is announced first and triggers the action afterwards.
 */
#include "stargateringmenu.h"

#include "ringgeometry.h"
#include "ringpainter.h"

#include <QAction>
#include <QGraphicsDropShadowEffect>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

StargateRingMenu::StargateRingMenu(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held, and segments would not
    // light up under a resting hand.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // Needs no check of the flag, which starts out true.
    installShadow();
}

void StargateRingMenu::addRingAction(const QIcon &icon, const QString &text, const QVariant &data)
{
    // Created with the ring as parent, so the overload called below leaves its ownership alone.
    auto *action = new QAction(icon, text, this);
    action->setData(data);
    action->setObjectName(data.toString());
    addRingAction(action);
}

void StargateRingMenu::addRingAction(QAction *action)
{
    if (!action)
        return;
    if (!action->parent())
        action->setParent(this);
    // Actions are bound by object name, so an existing name is kept and only an empty one is
    // filled from the data.
    if (action->objectName().isEmpty())
        action->setObjectName(action->data().toString());

    // Taken before the append, this is the position the new entry gets in both lists. The two
    // appends belong together: code that checks an index against one list goes on to read the
    // other.
    const int index = m_items.size();
    m_items.append(RingItem {action->icon(), action->text(), action->data(), action->isEnabled()});
    m_actions.append(action);
    // Items are never removed or reordered: the index stays the action's.
    connect(action, &QAction::changed, this, [this, index] {
        copyFromAction(index);
        refresh();
    });
    refresh();
}

int StargateRingMenu::itemAt(const QPoint &position) const
{
    // The point is in widget coordinates, as is the rectangle the geometry is built from.
    return ringGeometry().hitTest(position);
}

bool StargateRingMenu::isItemEnabled(int index) const
{
    if (index < 0 || index >= m_items.size() || !m_items.at(index).enabled)
        return false;
    // Once the action has been deleted the pointer reads null and the last copied flag alone
    // decides.
    const QAction *action = m_actions.at(index);
    return !action || action->isEnabled();
}

QSize StargateRingMenu::sizeHint() const
{
    // With the default border of 1 and thickness of 64 this gives an outer radius of 149 and an
    // inner one of 85.
    return {300, 300};
}

QSize StargateRingMenu::minimumSizeHint() const
{
    // At this size the default outer radius is 69; 69 - 64 would leave a hole of 5, which the
    // geometry raises to 8.
    return {140, 140};
}

// Property writes -----------------------------------------------------------

template<typename T>
void StargateRingMenu::write(T &field, const T &value, void (StargateRingMenu::*hook)(),
                             void (StargateRingMenu::*notify)())
{
    if (field == value)
        return;
    // The hook takes no argument and corrects the field in place, so the value is stored first and
    // the old one kept for comparison. Writing 3 to a thickness of 8 stores 3, the hook makes it 8
    // again, and no property signal follows, though the hook has already sent appearanceChanged().
    // The hook is called through a member pointer, which still dispatches to a subclass's
    // override.
    const T before = field;
    field = value;
    (this->*hook)();
    if (!(field == before))
        Q_EMIT(this->*notify)();
}

// Like the setters after it, this only names the field, its hook and its signal; limits belong in
// the hook, where write() can see the corrected value.
void StargateRingMenu::setRingThickness(int value)
{
    write(m_ringThickness, value, &StargateRingMenu::onRingThicknessChanged, &StargateRingMenu::ringThicknessChanged);
}

void StargateRingMenu::setStartAngle(double value)
{
    write(m_startAngle, value, &StargateRingMenu::onStartAngleChanged, &StargateRingMenu::startAngleChanged);
}

void StargateRingMenu::setSweepAngle(double value)
{
    write(m_sweepAngle, value, &StargateRingMenu::onSweepAngleChanged, &StargateRingMenu::sweepAngleChanged);
}

void StargateRingMenu::setClockwise(bool value)
{
    write(m_clockwise, value, &StargateRingMenu::onClockwiseChanged, &StargateRingMenu::clockwiseChanged);
}

void StargateRingMenu::setRingColor(const QColor &value)
{
    write(m_ringColor, value, &StargateRingMenu::onRingColorChanged, &StargateRingMenu::ringColorChanged);
}

void StargateRingMenu::setHoverColor(const QColor &value)
{
    write(m_hoverColor, value, &StargateRingMenu::onHoverColorChanged, &StargateRingMenu::hoverColorChanged);
}

void StargateRingMenu::setSeparatorColor(const QColor &value)
{
    write(m_separatorColor, value, &StargateRingMenu::onSeparatorColorChanged,
          &StargateRingMenu::separatorColorChanged);
}

void StargateRingMenu::setTextColor(const QColor &value)
{
    write(m_textColor, value, &StargateRingMenu::onTextColorChanged, &StargateRingMenu::textColorChanged);
}

void StargateRingMenu::setBorderColor(const QColor &value)
{
    write(m_borderColor, value, &StargateRingMenu::onBorderColorChanged, &StargateRingMenu::borderColorChanged);
}

void StargateRingMenu::setBorderWidth(int value)
{
    write(m_borderWidth, value, &StargateRingMenu::onBorderWidthChanged, &StargateRingMenu::borderWidthChanged);
}

void StargateRingMenu::setSeparatorWidth(int value)
{
    write(m_separatorWidth, value, &StargateRingMenu::onSeparatorWidthChanged,
          &StargateRingMenu::separatorWidthChanged);
}

void StargateRingMenu::setShowSeparators(bool value)
{
    write(m_showSeparators, value, &StargateRingMenu::onShowSeparatorsChanged,
          &StargateRingMenu::showSeparatorsChanged);
}

void StargateRingMenu::setIconSize(int value)
{
    write(m_iconSize, value, &StargateRingMenu::onIconSizeChanged, &StargateRingMenu::iconSizeChanged);
}

void StargateRingMenu::setContentRadiusRatio(double value)
{
    write(m_contentRadiusRatio, value, &StargateRingMenu::onContentRadiusRatioChanged,
          &StargateRingMenu::contentRadiusRatioChanged);
}

void StargateRingMenu::setTextRadiusRatio(double value)
{
    write(m_textRadiusRatio, value, &StargateRingMenu::onTextRadiusRatioChanged,
          &StargateRingMenu::textRadiusRatioChanged);
}

void StargateRingMenu::setTextMaxWidth(int value)
{
    write(m_textMaxWidth, value, &StargateRingMenu::onTextMaxWidthChanged, &StargateRingMenu::textMaxWidthChanged);
}

void StargateRingMenu::setIconRotationMode(RotationMode value)
{
    write(m_iconRotationMode, value, &StargateRingMenu::onIconRotationModeChanged,
          &StargateRingMenu::iconRotationModeChanged);
}

void StargateRingMenu::setTextRotationMode(RotationMode value)
{
    write(m_textRotationMode, value, &StargateRingMenu::onTextRotationModeChanged,
          &StargateRingMenu::textRotationModeChanged);
}

void StargateRingMenu::setShadowEnabled(bool value)
{
    write(m_shadowEnabled, value, &StargateRingMenu::onShadowEnabledChanged, &StargateRingMenu::shadowEnabledChanged);
}

void StargateRingMenu::setShadowBlurRadius(int value)
{
    write(m_shadowBlurRadius, value, &StargateRingMenu::onShadowBlurRadiusChanged,
          &StargateRingMenu::shadowBlurRadiusChanged);
}

void StargateRingMenu::setShadowOffset(const QPointF &value)
{
    write(m_shadowOffset, value, &StargateRingMenu::onShadowOffsetChanged, &StargateRingMenu::shadowOffsetChanged);
}

void StargateRingMenu::setShadowColor(const QColor &value)
{
    write(m_shadowColor, value, &StargateRingMenu::onShadowColorChanged, &StargateRingMenu::shadowColorChanged);
}

// Write hooks ---------------------------------------------------------------

void StargateRingMenu::onRingThicknessChanged()
{
    m_ringThickness = std::max(m_ringThickness, 8);
    refresh();
}

void StargateRingMenu::onStartAngleChanged()
{
    // No range is needed: hit-testing folds angles into one turn, so 270 and -90 describe the same
    // ring.
    refresh();
}

void StargateRingMenu::onSweepAngleChanged()
{
    // A value that is not a number passes through the clamp unchanged; paintEvent() and the hit
    // test turn it away.
    m_sweepAngle = std::clamp(m_sweepAngle, 0.0, 360.0);
    refresh();
}

void StargateRingMenu::onClockwiseChanged()
{
    refresh();
}

void StargateRingMenu::onRingColorChanged()
{
    refresh();
}

void StargateRingMenu::onHoverColorChanged()
{
    refresh();
}

void StargateRingMenu::onSeparatorColorChanged()
{
    refresh();
}

void StargateRingMenu::onTextColorChanged()
{
    refresh();
}

void StargateRingMenu::onBorderColorChanged()
{
    refresh();
}

void StargateRingMenu::onBorderWidthChanged()
{
    // Zero means no outline: the segments are then drawn without a pen and the ring is not inset.
    m_borderWidth = std::max(m_borderWidth, 0);
    refresh();
}

void StargateRingMenu::onSeparatorWidthChanged()
{
    // Zero makes paintEvent() skip the separators; a pen of width 0 would still draw a line one
    // pixel wide.
    m_separatorWidth = std::max(m_separatorWidth, 0);
    refresh();
}

void StargateRingMenu::onShowSeparatorsChanged()
{
    refresh();
}

void StargateRingMenu::onIconSizeChanged()
{
    m_iconSize = std::max(m_iconSize, 8);
    refresh();
}

void StargateRingMenu::onContentRadiusRatioChanged()
{
    m_contentRadiusRatio = std::clamp(m_contentRadiusRatio, 0.0, 1.0);
    refresh();
}

void StargateRingMenu::onTextRadiusRatioChanged()
{
    m_textRadiusRatio = std::clamp(m_textRadiusRatio, 0.0, 1.0);
    refresh();
}

void StargateRingMenu::onTextMaxWidthChanged()
{
    m_textMaxWidth = std::max(m_textMaxWidth, 30);
    refresh();
}

void StargateRingMenu::onIconRotationModeChanged()
{
    refresh();
}

void StargateRingMenu::onTextRotationModeChanged()
{
    refresh();
}

void StargateRingMenu::onShadowEnabledChanged()
{
    // Switching off also clears the guarded m_shadow pointer, so switching on again builds a new
    // effect from the stored blur, offset and colour.
    if (m_shadowEnabled)
        installShadow();
    else
        setGraphicsEffect(nullptr); // destroys the effect
    refresh();
}

void StargateRingMenu::onShadowBlurRadiusChanged()
{
    m_shadowBlurRadius = std::max(m_shadowBlurRadius, 0);
    // While the shadow is off there is no effect to update; the stored value is applied by
    // installShadow() later.
    if (m_shadow)
        m_shadow->setBlurRadius(m_shadowBlurRadius);
    refresh();
}

void StargateRingMenu::onShadowOffsetChanged()
{
    if (m_shadow)
        m_shadow->setOffset(m_shadowOffset);
    refresh();
}

void StargateRingMenu::onShadowColorChanged()
{
    if (m_shadow)
        m_shadow->setColor(m_shadowColor);
    refresh();
}

// Pointer -------------------------------------------------------------------

bool StargateRingMenu::event(QEvent *event)
{
    // Hover events and mouse moves both lead to updateHover(), which drops the repeats.
    if (event->type() == QEvent::HoverMove)
        updateHover(static_cast<QHoverEvent *>(event)->position().toPoint());
    return QWidget::event(event);
}

void StargateRingMenu::mouseMoveEvent(QMouseEvent *event)
{
    updateHover(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void StargateRingMenu::leaveEvent(QEvent *event)
{
    // Set directly, not through updateHover(), so leaving the widget sends no itemHovered(-1).
    // Coming back to the same segment counts as a new hover.
    m_hoverIndex = -1;
    update();
    QWidget::leaveEvent(event);
}

void StargateRingMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // The base class ignores the press, which lets it travel on to the parent widget.
        QWidget::mousePressEvent(event);
        return;
    }
    // A press in the hole or outside the disc stores -1, which no release can turn into a click.
    m_pressIndex = itemAt(event->position().toPoint());
    update();
}

void StargateRingMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int index = itemAt(event->position().toPoint());
    const bool clicked = index >= 0 && index == m_pressIndex;
    // Cleared before any signal goes out, so receivers that ask for pressIndex() get -1.
    m_pressIndex = -1;
    update();
    if (!clicked)
        return;

    // Receivers may close, hide or even delete the ring.
    const QPointer<StargateRingMenu> self(this);
    // Copied out of the list now, because the list may be gone with the ring after the signal.
    const QPointer<QAction> action = m_actions.at(index);
    Q_EMIT itemClicked(index);
    // A disabled segment still reports itemClicked(); only the trigger is withheld. The state is
    // read after the signal, so a receiver can disable the action in time to stop it.
    if (!self || !action || !action->isEnabled())
        return;
    action->trigger();
    // The action is null here if triggering it led to its deletion.
    if (self)
        Q_EMIT actionTriggered(index, action);
}

void StargateRingMenu::updateHover(const QPoint &position)
{
    const int index = itemAt(position);
    // Signals and repaints happen only when the pointer crosses into another segment or off the
    // band, where the index is -1.
    if (index == m_hoverIndex)
        return;
    // Stored before the signals so that hoverIndex() already gives the new segment to receivers.
    m_hoverIndex = index;
    Q_EMIT itemHovered(index);
    if (index >= 0 && m_actions.at(index))
        Q_EMIT actionHovered(index, m_actions.at(index));
    update();
}

// Painting ------------------------------------------------------------------

void StargateRingMenu::paintEvent(QPaintEvent *)
{
    // A sweep that is not a number (0 / 0 from a style sheet) draws nothing.
    if (m_items.isEmpty() || m_ringThickness <= 0 || !(m_sweepAngle > 0.1))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QStyleOption option;
    option.initFrom(this);
    // Lets a style sheet's background and border for the widget itself appear beneath the ring.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    // The painter helper keeps a reference to this value, so it has to stay alive for the whole
    // loop.
    const RingGeometry geometry = ringGeometry();
    RingPainter ring(*this, geometry, painter);
    const bool widgetEnabled = isEnabled();
    for (int index = 0; index < m_items.size(); ++index) {
        const RingItem &item = m_items.at(index);
        const QAction *action = m_actions.at(index);
        const bool enabled = widgetEnabled && isItemEnabled(index);
        ring.drawSegment(index, enabled, index == m_hoverIndex, index == m_pressIndex);

        RingPainter::Content content;
        // A live action's text and icon win where they are not empty; otherwise the copy is shown,
        // which keeps a segment's look after its action is deleted.
        content.text = action && !action->text().isEmpty() ? action->text() : item.text;
        content.icon = action && !action->icon().isNull() ? action->icon() : item.icon;
        content.dimmed = !enabled;
        content.iconDisabled = !widgetEnabled || !item.enabled;
        ring.drawContent(index, content);
    }
    // A single segment has no neighbour to be parted from.
    if (m_showSeparators && m_separatorWidth > 0 && m_items.size() >= 2)
        ring.drawSeparators(m_items.size());
}

// Helpers -------------------------------------------------------------------

void StargateRingMenu::refresh()
{
    // Only schedules a repaint, so several property writes in a row can share one; receivers of
    // the signal run before the new look is painted.
    update();
    Q_EMIT appearanceChanged();
}

void StargateRingMenu::copyFromAction(int index)
{
    const QAction *action = m_actions.at(index);
    // With the action gone, the last copy stays as it is.
    if (!action)
        return;
    m_items[index] = RingItem {action->icon(), action->text(), action->data(), action->isEnabled()};
}

RingGeometry StargateRingMenu::ringGeometry() const
{
    RingGeometry::Layout layout;
    layout.rect = rect();
    layout.borderWidth = m_borderWidth;
    layout.ringThickness = m_ringThickness;
    layout.itemCount = m_items.size();
    layout.startAngle = m_startAngle;
    layout.sweepAngle = m_sweepAngle;
    layout.clockwise = m_clockwise;
    return RingGeometry(layout);
}

void StargateRingMenu::installShadow()
{
    // An existing effect is reused. After a switch-off the pointer is null, because removing an
    // effect from a widget deletes it.
    if (!m_shadow)
        m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(m_shadowBlurRadius);
    m_shadow->setOffset(m_shadowOffset);
    m_shadow->setColor(m_shadowColor);
    // The widget takes ownership of the effect here.
    setGraphicsEffect(m_shadow);
}
