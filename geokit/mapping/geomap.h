#pragma once

#include "geoprojection.h"
#include <geokit/geokit_global.h>
#include <geokit/providers/geocameradata.h>
#include <geokit/providers/geomaptype.h>

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

QT_BEGIN_NAMESPACE
class QQuickWindow;
class QSGNode;
QT_END_NAMESPACE

namespace geokit {

class GeoMappingManagerEngine;

// What a map item shows, apart from the item: the camera, the viewport, the
// active map type and the projection between coordinates and item positions.
// An engine makes it (GeoMappingManagerEngine::createMap); the map item owns
// it.
class GEOKIT_EXPORT GeoMap : public QObject
{
    Q_OBJECT

public:
    ~GeoMap() override;

    GeoMappingManagerEngine *engine() const;

    void setViewportSize(const QSizeF &size);
    QSizeF viewportSize() const;
    void setCameraData(const GeoCameraData &camera);
    GeoCameraData cameraData() const;
    void setActiveMapType(const GeoMapType &type);
    GeoMapType activeMapType() const { return m_activeMapType; }

    const GeoProjection &projection() const { return m_projection; }
    QPointF coordinateToItemPosition(const QGeoCoordinate &coordinate, bool clipToViewport = true) const;
    QGeoCoordinate itemPositionToCoordinate(const QPointF &position, bool clipToViewport = true) const;
    QGeoPolygon visibleRegion() const;

    // Forgets the map's loaded data, which is then fetched again.
    virtual void clearData();

    // Makes or updates the map's scene-graph content under the item's own
    // content. It runs on the render thread while the GUI thread waits, so it
    // may read the map's state; a map without content returns null. When it
    // returns another node than oldNode, the caller removes and deletes
    // oldNode.
    virtual QSGNode *updateSceneGraph(QSGNode *oldNode, QQuickWindow *window);
    // Whether the content that updateSceneGraph() made last covers the
    // whole viewport with opaque pixels: the map item then draws no
    // background under it. None does by default.
    virtual bool coversViewport() const;

Q_SIGNALS:
    // The map has something new to draw.
    void sgNodeChanged();

protected:
    explicit GeoMap(GeoMappingManagerEngine *engine, QObject *parent = nullptr);

    // Runs after the camera, the viewport or the active map type changed.
    virtual void viewChanged();

private:
    QPointer<GeoMappingManagerEngine> m_engine;
    GeoProjection m_projection;
    GeoMapType m_activeMapType;
};

} // namespace geokit
