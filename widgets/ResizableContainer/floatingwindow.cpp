#include "floatingwindow.h"

#include "platform/pointerstate.h"
#include "resizablecontainer.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How often the pointer is asked for its buttons while the window system
// moves the window, and how long a maximise or restore keeps docking off.
constexpr int MoveWatchInterval = 20;
constexpr int StateChangeDebounce = 100;

} // namespace

FloatingWindow::FloatingWindow(ResizableContainer *panel)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_panel(panel)
    , m_moveWatch(new QTimer(this))
    , m_debounce(new QTimer(this))
{
    qDebug() << "[FloatingWindow] ctor";
    setAttribute(Qt::WA_DeleteOnClose);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    m_moveWatch->setInterval(MoveWatchInterval);
    QObject::connect(m_moveWatch, &QTimer::timeout, this, [this] { checkSystemMoveEnded(); });
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(StateChangeDebounce);
    QObject::connect(m_debounce, &QTimer::timeout, this, [this] {
        m_ignoreDock = false;
        qDebug() << "[FloatingWindow] debounce OFF";
    });
}

void FloatingWindow::setContent(QWidget *widget)
{
    qDebug() << "[FloatingWindow] setContent" << widget;
    if (!widget)
        return;
    if (widget->parentWidget() != this)
        widget->setParent(this);
    if (layout()->indexOf(widget) < 0)
        layout()->addWidget(widget);
    widget->show();
}

void FloatingWindow::releasePanel()
{
    m_panel = nullptr;
    close();
}

void FloatingWindow::dockIfDropped(const char *origin)
{
    if (!m_panel || !m_panel->dropHighlight() || m_ignoreDock)
        return;
    qDebug().noquote() << "[FloatingWindow] docking from" << origin;
    close();
}

bool FloatingWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            dockIfDropped("MouseButtonRelease");
        break;
    case QEvent::NonClientAreaMouseButtonRelease:
        qDebug() << "[FloatingWindow] NonClientAreaMouseButtonRelease"
                 << "dropHighlight=" << (m_panel && m_panel->dropHighlight()) << "ignoreDock=" << m_ignoreDock;
        dockIfDropped("NonClientAreaMouseButtonRelease");
        break;
    case QEvent::WindowStateChange:
        m_ignoreDock = true;
        qDebug() << "[FloatingWindow] WindowStateChange -> debounce ON";
        m_debounce->start();
        break;
    case QEvent::WindowDeactivate:
        qDebug() << "[FloatingWindow] WindowDeactivate -> clearDropHighlight";
        if (m_panel)
            m_panel->clearDropHighlight();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FloatingWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_panel)
        m_panel->trackDrop(this);
    // The window manager moves the window by its title bar without handing
    // the press or the release to the program. Some managers report every
    // step of the move, the primary button held; others report the move once,
    // after the release, with the pointer left on the title bar. Either way
    // the move ends once the button is up, and the watch judges the drop then.
    if (m_moveWatch->isActive())
        return;
    if (PointerState::leftButtonDown().value_or(false) || titleBar().contains(QCursor::pos()))
        m_moveWatch->start();
}

QRect FloatingWindow::titleBar() const
{
    const QRect frame = frameGeometry();
    return QRect(frame.left(), frame.top(), frame.width(), geometry().top() - frame.top());
}

void FloatingWindow::checkSystemMoveEnded()
{
    if (PointerState::leftButtonDown().value_or(false))
        return;
    m_moveWatch->stop();
    // The last move may have come before the window system finished a
    // maximise or before the pointer's final position: judge the drop again.
    if (m_panel)
        m_panel->trackDrop(this);
    qDebug() << "[FloatingWindow] end of system move"
             << "dropHighlight=" << (m_panel && m_panel->dropHighlight()) << "ignoreDock=" << m_ignoreDock;
    dockIfDropped("end of system move");
}

void FloatingWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "[FloatingWindow] closeEvent, dockFromFloating";
    if (m_panel)
        m_panel->dockFromFloating(this);
    QWidget::closeEvent(event);
}
