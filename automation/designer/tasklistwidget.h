#pragma once

#include <QListWidget>

// The column of task cards, reordered by dragging a card to another row.
class TaskListWidget : public QListWidget
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TaskListWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void orderChanged();

protected:
    void dropEvent(QDropEvent *event) override;
};
