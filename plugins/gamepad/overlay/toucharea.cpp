/*
 * Draws one touch area and turns mouse and menu input into moves, resizes, state changes and
 * signals. A left press records the starting geometry and whether the grip was hit, each move is
 * computed from that start, and the release ends the drag. The state changes in setState alone,
 * which repaints and reports it, and a new title given while listening also ends the listening.
 * Starting to listen, becoming active and deletion are merely requested from the menu, so whoever
 * receives those signals has to carry them out.
 */
#include "toucharea.h"

#include "overlayprompts.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QScopeGuard>

#include <algorithm>

namespace {

// The fill is a radial gradient from `centre` to `edge`, with `outline` drawn around it.
struct StateColors
{
    QColor outline;
    QColor centre;
    QColor edge;
};

StateColors colorsOf(TouchArea::State state)
{
    switch (state) {
    case TouchArea::Listening:
        return {QColor(0, 0, 0, 80), QColor(230, 255, 230, 235), QColor(52, 199, 89, 235)};
    case TouchArea::Active:
        return {QColor(0, 0, 0, 100), QColor(235, 235, 235, 230), QColor(142, 142, 147, 240)};
    case TouchArea::Normal:
        break;
    }
    // Normal leaves the switch for this return, which also serves a value outside the enumeration.
    return {QColor(0, 0, 0, 80), QColor(255, 255, 255, 230), QColor(0, 122, 255, 230)};
}

// The grip is a 10-pixel square starting 12 pixels before the right and bottom edges. On a
// 56-pixel area it covers 44 to 53 and leaves 2 pixels free, the same margin paintEvent keeps
// around the body.
constexpr int gripSize = 10;
constexpr int gripInset = 12;

} // namespace

TouchArea::TouchArea(QWidget *parent)
    : QWidget(parent)
{
    // Keeps the corners outside the ellipse transparent, so the picture shows through them.
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(56, 56);
}

void TouchArea::setState(State state)
{
    // Setting the same state again emits nothing, so stateChanged always stands for a real change.
    if (state == m_state)
        return;
    const State old = m_state;
    // Stored before the signal goes out, so a slot that asks state() gets the new value.
    m_state = state;
    setCursor(m_editable ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    update();
    Q_EMIT stateChanged(state, old);
}

void TouchArea::setFreeAspect(bool on)
{
    if (on == m_freeAspect)
        return;
    applyFreeAspect(on);
}

#ifndef ORVANTA_HOST_OVERLAY
void TouchArea::setActive(bool on)
{
    // Switching off leads to Normal whatever the state was, so it ends listening as well.
    setState(on ? Active : Normal);
}

void TouchArea::setEditable(bool on)
{
    m_editable = on;
    setCursor(on ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    update();
}

void TouchArea::setTitle(const QString &title)
{
    applyTitle(title);
}

void TouchArea::startListening()
{
    setState(Listening);
}

void TouchArea::stopListening()
{
    // An Active area stays Active; only listening is undone.
    if (m_state == Listening)
        setState(Normal);
}
#endif

// Does not compare with the current shape; setFreeAspect does that beforehand, and the menu passes
// the opposite shape.
void TouchArea::applyFreeAspect(bool on)
{
    m_freeAspect = on;
    if (!on) {
        // The longer side wins when going back to a circle: an 80 by 50 oval becomes 80 by 80.
        const int side = std::max(width(), height());
        setFixedSize(side, side);
    }
    update();
    Q_EMIT freeAspectChanged(on);
}

void TouchArea::applyTitle(const QString &title)
{
    // Remembered so that a title arriving while listening counts as the answer. The title is
    // stored first, then the state returns to Normal, then listeningCompleted goes out, so slots
    // of either signal see the new title.
    const State before = m_state;
    m_title = title;
    update();
    if (before == Listening) {
        setState(Normal);
        Q_EMIT listeningCompleted(title);
    }
}

QRect TouchArea::gripRect() const
{
    return QRect(width() - gripInset, height() - gripInset, gripSize, gripSize);
}

bool TouchArea::isInResizeGrip(QPoint pos) const
{
    return gripRect().contains(pos);
}

void TouchArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!m_editable) {
        Q_EMIT activated(m_id, m_title);
        return;
    }
    m_startGeometry = geometry();
    // The position is kept in screen coordinates, because local ones would shift as the area moves
    // under the mouse.
    m_pressGlobalPos = event->globalPosition().toPoint();
    if (isInResizeGrip(event->position().toPoint())) {
        m_resizing = true;
        setCursor(Qt::SizeFDiagCursor);
    } else {
        m_moving = true;
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void TouchArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_editable)
        return;
    // Measured from the press rather than from the previous move, so stopping at a limit or at the
    // parent's edge adds no drift, and the area follows the mouse again when it comes back.
    const QPoint d = event->globalPosition().toPoint() - m_pressGlobalPos;
    if (m_resizing) {
        if (m_freeAspect) {
            setFixedSize(std::max(m_minWidth, m_startGeometry.width() + d.x()),
                         std::max(m_minHeight, m_startGeometry.height() + d.y()));
        } else {
            // The larger of the two movements drives both sides. From 56 by 56, a drag of (10, 4)
            // gives 66; one of (-40, -50) would give 16 and is held at the minimum of 28.
            const int side = std::max(m_minWidth, std::max(m_startGeometry.width(), m_startGeometry.height())
                                                      + std::max(d.x(), d.y()));
            setFixedSize(side, side);
        }
        // A grown area may reach past its parent, so it is pushed back inside before resized() is
        // emitted and listeners read the geometry.
        clampToParent();
        Q_EMIT resized();
        update();
    } else if (m_moving) {
        move(clampedToParent(m_startGeometry.translated(d)).topLeft());
        Q_EMIT moved();
    } else {
        setCursor(isInResizeGrip(event->position().toPoint()) ? Qt::SizeFDiagCursor : Qt::OpenHandCursor);
    }
}

void TouchArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() != Qt::LeftButton || !m_editable || !(m_moving || m_resizing))
        return;
    m_moving = false;
    m_resizing = false;
    setCursor(Qt::OpenHandCursor);
}

void TouchArea::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void TouchArea::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

QRect TouchArea::clampedToParent(QRect geometry) const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return geometry;
    // Right and bottom first, then left and top: an area larger than its
    // parent stays on the parent's left and top edges.
    const QRect bounds = parent->rect();
    // In a parent 400 pixels wide, a 56-pixel area at x 380 ends at 435; moving its right side to
    // 399 puts it at x 344.
    if (geometry.right() > bounds.right())
        geometry.moveRight(bounds.right());
    if (geometry.bottom() > bounds.bottom())
        geometry.moveBottom(bounds.bottom());
    if (geometry.left() < bounds.left())
        geometry.moveLeft(bounds.left());
    if (geometry.top() < bounds.top())
        geometry.moveTop(bounds.top());
    return geometry;
}

void TouchArea::clampToParent()
{
    if (parentWidget())
        move(clampedToParent(geometry()).topLeft());
}

void TouchArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const StateColors colors = colorsOf(m_state);
    // The 2-pixel margin keeps the outline from being cut off at the widget's edge.
    const QRectF body = QRectF(rect()).adjusted(2, 2, -2, -2);
    // Half the longer side as radius lets the gradient reach its edge colour at the ends of an
    // oval's long axis.
    QRadialGradient gradient(body.center(), std::max(body.width(), body.height()) / 2);
    gradient.setColorAt(0, colors.centre);
    gradient.setColorAt(1, colors.edge);
    painter.setBrush(gradient);
    painter.setPen(QPen(QBrush(colors.outline), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(body);

    QFont bold = painter.font();
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    // Leaves 4 pixels on either side of the centred title; a longer one ends in an ellipsis.
    const QString shown = QFontMetrics(bold).elidedText(m_title, Qt::ElideRight, width() - 8);
    painter.drawText(rect(), Qt::AlignCenter, shown);

    if (m_editable) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, m_hovered ? 220 : 180));
        painter.drawRect(gripRect());
    }
}

void TouchArea::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_editable) {
        // The overlay beneath opens its own menu.
        event->ignore();
        return;
    }
    auto *menu = new QMenu(this);
    QAction *listen = menu->addAction(m_state == Listening ? tr("Arrêter l'écoute") : tr("Écouter un nom (vert)"));
    QAction *active = menu->addAction(m_state == Active ? tr("Désactiver (gris)") : tr("Activer (unique, gris)"));
    menu->addSeparator();
    QAction *shape = menu->addAction(m_freeAspect ? tr("Forme circulaire") : tr("Forme ovale"));
    QAction *renaming = menu->addAction(tr("Renommer…"));
    QAction *removal = menu->addAction(tr("Supprimer"));

    // The menu's loop, and the overlay answering a request, may delete the
    // area and the menu with it.
    const QPointer<TouchArea> self(this);
    const QPointer<QMenu> guard(menu);
    // Deletes the menu on whichever return is taken. The guarded pointer reads null when the menu
    // already went with its parent, so it is not deleted twice.
    const auto cleanup = qScopeGuard([guard] { delete guard.data(); });
    QAction *chosen = menu->exec(event->globalPos());
    // `self` has to be checked before a member is touched, since the area may be gone once exec()
    // returns.
    if (!self || !chosen)
        return;
    if (chosen == listen) {
        // Stopping concerns this area alone and is done here, while starting is left to the
        // receiver.
        if (m_state == Listening)
            setState(Normal);
        else
            Q_EMIT requestStartListening(this);
    } else if (chosen == active) {
        Q_EMIT requestSetActive(this, m_state != Active);
    } else if (chosen == shape) {
        applyFreeAspect(!m_freeAspect);
    } else if (chosen == renaming) {
        rename();
    } else if (chosen == removal) {
        // Nothing may use the area after this signal, as its receiver may delete it.
        Q_EMIT requestDelete(this);
    }
}

// The new title goes through applyTitle, so renaming an area that is listening also completes its
// listening.
void TouchArea::rename()
{
    const QPointer<TouchArea> self(this);
    // The reply is handled in a callback that may run after the area is gone, hence the guarded
    // pointer instead of `this`. A cancelled or blank answer keeps the old title.
    OverlayPrompts::open(OverlayPrompts::textInput(this, tr("Renommer la pastille"), tr("Nom :"), m_title),
                         [self](const OverlayPrompts::Reply &reply) {
                             const QString title = reply.text.trimmed();
                             if (!self || !reply.accepted || title.isEmpty())
                                 return;
                             self->applyTitle(title);
                         });
}
