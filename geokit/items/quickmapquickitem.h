#pragma once

#include "quickmapitembase.h"
#include <geokit/geokit_global.h>

#include <QGeoCoordinate>
#include <QPointF>
#include <QPointer>

namespace geokit {

// Any item pinned on the map: its anchor point sits on the coordinate. With a
// zoom level above 0 it is drawn at its size at that zoom level, scaled with
// the map and turned with its bearing; otherwise it keeps its size and stays
// upright. Input reaches it and its children as usual.
class GEOKIT_EXPORT QuickMapQuickItem : public QuickMapItemBase
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapQuickItem)
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)
    Q_PROPERTY(QQuickItem *sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)

public:
    explicit QuickMapQuickItem(QQuickItem *parent = nullptr);
    ~QuickMapQuickItem() override;

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate &coordinate);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF &anchorPoint);
    QQuickItem *sourceItem() const { return m_sourceItem; }
    void setSourceItem(QQuickItem *item);
    qreal zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(qreal zoomLevel);

Q_SIGNALS:
    void coordinateChanged();
    void anchorPointChanged();
    void sourceItemChanged();
    void zoomLevelChanged();

protected:
    void updateMapGeometry() override;

private:
    QGeoCoordinate m_coordinate;
    QPointF m_anchorPoint;
    QPointer<QQuickItem> m_sourceItem;
    qreal m_zoomLevel = 0;
    // Holds the source item; hidden while the coordinate has no place on
    // the map, so that the item's own visible stays the user's.
    QQuickItem *m_container;
};

} // namespace geokit
