/*
 * Makes a delegate for each row of a model, which may be an item model, a list, a number or a
 * single value. setModel tells them apart: an item model is followed through its signals, while
 * other values are compared with the previous ones in updateValues. Both ways lead to insertRows,
 * removeRows and applyValues, which keep m_rows in step with the model's rows. Delegates are made
 * only once the component is complete and a delegate is set, so both of those events rebuild the
 * rows.
 */
#include "quickmapitemview.h"

#include <geokit/geokitlog.h>

#include <QAbstractItemModel>
#include <QJSValue>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>

namespace geokit {

namespace {

// The property a delegate declares in QML under the name of a role, "index",
// "model" or "modelData": how a delegate with required properties takes its
// row. The meta-object of a QML object does not tell which of its properties
// are required, so every such property is given its value; those of the
// item's C++ type (x, width, visible...) are never touched.
QMetaProperty rowProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return {};
    const QMetaProperty property = meta->property(index);
    // The class that declares the property counts, not the object's own: a QML-made delegate still
    // gets its width from a C++ class. Class names that Qt generates for QML types contain _QML.
    const QByteArray declaredBy = property.enclosingMetaObject()->className();
    return declaredBy.contains("_QML") ? property : QMetaProperty();
}

} // namespace

QuickMapItemView::QuickMapItemView(QQuickItem *parent)
    : QuickMapItemGroup(parent)
{
}

QuickMapItemView::~QuickMapItemView()
{
    clearRows();
}

void QuickMapItemView::setModel(const QVariant &model)
{
    if (m_model == model)
        return;
    m_model = model;

    QVariant value = model;
    // A value from JavaScript may arrive wrapped; unwrapped, an array becomes a list that the
    // tests below recognise.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    auto *object = value.value<QObject *>();
    auto *itemModel = qobject_cast<QAbstractItemModel *>(object);
    // The same item model in a different variant: its connections and rows can stay.
    if (itemModel && itemModel == m_itemModel) {
        Q_EMIT modelChanged();
        return;
    }
    // Noted before m_itemModel is replaced, as it decides below whether the old rows can be
    // reused.
    const bool wasItemModel = m_itemModel;
    if (m_itemModel)
        m_itemModel->disconnect(this);
    m_itemModel = itemModel;
    if (itemModel) {
        m_values.clear();
        m_count = 0;
        followItemModel(itemModel);
        rebuild();
        Q_EMIT modelChanged();
        return;
    }

    QVariantList values;
    int count = 0;
    if (object) {
        values = {QVariant::fromValue(object)};
    } else if (value.metaType() == QMetaType::fromType<QVariantList>()
               || value.metaType() == QMetaType::fromType<QStringList>()) {
        values = value.toList();
    } else if (value.metaType().id() == QMetaType::Int || value.metaType().id() == QMetaType::Double
               || value.metaType().id() == QMetaType::LongLong || value.metaType().id() == QMetaType::UInt) {
        count = qMax(0, value.toInt());
    } else if (value.isValid()) {
        values = {value};
    }
    // Rows made from an item model carry role values that updateValues does not compare, so they
    // are not reused. Rows of a list or a count are.
    if (wasItemModel)
        clearRows();
    updateValues(values, count);
    Q_EMIT modelChanged();
}

void QuickMapItemView::followItemModel(QAbstractItemModel *itemModel)
{
    // Only top-level rows have delegates, so changes below a parent index are passed over, here
    // and in the next two handlers.
    connect(itemModel, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            insertRows(first, last);
    });
    connect(itemModel, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            removeRows(first, last);
    });
    connect(itemModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!topLeft.parent().isValid())
                    refreshRows(topLeft.row(), bottomRight.row(), roles);
            });
    // These changes are not traced row by row; all delegates are made anew.
    connect(itemModel, &QAbstractItemModel::rowsMoved, this, &QuickMapItemView::rebuild);
    connect(itemModel, &QAbstractItemModel::modelReset, this, &QuickMapItemView::rebuild);
    connect(itemModel, &QAbstractItemModel::layoutChanged, this, &QuickMapItemView::rebuild);
    connect(itemModel, &QObject::destroyed, this, &QuickMapItemView::clearRows);
}

// A new array or count keeps the delegate of each row that stays: a row
// whose element changed is given the new one, and only the rows added or
// taken off are made or destroyed.
void QuickMapItemView::updateValues(const QVariantList &values, int count)
{
    // m_values takes the new list at once, because rowCount and insertRows read it below; the old
    // one is kept for the comparison.
    const QVariantList old = std::exchange(m_values, values);
    m_count = count;
    const int rows = rowCount();
    const int kept = std::min(rows, int(m_rows.size()));
    for (int index = 0; index < kept; ++index) {
        // An empty list stands for a count, where a row's value is its index. Going from 3 to
        // ["a", "b"], rows 0 and 1 change to "a" and "b" and row 2 is removed.
        const QVariant now = m_values.isEmpty() ? QVariant(index) : m_values.at(index);
        const QVariant before = old.isEmpty() ? QVariant(index) : old.value(index);
        if (now != before)
            applyValues(m_rows[index], {{QStringLiteral("modelData"), now}});
    }
    if (rows > m_rows.size())
        insertRows(int(m_rows.size()), rows - 1);
    else if (rows < m_rows.size())
        removeRows(rows, int(m_rows.size()) - 1);
}

void QuickMapItemView::setDelegate(QQmlComponent *delegate)
{
    if (m_delegate == delegate)
        return;
    m_delegate = delegate;
    rebuild();
    Q_EMIT delegateChanged();
}

// Rows without an item are left out, so a position in this list need not be the row's index.
QList<QQuickItem *> QuickMapItemView::delegateItems() const
{
    QList<QQuickItem *> items;
    for (const Row &row : m_rows) {
        if (auto *item = qobject_cast<QQuickItem *>(row.object.data()))
            items.append(item);
    }
    return items;
}

void QuickMapItemView::componentComplete()
{
    QuickMapItemGroup::componentComplete();
    // Set before the rebuild, since insertRows makes nothing until then.
    m_complete = true;
    rebuild();
}

// The order of choice, item model, list, then count, must match the one in valuesOf.
int QuickMapItemView::rowCount() const
{
    if (m_itemModel)
        return m_itemModel->rowCount();
    if (!m_values.isEmpty())
        return int(m_values.size());
    return m_count;
}

void QuickMapItemView::rebuild()
{
    clearRows();
    const int rows = rowCount();
    if (rows > 0)
        insertRows(0, rows - 1);
}

void QuickMapItemView::clearRows()
{
    // m_rows is emptied first, so code that runs during the release already sees a view without
    // rows.
    const QList<Row> rows = std::exchange(m_rows, {});
    for (const Row &row : rows)
        releaseRow(row);
}

void QuickMapItemView::releaseRow(const Row &row)
{
    if (row.object) {
        // Taking the item out of the scene hides it at once, while deleteLater destroys it only
        // when control is back in the event loop.
        if (auto *item = qobject_cast<QQuickItem *>(row.object.data()))
            item->setParentItem(nullptr);
        row.object->deleteLater();
    }
    if (row.context)
        row.context->deleteLater();
}

// Empty changedRoles means all roles, as in dataChanged, and only then is the index included.
QVariantMap QuickMapItemView::valuesOf(int row, const QList<int> &changedRoles) const
{
    QVariantMap values;
    if (changedRoles.isEmpty())
        values.insert(QStringLiteral("index"), row);
    if (m_itemModel) {
        const QModelIndex index = m_itemModel->index(row, 0);
        const QHash<int, QByteArray> roles = m_itemModel->roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            if (changedRoles.isEmpty() || changedRoles.contains(it.key()))
                values.insert(QString::fromUtf8(it.value()), index.data(it.key()));
        }
        if (roles.size() == 1 && (changedRoles.isEmpty() || changedRoles.contains(roles.cbegin().key())))
            values.insert(QStringLiteral("modelData"), index.data(roles.cbegin().key()));
    } else if (!m_values.isEmpty()) {
        values.insert(QStringLiteral("modelData"), m_values.value(row));
    } else {
        values.insert(QStringLiteral("modelData"), row);
    }
    return values;
}

void QuickMapItemView::applyValues(Row &row, const QVariantMap &values)
{
    // A row left empty by a failed delegate has no context and takes no values.
    if (!row.context)
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // A value is offered in three ways, so that a delegate can read model.name, plain name or
        // a property called name that it declares itself.
        row.modelObject->insert(it.key(), it.value());
        row.context->setContextProperty(it.key(), it.value());
        // While insertRows first fills the context there is no object yet; its properties then get
        // their values as initial ones.
        if (row.object) {
            const QMetaProperty property = rowProperty(row.object, it.key());
            if (property.isValid())
                property.write(row.object, it.value());
        }
    }
}

void QuickMapItemView::insertRows(int first, int last)
{
    if (!m_complete || !m_delegate || first > last)
        return;
    // The delegate sees the names known where it was declared; if it has no such context, the
    // view's own is used.
    QQmlContext *parentContext = m_delegate->creationContext();
    if (!parentContext)
        parentContext = qmlContext(this);
    if (!parentContext)
        return;

    for (int index = first; index <= last; ++index) {
        Row row;
        row.context = new QQmlContext(parentContext);
        row.modelObject = new QQmlPropertyMap(row.context);
        const QVariantMap values = valuesOf(index);
        // The context is filled before the object is created, so that the delegate's bindings find
        // their names.
        applyValues(row, values);
        row.context->setContextProperty(QStringLiteral("model"), QVariant::fromValue<QObject *>(row.modelObject));
        // An item model with several roles gives no modelData of its own, so the name stands for
        // the object that holds them all.
        if (!values.contains(QStringLiteral("modelData")))
            row.context->setContextProperty(QStringLiteral("modelData"),
                                            QVariant::fromValue<QObject *>(row.modelObject));

        QObject *object = m_delegate->beginCreate(row.context);
        if (!object) {
            qCWarning(geokitLog) << "[MapItemView] the delegate could not be made:" << m_delegate->errors();
            // The model object is a child of the context and goes with it.
            delete row.context;
            // The row stays, empty, so that the rows after it keep their
            // indices.
            m_rows.insert(index, Row());
            continue;
        }
        // Required properties must have their values before completeCreate, so these are passed
        // between beginCreate and that call.
        QVariantMap initial;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (rowProperty(object, it.key()).isValid())
                initial.insert(it.key(), it.value());
        }
        if (rowProperty(object, QStringLiteral("model")).isValid())
            initial.insert(QStringLiteral("model"), QVariant::fromValue<QObject *>(row.modelObject));
        if (!initial.isEmpty())
            m_delegate->setInitialProperties(object, initial);
        // The view releases its delegates itself, so the QML engine's garbage collector must not
        // take them.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        object->setParent(this);
        // The context is the view's, so that it outlives a delegate that
        // something else destroys; it goes with its row.
        row.context->setParent(this);
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item) {
            item->setParentItem(this);
            // The new row is not in m_rows yet, so this index still holds the row that will follow
            // it. Stacking below that one keeps the drawing order equal to the row order.
            if (index < m_rows.size()) {
                if (auto *next = qobject_cast<QQuickItem *>(m_rows.at(index).object.data()))
                    item->stackBefore(next);
            }
        }
        m_delegate->completeCreate();
        if (!item)
            qCWarning(geokitLog) << "[MapItemView] the delegate is not an item; it is not shown";
        row.object = object;
        m_rows.insert(index, row);
    }
    // Two rows inserted at 1 into a view of three take the indices 1 and 2, and the former rows 1
    // and 2 are told 3 and 4.
    renumberFrom(last + 1);
}

void QuickMapItemView::removeRows(int first, int last)
{
    // Going backwards keeps the smaller indices valid while rows are taken out. Indices out of
    // range are skipped, as the model may have rows for which insertRows made nothing.
    for (int index = last; index >= first; --index) {
        if (index < 0 || index >= m_rows.size())
            continue;
        releaseRow(m_rows.takeAt(index));
    }
    renumberFrom(first);
}

void QuickMapItemView::refreshRows(int first, int last, const QList<int> &roles)
{
    for (int index = qMax(0, first); index <= last && index < m_rows.size(); ++index) {
        const QVariantMap values = valuesOf(index, roles);
        // Nothing is left to apply if none of the changed roles is among the model's role names.
        if (!values.isEmpty())
            applyValues(m_rows[index], values);
    }
}

void QuickMapItemView::renumberFrom(int first)
{
    for (int index = qMax(0, first); index < m_rows.size(); ++index) {
        Row &row = m_rows[index];
        applyValues(row, {{QStringLiteral("index"), index}});
    }
}

} // namespace geokit
