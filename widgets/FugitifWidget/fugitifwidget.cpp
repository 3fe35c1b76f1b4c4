/*
 * Watches for reasons to dismiss a shown panel and funnels them into vanish, which announces the
 * reason and then hides or closes. Showing the panel installs an application-wide event filter
 * and, if wanted, a focus watcher; both stay until destruction, so their handlers check visibility
 * first.
 */
#include "fugitifwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>

FugitifWidget::FugitifWidget(QWidget *parent)
    : QWidget(parent)
{
    // Lets the panel take focus by click or Tab; without focus, Escape would not reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground);
}

FugitifWidget::~FugitifWidget()
{
    if (m_filterInstalled)
        qApp->removeEventFilter(this);
    // Cut before the base destructor runs, since that may still move the focus and call the
    // watcher on members already gone.
    disconnect(m_focusConnection);
}

void FugitifWidget::setDismissModes(DismissModes modes)
{
    m_dismissModes = modes;
}

bool FugitifWidget::autoDelete() const
{
    return testAttribute(Qt::WA_DeleteOnClose);
}

void FugitifWidget::setAutoDelete(bool on)
{
    setAttribute(Qt::WA_DeleteOnClose, on);
}

void FugitifWidget::setActionOnVanish(ActionOnVanish action)
{
    m_actionOnVanish = action;
}

bool FugitifWidget::eventFilter(QObject *watched, QEvent *event)
{
    // One press can pass through the filter several times on its way to a widget; once the panel
    // is hidden, the repeats stop here.
    if (!isVisible())
        return QWidget::eventFilter(watched, event);
    // A deactivation is never a press: with both modes set (the default),
    // each still makes the panel vanish.
    if (m_dismissModes.testFlag(WindowDeactivate) && event->type() == QEvent::WindowDeactivate)
        vanish(QStringLiteral("window-deactivate"));
    else if (m_dismissModes.testFlag(ClickOutside) && isOutsidePress(event))
        vanish(QStringLiteral("click-outside"));
    // The event goes on to its receiver whatever happened here.
    return QWidget::eventFilter(watched, event);
}

void FugitifWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_dismissModes.testFlag(EscapeKey) && event->key() == Qt::Key_Escape) {
        if (isVisible())
            vanish(QStringLiteral("escape"));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FugitifWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!m_dismissModes.testFlag(FocusLoss) || !isVisible())
        return;
    // Focus moving to a child keeps the panel open.
    if (!ownsWidget(QApplication::focusWidget()))
        vanish(QStringLiteral("focus-out"));
}

void FugitifWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_filterInstalled) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
    // Deferred to the event loop so that showing finishes first; the panel may be hidden again by
    // then, hence the check.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            setFocus(Qt::PopupFocusReason);
    });
    // focusOutEvent covers only the panel itself; this also catches focus leaving one of its
    // children. It is connected at most once.
    if (m_dismissModes.testFlag(FocusLoss) && !m_focusConnection) {
        m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            // The modes may have changed since the watcher was connected.
            if (m_dismissModes.testFlag(FocusLoss) && isVisible() && !ownsWidget(now))
                vanish(QStringLiteral("focus-changed"));
        });
    }
}

bool FugitifWidget::ownsWidget(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void FugitifWidget::vanish(const QString &reason)
{
    // Emitted while the panel is still visible. A directly connected slot must not delete the
    // panel, which is used right after.
    Q_EMIT vanished(reason);
    if (m_actionOnVanish == Close)
        close();
    else
        hide();
}

bool FugitifWidget::isOutsidePress(QEvent *event) const
{
    QPoint global;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Presses that widgets post themselves are not the operator's.
        if (mouse->source() == Qt::MouseEventSynthesizedByApplication)
            return false;
        global = mouse->globalPosition().toPoint();
        break;
    }
    case QEvent::TouchBegin: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            return false;
        global = touch->points().first().globalPosition().toPoint();
        break;
    }
    default:
        return false;
    }
    if (global.isNull())
        return false;
    // No widget at the point also counts as outside.
    return !ownsWidget(QApplication::widgetAt(global));
}
