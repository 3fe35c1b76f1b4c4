#include "pluslistwidget.h"

#include "pluscardwidget.h"

#include <QKeyEvent>

PlusListWidget::PlusListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setMovement(QListView::Snap);
    setDragDropMode(QAbstractItemView::InternalMove);
    ensurePlusCard();
    QAbstractItemModel *listModel = model();
    connect(listModel, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_movingPlus)
            keepPlusLast();
    });
    connect(listModel, &QAbstractItemModel::rowsMoved, this, [this] {
        if (!m_movingPlus)
            keepPlusLast();
    });
    connect(listModel, &QAbstractItemModel::modelReset, this, [this] {
        if (m_movingPlus)
            return;
        // A reset deleted the items and hands the card to the view to delete.
        forgetPlus();
        ensurePlusCard();
    });
    connect(listModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &PlusListWidget::onRowsAboutToBeRemoved);
    connect(listModel, &QAbstractItemModel::rowsRemoved, this, &PlusListWidget::onRowsRemoved);
}

PlusListWidget::~PlusListWidget()
{
    // The base class clears the model while this part is already gone: the
    // list must not answer that by building a new "+" card.
    disconnect(model(), nullptr, this, nullptr);
}

void PlusListWidget::setCardFactory(CardFactory factory)
{
    m_cardFactory = std::move(factory);
}

void PlusListWidget::setCardSize(const QSize &size)
{
    m_cardSize = size;
    if (plusRow() >= 0)
        m_plusItem->setSizeHint(size);
}

void PlusListWidget::onPlusClicked()
{
    Q_EMIT plusClicked();
    if (!m_cardFactory)
        return;
    QWidget *card = m_cardFactory(this);
    if (!card)
        return;
    auto *item = new QListWidgetItem;
    item->setSizeHint(m_cardSize);
    const int row = plusRow();
    if (row >= 0)
        insertItem(row, item);
    else
        addItem(item);
    setItemWidget(item, card);
    keepPlusLast();
}

void PlusListWidget::onRowsAboutToBeRemoved(const QModelIndex &, int first, int last)
{
    if (m_movingPlus)
        return;
    const int row = plusRow();
    m_removingPlus = row >= first && row <= last;
}

void PlusListWidget::onRowsRemoved(const QModelIndex &, int, int)
{
    if (m_movingPlus)
        return;
    if (!m_removingPlus && plusRow() >= 0) {
        keepPlusLast();
        return;
    }
    m_removingPlus = false;
    // The view deletes the widget of a removed item: a fresh card replaces it.
    forgetPlus();
    ensurePlusCard();
}

void PlusListWidget::keyPressEvent(QKeyEvent *event)
{
    const bool deleting = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (deleting && m_plusItem && selectedItems().contains(m_plusItem)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void PlusListWidget::dropEvent(QDropEvent *event)
{
    QListWidget::dropEvent(event);
    keepPlusLast();
}

void PlusListWidget::ensurePlusCard()
{
    if (!m_plusCard) {
        m_plusCard = new PlusCardWidget;
        connect(m_plusCard, &PlusCardWidget::clicked, this, &PlusListWidget::onPlusClicked);
    }
    if (plusRow() >= 0) {
        m_plusItem->setSizeHint(m_cardSize);
        if (itemWidget(m_plusItem) == m_plusCard) {
            keepPlusLast();
            return;
        }
    } else {
        m_plusItem = new QListWidgetItem;
        m_plusItem->setFlags(Qt::ItemIsEnabled);
        m_plusItem->setSizeHint(m_cardSize);
        m_movingPlus = true;
        addItem(m_plusItem);
        m_movingPlus = false;
    }
    setItemWidget(m_plusItem, m_plusCard);
    keepPlusLast();
}

void PlusListWidget::keepPlusLast()
{
    const int row = plusRow();
    if (row < 0 || !m_plusCard) {
        ensurePlusCard();
        return;
    }
    if (row == count() - 1)
        return;
    // Moving the row keeps its card: taking the item out would hand the card
    // to the view for deletion.
    m_movingPlus = true;
    model()->moveRow(QModelIndex(), row, QModelIndex(), count());
    m_movingPlus = false;
}

void PlusListWidget::forgetPlus()
{
    m_plusItem = nullptr;
    if (m_plusCard) {
        disconnect(m_plusCard, nullptr, this, nullptr);
        m_plusCard.clear();
    }
}

int PlusListWidget::plusRow() const
{
    // Compares pointers only: the item may have been deleted with the list's
    // contents.
    if (!m_plusItem)
        return -1;
    for (int index = 0; index < count(); ++index) {
        if (item(index) == m_plusItem)
            return index;
    }
    return -1;
}
