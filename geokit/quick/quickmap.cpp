/*
 * Keeps one camera for the map element and passes it to the projection, the map and the items that
 * follow the view. Changes to centre, zoom, bearing, tilt, map type or size go through
 * applyCamera(), which bounds the request, stores it, and has viewChanged() spread it before the
 * property signals go out. The map itself comes from createMap(), which can be tried repeatedly
 * and does its work once the element is complete and its plug-in has a provider with a mapping
 * engine. Until then the camera works with default limits, and the scene graph shows just the
 * background.
 */
#include "quickmap.h"

#include "quickplugin.h"
#include <geokit/geokitlog.h>
#include <geokit/items/quickmapitembase.h>
#include <geokit/items/quickmapitemgroup.h>
#include <geokit/mapping/geomap.h>
#include <geokit/providers/geomappingmanagerengine.h>
#include <geokit/providers/geoserviceprovider.h>

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace geokit {

namespace {

// The element's scene-graph content: its background colour, then the map's
// own content above it.
class MapRootNode : public QSGNode
{
public:
    QSGRectangleNode *background = nullptr;
    QSGNode *content = nullptr;
};

// Brings a bearing into [0, 360); NaN and infinity become 0. fmod keeps the sign, so 725 gives 5,
// while -90 stays -90 and then becomes 270.
double normalizedBearing(double bearing)
{
    if (!std::isfinite(bearing))
        return 0.0;
    double b = std::fmod(bearing, 360.0);
    if (b < 0.0)
        b += 360.0;
    // A tiny negative value such as -1e-20 plus 360 rounds to exactly 360, which is outside the
    // range.
    return b >= 360.0 ? 0.0 : b;
}

} // namespace

QuickMap::QuickMap(QQuickItem *parent)
    : QQuickItem(parent)
    , m_color(QColor::fromRgbF(0.9f, 0.9f, 0.9f))
{
    setFlag(ItemHasContents, true);
    // Tiles and items past the element's edges are not shown.
    setClip(true);
    m_projection.setCameraData(m_camera);
}

QuickMap::~QuickMap()
{
    // The list is emptied before the walk, so a removeFollower() call made meanwhile cannot alter
    // the list being iterated.
    const QList<QPointer<QQuickItem>> followers = std::exchange(m_followers, {});
    for (const QPointer<QQuickItem> &follower : followers) {
        if (auto *item = qobject_cast<QuickMapItemBase *>(follower.data()))
            item->mapDestroyed();
        else if (auto *group = qobject_cast<QuickMapItemGroup *>(follower.data()))
            group->mapDestroyed();
    }
    // Comes after the followers have been told. The guarded pointer is null if the map is already
    // gone, and deleting null does nothing.
    delete m_map.data();
}

GeoMap *QuickMap::map() const
{
    return m_map;
}

GeoMappingManagerEngine *QuickMap::engine() const
{
    return m_engine;
}

QuickPlugin *QuickMap::plugin() const
{
    return m_plugin;
}

void QuickMap::setPlugin(QuickPlugin *plugin)
{
    if (m_plugin == plugin)
        return;
    if (m_map) {
        qCWarning(geokitLog) << "[Map] the map already draws from its plug-in; the new one is ignored";
        return;
    }
    if (m_plugin)
        m_plugin->disconnect(this);
    m_plugin = plugin;
    if (plugin)
        connect(plugin, &QuickPlugin::attached, this, &QuickMap::pluginAttached);
    Q_EMIT pluginChanged(plugin);
    // A plug-in that is already attached has emitted its signal, so waiting for pluginAttached()
    // would leave the element without a map.
    if (m_complete && plugin && plugin->isAttached())
        createMap();
}

void QuickMap::pluginAttached()
{
    createMap();
}

void QuickMap::componentComplete()
{
    QQuickItem::componentComplete();
    // Must be set before provider() is called: that call may emit attached(), and createMap()
    // returns early while the element is incomplete.
    m_complete = true;
    // The provider is made now if its element has not completed yet, so that
    // the map exists when the Component.onCompleted handlers run.
    if (m_plugin)
        m_plugin->provider();
    // Needed when the provider existed before, as no signal comes then. If attached() has just
    // made the map, this call does nothing.
    createMap();
    // Followers and the projection need the current size and camera even when no map could be
    // made.
    viewChanged();
}

// Makes the engine's map at most once while that map lives. Each missing piece ends the attempt
// without changing any state, so a later call can succeed.
void QuickMap::createMap()
{
    if (!m_complete || m_map || !m_plugin)
        return;
    GeoServiceProvider *provider = m_plugin->provider();
    if (!provider)
        return;
    GeoMappingManagerEngine *engine = provider->mappingEngine();
    if (!engine) {
        qCWarning(geokitLog) << "[Map] no map from the provider" << m_plugin->name() << ":" << provider->errorString();
        return;
    }
    GeoMap *map = engine->createMap();
    if (!map) {
        qCWarning(geokitLog) << "[Map] the provider" << m_plugin->name() << "made no map";
        return;
    }
    // Both are stored before applyCamera() runs, because capabilities() reads the engine and
    // viewChanged() writes to the map.
    m_engine = engine;
    m_map = map;
    connect(engine, &GeoMappingManagerEngine::supportedMapTypesChanged, this, &QuickMap::engineMapTypesChanged);
    connect(engine, &GeoMappingManagerEngine::initialized, this, &QuickMap::engineInitialized);
    connect(map, &GeoMap::sgNodeChanged, this, &QQuickItem::update);

    m_supportedMapTypes = engine->supportedMapTypes();
    const GeoMapType previous = m_activeMapType;
    // A type chosen before the map existed is kept if the engine supports it; otherwise the first
    // one is taken, or a default-constructed type when the list is empty.
    if (!m_supportedMapTypes.contains(m_activeMapType))
        m_activeMapType = m_supportedMapTypes.value(0);
    map->setActiveMapType(m_activeMapType);
    // Size and camera are handed over here since applyCamera() returns early, without reaching the
    // map, when the limits leave the camera as it was.
    map->setViewportSize(size());
    map->setCameraData(m_camera);
    Q_EMIT supportedMapTypesChanged();
    if (m_activeMapType != previous)
        Q_EMIT activeMapTypeChanged();
    applyCamera(m_camera);
    // The engine may have been initialized before the connection above was made, in which case its
    // signal is not coming again.
    setMapReady(engine->isInitialized());
    update();
}

void QuickMap::engineMapTypesChanged()
{
    if (!m_engine)
        return;
    m_supportedMapTypes = m_engine->supportedMapTypes();
    // The active type is replaced only if it has dropped out of the list; its successor may have
    // other camera limits, so the camera is bounded anew.
    if (!m_supportedMapTypes.contains(m_activeMapType)) {
        m_activeMapType = m_supportedMapTypes.value(0);
        if (m_map)
            m_map->setActiveMapType(m_activeMapType);
        Q_EMIT activeMapTypeChanged();
        applyCamera(m_camera);
    }
    Q_EMIT supportedMapTypesChanged();
}

void QuickMap::engineInitialized()
{
    setMapReady(true);
}

void QuickMap::setMapReady(bool ready)
{
    if (m_mapReady == ready)
        return;
    m_mapReady = ready;
    Q_EMIT mapReadyChanged(ready);
}

GeoCameraCapabilities QuickMap::capabilities() const
{
    if (!m_engine)
        return {};
    return m_engine->cameraCapabilities(m_activeMapType.mapId());
}

// Must run before a zoom level is bounded. Without valid capabilities the limits of a
// default-constructed object apply.
void QuickMap::updateZoomLimits()
{
    const GeoCameraCapabilities caps = capabilities();
    const GeoCameraCapabilities limits = caps.isValid() ? caps : GeoCameraCapabilities();
    const double maximum = limits.maximumZoomLevel();
    double minimum = limits.minimumZoomLevel();
    // The zoom level at which the world is as wide as the element's longer
    // side.
    const double longest = std::max(width(), height());
    // Each zoom level doubles the world's width, hence the base-2 logarithm: with a tile size of
    // 256, a longest side of 1024 pixels needs level 2. An element without size adds no limit.
    if (longest > 0)
        minimum = std::max(minimum, std::log2(longest / GeoProjection::tileSize));
    // A very large element could push the minimum past the maximum, and qBound() needs them in
    // order.
    minimum = std::min(minimum, maximum);
    if (minimum != m_minimumZoomLevel) {
        m_minimumZoomLevel = minimum;
        Q_EMIT minimumZoomLevelChanged(minimum);
    }
    if (maximum != m_maximumZoomLevel) {
        m_maximumZoomLevel = maximum;
        Q_EMIT maximumZoomLevelChanged(maximum);
    }
}

// Moves just the latitude, and needs the final zoom level and bearing. An invalid centre or an
// element without area is returned unchanged.
QGeoCoordinate QuickMap::clampedCenter(const QGeoCoordinate &center, double zoomLevel, double bearing) const
{
    if (!center.isValid() || width() <= 0 || height() <= 0)
        return center;
    // Half the height, in Mercator units, of the box around the turned
    // element.
    const double turn = qDegreesToRadians(bearing);
    // An element of 800 x 400 turned by 90 degrees spans 800 pixels vertically, so half is 400; in
    // a world 1600 pixels wide that is 0.25, and the centre's y must lie within 0.25 to 0.75.
    const double halfHeight = (std::abs(width() * std::sin(turn)) + std::abs(height() * std::cos(turn))) / 2.0
                              / GeoProjection::worldSize(zoomLevel);
    const QPointF mercator = GeoProjection::coordinateToMercator(center);
    // At 0.5 or more the view is at least as tall as the world, the clamp's bounds would meet or
    // cross, and the equator is the one choice left.
    const double y = halfHeight >= 0.5 ? 0.5 : std::clamp(mercator.y(), halfHeight, 1.0 - halfHeight);
    // Returning the original avoids a round trip through Mercator, whose rounding could look like
    // a camera change.
    if (y == mercator.y() && std::abs(center.latitude()) <= GeoProjection::maximumLatitude)
        return center;
    QGeoCoordinate clamped = center;
    clamped.setLatitude(GeoProjection::mercatorToCoordinate(QPointF(mercator.x(), y)).latitude());
    return clamped;
}

// The order matters: zoom limits first, then bearing and zoom level, then the centre, which
// depends on both.
void QuickMap::applyCamera(const GeoCameraData &requested)
{
    updateZoomLimits();
    GeoCameraData camera = requested;
    camera.setBearing(normalizedBearing(requested.bearing()));
    camera.setZoomLevel(qBound(m_minimumZoomLevel, requested.zoomLevel(), m_maximumZoomLevel));
    const GeoCameraCapabilities caps = capabilities();
    // Without valid capabilities the requested tilt is kept; createMap() applies the camera again
    // once an engine is there.
    if (caps.isValid())
        camera.setTilt(caps.supportsTilting() ? qBound(caps.minimumTilt(), requested.tilt(), caps.maximumTilt()) : 0.0);
    camera.setCenter(clampedCenter(requested.center(), camera.zoomLevel(), camera.bearing()));

    const GeoCameraData old = m_camera;
    m_camera = camera;
    // Ends the chain when a binding writes back the same value.
    if (old == camera)
        return;
    // Runs before the signals, so that a handler calling toCoordinate() or reading visibleRegion
    // already gets the new view.
    viewChanged();
    if (old.center() != camera.center())
        Q_EMIT centerChanged(camera.center());
    if (old.zoomLevel() != camera.zoomLevel())
        Q_EMIT zoomLevelChanged(camera.zoomLevel());
    if (old.bearing() != camera.bearing())
        Q_EMIT bearingChanged(camera.bearing());
    if (old.tilt() != camera.tilt())
        Q_EMIT tiltChanged(camera.tilt());
}

void QuickMap::viewChanged()
{
    m_projection.setCameraData(m_camera);
    m_projection.setViewportSize(size());
    if (m_map) {
        m_map->setViewportSize(size());
        m_map->setCameraData(m_camera);
    }
    // Walks backwards so that removing an entry for a destroyed item does not shift those still to
    // be visited. polish() only schedules the layout, so several changes before a frame cost one
    // pass.
    for (qsizetype i = m_followers.size() - 1; i >= 0; --i) {
        if (QQuickItem *follower = m_followers.at(i))
            follower->polish();
        else
            m_followers.removeAt(i);
    }
    update();
    Q_EMIT visibleRegionChanged();
}

void QuickMap::setCenter(const QGeoCoordinate &center)
{
    if (!center.isValid())
        return;
    GeoCameraData camera = m_camera;
    camera.setCenter(center);
    applyCamera(camera);
}

void QuickMap::setZoomLevel(qreal zoomLevel)
{
    if (!std::isfinite(zoomLevel))
        return;
    GeoCameraData camera = m_camera;
    camera.setZoomLevel(zoomLevel);
    applyCamera(camera);
}

// Takes no finiteness check of its own, as normalizedBearing() turns such values into 0.
void QuickMap::setBearing(qreal bearing)
{
    GeoCameraData camera = m_camera;
    camera.setBearing(bearing);
    applyCamera(camera);
}

void QuickMap::setTilt(qreal tilt)
{
    if (!std::isfinite(tilt))
        return;
    GeoCameraData camera = m_camera;
    camera.setTilt(tilt);
    applyCamera(camera);
}

void QuickMap::setActiveMapType(const GeoMapType &type)
{
    if (m_activeMapType == type)
        return;
    // The provider is compared only when a map exists. Before that a type is accepted as given,
    // and createMap() replaces it if the engine does not support it.
    if (m_map && m_plugin && type.pluginName() != m_plugin->name().toLatin1()) {
        qCWarning(geokitLog) << "[Map] the map type" << type.name() << "belongs to another provider";
        return;
    }
    m_activeMapType = type;
    if (m_map)
        m_map->setActiveMapType(type);
    Q_EMIT activeMapTypeChanged();
    // The new type may allow a different range of zoom and tilt.
    applyCamera(m_camera);
}

QGeoShape QuickMap::visibleRegion() const
{
    return m_projection.visibleRegion();
}

void QuickMap::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged(color);
}

QGeoCoordinate QuickMap::toCoordinate(const QPointF &position, bool clipToViewPort) const
{
    return m_projection.itemPositionToCoordinate(position, clipToViewPort);
}

QPointF QuickMap::fromCoordinate(const QGeoCoordinate &coordinate, bool clipToViewPort) const
{
    return m_projection.coordinateToItemPosition(coordinate, clipToViewPort);
}

void QuickMap::clearData()
{
    if (m_map)
        m_map->clearData();
}

void QuickMap::addMapItem(QuickMapItemBase *item)
{
    if (item && item->parentItem() != this)
        item->setParentItem(this);
}

void QuickMap::removeMapItem(QuickMapItemBase *item)
{
    if (item && item->parentItem() == this)
        item->setParentItem(nullptr);
}

// Positive dx and dy move the centre right and down on the screen, whatever the bearing, because
// the target is found through the projection. Clipping is off since the target may lie outside:
// with a width of 400, dx = 300 gives x = 500.
void QuickMap::pan(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    const QGeoCoordinate target = m_projection.itemPositionToCoordinate(
        QPointF(width() / 2.0 + dx, height() / 2.0 + dy), false);
    if (target.isValid())
        setCenter(target);
}

// Climbs through any depth of nested groups. A parent that is neither map nor group ends the
// search with null, even if a map lies further up.
QuickMap *QuickMap::mapFor(const QQuickItem *item)
{
    for (QQuickItem *parent = item ? item->parentItem() : nullptr; parent; parent = parent->parentItem()) {
        if (auto *map = qobject_cast<QuickMap *>(parent))
            return map;
        if (!qobject_cast<QuickMapItemGroup *>(parent))
            return nullptr;
    }
    return nullptr;
}

// Adding an item twice keeps one entry but still schedules its layout.
void QuickMap::addFollower(QQuickItem *item)
{
    if (!m_followers.contains(item))
        m_followers.append(item);
    item->polish();
}

void QuickMap::removeFollower(QQuickItem *item)
{
    m_followers.removeAll(item);
}

void QuickMap::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // A new size may ask for a deeper zoom level or another centre.
    const GeoCameraData before = m_camera;
    applyCamera(m_camera);
    // applyCamera() calls viewChanged() only for a changed camera. If the camera stayed the same,
    // the new size must still reach the projection, the map and the followers.
    if (m_camera == before)
        viewChanged();
}

// Qt may call this on the render thread while the GUI thread is blocked, which is what allows
// reading members and the map here.
QSGNode *QuickMap::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *root = static_cast<MapRootNode *>(oldNode);
    if (!root) {
        root = new MapRootNode;
        root->background = window()->createRectangleNode();
        root->appendChildNode(root->background);
    }
    QSGNode *content = m_map ? m_map->updateSceneGraph(root->content, window()) : nullptr;
    // The map may reuse the node it was given or return another. In the second case, or with no
    // map, the old content is detached and deleted here.
    if (content != root->content) {
        if (root->content) {
            root->removeChildNode(root->content);
            delete root->content;
        }
        root->content = content;
        if (content)
            root->appendChildNode(content);
    }
    // Under content that covers it all, the background would only cost a
    // fill of the whole element.
    const bool covered = content && m_map->coversViewport();
    root->background->setRect(covered ? QRectF() : boundingRect());
    root->background->setColor(m_color);
    return root;
}

} // namespace geokit
