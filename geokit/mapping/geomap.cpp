/*
 * Holds a map's view state and answers position questions from it: the setters store the viewport,
 * camera and map type, and a real change ends in viewChanged(), which here just asks for a
 * repaint. Viewport and camera live in the projection alone, so there is no second copy to fall
 * out of step with the conversions.
 */
#include "geomap.h"

#include <geokit/providers/geomappingmanagerengine.h>

namespace geokit {

GeoMap::GeoMap(GeoMappingManagerEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

GeoMap::~GeoMap() = default;

GeoMappingManagerEngine *GeoMap::engine() const
{
    return m_engine;
}

void GeoMap::setViewportSize(const QSizeF &size)
{
    // An equal size ends here: viewChanged() may be costly in a subclass, where it can work out
    // tiles and start requests.
    if (m_projection.viewportSize() == size)
        return;
    m_projection.setViewportSize(size);
    viewChanged();
}

QSizeF GeoMap::viewportSize() const
{
    return m_projection.viewportSize();
}

void GeoMap::setCameraData(const GeoCameraData &camera)
{
    if (m_projection.cameraData() == camera)
        return;
    m_projection.setCameraData(camera);
    viewChanged();
}

GeoCameraData GeoMap::cameraData() const
{
    return m_projection.cameraData();
}

void GeoMap::setActiveMapType(const GeoMapType &type)
{
    if (m_activeMapType == type)
        return;
    m_activeMapType = type;
    viewChanged();
}

QPointF GeoMap::coordinateToItemPosition(const QGeoCoordinate &coordinate, bool clipToViewport) const
{
    return m_projection.coordinateToItemPosition(coordinate, clipToViewport);
}

QGeoCoordinate GeoMap::itemPositionToCoordinate(const QPointF &position, bool clipToViewport) const
{
    return m_projection.itemPositionToCoordinate(position, clipToViewport);
}

QGeoPolygon GeoMap::visibleRegion() const
{
    return m_projection.visibleRegion();
}

void GeoMap::clearData()
{
}

QSGNode *GeoMap::updateSceneGraph(QSGNode *oldNode, QQuickWindow *window)
{
    Q_UNUSED(oldNode)
    Q_UNUSED(window)
    return nullptr;
}

bool GeoMap::coversViewport() const
{
    return false;
}

void GeoMap::viewChanged()
{
    Q_EMIT sgNodeChanged();
}

} // namespace geokit
