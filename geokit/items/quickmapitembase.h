#pragma once

#include <geokit/geokit_global.h>

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

class QuickMap;

// What every map item shares: it belongs to the map that is its parent, or
// whose group (at any depth) is its parent, and it lays itself out again at
// every change of the map's view, before the next frame. z, opacity and
// visible are the item's own, as for any item.
class GEOKIT_EXPORT QuickMapItemBase : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GeoMapItemBase)
    QML_UNCREATABLE("GeoMapItemBase is the base of the map items.")

public:
    explicit QuickMapItemBase(QQuickItem *parent = nullptr);
    ~QuickMapItemBase() override;

    QuickMap *quickMap() const;

    // Joins the map (or none); groups call it for the items they hold.
    void attachToMap(QuickMap *map);
    // The map goes away before its items: they forget it.
    void mapDestroyed();

protected:
    // Places the item and its content for the map's current view.
    virtual void updateMapGeometry() = 0;

    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QPointer<QuickMap> m_map;
};

} // namespace geokit
