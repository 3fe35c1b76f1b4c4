#pragma once

#include <QJsonArray>
#include <QList>
#include <QTimer>
#include <QWidget>

class ActionStepRow;
class QJsonObject;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The designer of the operator's named gamepad actions: a list of actions,
// each a name and an ordered list of steps, saved to "Gamepads/actions.json"
// shortly after the last edit and announced to the action linker.
class ActionDesignerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ActionDesignerWidget(QWidget *parent = nullptr);
    // Writes an edit still waiting for its save, so that closing the window
    // right after typing loses nothing.
    ~ActionDesignerWidget() override;

    QJsonArray actions() const;
    // The callable references the step blocks offer.
    void setServices(const QJsonArray &services);

Q_SIGNALS:
    void actionsChanged(const QJsonArray &actions);

private Q_SLOTS:
    void onAddAction();
    void onDuplicateAction();
    void onDeleteAction();
    void onActionSelectionChanged();
    void onActionNameEdited(const QString &name);
    void onAddStep();
    void onSaveTimeout();

private:
    void buildForm();
    QWidget *buildLeftPanel();
    QWidget *buildRightPanel();
    QToolButton *mainButton(const QString &objectName, const QString &text, const QString &toolTip,
                            const QString &rules);
    void loadActions();
    void saveActions();
    void commitCurrentAction(int index);
    void commitEdit();
    void showAction(int index);
    void refreshActionList();
    ActionStepRow *createStepRow();
    void addStepRow(const QJsonObject &step);
    void clearStepRows();
    void moveStepRow(ActionStepRow *row, int offset);
    void removeStepRow(ActionStepRow *row);

    QJsonArray m_services;
    QJsonArray m_actions;
    QList<ActionStepRow *> m_stepRows;
    QString m_filePath;
    int m_currentIndex = -1;
    bool m_loading = false;
    QTimer m_saveTimer;
    QListWidget *m_actionsList = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_hintLabel = nullptr;
    QScrollArea *m_stepsScrollArea = nullptr;
    QWidget *m_stepsPanel = nullptr;
    QVBoxLayout *m_stepsLayout = nullptr;
};
