/*
 * Builds the strip and lets the left button drag it. A press records the pointer and the geometry,
 * each move places the strip relative to that record and emits moved(), and the release ends the
 * drag. Other buttons, and moves without a drag, go to QFrame.
 */
#include "actiontoolbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

ActionToolBox::ActionToolBox(QWidget *parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    // The frame rule names the class: a QLabel is a QFrame too, and a QFrame
    // rule would box the caption.
    setStyleSheet(
        QStringLiteral("ActionToolBox { background: rgba(30,30,30,180); border:1px solid rgba(255,255,255,60); "
                       "border-radius:6px; }QLabel { color:white; }"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    m_caption = new QLabel(tr("ActionToolBox"), this);
    m_runButton = new QToolButton(this);
    m_runButton->setText(QStringLiteral("▶"));
    m_settingsButton = new QToolButton(this);
    m_settingsButton->setText(QStringLiteral("⚙"));
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_runButton);
    layout->addWidget(m_settingsButton);

    setFixedHeight(32);
    adjustSize();
}

void ActionToolBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Global coordinates are needed because the strip moves under the pointer, which would shift
    // local ones during the drag.
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void ActionToolBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // Offset from the geometry at the press, not from the last move, so no error adds up: pressed
    // at x 100 and now at 130, the strip sits 30 right of its start.
    setGeometry(m_pressGeometry.translated(event->globalPosition().toPoint() - m_pressGlobal));
    Q_EMIT moved();
}

void ActionToolBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    event->accept();
}
