/*
 * Answers height queries from terrain tiles on disk through a table of decoded tiles in memory. A
 * lookup walks from the zoom of the last prefetch towards zoom 0, and load fills the table on the
 * way or marks the keys as missing. prefetch does that loading ahead for a whole area and sets the
 * zoom lookups start from; until its first call that zoom is 0. What is remembered, found or
 * missing, is not checked against the disk again, so changed files must be announced through
 * markDataChanged or notifyTileChanged. The tables have no lock, so calls must not overlap between
 * threads.
 */
#include "elevationtiledcache.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Reads the scan line as 32-bit words, so the image must be RGB32 or ARGB32, which readTile
// ensures. Red 1, green 134, blue 160 make 65536 + 34304 + 160 = 100000, times 0.1 less 10000: a
// height of 0 m.
double pixelHeight(const QImage &image, int column, int row)
{
    const QRgb rgb = reinterpret_cast<const QRgb *>(image.constScanLine(row))[column];
    return (qRed(rgb) * 65536.0 + qGreen(rgb) * 256.0 + qBlue(rgb)) * 0.1 - 10000.0;
}

// Whether tile a lies inside tile b or b inside a.
bool overlaps(const TileKey &a, const TileKey &b)
{
    // Shifting the finer tile's column and row right by the zoom difference gives its ancestor at
    // the coarser zoom: column 13 at zoom 4 lies in column 13 >> 2 = 3 at zoom 2.
    if (a.z >= b.z)
        return (a.x >> (a.z - b.z)) == b.x && (a.y >> (a.z - b.z)) == b.y;
    return (b.x >> (b.z - a.z)) == a.x && (b.y >> (b.z - a.z)) == a.y;
}

} // namespace

ElevationTiledCache::ElevationTiledCache(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

QString ElevationTiledCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/QtLocation/5.8/tiles/osm");
}

QString ElevationTiledCache::tilePath(const QString &folder, const TileKey &key)
{
    return QStringLiteral("%1/osm_100-l-%2-%3-%4.pngraw").arg(folder).arg(key.z).arg(key.x).arg(key.y);
}

int ElevationTiledCache::wholeMetres(double metres)
{
    // Halves round away from zero: 12.5 gives 13 and -12.5 gives -13. The range tests below are
    // negated because NaN fails every comparison and so ends as unknownWholeMetres, as does the
    // very low value of unknown.
    const double rounded = std::round(metres);
    // The lowest int itself stands for "unknown", so it is no height either.
    if (!(rounded > double(unknownWholeMetres)) || !(rounded <= double(std::numeric_limits<int>::max())))
        return unknownWholeMetres;
    return int(rounded);
}

bool ElevationTiledCache::isMissing(const TileKey &key) const
{
    // A mark counts only while it carries the current generation, so one made before
    // markDataChanged can't match.
    const auto it = m_missing.constFind(key);
    return it != m_missing.cend() && it.value() == m_generation;
}

bool ElevationTiledCache::readTile(const TileKey &key, ElevationTile *tile) const
{
    QFile file(tilePath(m_folder, key));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The format is named because the .pngraw suffix is no usual image suffix; with detection by
    // content off, only PNG data is read.
    QImageReader reader(&file, "png");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    // Pixels are read as 32-bit RGB words; alpha plays no part in a height.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const TileEdges edges = TileGrid::edges(key);
    tile->south = edges.south;
    tile->north = edges.north;
    tile->west = edges.west;
    tile->east = edges.east;
    tile->height = image.height();
    tile->width = image.width();
    tile->image = image;
    return true;
}

bool ElevationTiledCache::load(TileKey key)
{
    // Halving column and row leads to the parent tile: {5, 9, 12}, then {4, 4, 6}, then {3, 2, 3}.
    // Every key passed is collected, since the outcome holds for all of them.
    QList<TileKey> visited;
    for (; key.z >= 0; key = {key.z - 1, key.x / 2, key.y / 2}) {
        visited.append(key);
        auto found = m_tiles.constFind(key);
        if (found == m_tiles.cend() && !isMissing(key)) {
            ElevationTile tile;
            if (readTile(key, &tile))
                found = m_tiles.insert(key, tile);
        }
        if (found != m_tiles.cend()) {
            // Copied before the inserts, which may rehash the table and leave found dangling. The
            // copies share one set of pixels, as QImage is implicitly shared. From here on the
            // coarser tile stands in for the finer keys, whose own files are not looked for until
            // those entries are dropped.
            const ElevationTile tile = found.value();
            for (const TileKey &finer : std::as_const(visited))
                m_tiles.insert(finer, tile);
            return true;
        }
    }
    // Nothing was found down to zoom 0, so every key on the way is marked and later lookups below
    // any of them skip the disk.
    for (const TileKey &gone : std::as_const(visited))
        m_missing.insert(gone, m_generation);
    return false;
}

double ElevationTiledCache::elevationAt(const QGeoCoordinate &c)
{
    if (!c.isValid())
        return unknown;
    // The longitude as the column sees it, so that 180° reads the western
    // edge of column 0.
    double longitude = std::fmod(c.longitude() + 180.0, 360.0);
    if (longitude < 0)
        longitude += 360.0;
    longitude -= 180.0;
    const double latitude = c.latitude();

    for (int z = m_currentZoom; z >= 0; --z) {
        const TileKey key {z, TileGrid::wrappedColumn(longitude, z), TileGrid::row(latitude, z)};
        auto it = m_tiles.constFind(key);
        if (it == m_tiles.cend()) {
            // After a failed load the coarser keys are marked missing too, so the rest of the loop
            // only probes the tables.
            if (isMissing(key) || !load(key))
                continue;
            it = m_tiles.constFind(key);
            if (it == m_tiles.cend())
                continue;
        }
        const ElevationTile &tile = it.value();
        if (tile.image.isNull() || tile.width <= 0 || tile.height <= 0 || tile.east == tile.west
            || tile.north == tile.south)
            continue;
        const double fx = (longitude - tile.west) / (tile.east - tile.west);
        const double fy = (latitude - tile.south) / (tile.north - tile.south);
        if (!std::isfinite(fx) || !std::isfinite(fy) || fx < 0 || fx > 1 || fy < 0 || fy > 1)
            continue;

        // Blends the four pixels around the point. Rows run from the north while fy runs from the
        // south, hence 1 - fy. In a tile 256 wide, fx = 0.5 gives 127.5: columns 127 and 128, half
        // each. At fx = 1 both columns are 255 and tx is 0, so nothing is read past the edge.
        const int w = tile.width - 1;
        const int h = tile.height - 1;
        const int c0 = std::clamp(int(std::floor(w * fx)), 0, w);
        const int r0 = std::clamp(int(std::floor((1 - fy) * h)), 0, h);
        const int c1 = std::min(c0 + 1, w);
        const int r1 = std::min(r0 + 1, h);
        const double tx = w * fx - c0;
        const double ty = (1 - fy) * h - r0;
        const double top = pixelHeight(tile.image, c0, r0) * (1 - tx) + pixelHeight(tile.image, c1, r0) * tx;
        const double bottom = pixelHeight(tile.image, c0, r1) * (1 - tx) + pixelHeight(tile.image, c1, r1) * tx;
        return top * (1 - ty) + bottom * ty;
    }
    return unknown;
}

void ElevationTiledCache::loadIfUnknown(const TileKey &key)
{
    if (!m_tiles.contains(key) && !isMissing(key))
        load(key);
}

void ElevationTiledCache::prefetch(int zoom, double lonMin, double latMin, double lonMax, double latMax)
{
    const int z = TileGrid::clampZoom(zoom);
    const int n = TileGrid::tilesPerSide(z);
    const int x0 = TileGrid::wrappedColumn(std::min(lonMin, lonMax), z);
    const int x1 = TileGrid::wrappedColumn(std::max(lonMin, lonMax), z);
    // Rows count from the north, so the larger latitude gives the first row.
    const int y0 = TileGrid::row(std::max(latMin, latMax), z);
    const int y1 = TileGrid::row(std::min(latMin, latMax), z);
    const auto visible = [&](const TileKey &key) {
        return key.z == z && key.x >= x0 && key.x <= x1 && key.y >= y0 && key.y <= y1;
    };

    // m_currentZoom is still that of the previous call. If the zoom has changed, every entry at
    // the old one goes; if not, only those outside the area. Entries at other zooms stay. This is
    // why m_currentZoom is set last.
    m_tiles.removeIf([&](const auto &entry) { return entry.key().z == m_currentZoom && !visible(entry.key()); });

    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            loadIfUnknown({z, x, y});

    // A ring as wide as the world already holds every column and row.
    const int r = std::min(m_prefetchRadius, n);
    if (r > 0) {
        for (int x = x0 - r; x <= x1 + r; ++x) {
            for (int y = y0 - r; y <= y1 + r; ++y) {
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
                    continue;
                // Columns wrap round the world: with n = 8, x = -1 gives -1 % 8 = -1, then 7. Rows
                // don't wrap and are held at the edge; the repeated keys this makes cost only a
                // probe.
                loadIfUnknown({z, ((x % n) + n) % n, std::clamp(y, 0, n - 1)});
            }
        }
    }
    m_currentZoom = z;
}

void ElevationTiledCache::markDataChanged(bool dropLoadedTiles)
{
    // The tables are brought up to date before the signal, so a receiver that asks for heights at
    // once reads the disk again. Without dropLoadedTiles, coarser tiles kept under finer keys
    // remain in use.
    ++m_generation;
    m_missing.clear();
    if (dropLoadedTiles)
        m_tiles.clear();
    Q_EMIT cacheChanged();
}

void ElevationTiledCache::markDataChanged()
{
    markDataChanged(false);
}

void ElevationTiledCache::notifyTileChanged(int z, int x, int y)
{
    const TileKey changed {z, x, y};
    if (TileGrid::exists(changed)) {
        m_tiles.removeIf([&](const auto &entry) { return overlaps(entry.key(), changed); });
        m_missing.removeIf([&](const auto &entry) { return overlaps(entry.key(), changed); });
    }
    Q_EMIT cacheChanged();
}

void ElevationTiledCache::setPrefetchRadius(int radius)
{
    // A radius of 0 turns the ring off; a new value takes effect at the next prefetch.
    m_prefetchRadius = std::max(radius, 0);
}
