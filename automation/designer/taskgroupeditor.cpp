/*
 * Keeps a column of task cards in a list widget and carries out the requests the cards send. The
 * tasks live in the cards' editors and their order is the row order, so there is no second copy to
 * keep in step. A change to the rows comes first, then the card numbers, move buttons and empty
 * state are brought up to date where needed, and tasksChanged goes out last, when the list is
 * complete again.
 */
#include "taskgroupeditor.h"

#include "taskcardwidget.h"
#include "taskeditorwidget.h"
#include "tasklistwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int rowHeight = 150;

} // namespace

// Calling an empty std::function throws, so the fallback is put in place here and insertCard can
// call m_factory unchecked.
TaskGroupEditor::TaskGroupEditor(EditorFactory factory, QWidget *parent)
    : QWidget(parent)
    , m_factory(factory ? std::move(factory) : [](QWidget *list) { return new TaskEditorWidget(list); })
{
    auto *layout = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Grappe de tâches"), this);
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    auto *add = new QToolButton(this);
    add->setText(QStringLiteral("+"));
    add->setToolTip(tr("Ajouter une tâche"));
    header->addWidget(title, 1);
    header->addWidget(add);
    layout->addLayout(header);

    m_list = new TaskListWidget(this);
    layout->addWidget(m_list, 1);

    m_emptyState = new QWidget(this);
    auto *emptyLayout = new QVBoxLayout(m_emptyState);
    auto *emptyText = new QLabel(tr("Aucune tâche.\nClique sur + pour ajouter."), m_emptyState);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(emptyText);
    layout->addWidget(m_emptyState, 1);

    // qOverload<>() selects the addTask without arguments; the bool that clicked carries is
    // dropped.
    connect(add, &QToolButton::clicked, this, qOverload<>(&TaskGroupEditor::addTask));
    connect(m_list, &TaskListWidget::orderChanged, this, &TaskGroupEditor::onListOrderChanged);
    refreshEmptyState();
}

void TaskGroupEditor::addTask(const QJsonObject &proto)
{
    TaskCardWidget *card = insertCard(-1, proto);
    card->setExpanded(true);
    card->setFocus(Qt::OtherFocusReason);
    Q_EMIT tasksChanged();
}

void TaskGroupEditor::addTask()
{
    addTask(QJsonObject());
}

// Leaves tasksChanged to the caller and numbers just the new card: after an insert above other
// rows the caller must run renumberCards.
TaskCardWidget *TaskGroupEditor::insertCard(int index, const QJsonObject &task)
{
    auto *item = new QListWidgetItem;
    // The list lays its rows out across its whole width; only the height is
    // the row's own. (A width of -1 would make Qt drop the whole hint.)
    item->setSizeHint(QSize(0, rowHeight));
    if (index < 0 || index > m_list->count())
        index = m_list->count();
    m_list->insertItem(index, item);

    auto *card = new TaskCardWidget(m_factory(m_list), m_list);
    // Loading comes before the card's changed signal is connected, so filling the fields is not
    // announced as an edit.
    card->editor()->fromJson(task);
    card->setIndex(index);
    // The item has to be in the list already for a widget to be attached to it.
    m_list->setItemWidget(item, card);

    connect(card, &TaskCardWidget::requestDelete, this, &TaskGroupEditor::onDeleteCard);
    connect(card, &TaskCardWidget::requestDuplicate, this, &TaskGroupEditor::onDuplicateCard);
    connect(card, &TaskCardWidget::requestMoveUp, this, &TaskGroupEditor::onMoveUp);
    connect(card, &TaskCardWidget::requestMoveDown, this, &TaskGroupEditor::onMoveDown);
    connect(card, &TaskCardWidget::changed, this, &TaskGroupEditor::onAnyCardChanged);

    refreshEmptyState();
    updateMoveButtons();
    return card;
}

void TaskGroupEditor::onDeleteCard(TaskCardWidget *card)
{
    const int row = indexOfCard(card);
    // A card already taken out is not found, so a second request before its deferred deletion does
    // nothing.
    if (row < 0)
        return;
    // The request may come from the card's own button, menu or key handling:
    // the card goes once control is back in the event loop.
    m_list->removeItemWidget(m_list->item(row));
    card->hide();
    card->deleteLater();
    // takeItem hands ownership to the caller, so the item is deleted here. The rows below close
    // up, hence the renumbering.
    delete m_list->takeItem(row);

    renumberCards();
    refreshEmptyState();
    updateMoveButtons();
    Q_EMIT tasksChanged();
}

void TaskGroupEditor::onDuplicateCard(TaskCardWidget *card)
{
    const int row = indexOfCard(card);
    if (row < 0)
        return;
    insertCard(row + 1, card->editor()->toJson());
    renumberCards();
    updateMoveButtons();
    Q_EMIT tasksChanged();
}

void TaskGroupEditor::onMoveUp(TaskCardWidget *card)
{
    moveCard(card, -1);
}

void TaskGroupEditor::onMoveDown(TaskCardWidget *card)
{
    moveCard(card, 1);
}

// moveRow takes the row to insert before, counted as the rows stand before the move: row 1 going
// down to 2 needs 3, since 2 would mean its present place, while row 2 going up to 1 needs 1.
void TaskGroupEditor::moveCard(TaskCardWidget *card, int offset)
{
    const int row = indexOfCard(card);
    const int target = row + offset;
    // The row needs its own test: for an unknown card moving down, the target would be -1 + 1 = 0,
    // which looks valid.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // Moving the row in the model keeps the card as its widget; taking the
    // item out and putting it back would delete the card.
    m_list->model()->moveRow(QModelIndex(), row, QModelIndex(), offset > 0 ? target + 1 : target);
    renumberCards();
    updateMoveButtons();
    Q_EMIT tasksChanged();
}

void TaskGroupEditor::onAnyCardChanged()
{
    Q_EMIT tasksChanged();
}

void TaskGroupEditor::onListOrderChanged()
{
    // The rows have already moved when this runs; what the cards show is still the old order.
    renumberCards();
    updateMoveButtons();
    Q_EMIT tasksChanged();
}

int TaskGroupEditor::indexOfCard(TaskCardWidget *card) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->itemWidget(m_list->item(row)) == card)
            return row;
    }
    return -1;
}

void TaskGroupEditor::renumberCards()
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (auto *card = qobject_cast<TaskCardWidget *>(m_list->itemWidget(m_list->item(row))))
            card->setIndex(row);
    }
}

void TaskGroupEditor::updateMoveButtons()
{
    const int count = m_list->count();
    for (int row = 0; row < count; ++row) {
        if (auto *card = qobject_cast<TaskCardWidget *>(m_list->itemWidget(m_list->item(row)))) {
            // A lone card is both first and last, so both its buttons are off.
            card->setMoveUpEnabled(row != 0);
            card->setMoveDownEnabled(row != count - 1);
        }
    }
}

void TaskGroupEditor::refreshEmptyState()
{
    // The list and the hint take turns in the layout: exactly one is shown.
    const bool empty = m_list->count() == 0;
    m_list->setVisible(!empty);
    m_emptyState->setVisible(empty);
}
