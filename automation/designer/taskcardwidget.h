/*
 * Declares a frame that holds one task editor and reports what the user asks for as signals. Each
 * request signal carries the card itself, so one slot of the owner can serve all cards and find
 * the row by pointer. The owner in turn pushes the position back with setIndex and the two move
 * setters whenever rows shift.
 */
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;
class TaskEditorWidget;

// A collapsible card around one task editor, numbered by its task list, with
// buttons, a context menu and keys to duplicate, delete and move the task.
class TaskCardWidget : public QFrame
{
    Q_OBJECT

public:
    TaskCardWidget(TaskEditorWidget *editor, QWidget *parent);

    TaskEditorWidget *editor() const { return m_editor; }
    int index() const { return m_index; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool on);
    void setIndex(int index);
    void setMoveUpEnabled(bool enabled);
    void setMoveDownEnabled(bool enabled);

Q_SIGNALS:
    void requestDelete(TaskCardWidget *self);
    void requestDuplicate(TaskCardWidget *self);
    void requestMoveUp(TaskCardWidget *self);
    void requestMoveDown(TaskCardWidget *self);
    void changed();
    void expandToggled(bool on);

public Q_SLOTS:
    void onToggleExpand();
    void onAnyEditorChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *buildHeader();
    void connectEditor();

    // Starts at -1, meaning no row yet; TaskGroupEditor passes zero-based rows to setIndex.
    int m_index = -1;
    bool m_expanded = true;
    QLabel *m_title = nullptr;
    QToolButton *m_expandButton = nullptr;
    QToolButton *m_upButton = nullptr;
    QToolButton *m_downButton = nullptr;
    QToolButton *m_duplicateButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QWidget *m_body = nullptr;
    // Has no default initializer, so the constructor has to set it.
    TaskEditorWidget *m_editor;
};
