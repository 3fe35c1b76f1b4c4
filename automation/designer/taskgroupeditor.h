#pragma once

#include <QJsonObject>
#include <QWidget>

#include <functional>

class TaskCardWidget;
class TaskEditorWidget;
class TaskListWidget;

// The editor of one task list: a column of numbered task cards that can be
// added, duplicated, deleted and moved. The tasks are the cards' editors'
// JSON, in row order; every change is announced with tasksChanged.
class TaskGroupEditor : public QWidget
{
    Q_OBJECT

public:
    // Makes the editor of each new card; the argument is the list widget.
    using EditorFactory = std::function<TaskEditorWidget *(QWidget *list)>;

    // Without a factory, every card gets a plain task editor.
    explicit TaskGroupEditor(EditorFactory factory = {}, QWidget *parent = nullptr);

    TaskListWidget *list() const { return m_list; }

Q_SIGNALS:
    void tasksChanged();

public Q_SLOTS:
    void addTask(const QJsonObject &proto);
    void addTask();
    void onDeleteCard(TaskCardWidget *card);
    void onDuplicateCard(TaskCardWidget *card);
    void onMoveUp(TaskCardWidget *card);
    void onMoveDown(TaskCardWidget *card);
    void onAnyCardChanged();
    void onListOrderChanged();

private:
    TaskCardWidget *insertCard(int index, const QJsonObject &task);
    int indexOfCard(TaskCardWidget *card) const;
    void moveCard(TaskCardWidget *card, int offset);
    void renumberCards();
    void updateMoveButtons();
    void refreshEmptyState();

    EditorFactory m_factory;
    TaskListWidget *m_list = nullptr;
    QWidget *m_emptyState = nullptr;
};
