/*
 * Shares tile downloads between maps: a tile wanted by several maps is fetched once, cached as a
 * decoded image and handed to each map waiting for it. m_mapTiles (tiles per map) and m_tileMaps
 * (maps per tile) record the same waits from both sides and must change together. Success and
 * final failure close a wait through endTileWait(); earlier failures go through a timer and
 * retryTile(). A map must be released before it is destroyed, because the waits hold bare
 * pointers.
 */
#include "geotiledmappingmanagerengine.h"

#include "geokitlog.h"
#include "geotiledmap.h"
#include "geotilefetcher.h"

#include <QTimer>

namespace geokit {

namespace {
// Room for 256 tiles of 256 x 256 pixels at 4 bytes a pixel.
constexpr qint64 defaultCacheBytes = 64 * 1024 * 1024;
}

GeoTiledMappingManagerEngine::GeoTiledMappingManagerEngine(QObject *parent)
    : GeoMappingManagerEngine(parent)
    , m_cache(defaultCacheBytes)
{
}

GeoTiledMappingManagerEngine::~GeoTiledMappingManagerEngine() = default;

GeoTileFetcher *GeoTiledMappingManagerEngine::tileFetcher() const
{
    return m_fetcher;
}

GeoMap *GeoTiledMappingManagerEngine::createMap()
{
    return new GeoTiledMap(this);
}

void GeoTiledMappingManagerEngine::setTileFetcher(GeoTileFetcher *fetcher)
{
    if (m_fetcher == fetcher)
        return;
    // Disconnecting comes first, so a fetcher that belongs to someone else and lives on cannot
    // deliver here any more. Only one owned by this engine is deleted.
    if (m_fetcher) {
        m_fetcher->disconnect(this);
        if (m_fetcher->parent() == this)
            delete m_fetcher.data();
    }
    m_fetcher = fetcher;
    if (!fetcher)
        return;
    if (!fetcher->parent())
        fetcher->setParent(this);
    connect(fetcher, &GeoTileFetcher::tileFinished, this, &GeoTiledMappingManagerEngine::engineTileFinished);
    connect(fetcher, &GeoTileFetcher::tileError, this, &GeoTiledMappingManagerEngine::engineTileError);
}

void GeoTiledMappingManagerEngine::setTileSize(const QSize &tileSize)
{
    m_tileSize = tileSize;
}

void GeoTiledMappingManagerEngine::updateTileRequests(GeoTiledMap *map, const QSet<GeoTileSpec> &tilesAdded,
                                                      const QSet<GeoTileSpec> &tilesRemoved)
{
    QSet<GeoTileSpec> fetch;
    QSet<GeoTileSpec> cancel;
    // The first map to ask for a tile starts its fetch and the last one to leave cancels it. If
    // maps A and B wait for one tile, A leaving does not concern the fetcher; B leaving then
    // cancels.
    QSet<GeoTileSpec> &mine = m_mapTiles[map];
    for (const GeoTileSpec &spec : tilesRemoved) {
        if (!mine.remove(spec))
            continue;
        auto it = m_tileMaps.find(spec);
        if (it == m_tileMaps.end())
            continue;
        it->remove(map);
        if (it->isEmpty()) {
            m_tileMaps.erase(it);
            // Forgetting the failures gives the tile its full number of retries if it is wanted
            // again.
            m_failures.remove(spec);
            m_retryWaiting.remove(spec);
            cancel.insert(spec);
        }
    }
    for (const GeoTileSpec &spec : tilesAdded) {
        mine.insert(spec);
        QSet<GeoTiledMap *> &waiting = m_tileMaps[spec];
        if (waiting.isEmpty())
            fetch.insert(spec);
        waiting.insert(map);
    }
    if (mine.isEmpty())
        m_mapTiles.remove(map);
    if (m_fetcher && (!fetch.isEmpty() || !cancel.isEmpty()))
        m_fetcher->updateTileRequests(fetch, cancel);
}

QImage GeoTiledMappingManagerEngine::getTileTexture(const GeoTileSpec &spec)
{
    const QImage *image = m_cache.object(spec);
    // Returned by value, so the image outlives its removal from the cache.
    return image ? *image : QImage();
}

void GeoTiledMappingManagerEngine::releaseMap(GeoTiledMap *map)
{
    // A copy, because updateTileRequests() takes tiles out of the stored set while walking this
    // one.
    const QSet<GeoTileSpec> tiles = m_mapTiles.value(map);
    if (!tiles.isEmpty())
        updateTileRequests(map, {}, tiles);
    m_mapTiles.remove(map);
}

qint64 GeoTiledMappingManagerEngine::cacheByteLimit() const
{
    return m_cache.maxCost();
}

void GeoTiledMappingManagerEngine::setCacheByteLimit(qint64 bytes)
{
    m_cache.setMaxCost(qMax<qint64>(0, bytes));
}

qint64 GeoTiledMappingManagerEngine::cacheByteSize() const
{
    return m_cache.totalCost();
}

void GeoTiledMappingManagerEngine::clearCache()
{
    m_cache.clear();
}

void GeoTiledMappingManagerEngine::setTileRetryLimit(int retries)
{
    m_retryLimit = qMax(0, retries);
}

void GeoTiledMappingManagerEngine::setTileRetryDelay(int milliseconds)
{
    m_retryDelayMs = qMax(0, milliseconds);
}

void GeoTiledMappingManagerEngine::engineTileFinished(const GeoTileSpec &spec, const QByteArray &bytes,
                                                      const QString &format)
{
    // The format named by the fetcher is tried first; if it does not fit, Qt detects the format
    // from the data.
    QImage image = QImage::fromData(bytes, format.toLatin1().constData());
    if (image.isNull())
        image = QImage::fromData(bytes);
    if (image.isNull()) {
        // An undecodable image counts as a failed fetch and is retried like one.
        engineTileError(spec, tr("The tile image could not be decoded."));
        return;
    }
    // Palette images are expanded once here rather than at every upload.
    const QImage::Format drawable = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32;
    if (image.format() != drawable)
        image.convertTo(drawable);
    // The cache owns the copy and may drop it at once if it exceeds the byte limit, so the maps
    // below get the local image instead of a cache lookup.
    m_cache.insert(spec, new QImage(image), image.sizeInBytes());

    m_failures.remove(spec);
    m_retryWaiting.remove(spec);
    endTileWait(spec, [&spec, &image](GeoTiledMap *map) { map->tileFetched(spec, image); });
}

void GeoTiledMappingManagerEngine::engineTileError(const GeoTileSpec &spec, const QString &errorString)
{
    qCWarning(geokitLog) << "[GeoTiledMappingManagerEngine] tile error" << spec << errorString;
    Q_EMIT tileError(spec, errorString);
    // With no map waiting, the error is announced but nothing is retried.
    if (!m_tileMaps.contains(spec))
        return;

    const int failures = ++m_failures[spec];
    // With a limit of 2, the first and second failures are retried and the third is final. The
    // tile stays in m_tileMaps meanwhile, so another map asking for it joins the wait without a
    // new fetch.
    if (failures <= m_retryLimit) {
        m_retryWaiting.insert(spec);
        // The delay doubles with each failure: 500 ms is followed by 1000 and 2000. The doubling
        // stops after 16 steps.
        const int delay = m_retryDelayMs << qMin(failures - 1, 16);
        QTimer::singleShot(delay, this, [this, spec] { retryTile(spec); });
        return;
    }

    m_failures.remove(spec);
    endTileWait(spec, [&spec](GeoTiledMap *map) { map->tileFailed(spec); });
}

void GeoTiledMappingManagerEngine::endTileWait(const GeoTileSpec &spec,
                                               const std::function<void(GeoTiledMap *)> &notify)
{
    // The wait is removed before any map is told, so a map that asks for the tile again from its
    // callback starts a new wait.
    const QSet<GeoTiledMap *> maps = m_tileMaps.take(spec);
    for (GeoTiledMap *map : maps) {
        // Looked up afresh for each map, as the previous callback may have changed the table.
        auto it = m_mapTiles.find(map);
        if (it != m_mapTiles.end()) {
            it->remove(spec);
            if (it->isEmpty())
                m_mapTiles.erase(it);
        }
        notify(map);
    }
}

void GeoTiledMappingManagerEngine::retryTile(const GeoTileSpec &spec)
{
    // Only a retry still waited for: the tile may have been dropped, or asked
    // for afresh, in the meantime.
    if (!m_retryWaiting.remove(spec) || !m_tileMaps.contains(spec) || !m_fetcher)
        return;
    m_fetcher->updateTileRequests({spec}, {});
}

} // namespace geokit
