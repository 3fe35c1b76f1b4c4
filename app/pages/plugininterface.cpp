/*
 * Fits a list of device cards to its contents and passes the detection switch on to the model.
 * setModel() and setDelegate() may come in either order: the grid is measured again by whichever
 * completes the pair, and after that at the model's own signals. The model is reached through a
 * dynamic property, so its class need not be known here.
 */
#include "plugininterface.h"
#include "ui_plugininterface.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTimer>

namespace {
const char *const autoDetectProperty = "autoDetect";
const QSize defaultCell(336, 112);
} // namespace

PluginInterface::PluginInterface(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PluginInterface)
{
    ui->setupUi(this);

    CardGridView *list = ui->listViewDevice;
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(12);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ui->toggleSearchDevice->setKnobColor(QColor(QStringLiteral("#BFD5E2")));
    ui->toggleSearchDevice->setActiveColor(QColor(QStringLiteral("#6EC8D7")));
    // No model is set yet, so this only fixes the state that setModel() reads later.
    ui->toggleSearchDevice->setChecked(true);
}

PluginInterface::~PluginInterface()
{
    delete ui;
}

void PluginInterface::setPluginName(const QString &name)
{
    ui->labelPluginName->setText(name);
}

void PluginInterface::setModel(QObject *model)
{
    auto *itemModel = qobject_cast<QAbstractItemModel *>(model);
    CardGridView *list = ui->listViewDevice;
    // Without this, a replaced model that lives on would keep resizing the grid of its successor.
    if (QAbstractItemModel *former = list->model())
        disconnect(former, nullptr, this, nullptr);
    list->setModel(itemModel);
    // Also reached when the object is not an item model: the cast gives null and the list is left
    // without a model.
    if (!itemModel)
        return;

    // Detection goes off at once and, with the switch on, back on shortly
    // after: a model whose detection was already running starts it afresh.
    itemModel->setProperty(autoDetectProperty, false);
    if (ui->toggleSearchDevice->isChecked()) {
        // The card as context cancels the timer if the card goes first; the QPointer covers a
        // model destroyed within the 10 ms.
        QTimer::singleShot(10, this, [guard = QPointer<QAbstractItemModel>(itemModel)] {
            if (guard)
                guard->setProperty(autoDetectProperty, true);
        });
    }
    updateGrid();

    connect(itemModel, &QAbstractItemModel::modelReset, this, &PluginInterface::updateGrid);
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, &PluginInterface::updateGrid);
    connect(itemModel, &QAbstractItemModel::rowsInserted, this, &PluginInterface::updateGrid);
    connect(itemModel, &QAbstractItemModel::rowsRemoved, this, &PluginInterface::updateGrid);
    connect(itemModel, &QAbstractItemModel::dataChanged, this, &PluginInterface::updateGrid);
}

void PluginInterface::setDelegate(QAbstractItemDelegate *delegate)
{
    ui->listViewDevice->setItemDelegate(delegate);
    if (ui->listViewDevice->model())
        updateGrid();
}

// Gives one cell size for all devices: the widest and the tallest hint, which may come from
// different rows, plus the spacing on both sides. With spacing 12, hints of 300 x 80 and 280 x 90
// give 324 x 114; a model without rows gives 24 x 24.
QSize PluginInterface::cardGridSize() const
{
    const CardGridView *list = ui->listViewDevice;
    const QAbstractItemModel *model = list->model();
    if (!model)
        return list->gridSize().isValid() ? list->gridSize() : defaultCell;

    QStyleOptionViewItem option;
    option.initFrom(list);
    option.decorationSize = list->iconSize();
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();

    int widest = 0;
    int tallest = 0;
    QAbstractItemDelegate *delegate = list->itemDelegate();
    const int rows = model->rowCount();
    for (int row = 0; row < rows && delegate; ++row) {
        const QSize hint = delegate->sizeHint(option, model->index(row, 0));
        widest = qMax(widest, hint.width());
        tallest = qMax(tallest, hint.height());
    }
    const int spacing = list->spacing();
    return {widest + 2 * spacing, tallest + 2 * spacing};
}

void PluginInterface::updateGrid()
{
    ui->listViewDevice->setGridSize(cardGridSize());
    ui->listViewDevice->updateGeometry();
    updateGeometry();
}

void PluginInterface::on_toggleSearchDevice_checkedChanged(bool enable)
{
    if (QAbstractItemModel *model = ui->listViewDevice->model())
        model->setProperty(autoDetectProperty, enable);
}
