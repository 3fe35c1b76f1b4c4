#pragma once

#include <geokit/mapping/tilegrid.h>

#include <QGeoCoordinate>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

#include <limits>

// One decoded terrain tile: its edges in degrees and its image.
struct ElevationTile
{
    double south = 0;
    double north = 0;
    double west = 0;
    double east = 0;
    int height = 0;
    int width = 0;
    QImage image;
};

// Terrain heights read from terrain-RGB tiles in one folder (PNG files named
// "osm_100-l-Z-X-Y.pngraw", each pixel's height (R * 65536 + G * 256 + B) * 0.1
// - 10000 metres), interpolated between pixels. A missing tile falls back to
// its coarser parents; the tile found is then kept under every finer key that
// led to it, and the keys found missing are remembered until the data is
// declared changed, so a lookup is a few hash probes after the first.
class ElevationTiledCache : public QObject
{
    Q_OBJECT

public:
    static constexpr double unknown = std::numeric_limits<double>::lowest();
    static constexpr int unknownWholeMetres = std::numeric_limits<int>::min();

    explicit ElevationTiledCache(const QString &folder, QObject *parent = nullptr);

    // The folder of terrain tiles in the platform's generic cache location,
    // where the map reads them and the prefetcher writes them.
    static QString defaultFolder();
    static QString tilePath(const QString &folder, const TileKey &key);
    // A height in whole metres: rounded, and unknownWholeMetres when the
    // height is unknown or outside the integer range.
    static int wholeMetres(double metres);

    QString folder() const { return m_folder; }
    int currentZoom() const { return m_currentZoom; }
    int prefetchRadius() const { return m_prefetchRadius; }

    // Height in metres at c, or unknown. Lookups start at the zoom of the last
    // prefetch and go down to zoom 0.
    double elevationAt(const QGeoCoordinate &c);
    // Loads the tiles of the area (and a ring of prefetchRadius tiles around
    // it) at zoom, and evicts the previous zoom's tiles that left the view.
    void prefetch(int zoom, double lonMin, double latMin, double lonMax, double latMax);

public Q_SLOTS:
    // Forgets the missing tiles (and with dropLoadedTiles the loaded ones)
    // after new tiles arrived by other means.
    void markDataChanged(bool dropLoadedTiles);
    void markDataChanged();
    // Forgets what is known of every tile inside or around tile (z, x, y).
    void notifyTileChanged(int z, int x, int y);
    void setPrefetchRadius(int radius);

Q_SIGNALS:
    void cacheChanged();

private:
    bool isMissing(const TileKey &key) const;
    bool load(TileKey key);
    bool readTile(const TileKey &key, ElevationTile *tile) const;
    void loadIfUnknown(const TileKey &key);

    QString m_folder;
    int m_currentZoom = 0;
    QHash<TileKey, ElevationTile> m_tiles;
    QHash<TileKey, int> m_missing;
    int m_generation = 1;
    int m_prefetchRadius = 1;
};
