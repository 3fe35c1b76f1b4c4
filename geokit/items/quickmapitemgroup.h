#pragma once

#include <geokit/geokit_global.h>

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

class QuickMap;

// Map items gathered so that they show, hide, fade and stack together. The
// group covers its map exactly, so its items place themselves in the map's
// own positions.
class GEOKIT_EXPORT QuickMapItemGroup : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapItemGroup)

public:
    explicit QuickMapItemGroup(QQuickItem *parent = nullptr);
    ~QuickMapItemGroup() override;

    QuickMap *quickMap() const;

    void attachToMap(QuickMap *map);
    void mapDestroyed();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QPointer<QuickMap> m_map;
};

} // namespace geokit
