/*
 * Registers a group as a follower of its map and hands the map on to the items and groups it
 * holds, so a whole subtree changes map in one call.
 */
#include "quickmapitemgroup.h"

#include "quickmapitembase.h"
#include <geokit/quick/quickmap.h>

namespace geokit {

QuickMapItemGroup::QuickMapItemGroup(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QuickMapItemGroup::~QuickMapItemGroup()
{
    if (m_map)
        m_map->removeFollower(this);
}

QuickMap *QuickMapItemGroup::quickMap() const
{
    return m_map;
}

void QuickMapItemGroup::attachToMap(QuickMap *map)
{
    if (m_map != map) {
        if (m_map)
            m_map->removeFollower(this);
        m_map = map;
        if (map)
            map->addFollower(this);
    }
    // This runs even if the group's own map is unchanged, so that children with another map are
    // brought in line. Children of other types are skipped, along with whatever they hold.
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        if (auto *item = qobject_cast<QuickMapItemBase *>(child))
            item->attachToMap(map);
        else if (auto *group = qobject_cast<QuickMapItemGroup *>(child))
            group->attachToMap(map);
    }
}

void QuickMapItemGroup::mapDestroyed()
{
    m_map = nullptr;
}

void QuickMapItemGroup::updatePolish()
{
    // Without a map the group keeps its last position and size.
    if (!m_map)
        return;
    setPosition(QPointF(0, 0));
    setSize(m_map->size());
}

void QuickMapItemGroup::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        attachToMap(QuickMap::mapFor(this));
}

} // namespace geokit
