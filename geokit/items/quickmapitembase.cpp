/*
 * Keeps an item registered as a follower of one map at most. A new parent item leads to a fresh
 * lookup of the map and moves the registration, and layout goes through polish to
 * updateMapGeometry.
 */
#include "quickmapitembase.h"

#include <geokit/quick/quickmap.h>

namespace geokit {

QuickMapItemBase::QuickMapItemBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QuickMapItemBase::~QuickMapItemBase()
{
    if (m_map)
        m_map->removeFollower(this);
}

QuickMap *QuickMapItemBase::quickMap() const
{
    return m_map;
}

void QuickMapItemBase::attachToMap(QuickMap *map)
{
    if (m_map == map)
        return;
    if (m_map)
        m_map->removeFollower(this);
    m_map = map;
    if (map)
        map->addFollower(this);
    // Also asked for when the map is null, so updateMapGeometry must cope with having no map.
    polish();
}

void QuickMapItemBase::mapDestroyed()
{
    m_map = nullptr;
}

void QuickMapItemBase::updatePolish()
{
    updateMapGeometry();
}

void QuickMapItemBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        attachToMap(QuickMap::mapFor(this));
}

} // namespace geokit
