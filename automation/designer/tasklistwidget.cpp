/*
 * Sets up a single-selection list whose rows can be dragged to a new place, and announces a drop
 * with orderChanged.
 */
#include "tasklistwidget.h"

TaskListWidget::TaskListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSpacing(8);
    setStyleSheet(
        QStringLiteral("QListWidget { border: none; background: transparent; }"
                       "QListWidget::item { margin: 6px 4px; }"
                       "QListWidget::item:selected { background: transparent; }"));
}

void TaskListWidget::dropEvent(QDropEvent *event)
{
    // The base class handles the drop first, so receivers of orderChanged read the resulting
    // order.
    QListWidget::dropEvent(event);
    Q_EMIT orderChanged();
}
