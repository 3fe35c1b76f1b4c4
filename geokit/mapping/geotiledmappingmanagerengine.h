#pragma once

#include "geotilespec.h"
#include <geokit/geokit_global.h>
#include <geokit/providers/geomappingmanagerengine.h>

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QSize>

#include <functional>

namespace geokit {

class GeoTiledMap;
class GeoTileDecoder;
class GeoTileFetcher;

// A mapping engine whose maps are drawn from tiles. Every map of the engine
// asks it for the tiles it shows; a tile wanted by several maps is fetched
// once, and the tiles nearest to the middle of a map are asked for first.
// Fetched tiles are decoded away from the GUI thread into an in-memory cache
// bounded in bytes: by default large enough for four screens of tiles of
// every map (and never under 64 MiB), or what the provider sets. A tile that
// fails is tried again a bounded number of times, with a delay that doubles
// at each try, while a map still wants it. When the provider replaces its map
// types, the tiles of every map id whose map type changed are forgotten and
// fetched again.
class GEOKIT_EXPORT GeoTiledMappingManagerEngine : public GeoMappingManagerEngine
{
    Q_OBJECT

public:
    explicit GeoTiledMappingManagerEngine(QObject *parent = nullptr);
    ~GeoTiledMappingManagerEngine() override;

    GeoTileFetcher *tileFetcher() const;
    QSize tileSize() const { return m_tileSize; }

    GeoMap *createMap() override;

    // Called by a map when tiles enter (and are not cached) or leave its view.
    virtual void updateTileRequests(GeoTiledMap *map, const QSet<GeoTileSpec> &tilesAdded,
                                    const QSet<GeoTileSpec> &tilesRemoved);
    // The decoded tile when the cache holds it, else a null image.
    virtual QImage getTileTexture(const GeoTileSpec &spec);
    // Forgets a map's requests; a map calls it when it goes away.
    void releaseMap(GeoTiledMap *map);

    qint64 cacheByteLimit() const;
    // A limit set here holds from then on, whatever the maps show.
    void setCacheByteLimit(qint64 bytes);
    qint64 cacheByteSize() const;
    void clearCache();

    int tileRetryLimit() const { return m_retryLimit; }
    void setTileRetryLimit(int retries);
    int tileRetryDelay() const { return m_retryDelayMs; }
    void setTileRetryDelay(int milliseconds);

Q_SIGNALS:
    void tileError(const geokit::GeoTileSpec &spec, const QString &errorString);

protected:
    // The engine keeps the fetcher: it becomes the engine's child when it has
    // no parent of its own.
    void setTileFetcher(GeoTileFetcher *fetcher);
    void setTileSize(const QSize &tileSize);

protected Q_SLOTS:
    virtual void engineTileFinished(const geokit::GeoTileSpec &spec, const QByteArray &bytes, const QString &format);
    virtual void engineTileError(const geokit::GeoTileSpec &spec, const QString &errorString);

private:
    friend class GeoTiledMap;
    void registerMap(GeoTiledMap *map);
    // A map tells how many tiles it shows; the cache follows.
    void mapTileCountChanged(GeoTiledMap *map, qsizetype tiles);
    void updateCacheLimit();
    void askFetcher(const GeoTiledMap *map, const QSet<GeoTileSpec> &fetch, const QSet<GeoTileSpec> &cancel);
    void tileDecoded(const GeoTileSpec &spec, const QImage &image);
    void mapTypesReplaced();
    void retryTile(const GeoTileSpec &spec);
    // Every map waiting for the tile stops waiting for it, then hears of it
    // through notify, one map after the other.
    void endTileWait(const GeoTileSpec &spec, const std::function<void(GeoTiledMap *)> &notify);

    QPointer<GeoTileFetcher> m_fetcher;
    GeoTileDecoder *m_decoder;
    QSize m_tileSize {256, 256};
    QCache<GeoTileSpec, QImage> m_cache;
    bool m_cacheLimitSet = false;
    QHash<GeoTiledMap *, qsizetype> m_mapTileCounts;
    QList<GeoMapType> m_knownMapTypes;
    // Tiles on their way, and the maps waiting for each.
    QHash<GeoTileSpec, QSet<GeoTiledMap *>> m_tileMaps;
    QHash<GeoTiledMap *, QSet<GeoTileSpec>> m_mapTiles;
    QHash<GeoTileSpec, int> m_failures;
    QSet<GeoTileSpec> m_retryWaiting;
    int m_retryLimit = 3;
    int m_retryDelayMs = 1000;
};

} // namespace geokit
