/*
 * Frames one task editor as a card with a header of buttons, a body that folds and a drop shadow.
 * The card never moves, copies or deletes itself: buttons, keys and the context menu all end in
 * the same request signals, which carry the card's pointer for a receiver to act on. Edits travel
 * from the editor through onAnyEditorChange to changed(). The receiver tells the card its position
 * and which moves are possible through setIndex and the two enable setters.
 */
#include "taskcardwidget.h"

#include "taskeditorwidget.h"

#include <QContextMenuEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The # selectors match the object names set in the constructor and in buildHeader; renaming
// either one there drops its style.
const char *const cardStyle = R"css(
#TaskCard { border-radius: 12px; background: palette(base); border: 1px solid palette(mid); }
#CardHeader { font-weight: 600; }
QToolButton { border: none; padding: 6px; }
QToolButton:hover { background: rgba(128,128,128,0.08); border-radius: 8px; }
)css";

// An editor announces its edits under one of these names; the first it has
// is the one the card follows.
const char *const editorChangeSignals[] = {"changed()", "jsonChanged()", "valueChanged()", "dataChanged()"};

} // namespace

// The editor must not be null. Adding it to the body's layout makes it a child of the body, so it
// is destroyed with the card.
TaskCardWidget::TaskCardWidget(TaskEditorWidget *editor, QWidget *parent)
    : QFrame(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TaskCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QString::fromLatin1(cardStyle));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    // buildHeader creates the buttons and the title, so it has to run before the connections and
    // setExpanded below use them.
    layout->addWidget(buildHeader());

    m_body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(4, 0, 4, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(m_editor);
    layout->addWidget(m_body);

    connect(m_expandButton, &QToolButton::clicked, this, &TaskCardWidget::onToggleExpand);
    connect(m_upButton, &QToolButton::clicked, this, [this] { Q_EMIT requestMoveUp(this); });
    connect(m_downButton, &QToolButton::clicked, this, [this] { Q_EMIT requestMoveDown(this); });
    connect(m_duplicateButton, &QToolButton::clicked, this, [this] { Q_EMIT requestDuplicate(this); });
    connect(m_deleteButton, &QToolButton::clicked, this, [this] { Q_EMIT requestDelete(this); });

    setExpanded(true);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);

    connectEditor();
    // The card filters its own events, which brings its key presses to eventFilter. A key pressed
    // in a child arrives there only if the child ignored it and Qt passed it up.
    installEventFilter(this);
}

QWidget *TaskCardWidget::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("CardHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);

    const auto button = [header](QStyle::StandardPixmap icon) {
        auto *tool = new QToolButton(header);
        tool->setIcon(header->style()->standardIcon(icon));
        return tool;
    };
    m_expandButton = button(QStyle::SP_ArrowDown);
    m_expandButton->setCheckable(true);
    m_expandButton->setChecked(true);
    // Stands without a number until setIndex is called.
    m_title = new QLabel(tr("Tâche"), header);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_upButton = button(QStyle::SP_ArrowUp);
    m_downButton = button(QStyle::SP_ArrowDown);
    m_duplicateButton = button(QStyle::SP_DialogResetButton);
    m_deleteButton = button(QStyle::SP_TrashIcon);

    row->addWidget(m_expandButton);
    row->addWidget(m_title, 1);
    row->addSpacing(8);
    row->addWidget(m_upButton);
    row->addWidget(m_downButton);
    row->addSpacing(12);
    row->addWidget(m_duplicateButton);
    row->addWidget(m_deleteButton);
    return header;
}

// Connects by meta-object index because the signal's name is known only at run time. The compiler
// checks none of this: onAnyEditorChange must remain a slot without arguments under exactly this
// name. An editor with none of the listed signals stays unconnected, and the card then reports no
// edits.
void TaskCardWidget::connectEditor()
{
    const QMetaObject *meta = m_editor->metaObject();
    const int slot = metaObject()->indexOfSlot("onAnyEditorChange()");
    for (const char *signature : editorChangeSignals) {
        const int signal = meta->indexOfSignal(signature);
        if (signal >= 0) {
            QMetaObject::connect(m_editor, signal, this, slot);
            // Stopping at the first match keeps an editor that has several of these signals from
            // reporting one edit more than once.
            return;
        }
    }
}

void TaskCardWidget::setExpanded(bool on)
{
    // Asking for the current state starts no animation and sends no expandToggled.
    if (on == m_expanded)
        return;
    m_expanded = on;
    // setChecked does not emit clicked, so this cannot call onToggleExpand again.
    m_expandButton->setChecked(on);
    m_expandButton->setIcon(style()->standardIcon(on ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight));

    // Read before the body is shown and resized below, so that the animation starts from the
    // height on screen, or from 0 when the body is not visible.
    const int start = m_body->isVisible() ? m_body->height() : 0;
    m_body->show();
    // Lifts the limit an earlier animation left behind, which is 0 after a collapse, before the
    // body is resized to its content.
    m_body->setMaximumHeight(QWIDGETSIZE_MAX);
    m_body->adjustSize();
    const int end = on ? m_body->sizeHint().height() : 0;

    auto *animation = new QPropertyAnimation(m_body, "maximumHeight", this);
    animation->setDuration(120);
    animation->setStartValue(start);
    animation->setEndValue(end);
    // The body is hidden only after it has shrunk, and expandToggled follows the end of the
    // animation rather than the call.
    connect(animation, &QPropertyAnimation::finished, this, [this, on] {
        if (!on)
            m_body->hide();
        Q_EMIT expandToggled(on);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TaskCardWidget::setIndex(int index)
{
    m_index = index;
    // The index counts from 0 and the title from 1, so index 0 shows "Tâche 1".
    m_title->setText(tr("Tâche %1").arg(index + 1));
}

void TaskCardWidget::setMoveUpEnabled(bool enabled)
{
    m_upButton->setEnabled(enabled);
}

void TaskCardWidget::setMoveDownEnabled(bool enabled)
{
    m_downButton->setEnabled(enabled);
}

void TaskCardWidget::onToggleExpand()
{
    setExpanded(!m_expanded);
}

void TaskCardWidget::onAnyEditorChange()
{
    Q_EMIT changed();
}

// Returning true ends the handling of a key used here; all else goes on to QFrame. Delete is
// tested first and works with any modifier, while the other shortcuts need Ctrl and tolerate
// further modifiers.
bool TaskCardWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            Q_EMIT requestDelete(this);
            return true;
        }
        if (key->modifiers() & Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_D:
                Q_EMIT requestDuplicate(this);
                return true;
            case Qt::Key_Up:
                Q_EMIT requestMoveUp(this);
                return true;
            case Qt::Key_Down:
                Q_EMIT requestMoveDown(this);
                return true;
            default:
                break;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TaskCardWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *duplicate = menu.addAction(tr("Dupliquer"));
    QAction *remove = menu.addAction(tr("Supprimer"));
    menu.addSeparator();
    QAction *up = menu.addAction(tr("Monter"));
    QAction *down = menu.addAction(tr("Descendre"));
    // The menu takes over the state of the header buttons, so both offer the same moves.
    up->setEnabled(m_upButton->isEnabled());
    down->setEnabled(m_downButton->isEnabled());

    // Blocks until the menu closes. Dismissing it returns null, which matches no action, so
    // nothing is requested.
    QAction *chosen = menu.exec(event->globalPos());
    if (chosen == duplicate)
        Q_EMIT requestDuplicate(this);
    else if (chosen == remove)
        Q_EMIT requestDelete(this);
    else if (chosen == up)
        Q_EMIT requestMoveUp(this);
    else if (chosen == down)
        Q_EMIT requestMoveDown(this);
}
