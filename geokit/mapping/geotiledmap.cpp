/*
 * Keeps the set of tiles the view shows, gets their images through the engine and draws them.
 * viewChanged() works out the slots and compares the tile set with the last one: images come from
 * getTileTexture() where it has them, the rest are requested once the engine is ready, and tiles
 * gone from view are dropped or cancelled. tileFetched() and tileFailed() settle requests, moving
 * a visible tile from m_requested to m_images or m_failed. tileDraws() pairs slots with their own
 * image or part of an ancestor's.
 */
#include "geotiledmap.h"

#include "geotiledmappingmanagerengine.h"
#include <geokit/quick/geotilelayernode.h>

#include <QQuickWindow>

#include <cmath>

namespace geokit {

GeoTiledMap::GeoTiledMap(GeoTiledMappingManagerEngine *engine, QObject *parent)
    : GeoMap(engine, parent)
    , m_engine(engine)
{
    if (engine) {
        engine->registerMap(this);
        // Tiles wanted before the engine is ready are not requested at that time; this catches up
        // on them.
        connect(engine, &GeoMappingManagerEngine::initialized, this, &GeoTiledMap::requestMissingTiles);
    }
}

GeoTiledMap::~GeoTiledMap()
{
    if (m_engine)
        m_engine->releaseMap(this);
}

GeoTiledMappingManagerEngine *GeoTiledMap::tiledEngine() const
{
    return m_engine;
}

void GeoTiledMap::evaluateCopyrights(const QSet<GeoTileSpec> &visibleTiles)
{
    Q_UNUSED(visibleTiles)
}

void GeoTiledMap::viewChanged()
{
    const GeoProjection &view = projection();
    const GeoMapType type = activeMapType();
    QSet<GeoTileSpec> visible;
    m_slots.clear();
    if (m_engine && !view.viewportSize().isEmpty() && !type.pluginName().isEmpty()) {
        const GeoCameraCapabilities capabilities = m_engine->cameraCapabilities(type.mapId());
        // A zoom level a hair under a whole one (from arithmetic on it) still
        // shows that level's tiles.
        int zoom = int(std::floor(view.cameraData().zoomLevel() + 1e-9));
        // The lowest level is rounded up and the highest down, which keeps to whole levels inside
        // the range: 2.3 to 18.7 gives 3 to 18.
        if (capabilities.isValid())
            zoom = qBound(int(std::ceil(capabilities.minimumZoomLevel())), zoom,
                          int(std::floor(capabilities.maximumZoomLevel())));
        m_tileZoom = qMax(0, zoom);
        m_slots = view.tileSlots(m_tileZoom);
        const int columns = 1 << m_tileZoom;
        const QString plugin = QString::fromLatin1(type.pluginName());
        visible.reserve(m_slots.size());
        for (const GeoProjection::TileSlot &slot : std::as_const(m_slots)) {
            // Brings a column of a repeated world back into the real one. The % of a negative
            // number stays negative in C++, hence the addition and second %: with 8 columns, -1
            // becomes 7 and 8 becomes 0. Slots that repeat a tile share one spec, so the set may
            // be smaller than m_slots.
            const int x = ((slot.x % columns) + columns) % columns;
            visible.insert(GeoTileSpec(plugin, type.mapId(), m_tileZoom, x, slot.y));
        }
    }

    // A small pan can keep the same tiles: then just the slots have moved, and the repaint at the
    // end is enough.
    if (visible != m_visible) {
        QSet<GeoTileSpec> cancel;
        for (const GeoTileSpec &spec : std::as_const(m_visible)) {
            if (visible.contains(spec))
                continue;
            m_images.remove(spec);
            m_failed.remove(spec);
            if (m_requested.remove(spec))
                cancel.insert(spec);
        }
        QSet<GeoTileSpec> fetch;
        const bool ready = m_engine && m_engine->isInitialized();
        for (const GeoTileSpec &spec : std::as_const(visible)) {
            if (m_visible.contains(spec))
                continue;
            // No null test is needed: visible has entries only when m_engine was set above.
            const QImage image = m_engine->getTileTexture(spec);
            if (!image.isNull())
                m_images.insert(spec, image);
            else if (ready)
                fetch.insert(spec);
        }
        // The sets are brought up to date before the engine is called, so that an answer given
        // during the call finds its tile in m_requested and m_visible.
        m_requested.unite(fetch);
        m_visible = visible;
        evaluateCopyrights(m_visible);
        if (m_engine) {
            m_engine->mapTileCountChanged(this, m_visible.size());
            if (!fetch.isEmpty() || !cancel.isEmpty())
                m_engine->updateTileRequests(this, fetch, cancel);
        }
    }
    Q_EMIT sgNodeChanged();
}

void GeoTiledMap::requestMissingTiles()
{
    if (!m_engine || !m_engine->isInitialized())
        return;
    QSet<GeoTileSpec> fetch;
    for (const GeoTileSpec &spec : std::as_const(m_visible)) {
        // A failed tile is not asked for again here; it gets another chance once it has left the
        // view, or after forgetTiles() or clearData() removes it from m_failed.
        if (m_images.contains(spec) || m_requested.contains(spec) || m_failed.contains(spec))
            continue;
        const QImage image = m_engine->getTileTexture(spec);
        if (!image.isNull())
            m_images.insert(spec, image);
        else
            fetch.insert(spec);
    }
    m_requested.unite(fetch);
    if (!fetch.isEmpty())
        m_engine->updateTileRequests(this, fetch, {});
    Q_EMIT sgNodeChanged();
}

void GeoTiledMap::tileFetched(const GeoTileSpec &spec, const QImage &image)
{
    // An answer no longer awaited is dropped: viewChanged() takes tiles that left the view out of
    // m_requested.
    if (!m_requested.remove(spec) || !m_visible.contains(spec))
        return;
    m_images.insert(spec, image);
    Q_EMIT sgNodeChanged();
}

void GeoTiledMap::tileFailed(const GeoTileSpec &spec)
{
    if (m_requested.remove(spec) && m_visible.contains(spec))
        m_failed.insert(spec);
}

void GeoTiledMap::forgetTiles(const QSet<int> &mapIds)
{
    bool forgotten = false;
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (mapIds.contains(it.key().mapId())) {
            it = m_images.erase(it);
            forgotten = true;
        } else {
            ++it;
        }
    }
    for (auto it = m_failed.begin(); it != m_failed.end();) {
        if (mapIds.contains(it->mapId()))
            it = m_failed.erase(it);
        else
            ++it;
    }
    if (forgotten)
        requestMissingTiles();
}

void GeoTiledMap::clearData()
{
    // The engine's cache goes first: requestMissingTiles() asks getTileTexture() before fetching,
    // and could otherwise take old images back. Requests under way stay in m_requested and are not
    // made twice.
    if (m_engine)
        m_engine->clearCache();
    m_images.clear();
    m_failed.clear();
    requestMissingTiles();
}

QList<GeoTiledMap::TileDraw> GeoTiledMap::tileDraws() const
{
    QList<TileDraw> draws;
    if (m_tileZoom < 0)
        return draws;
    draws.reserve(m_slots.size());
    const GeoMapType type = activeMapType();
    const QString plugin = QString::fromLatin1(type.pluginName());
    const int columns = 1 << m_tileZoom;
    for (const GeoProjection::TileSlot &slot : m_slots) {
        const int x = ((slot.x % columns) + columns) % columns;
        const GeoTileSpec spec(plugin, type.mapId(), m_tileZoom, x, slot.y);
        const QImage image = m_images.value(spec);
        if (!image.isNull()) {
            draws.append({spec, slot.rect, image, QRectF(QPointF(0, 0), image.size())});
            continue;
        }
        TileDraw ancestor = ancestorDraw(x, slot.y, slot.rect);
        if (!ancestor.image.isNull())
            draws.append(std::move(ancestor));
    }
    return draws;
}

// Stands in for a tile without an image: goes up level by level, nearest first, so the most
// detailed ancestor at hand is used. A null image in the result means none was found, and
// tileDraws() then leaves the slot out.
GeoTiledMap::TileDraw GeoTiledMap::ancestorDraw(int x, int y, const QRectF &target) const
{
    const GeoMapType type = activeMapType();
    const QString plugin = QString::fromLatin1(type.pluginName());
    // Its part over this tile, scaled up.
    for (int up = 1; up <= m_tileZoom; ++up) {
        const GeoTileSpec parent(plugin, type.mapId(), m_tileZoom - up, x >> up, y >> up);
        QImage parentImage = m_images.value(parent);
        if (parentImage.isNull() && m_engine)
            parentImage = m_engine->getTileTexture(parent);
        if (parentImage.isNull())
            continue;
        // Where the tile lies in its ancestor: for x = 13 and up = 2 the ancestor's column is 3
        // and 13 & 3 is 1, so in an image 256 pixels wide the part starts at 64 and is 64 wide.
        const int mask = (1 << up) - 1;
        const double w = parentImage.width() / double(1 << up);
        const double h = parentImage.height() / double(1 << up);
        return {parent, target, parentImage, QRectF((x & mask) * w, (y & mask) * h, w, h)};
    }
    return {};
}

QSGNode *GeoTiledMap::updateSceneGraph(QSGNode *oldNode, QQuickWindow *window)
{
    auto *node = static_cast<GeoTileLayerNode *>(oldNode);
    if (!node)
        node = new GeoTileLayerNode;
    QTransform transform = projection().bearingTransform();
    // North up at a whole zoom level, tiles are drawn pixel for pixel: their
    // corners are put on whole pixels of the screen, which keeps them crisp
    // (and lets a software renderer copy rather than filter them).
    const GeoCameraData camera = cameraData();
    if (camera.bearing() == 0 && !m_slots.isEmpty() && camera.zoomLevel() == std::floor(camera.zoomLevel())) {
        const double ratio = window ? window->effectiveDevicePixelRatio() : 1.0;
        // One shift, taken from the first tile, moves the whole layer, so tiles keep their shared
        // edges. At ratio 2 a corner at 10.3 is screen pixel 20.6; it rounds to 21 and the layer
        // moves by 0.2.
        const QPointF corner = m_slots.first().rect.topLeft() * ratio;
        transform.translate((std::round(corner.x()) - corner.x()) / ratio,
                            (std::round(corner.y()) - corner.y()) / ratio);
    }
    node->setMatrix(QMatrix4x4(transform));
    const GeoTileLayerNode::Outcome outcome = node->update(*this, window);
    // Tiles left for later frames ask for the next one from the GUI
    // thread, once this frame is done.
    if (outcome.postponed)
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT sgNodeChanged(); }, Qt::QueuedConnection);
    // Near the poles the tiles end before the viewport does.
    m_coversViewport = outcome.whole;
    const QSizeF size = viewportSize();
    for (const QPointF &corner :
         {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()), QPointF(size.width(), size.height())}) {
        // Mercator y changes linearly over the viewport, so its extremes lie at the corners, and
        // testing those four is enough.
        const double y = projection().itemPositionToMercator(corner).y();
        m_coversViewport = m_coversViewport && y >= 0 && y <= 1;
    }
    return node;
}

} // namespace geokit
