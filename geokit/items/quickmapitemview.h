#pragma once

#include "quickmapitemgroup.h"
#include <geokit/geokit_global.h>

#include <QList>
#include <QPointer>
#include <QVariant>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
class QQmlComponent;
class QQmlContext;
class QQmlPropertyMap;
QT_END_NAMESPACE

namespace geokit {

// One map item per row of a model, made from the delegate. The model may be
// an item model (each role a context property, and the delegate's property of
// that name when it has one, as a required property; "model" holds them
// all), a JavaScript array or list (each element is "modelData"), a single
// object, or a count. An item model's inserts, removals and data changes are
// followed row by row (a data change sets only the roles it names); moves,
// resets and layout changes remake the items. A new array or count keeps the
// item of each row that remains, gives it its new element when that differs,
// and makes or destroys only the rows added or taken off.
class GEOKIT_EXPORT QuickMapItemView : public QuickMapItemGroup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapItemView)
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)

public:
    explicit QuickMapItemView(QQuickItem *parent = nullptr);
    ~QuickMapItemView() override;

    QVariant model() const { return m_model; }
    void setModel(const QVariant &model);
    QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);

    // The items made, in model order (for the tests and the map's users).
    QList<QQuickItem *> delegateItems() const;

Q_SIGNALS:
    void modelChanged();
    void delegateChanged();

protected:
    void componentComplete() override;

private:
    struct Row
    {
        QPointer<QObject> object;
        QQmlContext *context = nullptr;
        QQmlPropertyMap *modelObject = nullptr;
    };

    void followItemModel(QAbstractItemModel *itemModel);
    void updateValues(const QVariantList &values, int count);
    void rebuild();
    void clearRows();
    void releaseRow(const Row &row);
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void refreshRows(int first, int last, const QList<int> &roles);
    void renumberFrom(int first);
    // The values of a row: all of them, or those of the roles named.
    QVariantMap valuesOf(int row, const QList<int> &changedRoles = {}) const;
    void applyValues(Row &row, const QVariantMap &values);
    int rowCount() const;

    QVariant m_model;
    QPointer<QAbstractItemModel> m_itemModel;
    QVariantList m_values;
    int m_count = 0;
    QPointer<QQmlComponent> m_delegate;
    QList<Row> m_rows;
    bool m_complete = false;
};

} // namespace geokit
