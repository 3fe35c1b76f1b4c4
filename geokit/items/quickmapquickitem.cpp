/*
 * Pins a QML item to a coordinate. The setters store a value and ask for a polish, and the placing
 * itself is all in updateMapGeometry(). Scale and rotation go on a container between this item and
 * the source item, so the source item's own are left alone.
 */
#include "quickmapquickitem.h"

#include <geokit/quick/quickmap.h>

#include <cmath>

namespace geokit {

QuickMapQuickItem::QuickMapQuickItem(QQuickItem *parent)
    : QuickMapItemBase(parent)
    , m_container(new QQuickItem(this))
{
}

QuickMapQuickItem::~QuickMapQuickItem() = default;

void QuickMapQuickItem::setCoordinate(const QGeoCoordinate &coordinate)
{
    if (m_coordinate == coordinate)
        return;
    m_coordinate = coordinate;
    polish();
    Q_EMIT coordinateChanged();
}

void QuickMapQuickItem::setAnchorPoint(const QPointF &anchorPoint)
{
    if (m_anchorPoint == anchorPoint)
        return;
    m_anchorPoint = anchorPoint;
    polish();
    Q_EMIT anchorPointChanged();
}

void QuickMapQuickItem::setSourceItem(QQuickItem *item)
{
    if (m_sourceItem == item)
        return;
    if (m_sourceItem) {
        // Ends the size connections made below. The old item leaves the container only if it is
        // still there, as it may have been given another parent since.
        m_sourceItem->disconnect(this);
        if (m_sourceItem->parentItem() == m_container)
            m_sourceItem->setParentItem(nullptr);
    }
    m_sourceItem = item;
    if (item) {
        item->setParentItem(m_container);
        connect(item, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        connect(item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    }
    polish();
    Q_EMIT sourceItemChanged();
}

void QuickMapQuickItem::setZoomLevel(qreal zoomLevel)
{
    if (m_zoomLevel == zoomLevel)
        return;
    m_zoomLevel = zoomLevel;
    polish();
    Q_EMIT zoomLevelChanged();
}

void QuickMapQuickItem::updateMapGeometry()
{
    QuickMap *map = quickMap();
    const QPointF point = map ? map->projection().coordinateToItemPosition(m_coordinate, false)
                              : QPointF(qQNaN(), qQNaN());
    // NaN also stands for having no map, so past this test map is not null.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) {
        m_container->setVisible(false);
        return;
    }
    const QSizeF size = m_sourceItem ? m_sourceItem->size() : QSizeF(0, 0);
    m_container->setVisible(true);
    m_container->setSize(size);
    // Scaling and turning about the anchor point keep it in place, so the position set below needs
    // neither.
    m_container->setTransformOriginPoint(m_anchorPoint);
    if (m_zoomLevel > 0) {
        // Each zoom level doubles the size: with m_zoomLevel 10, a map at 12 gives a scale of 4
        // and one at 9 gives 0.5.
        m_container->setScale(std::exp2(map->zoomLevel() - m_zoomLevel));
        m_container->setRotation(-map->bearing());
    } else {
        m_container->setScale(1.0);
        m_container->setRotation(0.0);
    }
    setSize(size);
    // A point at (200, 100) with the anchor at (16, 32) puts the item at (184, 68).
    setPosition(point - m_anchorPoint);
}

} // namespace geokit
