/*
 * Edits an array of named actions through a list on the left and a form with step rows on the
 * right. Edits end in commitEdit, which copies the form into m_actions and restarts the save
 * timer; the timeout writes the file and, on success, emits actionsChanged. m_currentIndex tells
 * which entry the form belongs to, so the form has to be committed before that index moves.
 * m_loading is set while code fills the form, and keeps half-filled content from being written
 * back.
 */
#include <gamepad/actions/actiondesignerwidget.h>

#include <gamepad/actions/actiondesignerstyle.h>
#include <gamepad/actions/actionsteprow.h>
#include <gamepad/actions/namedactionsfile.h>

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Counted from the last edit, because each one restarts the timer: a burst of typing leads to one
// save.
constexpr int saveDelayMs = 300;
const QString transparentBackground = QStringLiteral("background: transparent;");

QString actionDisplayName(const QString &name, int index)
{
    const QString trimmed = name.trimmed();
    // An empty or blank name at index 0 shows as "Action 1".
    return trimmed.isEmpty() ? QStringLiteral("Action %1").arg(index + 1) : trimmed;
}

QLabel *namedLabel(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

} // namespace

ActionDesignerWidget::ActionDesignerWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &ActionDesignerWidget::onSaveTimeout);
    // Needs the form built first, since refreshActionList writes into its widgets. The signal that
    // loadActions emits comes before a caller can connect; the first list is to be had from
    // actions().
    loadActions();
    refreshActionList();
}

ActionDesignerWidget::~ActionDesignerWidget()
{
    if (!m_saveTimer.isActive())
        return;
    m_saveTimer.stop();
    // The name field and the step rows can still be read here, because QWidget deletes its
    // children after this body has run.
    commitCurrentAction(m_currentIndex);
    // No announcement: the receivers go with the window.
    NamedActionsFile::save(m_filePath, m_actions);
}

QJsonArray ActionDesignerWidget::actions() const
{
    return m_actions;
}

void ActionDesignerWidget::setServices(const QJsonArray &services)
{
    // The rows are about to be replaced, so their content is stored first. If there were no
    // references so far, the rows are rebuilt from m_actions as it stands.
    if (!m_loading && !m_services.isEmpty())
        commitCurrentAction(m_currentIndex);
    m_services = services;
    showAction(m_currentIndex);
}

void ActionDesignerWidget::onAddAction()
{
    m_actions.append(QJsonObject {{QStringLiteral("name"), QStringLiteral("Nouvelle action")},
                                  {QStringLiteral("tasks"), QJsonArray()}});
    refreshActionList();
    // The refresh leaves the old action current. Selecting the last row runs
    // onActionSelectionChanged, which commits that action and moves m_currentIndex to the new one.
    // For the very first action the refresh has already selected index 0.
    m_actionsList->setCurrentRow(m_actionsList->count() - 1);
    commitEdit();
}

void ActionDesignerWidget::onDuplicateAction()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_actions.size())
        return;
    QJsonObject copy = m_actions.at(m_currentIndex).toObject();
    // Copies the shown name, so an unnamed action at index 2 gives "Action 3" plus the suffix.
    copy.insert(QStringLiteral("name"),
                actionDisplayName(copy.value(QStringLiteral("name")).toString(), m_currentIndex) + tr(" (copy)"));
    m_actions.append(copy);
    refreshActionList();
    m_actionsList->setCurrentRow(m_actionsList->count() - 1);
    commitEdit();
}

void ActionDesignerWidget::onDeleteAction()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_actions.size())
        return;
    // Nothing may commit between the removal and the refresh: the form still shows the removed
    // action and would overwrite the one that moved into its index.
    m_actions.removeAt(m_currentIndex);
    refreshActionList();
    // Once the last action is gone the index is -1: the commit does nothing, but the timer still
    // starts and the empty list is saved.
    commitEdit();
}

void ActionDesignerWidget::onActionSelectionChanged()
{
    // refreshActionList selects a row with the list's signals on; the flag keeps that from
    // committing a form not yet filled.
    if (m_loading)
        return;
    // The form still shows the previous action, so it goes under the old index first. The other
    // order would write its name and steps into the newly selected action.
    commitCurrentAction(m_currentIndex);
    m_currentIndex = m_actionsList->currentRow();
    showAction(m_currentIndex);
}

void ActionDesignerWidget::onActionNameEdited(const QString &name)
{
    if (m_loading || m_currentIndex < 0 || m_currentIndex >= m_actions.size())
        return;
    // Clearing the field stores the numbered name and shows it in the list, while the field itself
    // stays empty.
    const QString shown = actionDisplayName(name, m_currentIndex);
    QJsonObject action = m_actions.at(m_currentIndex).toObject();
    action.insert(QStringLiteral("name"), shown);
    m_actions.replace(m_currentIndex, action);
    if (QListWidgetItem *item = m_actionsList->item(m_currentIndex))
        item->setText(shown);
    commitEdit();
}

void ActionDesignerWidget::onAddStep()
{
    // The new row reaches m_actions only once its step holds a key other than "action"; until then
    // commitCurrentAction leaves it out.
    addStepRow(QJsonObject());
    commitEdit();
}

void ActionDesignerWidget::onSaveTimeout()
{
    commitCurrentAction(m_currentIndex);
    saveActions();
}

void ActionDesignerWidget::buildForm()
{
    setObjectName(QStringLiteral("ActionDesignerWidget"));
    setStyleSheet(ActionDesignerStyle::designerSheet());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(buildLeftPanel(), 1);
    layout->addWidget(buildRightPanel(), 3);
}

QWidget *ActionDesignerWidget::buildLeftPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("designerLeftPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(namedLabel(tr("Actions"), QStringLiteral("sectionTitle"), panel));

    m_actionsList = new QListWidget(panel);
    m_actionsList->setObjectName(QStringLiteral("actionsList"));
    m_actionsList->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_actionsList, 1);

    const QString base = ActionDesignerStyle::toolButtonRules();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    QToolButton *add = mainButton(QStringLiteral("primaryBtn"), tr("+"), tr("Ajouter une action"),
                                  base + ActionDesignerStyle::primaryButtonRules());
    QToolButton *duplicate = mainButton(QStringLiteral("secondaryBtn"), tr("Dupliquer"), tr("Dupliquer l'action"),
                                        base);
    QToolButton *remove = mainButton(QStringLiteral("dangerBtn"), tr("Supprimer"), tr("Supprimer l'action"),
                                     base + ActionDesignerStyle::dangerButtonRules());
    buttons->addWidget(add);
    buttons->addWidget(duplicate);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_actionsList, &QListWidget::currentRowChanged, this, &ActionDesignerWidget::onActionSelectionChanged);
    connect(add, &QToolButton::clicked, this, &ActionDesignerWidget::onAddAction);
    connect(duplicate, &QToolButton::clicked, this, &ActionDesignerWidget::onDuplicateAction);
    connect(remove, &QToolButton::clicked, this, &ActionDesignerWidget::onDeleteAction);
    return panel;
}

QWidget *ActionDesignerWidget::buildRightPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("designerRightPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(namedLabel(tr("Nom de l'action"), QStringLiteral("sectionTitle"), panel));

    m_nameEdit = new QLineEdit(panel);
    m_nameEdit->setObjectName(QStringLiteral("actionNameEdit"));
    m_nameEdit->setPlaceholderText(tr("ex: LockOn"));
    m_nameEdit->setStyleSheet(ActionDesignerStyle::nameEditRules());
    layout->addWidget(m_nameEdit);

    m_hintLabel = namedLabel(tr("Definissez les etapes (ref + args + when)."), QStringLiteral("hintLabel"), panel);
    layout->addWidget(m_hintLabel);

    m_stepsScrollArea = new QScrollArea(panel);
    m_stepsScrollArea->setObjectName(QStringLiteral("stepsScrollArea"));
    m_stepsScrollArea->setWidgetResizable(true);
    m_stepsScrollArea->setFrameShape(QFrame::NoFrame);
    QWidget *viewport = m_stepsScrollArea->viewport();
    viewport->setObjectName(QStringLiteral("stepsViewport"));
    viewport->setAttribute(Qt::WA_StyledBackground);
    viewport->setAutoFillBackground(true);
    viewport->setStyleSheet(ActionDesignerStyle::viewportRules());
    // Has no parent because setWidget hands it to the scroll area. Its layout must be in place
    // before that call, or the panel won't show.
    m_stepsPanel = new QWidget;
    m_stepsPanel->setObjectName(QStringLiteral("stepsPanel"));
    m_stepsPanel->setStyleSheet(transparentBackground);
    m_stepsLayout = new QVBoxLayout(m_stepsPanel);
    m_stepsLayout->setContentsMargins(0, 0, 0, 0);
    m_stepsLayout->setSpacing(8);
    m_stepsLayout->setAlignment(Qt::AlignTop);
    m_stepsScrollArea->setWidget(m_stepsPanel);
    layout->addWidget(m_stepsScrollArea, 1);

    QToolButton *addStep = mainButton(QStringLiteral("primaryBtn"), tr("+ Etape"), QString(),
                                      ActionDesignerStyle::toolButtonRules()
                                          + ActionDesignerStyle::primaryButtonRules());
    layout->addWidget(addStep, 0, Qt::AlignLeft);

    // textEdited is sent for the user's typing and not for setText, so filling the field in
    // showAction isn't taken for an edit.
    connect(m_nameEdit, &QLineEdit::textEdited, this, &ActionDesignerWidget::onActionNameEdited);
    connect(addStep, &QToolButton::clicked, this, &ActionDesignerWidget::onAddStep);
    return panel;
}

QToolButton *ActionDesignerWidget::mainButton(const QString &objectName, const QString &text, const QString &toolTip,
                                              const QString &rules)
{
    // The designer is only the first parent: the layout a button is added to passes it on to its
    // panel.
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAttribute(Qt::WA_StyledBackground);
    button->setAutoFillBackground(false);
    button->setStyleSheet(rules);
    return button;
}

void ActionDesignerWidget::loadActions()
{
    const NamedActionsFile::Loaded loaded = NamedActionsFile::load();
    m_filePath = loaded.filePath;
    m_actions = loaded.actions;
    Q_EMIT actionsChanged(m_actions);
}

void ActionDesignerWidget::saveActions()
{
    const QString path = NamedActionsFile::save(m_filePath, m_actions);
    // An empty result keeps the old path and announces nothing; any other becomes the path of the
    // next save.
    if (path.isEmpty())
        return;
    m_filePath = path;
    Q_EMIT actionsChanged(m_actions);
}

void ActionDesignerWidget::commitCurrentAction(int index)
{
    if (m_loading || index < 0 || index >= m_actions.size())
        return;
    QJsonArray tasks;
    for (const ActionStepRow *row : std::as_const(m_stepRows)) {
        QJsonObject step = row->step();
        // A step that holds nothing but "action" is empty after this and isn't stored.
        step.remove(QStringLiteral("action"));
        if (!step.isEmpty())
            tasks.append(step);
    }
    // Starts from the stored object so that keys other than name and tasks survive the edit.
    QJsonObject action = m_actions.at(index).toObject();
    action.insert(QStringLiteral("name"), actionDisplayName(m_nameEdit->text(), index));
    action.insert(QStringLiteral("tasks"), tasks);
    m_actions.replace(index, action);
}

void ActionDesignerWidget::commitEdit()
{
    if (m_loading)
        return;
    commitCurrentAction(m_currentIndex);
    m_saveTimer.start();
}

void ActionDesignerWidget::showAction(int index)
{
    // Restores the earlier value, not plain false: when refreshActionList calls this, the flag
    // stays set until that method ends too. The early return below is covered as well.
    const QScopedValueRollback<bool> filling(m_loading, true);
    clearStepRows();
    if (index < 0 || index >= m_actions.size()) {
        m_nameEdit->clear();
        return;
    }
    const QJsonObject action = m_actions.at(index).toObject();
    m_nameEdit->setText(action.value(QStringLiteral("name")).toString());
    const QJsonArray tasks = action.value(QStringLiteral("tasks")).toArray();
    for (const QJsonValue &task : tasks) {
        if (task.isObject())
            addStepRow(task.toObject());
    }
}

void ActionDesignerWidget::refreshActionList()
{
    const QScopedValueRollback<bool> filling(m_loading, true);
    {
        const QSignalBlocker blocker(m_actionsList);
        m_actionsList->clear();
        for (int i = 0; i < m_actions.size(); ++i)
            m_actionsList->addItem(
                actionDisplayName(m_actions.at(i).toObject().value(QStringLiteral("name")).toString(), i));
    }
    // Handled apart because qBound below would get an upper limit of -1, under its lower one.
    if (m_actions.isEmpty()) {
        m_currentIndex = -1;
        m_nameEdit->clear();
        clearStepRows();
        return;
    }
    // Deleting the last of three actions leaves index 2 with a size of 2, so the index becomes 1;
    // the initial -1 becomes 0.
    m_currentIndex = qBound(0, m_currentIndex, int(m_actions.size()) - 1);
    m_actionsList->setCurrentRow(m_currentIndex);
    // Called directly, since onActionSelectionChanged returns early while m_loading is set.
    showAction(m_currentIndex);
}

ActionStepRow *ActionDesignerWidget::createStepRow()
{
    auto *row = new ActionStepRow(m_services, m_stepsPanel);
    connect(row, &ActionStepRow::changed, this, &ActionDesignerWidget::commitEdit);
    // The row is the sender of the signals whose lambdas capture it, so these connections end with
    // it and can't run on a deleted row.
    connect(row, &ActionStepRow::moveUpRequested, this, [this, row] { moveStepRow(row, -1); });
    connect(row, &ActionStepRow::moveDownRequested, this, [this, row] { moveStepRow(row, 1); });
    connect(row, &ActionStepRow::removeRequested, this, [this, row] { removeStepRow(row); });
    return row;
}

void ActionDesignerWidget::addStepRow(const QJsonObject &step)
{
    ActionStepRow *row = createStepRow();
    if (!step.isEmpty())
        row->loadStep(step);
    m_stepRows.append(row);
    m_stepsLayout->addWidget(row);
}

void ActionDesignerWidget::clearStepRows()
{
    for (ActionStepRow *row : std::as_const(m_stepRows)) {
        m_stepsLayout->removeWidget(row);
        // Deletion waits for the event loop, so the row is hidden now; otherwise it could stay
        // visible among the new rows.
        row->hide();
        row->deleteLater();
    }
    m_stepRows.clear();
}

void ActionDesignerWidget::moveStepRow(ActionStepRow *row, int offset)
{
    const int from = int(m_stepRows.indexOf(row));
    const int to = from + offset;
    // The first row can't move up nor the last one down, and a row that isn't in the list has from
    // = -1.
    if (from < 0 || to < 0 || to >= m_stepRows.size())
        return;
    m_stepRows.move(from, to);
    // The layout has to follow the order of m_stepRows. Moving A down in A, B, C gives to = 1:
    // with A taken out, inserting at 1 makes B, A, C.
    m_stepsLayout->removeWidget(row);
    m_stepsLayout->insertWidget(to, row);
    commitEdit();
}

void ActionDesignerWidget::removeStepRow(ActionStepRow *row)
{
    // Ignores a row that clearStepRows has already dropped but the event loop hasn't deleted yet.
    if (!m_stepRows.removeOne(row))
        return;
    m_stepsLayout->removeWidget(row);
    row->hide();
    // The request comes from this very row, whose signal is still being handled, so it can't be
    // deleted at once.
    row->deleteLater();
    commitEdit();
}
