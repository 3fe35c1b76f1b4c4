/*
 * Keeps a list of workflows in m_workflows and lets the user build them from sources on the left,
 * pick one in the middle and edit it on the right. Row n of the workflow list stands for
 * m_workflows[n], and the form and action table show only the current row. Data runs both ways:
 * showWorkflow copies the model into the widgets with their signals blocked, and the apply slots
 * copy the widgets back into the model. Changes to the number or order of actions are made in the
 * model first, and the table is then rebuilt from it. Both directions end in refreshPreview, which
 * rebuilds the JSON of the whole profile and emits jsonChanged.
 */
#include "actionjsondesigner.h"

#include "designerprofilefile.h"
#include "designerprofilejson.h"
#include "designersourcetrees.h"

#include <automation/actionvalues.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// In the order of DesignerWorkflow::Kind and DesignerAction::Kind: a combo
// box's index is the kind.
const QStringList kindTexts {"Signal", "Device (Bridge)", "Timer", "Startup"};
const QStringList actionKindTexts {"Device", "Prop", "Invoke", "Value:prop", "Value:transform"};

// A QSpinBox starts with the range 0 to 99 and clips whatever lies outside it, so the range has to
// be set before a value. Without it the 1000 ms preset of the timer form would become 99.
QSpinBox *spinBox(int minimum, int maximum, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    return box;
}

QTreeWidget *tree(const QStringList &headers, QWidget *parent)
{
    auto *widget = new QTreeWidget(parent);
    widget->setHeaderLabels(headers);
    widget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return widget;
}

// Gives the text of the Target cell, which applyActionRowEdited parses back, so the two must agree
// on the order of the parts and on the semicolon. A device action with type userType, device 3,
// packet 7 and key speed reads "userType;3;7;speed".
QString actionTarget(const DesignerAction &action)
{
    switch (action.kind) {
    case DesignerAction::Device:
        return QStringLiteral("%1;%2;%3;%4")
            .arg(action.deviceType)
            .arg(action.deviceId)
            .arg(action.packetId)
            .arg(action.stringKey);
    case DesignerAction::Prop:
        return action.prop;
    case DesignerAction::Invoke:
        return action.invoke;
    // The two value kinds have no target. Their content is in the Value/Expr column, and the
    // Target cell stays empty.
    case DesignerAction::ValueProp:
    case DesignerAction::ValueTransform:
        break;
    }
    return QString();
}

} // namespace

ActionJsonDesigner::ActionJsonDesigner(const QList<IComInterface *> &interfaces, QWidget *parent)
    : QWidget(parent)
{
    // Null entries are dropped here, but an interface destroyed later only turns its QPointer to
    // null and keeps its place, so the list given to scanInterfaces can still hold nulls.
    for (IComInterface *iface : interfaces) {
        if (iface)
            m_interfaces.append(iface);
    }

    auto *layout = new QVBoxLayout(this);
    auto *topBar = new QHBoxLayout;
    auto *importButton = new QPushButton(tr("Importer JSON..."), this);
    auto *exportButton = new QPushButton(tr("Exporter JSON..."), this);
    auto *rescanInterfacesButton = new QPushButton(tr("Rafraîchir interfaces"), this);
    auto *rescanWidgetsButton = new QPushButton(tr("Rescanner widgets"), this);
    topBar->addWidget(importButton);
    topBar->addWidget(exportButton);
    topBar->addStretch();
    topBar->addWidget(rescanInterfacesButton);
    topBar->addWidget(rescanWidgetsButton);
    layout->addLayout(topBar);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildSourcesPane());
    splitter->addWidget(buildWorkflowsPane());
    splitter->addWidget(buildEditorPane());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 4);
    layout->addWidget(splitter, 1);

    connect(importButton, &QPushButton::clicked, this, &ActionJsonDesigner::doImportJson);
    connect(exportButton, &QPushButton::clicked, this, &ActionJsonDesigner::doExportJson);
    connect(rescanInterfacesButton, &QPushButton::clicked, this, &ActionJsonDesigner::rescanInterfaces);
    connect(rescanWidgetsButton, &QPushButton::clicked, this, &ActionJsonDesigner::rescanWidgets);
    // The editor fields exist only once buildEditorPane has run, so this must come after the
    // panes. Connecting late also means that filling the combo boxes there triggers no slot.
    connectEditor();

    // The scans fill trees that buildSourcesPane created. The last call puts the JSON of the still
    // empty model into the preview; no outside receiver can be connected yet to hear its
    // jsonChanged.
    rescanInterfaces();
    rescanWidgets();
    refreshPreview();
}

// The inputs on these tabs only supply values for new workflows. They are separate from the editor
// fields, which change the workflow already selected.
QWidget *ActionJsonDesigner::buildSourcesPane()
{
    auto *tabs = new QTabWidget(this);

    auto *signalsTab = new QWidget(tabs);
    auto *signalsLayout = new QVBoxLayout(signalsTab);
    auto *objectsRow = new QHBoxLayout;
    objectsRow->addWidget(new QLabel(tr("Objets"), signalsTab));
    objectsRow->addStretch();
    signalsLayout->addLayout(objectsRow);
    m_objectsTree = tree({tr("ObjectName"), tr("Class")}, signalsTab);
    signalsLayout->addWidget(m_objectsTree, 1);
    signalsLayout->addWidget(new QLabel(tr("Signaux de l’objet sélectionné"), signalsTab));
    m_signalsTree = tree({tr("Signal (QSignalSpy)"), tr("Raw")}, signalsTab);
    signalsLayout->addWidget(m_signalsTree, 1);
    auto *fromSignal = new QPushButton(tr("Créer Workflow (Signal) depuis sélection"), signalsTab);
    signalsLayout->addWidget(fromSignal);
    tabs->addTab(signalsTab, tr("Signals"));

    auto *devicesTab = new QWidget(tabs);
    auto *devicesLayout = new QVBoxLayout(devicesTab);
    m_deviceTree = tree({tr("Source devices / packets / keys"), tr("Type")}, devicesTab);
    devicesLayout->addWidget(m_deviceTree, 1);
    auto *fromKey = new QPushButton(tr("Créer Workflow (Bridge) depuis clé sélectionnée"), devicesTab);
    devicesLayout->addWidget(fromKey);
    tabs->addTab(devicesTab, tr("Devices"));

    auto *triggersTab = new QWidget(tabs);
    auto *triggersLayout = new QVBoxLayout(triggersTab);
    auto *timerBox = new QGroupBox(tr("Timer"), triggersTab);
    auto *timerForm = new QFormLayout(timerBox);
    m_newTimerName = new QLineEdit(QStringLiteral("Timer1"), timerBox);
    // One millisecond to one hour, the same range as m_periodMs in the editor, so a period chosen
    // here is shown there without being clipped. The start-up delay below is matched to m_afterMs
    // in the same way, with 0 allowed.
    m_newTimerPeriod = spinBox(1, 3600000, timerBox);
    m_newTimerPeriod->setValue(1000);
    timerForm->addRow(tr("timerName"), m_newTimerName);
    timerForm->addRow(tr("periodMs"), m_newTimerPeriod);
    triggersLayout->addWidget(timerBox);
    auto *createTimer = new QPushButton(tr("Créer Workflow (Timer)"), triggersTab);
    triggersLayout->addWidget(createTimer);
    auto *startupBox = new QGroupBox(tr("Startup"), triggersTab);
    auto *startupForm = new QFormLayout(startupBox);
    m_newStartupDelay = spinBox(0, 600000, startupBox);
    startupForm->addRow(tr("afterMs"), m_newStartupDelay);
    triggersLayout->addWidget(startupBox);
    auto *createStartup = new QPushButton(tr("Créer Workflow (Startup)"), triggersTab);
    triggersLayout->addWidget(createStartup);
    triggersLayout->addStretch();
    tabs->addTab(triggersTab, tr("Triggers"));

    connect(fromSignal, &QPushButton::clicked, this, &ActionJsonDesigner::createWorkflowFromSelectedSignal);
    connect(fromKey, &QPushButton::clicked, this, &ActionJsonDesigner::createWorkflowFromSelectedDeviceAsSource);
    connect(createTimer, &QPushButton::clicked, this, &ActionJsonDesigner::createTimerTrigger);
    connect(createStartup, &QPushButton::clicked, this, &ActionJsonDesigner::createStartupTrigger);
    // The signals tree depends on the objects tree: each change of selection there refills it, so
    // a signal picked for a new workflow goes with the selected object.
    connect(m_objectsTree, &QTreeWidget::itemSelectionChanged, this, &ActionJsonDesigner::updateTriggerUiFromSelection);
    return tabs;
}

QWidget *ActionJsonDesigner::buildWorkflowsPane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->addWidget(new QLabel(tr("Workflows"), pane));
    m_workflowList = new QListWidget(pane);
    layout->addWidget(m_workflowList, 1);
    connect(m_workflowList, &QListWidget::currentRowChanged, this, &ActionJsonDesigner::onWorkflowSelectionChanged);
    return pane;
}

QWidget *ActionJsonDesigner::buildEditorPane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);

    auto *triggerBox = new QGroupBox(tr("Trigger"), pane);
    auto *triggerForm = new QFormLayout(triggerBox);
    m_kind = new QComboBox(triggerBox);
    m_kind->addItems(kindTexts);
    m_objectName = new QLineEdit(triggerBox);
    m_signalName = new QLineEdit(triggerBox);
    m_deviceType = new QComboBox(triggerBox);
    // The model stores the type as text and not as an index, so these names are what ends up in
    // DesignerWorkflow::deviceType.
    m_deviceType->addItems(ActionValues::deviceTypeNames());
    m_deviceId = spinBox(0, 255, triggerBox);
    m_packetId = spinBox(0, 255, triggerBox);
    m_stringKey = new QLineEdit(triggerBox);
    m_timerName = new QLineEdit(triggerBox);
    m_periodMs = spinBox(1, 3600000, triggerBox);
    m_afterMs = spinBox(0, 600000, triggerBox);
    triggerForm->addRow(tr("Type"), m_kind);
    triggerForm->addRow(tr("objectName"), m_objectName);
    triggerForm->addRow(tr("signalName"), m_signalName);
    triggerForm->addRow(tr("deviceType"), m_deviceType);
    triggerForm->addRow(tr("deviceId"), m_deviceId);
    triggerForm->addRow(tr("packetId"), m_packetId);
    triggerForm->addRow(tr("stringKey"), m_stringKey);
    triggerForm->addRow(tr("timerName"), m_timerName);
    triggerForm->addRow(tr("periodMs"), m_periodMs);
    triggerForm->addRow(tr("afterMs"), m_afterMs);
    layout->addWidget(triggerBox);

    auto *conditionBox = new QGroupBox(tr("Condition (optionnelle)"), pane);
    auto *conditionForm = new QFormLayout(conditionBox);
    m_edgeEnabled = new QCheckBox(tr("Activer edge pour invoke (bridges)"), conditionBox);
    m_edge = new QComboBox(conditionBox);
    // The words themselves are stored in the model, since applyConditionChanges reads the current
    // text. Translating them would change the data.
    m_edge->addItems({QStringLiteral("rising"), QStringLiteral("falling")});
    m_transformEnabled = new QCheckBox(tr("Activer expression transform(...)"), conditionBox);
    m_transform = new QLineEdit(QStringLiteral("transform( arg_0 )"), conditionBox);
    conditionForm->addRow(m_edgeEnabled, m_edge);
    conditionForm->addRow(m_transformEnabled, m_transform);
    layout->addWidget(conditionBox);

    auto *actionsBox = new QGroupBox(tr("Actions"), pane);
    auto *actionsLayout = new QVBoxLayout(actionsBox);
    // Columns 0 and 4 hold cell widgets, a kind combo box and a remove button, and have no table
    // item. Edits of the kind therefore do not arrive through cellChanged and need the connection
    // made in fillActionTable.
    m_actions = new QTableWidget(0, 5, actionsBox);
    m_actions->setHorizontalHeaderLabels({tr("Type"), tr("Target"), tr("Value/Expr"), tr("Extra"), QString()});
    m_actions->horizontalHeader()->setStretchLastSection(true);
    actionsLayout->addWidget(m_actions, 1);
    auto *actionButtons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Ajouter action"), actionsBox);
    auto *remove = new QPushButton(tr("Supprimer action"), actionsBox);
    auto *up = new QPushButton(tr("Monter"), actionsBox);
    auto *down = new QPushButton(tr("Descendre"), actionsBox);
    actionButtons->addWidget(add);
    actionButtons->addWidget(remove);
    actionButtons->addStretch();
    actionButtons->addWidget(up);
    actionButtons->addWidget(down);
    actionsLayout->addLayout(actionButtons);
    layout->addWidget(actionsBox, 2);

    layout->addWidget(new QLabel(tr("Aperçu JSON ActionManager"), pane));
    m_preview = new QPlainTextEdit(pane);
    m_preview->setReadOnly(true);
    layout->addWidget(m_preview, 1);

    connect(add, &QPushButton::clicked, this, &ActionJsonDesigner::addActionRow);
    connect(remove, &QPushButton::clicked, this, &ActionJsonDesigner::removeSelectedAction);
    connect(up, &QPushButton::clicked, this, &ActionJsonDesigner::moveActionUp);
    connect(down, &QPushButton::clicked, this, &ActionJsonDesigner::moveActionDown);
    return pane;
}

// Combo boxes, spin boxes and check boxes write to the model at once, while line edits wait for
// Enter or loss of focus, so the JSON is not rebuilt at each keystroke. The first two also emit
// when code changes them, which is why showWorkflow has to block them.
void ActionJsonDesigner::connectEditor()
{
    connect(m_kind, &QComboBox::currentTextChanged, this, &ActionJsonDesigner::applyTriggerChanges);
    for (QLineEdit *edit : {m_objectName, m_signalName, m_stringKey, m_timerName})
        connect(edit, &QLineEdit::editingFinished, this, &ActionJsonDesigner::applyTriggerChanges);
    connect(m_deviceType, &QComboBox::currentTextChanged, this, &ActionJsonDesigner::applyTriggerChanges);
    for (QSpinBox *box : {m_deviceId, m_packetId, m_periodMs, m_afterMs})
        connect(box, &QSpinBox::valueChanged, this, &ActionJsonDesigner::applyTriggerChanges);

    connect(m_edgeEnabled, &QCheckBox::toggled, this, &ActionJsonDesigner::applyConditionChanges);
    connect(m_transformEnabled, &QCheckBox::toggled, this, &ActionJsonDesigner::applyConditionChanges);
    connect(m_edge, &QComboBox::currentTextChanged, this, &ActionJsonDesigner::applyConditionChanges);
    connect(m_transform, &QLineEdit::editingFinished, this, &ActionJsonDesigner::applyConditionChanges);
    connect(m_actions, &QTableWidget::cellChanged, this, &ActionJsonDesigner::applyActionRowEdited);
}

QJsonObject ActionJsonDesigner::buildProfileJson() const
{
    return DesignerProfileJson::buildProfileJson(m_workflows);
}

// Replaces the whole model, without merging, and then selects the first workflow if there is one.
bool ActionJsonDesigner::loadProfileJson(const QJsonObject &profile)
{
    m_workflows = DesignerProfileJson::workflowsFromProfile(profile);
    {
        // At this point m_workflows is already new while the list still has the old rows. A
        // currentRowChanged let through during clear() would look up a workflow by a row that no
        // longer matches.
        const QSignalBlocker blocker(m_workflowList);
        m_workflowList->clear();
        for (const DesignerWorkflow &workflow : std::as_const(m_workflows))
            m_workflowList->addItem(workflow.name);
    }
    if (m_workflows.isEmpty()) {
        showWorkflow(nullptr);
        // The preview still showed the model that was replaced.
        refreshPreview();
        return true;
    }
    {
        // Blocked so that the form is filled once, by the direct call below, and not a second time
        // through currentRowChanged.
        const QSignalBlocker blocker(m_workflowList);
        m_workflowList->setCurrentRow(0);
    }
    onWorkflowSelectionChanged();
    return true;
}

// The common end of the four ways to create a workflow. The model grows before the list does, so a
// row never exists without its workflow, and the new one becomes current: with two workflows
// present, the third gets row 2.
void ActionJsonDesigner::appendWorkflow(const DesignerWorkflow &workflow)
{
    m_workflows.append(workflow);
    m_workflowList->addItem(workflow.name);
    {
        const QSignalBlocker blocker(m_workflowList);
        m_workflowList->setCurrentRow(int(m_workflows.size()) - 1);
    }
    onWorkflowSelectionChanged();
}

void ActionJsonDesigner::createTimerTrigger()
{
    DesignerWorkflow workflow;
    workflow.kind = DesignerWorkflow::Timer;
    const QString typed = m_newTimerName->text().trimmed();
    // A blank name is replaced by one numbered after the count of all workflows, not just timers:
    // with two workflows of whatever kind, the next is Timer3. The same text serves as label and
    // as timerName.
    workflow.name = typed.isEmpty() ? QStringLiteral("Timer%1").arg(m_workflows.size() + 1) : typed;
    workflow.timerName = workflow.name;
    workflow.periodMs = m_newTimerPeriod->value();
    appendWorkflow(workflow);
}

void ActionJsonDesigner::createStartupTrigger()
{
    DesignerWorkflow workflow;
    workflow.kind = DesignerWorkflow::Startup;
    workflow.afterMs = m_newStartupDelay->value();
    // A delay of 250 gives the label "Startup+250ms".
    workflow.name = QStringLiteral("Startup+%1ms").arg(workflow.afterMs);
    appendWorkflow(workflow);
}

// Does nothing unless both an object and a signal are selected. Names are taken from column 0 of
// each tree, so the signal is stored in the form under the QSignalSpy heading and not in the raw
// one.
void ActionJsonDesigner::createWorkflowFromSelectedSignal()
{
    const QList<QTreeWidgetItem *> objects = m_objectsTree->selectedItems();
    const QList<QTreeWidgetItem *> signalItems = m_signalsTree->selectedItems();
    if (objects.isEmpty() || signalItems.isEmpty())
        return;
    DesignerWorkflow workflow;
    workflow.kind = DesignerWorkflow::Signal;
    workflow.objectName = objects.first()->text(0);
    workflow.signalName = signalItems.first()->text(0);
    workflow.name = QStringLiteral("WF %1::%2").arg(workflow.objectName, workflow.signalName);
    appendWorkflow(workflow);
}

void ActionJsonDesigner::createWorkflowFromSelectedDeviceAsSource()
{
    const QList<QTreeWidgetItem *> selected = m_deviceTree->selectedItems();
    // Column 1 tells the levels of the tree apart, and only a key row has the full address a
    // bridge needs. The literal is compared untranslated, so the code that fills the tree must
    // write exactly "key".
    if (selected.isEmpty() || selected.first()->text(1) != QStringLiteral("key"))
        return;
    const QTreeWidgetItem *key = selected.first();
    DesignerWorkflow workflow;
    workflow.kind = DesignerWorkflow::Bridge;
    // The roles are an agreement with fillDeviceTree: UserRole + 1 is the device id, + 2 the
    // packet id, + 3 the type and + 4 the key. Changing one side alone would yield empty strings
    // and zeros without an error.
    workflow.deviceType = key->data(0, Qt::UserRole + 3).toString();
    workflow.deviceId = key->data(0, Qt::UserRole + 1).toInt();
    workflow.packetId = key->data(0, Qt::UserRole + 2).toInt();
    workflow.stringKey = key->data(0, Qt::UserRole + 4).toString();
    workflow.name = QStringLiteral("BRIDGE %1:%2:%3:%4")
                        .arg(workflow.deviceType)
                        .arg(workflow.deviceId)
                        .arg(workflow.packetId)
                        .arg(workflow.stringKey);
    // A bridge workflow starts out with an invoke action; the other creating slots add none.
    DesignerAction refresh;
    refresh.kind = DesignerAction::Invoke;
    refresh.invoke = QStringLiteral("MainWindow.refresh");
    workflow.actions.append(refresh);
    appendWorkflow(workflow);
}

// The pointer leads into m_workflows, so it must be fetched anew after anything that adds to or
// replaces that list. It is null when no row is current, as currentRow() is then -1.
DesignerWorkflow *ActionJsonDesigner::currentWorkflow()
{
    const int row = m_workflowList->currentRow();
    if (row < 0 || row >= m_workflows.size())
        return nullptr;
    return &m_workflows[row];
}

// Serves as the slot for a new row and also as the way to reload the editor after the code has
// changed the current workflow's actions.
void ActionJsonDesigner::onWorkflowSelectionChanged()
{
    showWorkflow(currentWorkflow());
}

// A null workflow puts a default-constructed one into the form and empties the table. The preview
// is then left to the caller.
void ActionJsonDesigner::showWorkflow(const DesignerWorkflow *workflow)
{
    const DesignerWorkflow reset;
    const DesignerWorkflow &shown = workflow ? *workflow : reset;
    {
        // Filling the form is not an edit: its change signals stay quiet.
        const QList<QObject *> fields {m_kind,        m_objectName, m_signalName,       m_deviceType, m_deviceId,
                                       m_packetId,    m_stringKey,  m_timerName,        m_periodMs,   m_afterMs,
                                       m_edgeEnabled, m_edge,       m_transformEnabled, m_transform};
        // The blockers have to last until the final setter has run. Otherwise setting the kind
        // would call applyTriggerChanges, which copies all trigger fields, and the texts of the
        // previously shown workflow would be written into the newly selected one.
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QObject *field : fields)
            blockers.push_back(std::make_unique<QSignalBlocker>(field));
        m_kind->setCurrentIndex(int(shown.kind));
        m_objectName->setText(shown.objectName);
        m_signalName->setText(shown.signalName);
        m_stringKey->setText(shown.stringKey);
        m_timerName->setText(shown.timerName);
        m_deviceType->setCurrentText(shown.deviceType.isEmpty() ? QStringLiteral("userType") : shown.deviceType);
        // Negative ids show as 0, the lowest value these boxes take.
        m_deviceId->setValue(std::max(0, shown.deviceId));
        m_packetId->setValue(std::max(0, shown.packetId));
        m_periodMs->setValue(shown.periodMs);
        m_afterMs->setValue(shown.afterMs);
        m_edgeEnabled->setChecked(shown.edgeEnabled);
        m_edge->setCurrentText(shown.edge);
        m_transformEnabled->setChecked(shown.transformEnabled);
        m_transform->setText(shown.transform);
    }
    if (!workflow) {
        const QSignalBlocker blocker(m_actions);
        m_actions->setRowCount(0);
        return;
    }
    fillActionTable(*workflow);
    refreshPreview();
}

void ActionJsonDesigner::fillActionTable(const DesignerWorkflow &workflow)
{
    // setItem emits cellChanged, which would send the text just written straight back through
    // applyActionRowEdited.
    const QSignalBlocker blocker(m_actions);
    // Going through zero rows discards the old cell widgets along with the row numbers their
    // connections captured. It also loses the current cell, which moveAction restores.
    m_actions->setRowCount(0);
    m_actions->setRowCount(int(workflow.actions.size()));
    for (int row = 0; row < workflow.actions.size(); ++row) {
        const DesignerAction &action = workflow.actions.at(row);
        auto *kind = new QComboBox(m_actions);
        kind->addItems(actionKindTexts);
        // The blocker on the table does not cover the combo box, so the index is set before the
        // connection is made.
        kind->setCurrentIndex(int(action.kind));
        // The row is captured by value and stays right only because adding, removing and moving
        // actions rebuild the table. Inserting or deleting single table rows would leave the other
        // rows' connections pointing at the wrong action.
        connect(kind, &QComboBox::currentTextChanged, this, [this, row] { applyActionRowEdited(row, 0); });
        m_actions->setCellWidget(row, 0, kind);
        m_actions->setItem(row, 1, new QTableWidgetItem(actionTarget(action)));
        m_actions->setItem(row, 2, new QTableWidgetItem(action.value));
        m_actions->setItem(row, 3, new QTableWidgetItem);
        auto *remove = new QPushButton(tr("X"), m_actions);
        connect(remove, &QPushButton::clicked, this, [this, row] { removeAction(row); });
        m_actions->setCellWidget(row, 4, remove);
    }
}

// Copies all trigger fields whatever the kind, so values that belong to another kind survive a
// switch of kind and back. The workflow's name is not touched, and its row in the list keeps its
// label.
void ActionJsonDesigner::applyTriggerChanges()
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow)
        return;
    workflow->kind = DesignerWorkflow::Kind(m_kind->currentIndex());
    workflow->objectName = m_objectName->text().trimmed();
    workflow->signalName = m_signalName->text().trimmed();
    workflow->stringKey = m_stringKey->text().trimmed();
    workflow->timerName = m_timerName->text().trimmed();
    workflow->deviceType = m_deviceType->currentText().trimmed();
    workflow->deviceId = m_deviceId->value();
    workflow->packetId = m_packetId->value();
    workflow->periodMs = m_periodMs->value();
    workflow->afterMs = m_afterMs->value();
    refreshPreview();
}

void ActionJsonDesigner::applyConditionChanges()
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow)
        return;
    // The edge word and the expression are stored even while their boxes are unchecked, so
    // unchecking and checking again loses nothing.
    workflow->edgeEnabled = m_edgeEnabled->isChecked();
    workflow->transformEnabled = m_transformEnabled->isChecked();
    workflow->edge = m_edge->currentText();
    workflow->transform = m_transform->text().trimmed();
    refreshPreview();
}

// Reached from cellChanged for the text cells and, with col 0, from a row's kind combo box. It
// only reads the table and never refills it, so it cannot trigger itself.
void ActionJsonDesigner::applyActionRowEdited(int row, int col)
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow || row < 0 || row >= workflow->actions.size())
        return;
    DesignerAction &action = workflow->actions[row];
    if (col == 0) {
        auto *kind = qobject_cast<QComboBox *>(m_actions->cellWidget(row, 0));
        if (!kind)
            return;
        // The kind has to be updated first, because it decides below which fields the Target text
        // goes into.
        action.kind = DesignerAction::Kind(kind->currentIndex());
    }
    if (const QTableWidgetItem *target = m_actions->item(row, 1)) {
        const QString text = target->text().trimmed();
        switch (action.kind) {
        case DesignerAction::Device: {
            const QStringList parts = text.split(QLatin1Char(';'));
            // With fewer than four parts the device fields stay as they were. Switching an invoke
            // of "MainWindow.refresh" to Device gives one part, so nothing is overwritten. A part
            // that is not a number is read as 0 by toInt.
            if (parts.size() >= 4) {
                action.deviceType = parts.at(0).trimmed();
                action.deviceId = parts.at(1).trimmed().toInt();
                action.packetId = parts.at(2).trimmed().toInt();
                action.stringKey = parts.at(3).trimmed();
            }
            break;
        }
        case DesignerAction::Prop:
            action.prop = text;
            break;
        case DesignerAction::Invoke:
            action.invoke = text;
            break;
        case DesignerAction::ValueProp:
        case DesignerAction::ValueTransform:
            break;
        }
    }
    // Unlike the target, the value is taken untrimmed, so leading and trailing spaces count.
    if (const QTableWidgetItem *value = m_actions->item(row, 2))
        action.value = value->text();
    refreshPreview();
}

void ActionJsonDesigner::addActionRow()
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow)
        return;
    DesignerAction action;
    action.deviceType = QStringLiteral("userType");
    action.stringKey = QStringLiteral("key");
    workflow->actions.append(action);
    onWorkflowSelectionChanged();
}

// Without a valid current row the last action goes instead: with three actions and currentRow() at
// -1, the third is removed. On an empty list the editor is just reloaded.
void ActionJsonDesigner::removeSelectedAction()
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow)
        return;
    const int row = m_actions->currentRow();
    if (row >= 0 && row < workflow->actions.size())
        workflow->actions.removeAt(row);
    else if (!workflow->actions.isEmpty())
        workflow->actions.removeLast();
    onWorkflowSelectionChanged();
}

// Called by a row's own button with the row captured when the table was filled, so it works
// regardless of which cell is current.
void ActionJsonDesigner::removeAction(int row)
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow || row < 0 || row >= workflow->actions.size())
        return;
    workflow->actions.removeAt(row);
    onWorkflowSelectionChanged();
}

void ActionJsonDesigner::moveActionUp()
{
    moveAction(-1);
}

void ActionJsonDesigner::moveActionDown()
{
    moveAction(1);
}

void ActionJsonDesigner::moveAction(int offset)
{
    DesignerWorkflow *workflow = currentWorkflow();
    if (!workflow)
        return;
    const int row = m_actions->currentRow();
    const int target = row + offset;
    // Both ends are checked, so the first action cannot move up (0 - 1 = -1) and the last of three
    // cannot move down (2 + 1 = 3). With no current row nothing happens either.
    if (row < 0 || row >= workflow->actions.size() || target < 0 || target >= workflow->actions.size())
        return;
    workflow->actions.swapItemsAt(row, target);
    onWorkflowSelectionChanged();
    // The reload has cleared the current cell. Setting it to the new place lets repeated clicks
    // carry the same action further.
    m_actions->setCurrentCell(target, 0);
}

// Fills the signals tree for the selected object and leaves the trigger form alone. With nothing
// selected the tree keeps its content.
void ActionJsonDesigner::updateTriggerUiFromSelection()
{
    const QList<QTreeWidgetItem *> selected = m_objectsTree->selectedItems();
    if (selected.isEmpty())
        return;
    const QVariant index = selected.first()->data(0, Qt::UserRole);
    QWidget *widget = nullptr;
    // An item without stored data would convert to 0 and pass for the first widget, hence the
    // isValid test. When the index is missing or out of range, fillSignalsTree gets a null widget.
    if (index.isValid() && index.toInt() >= 0 && index.toInt() < m_widgets.size())
        widget = m_widgets.at(index.toInt()).widget;
    DesignerSourceTrees::fillSignalsTree(m_signalsTree, widget);
}

// Workflows hold their own copies of type, ids and key, so a rescan changes the tree on offer but
// none of the workflows already made.
void ActionJsonDesigner::rescanInterfaces()
{
    m_sources = DesignerSources::scanInterfaces(m_interfaces);
    DesignerSourceTrees::fillDeviceTree(m_deviceTree, m_sources);
}

// The tree items refer to m_widgets by index, so list and tree must be renewed together. The
// signals listed so far belonged to an object of the old scan and are cleared as well.
void ActionJsonDesigner::rescanWidgets()
{
    m_widgets = DesignerSources::scanWidgets(this);
    DesignerSourceTrees::fillObjectsTree(m_objectsTree, m_widgets);
    m_signalsTree->clear();
}

void ActionJsonDesigner::doExportJson()
{
    DesignerProfileFile::exportProfile(this, buildProfileJson());
}

void ActionJsonDesigner::doImportJson()
{
    // When importProfile returns no profile, the current workflows stay as they are.
    if (const std::optional<QJsonObject> profile = DesignerProfileFile::importProfile(this))
        loadProfileJson(*profile);
}

// Runs after edits but also after a mere change of selection, so jsonChanged does not prove that
// the profile differs from the last one. A directly connected receiver must not answer it with
// loadProfileJson, which ends up here again and would recurse without end.
void ActionJsonDesigner::refreshPreview()
{
    const QJsonObject profile = buildProfileJson();
    m_preview->setPlainText(QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Indented)));
    Q_EMIT jsonChanged(profile);
}
