/*
 * Keeps the books between maps that want tiles and the fetcher and decoder that produce them. A
 * request runs from updateTileRequests() through askFetcher() to the fetcher; the bytes return to
 * engineTileFinished(), pass through the decoder to tileDecoded(), and end in the cache and in
 * each map still waiting. Errors of both stages meet in engineTileError(), which schedules a retry
 * or tells the maps that the tile failed. m_tileMaps (tile to waiting maps) and m_mapTiles (map to
 * awaited tiles) mirror each other and have to be changed together.
 */
#include "geotiledmappingmanagerengine.h"

#include "geotiledecoder.h"
#include "geotiledmap.h"
#include "geotilefetcher.h"
#include <geokit/geokitlog.h>

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace geokit {

namespace {
// Room for 256 tiles of 256 x 256 pixels at 4 bytes a pixel.
constexpr qint64 minimumCacheBytes = 64 * 1024 * 1024;
// How many screens of tiles the cache holds by default: enough to pan back
// and forth, or zoom in and out by a level, without decoding again.
constexpr qint64 cachedScreens = 4;
} // namespace

GeoTiledMappingManagerEngine::GeoTiledMappingManagerEngine(QObject *parent)
    : GeoMappingManagerEngine(parent)
    , m_decoder(new GeoTileDecoder(this))
    , m_cache(minimumCacheBytes)
{
    connect(m_decoder, &GeoTileDecoder::tileDecoded, this, &GeoTiledMappingManagerEngine::tileDecoded);
    // A failed decode counts against the same retry limit as a failed fetch, and its retry fetches
    // the bytes again.
    connect(m_decoder, &GeoTileDecoder::tileNotDecoded, this,
            [this](const GeoTileSpec &spec) { engineTileError(spec, tr("The tile image could not be decoded.")); });
    // Connected before any map hears of the change, so that no map picks up
    // a tile of the replaced map type.
    connect(this, &GeoMappingManagerEngine::supportedMapTypesChanged, this,
            &GeoTiledMappingManagerEngine::mapTypesReplaced);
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
    // Without this return, setting the same fetcher again could delete the very object about to be
    // stored.
    if (m_fetcher == fetcher)
        return;
    if (m_fetcher) {
        // A fetcher with another parent lives on, so its signals have to be cut or its tiles would
        // still arrive here.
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
    updateCacheLimit();
}

void GeoTiledMappingManagerEngine::updateTileRequests(GeoTiledMap *map, const QSet<GeoTileSpec> &tilesAdded,
                                                      const QSet<GeoTileSpec> &tilesRemoved)
{
    // Collected first and sent in one call, after the books of both hashes are up to date.
    QSet<GeoTileSpec> fetch;
    QSet<GeoTileSpec> cancel;
    // Creates an empty entry for a map not seen before; it is dropped again below if nothing ends
    // up in it.
    QSet<GeoTileSpec> &mine = m_mapTiles[map];
    for (const GeoTileSpec &spec : tilesRemoved) {
        // A tile this map no longer waits for, such as one already delivered, needs no cancelling.
        if (!mine.remove(spec))
            continue;
        auto it = m_tileMaps.find(spec);
        if (it == m_tileMaps.end())
            continue;
        it->remove(map);
        // Only the last map to leave cancels the fetch. Its failure count goes too, so a later
        // request starts with all its retries.
        if (it->isEmpty()) {
            m_tileMaps.erase(it);
            m_failures.remove(spec);
            m_retryWaiting.remove(spec);
            cancel.insert(spec);
        }
    }
    for (const GeoTileSpec &spec : tilesAdded) {
        mine.insert(spec);
        // The first map to want a tile causes the fetch; later ones only join the set.
        QSet<GeoTiledMap *> &waiting = m_tileMaps[spec];
        // A tile being decoded is on its way already.
        if (waiting.isEmpty() && !m_decoder->isDecoding(spec))
            fetch.insert(spec);
        waiting.insert(map);
    }
    if (mine.isEmpty())
        m_mapTiles.remove(map);
    askFetcher(map, fetch, cancel);
}

void GeoTiledMappingManagerEngine::askFetcher(const GeoTiledMap *map, const QSet<GeoTileSpec> &fetch,
                                              const QSet<GeoTileSpec> &cancel)
{
    // Without a fetcher the request is not passed on, though the callers have already recorded who
    // waits.
    if (!m_fetcher || (fetch.isEmpty() && cancel.isEmpty()))
        return;
    // Nearest to the middle of the map first, the way round the world that
    // is shorter.
    QList<std::pair<double, GeoTileSpec>> byDistance;
    byDistance.reserve(fetch.size());
    // Without a map, distances are taken from the middle of the world.
    const QPointF middle = map ? map->projection().centerMercator() : QPointF(0.5, 0.5);
    for (const GeoTileSpec &spec : fetch) {
        const double n = std::exp2(spec.zoom());
        // Tile centres and the map's middle are both fractions of the world. At zoom 2, column 3
        // has its centre at 3.5 / 4 = 0.875; from a middle of 0.1 that is 0.775, which the
        // rounding below turns into -0.225, the short way west.
        double dx = (spec.x() + 0.5) / n - middle.x();
        dx -= std::round(dx);
        const double dy = (spec.y() + 0.5) / n - middle.y();
        byDistance.append({dx * dx + dy * dy, spec});
    }
    // Equal distances fall back on the order of the specs, because a QSet has no fixed order of
    // its own.
    std::sort(byDistance.begin(), byDistance.end(), [](const auto &a, const auto &b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    QList<GeoTileSpec> ordered;
    ordered.reserve(byDistance.size());
    for (const auto &entry : std::as_const(byDistance))
        ordered.append(entry.second);
    m_fetcher->requestTiles(ordered, cancel);
}

QImage GeoTiledMappingManagerEngine::getTileTexture(const GeoTileSpec &spec)
{
    // The lookup also marks the tile as recently used, which delays its eviction. The caller gets
    // its own QImage, which stays valid after the cache drops the entry.
    const QImage *image = m_cache.object(spec);
    return image ? *image : QImage();
}

void GeoTiledMappingManagerEngine::releaseMap(GeoTiledMap *map)
{
    // A copy, because updateTileRequests() takes tiles out of the stored set while it walks
    // through this one.
    const QSet<GeoTileSpec> tiles = m_mapTiles.value(map);
    if (!tiles.isEmpty())
        updateTileRequests(map, {}, tiles);
    m_mapTiles.remove(map);
    m_mapTileCounts.remove(map);
    updateCacheLimit();
}

void GeoTiledMappingManagerEngine::registerMap(GeoTiledMap *map)
{
    // Counts are kept only for registered maps; mapTileCountChanged() ignores others.
    m_mapTileCounts.insert(map, 0);
}

void GeoTiledMappingManagerEngine::mapTileCountChanged(GeoTiledMap *map, qsizetype tiles)
{
    const auto it = m_mapTileCounts.find(map);
    if (it == m_mapTileCounts.end() || it.value() == tiles)
        return;
    it.value() = tiles;
    updateCacheLimit();
}

void GeoTiledMappingManagerEngine::updateCacheLimit()
{
    // A limit set by setCacheByteLimit() is never recomputed.
    if (m_cacheLimitSet)
        return;
    qint64 tiles = 0;
    for (const qsizetype count : std::as_const(m_mapTileCounts))
        tiles += count;
    // Widened before multiplying, so that the product cannot overflow an int. With 256 x 256
    // tiles, 100 tiles on screen give 4 * 100 * 262,144 bytes = 100 MiB, while 60 give 60 MiB and
    // are raised to the minimum.
    const qint64 tileBytes = qint64(m_tileSize.width()) * m_tileSize.height() * 4;
    m_cache.setMaxCost(std::max(minimumCacheBytes, cachedScreens * tiles * tileBytes));
}

qint64 GeoTiledMappingManagerEngine::cacheByteLimit() const
{
    return m_cache.maxCost();
}

void GeoTiledMappingManagerEngine::setCacheByteLimit(qint64 bytes)
{
    m_cacheLimitSet = true;
    // Lowering the limit evicts tiles at once; a negative value counts as 0.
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
    // With 0, the first failure is final.
    m_retryLimit = qMax(0, retries);
}

void GeoTiledMappingManagerEngine::setTileRetryDelay(int milliseconds)
{
    m_retryDelayMs = qMax(0, milliseconds);
}

void GeoTiledMappingManagerEngine::engineTileFinished(const GeoTileSpec &spec, const QByteArray &bytes,
                                                      const QString &format)
{
    // The maps stay recorded as waiting until the decoder answers, so a failed decode can still be
    // retried.
    m_decoder->decode(spec, bytes, format);
}

void GeoTiledMappingManagerEngine::tileDecoded(const GeoTileSpec &spec, const QImage &image)
{
    // The cache owns the new copy and deletes it at once if it costs more than the whole limit;
    // the maps still get the tile, since they are handed the image itself.
    m_cache.insert(spec, new QImage(image), image.sizeInBytes());
    m_failures.remove(spec);
    m_retryWaiting.remove(spec);
    endTileWait(spec, [&spec, &image](GeoTiledMap *map) { map->tileFetched(spec, image); });
}

void GeoTiledMappingManagerEngine::mapTypesReplaced()
{
    const QList<GeoMapType> types = supportedMapTypes();
    QSet<int> changed;
    // A map id counts as changed when its type is gone or differs. An id that is merely new is not
    // counted, so the first call, with no known types, only records them.
    for (const GeoMapType &old : std::as_const(m_knownMapTypes)) {
        const auto now = std::find_if(types.cbegin(), types.cend(),
                                      [&old](const GeoMapType &type) { return type.mapId() == old.mapId(); });
        if (now == types.cend() || *now != old)
            changed.insert(old.mapId());
    }
    m_knownMapTypes = types;
    if (changed.isEmpty())
        return;
    qCDebug(geokitLog) << "[GeoTiledMappingManagerEngine] map types replaced; tiles of map ids" << changed
                       << "fetched again";

    // A copy of the keys, since entries are removed during the loop.
    const QList<GeoTileSpec> cached = m_cache.keys();
    for (const GeoTileSpec &spec : cached) {
        if (changed.contains(spec.mapId()))
            m_cache.remove(spec);
    }
    // A tile on its way would bring the old map type's image: it is asked
    // for again.
    QSet<GeoTileSpec> stale;
    for (auto it = m_tileMaps.cbegin(); it != m_tileMaps.cend(); ++it) {
        if (changed.contains(it.key().mapId()))
            stale.insert(it.key());
    }
    for (const GeoTileSpec &spec : std::as_const(stale)) {
        m_decoder->cancel(spec);
        m_failures.remove(spec);
        m_retryWaiting.remove(spec);
    }
    if (m_fetcher && !stale.isEmpty()) {
        // The old requests have to go first, because the fetcher skips a tile it already has
        // queued or pending. The maps stay in m_tileMaps, so the new images will reach them.
        m_fetcher->requestTiles({}, stale);
        askFetcher(nullptr, stale, {});
    }
    // Told last, when the cache no longer holds an image of a replaced type.
    const QList<GeoTiledMap *> maps = m_mapTileCounts.keys();
    for (GeoTiledMap *map : maps)
        map->forgetTiles(changed);
}

void GeoTiledMappingManagerEngine::engineTileError(const GeoTileSpec &spec, const QString &errorString)
{
    qCWarning(geokitLog) << "[GeoTiledMappingManagerEngine] tile error" << spec << errorString;
    Q_EMIT tileError(spec, errorString);
    // Nobody waits for the tile any more: the error is reported but not retried.
    if (!m_tileMaps.contains(spec))
        return;

    // With the default limit of 3 and delay of 1000 ms, the first three failures wait 1000, 2000
    // and 4000 ms, and the fourth is final. The shift stops growing at 16.
    const int failures = ++m_failures[spec];
    if (failures <= m_retryLimit) {
        m_retryWaiting.insert(spec);
        const int delay = m_retryDelayMs << qMin(failures - 1, 16);
        // The engine is the timer's context object, so a retry does not fire after the engine is
        // destroyed.
        QTimer::singleShot(delay, this, [this, spec] { retryTile(spec); });
        return;
    }

    m_failures.remove(spec);
    endTileWait(spec, [&spec](GeoTiledMap *map) { map->tileFailed(spec); });
}

void GeoTiledMappingManagerEngine::endTileWait(const GeoTileSpec &spec,
                                               const std::function<void(GeoTiledMap *)> &notify)
{
    // Taken out before any map is told, so a map that asks for the tile again from within notify()
    // is recorded as a new wait and not lost.
    const QSet<GeoTiledMap *> maps = m_tileMaps.take(spec);
    for (GeoTiledMap *map : maps) {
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
    m_fetcher->requestTiles({spec}, {});
}

} // namespace geokit
