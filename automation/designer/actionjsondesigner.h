#pragma once

#include "designersources.h"
#include "designerworkflow.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

// Puts an action profile together by pointing at things: a trigger source (a
// signal of a named widget, a data key of a device interface, a timer or the
// start-up) becomes a workflow with an ordered list of actions, and the
// profile JSON shows live beside it. The model lives in memory only; export
// and import are its persistence.
class ActionJsonDesigner : public QWidget
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ActionJsonDesigner(const QList<IComInterface *> &interfaces = {}, QWidget *parent = nullptr);

    QJsonObject buildProfileJson() const;
    bool loadProfileJson(const QJsonObject &profile);
    const QList<DesignerWorkflow> &workflows() const { return m_workflows; }

Q_SIGNALS:
    void jsonChanged(QJsonObject profile);

public Q_SLOTS:
    void createWorkflowFromSelectedSignal();
    void createWorkflowFromSelectedDeviceAsSource();
    void createTimerTrigger();
    void createStartupTrigger();
    void onWorkflowSelectionChanged();
    void addActionRow();
    void removeSelectedAction();
    void moveActionUp();
    void moveActionDown();
    void updateTriggerUiFromSelection();
    void applyTriggerChanges();
    void applyConditionChanges();
    void applyActionRowEdited(int row, int col);
    void rescanInterfaces();
    void rescanWidgets();
    void doExportJson();
    void doImportJson();

private:
    QWidget *buildSourcesPane();
    QWidget *buildWorkflowsPane();
    QWidget *buildEditorPane();
    void connectEditor();
    void appendWorkflow(const DesignerWorkflow &workflow);
    DesignerWorkflow *currentWorkflow();
    void showWorkflow(const DesignerWorkflow *workflow);
    void fillActionTable(const DesignerWorkflow &workflow);
    void removeAction(int row);
    void moveAction(int offset);
    void refreshPreview();

    QList<QPointer<IComInterface>> m_interfaces;
    QList<DesignerWorkflow> m_workflows;
    QList<DesignerSourceInterface> m_sources;
    QList<DesignerWidgetEntry> m_widgets;

    QTreeWidget *m_objectsTree = nullptr;
    QTreeWidget *m_signalsTree = nullptr;
    QTreeWidget *m_deviceTree = nullptr;
    QLineEdit *m_newTimerName = nullptr;
    QSpinBox *m_newTimerPeriod = nullptr;
    QSpinBox *m_newStartupDelay = nullptr;
    QListWidget *m_workflowList = nullptr;

    QComboBox *m_kind = nullptr;
    QLineEdit *m_objectName = nullptr;
    QLineEdit *m_signalName = nullptr;
    QComboBox *m_deviceType = nullptr;
    QSpinBox *m_deviceId = nullptr;
    QSpinBox *m_packetId = nullptr;
    QLineEdit *m_stringKey = nullptr;
    QLineEdit *m_timerName = nullptr;
    QSpinBox *m_periodMs = nullptr;
    QSpinBox *m_afterMs = nullptr;
    QCheckBox *m_edgeEnabled = nullptr;
    QComboBox *m_edge = nullptr;
    QCheckBox *m_transformEnabled = nullptr;
    QLineEdit *m_transform = nullptr;
    QTableWidget *m_actions = nullptr;
    QPlainTextEdit *m_preview = nullptr;
};
