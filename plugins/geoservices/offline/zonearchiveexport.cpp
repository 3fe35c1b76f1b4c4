/*
 * Builds archive entries in two passes with one download run between them. The first pass reads
 * the zone rows, picks the wanted ones and walks their tiles, loading the bytes the store has and
 * queueing the rest on the shared fetch. Once the fetch has run, the second pass resolves each
 * queued index to its bytes, stores those tiles and fills the entries. Indices handed out in the
 * first pass are read in the second, so the same fetch object must serve both.
 */
#include "zonearchiveexport.h"

#include "missingtilefetch.h"
#include "offlinezonerecord.h"

#include <geokit/mapping/tilegrid.h>
#include <geokit/mapping/tilelimits.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseranames.h>
#include <geoservices/tilestore.h>

#include <support/atomicfile.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGeoCoordinate>
#include <QSet>

#include <algorithm>

namespace {

// Deeper levels hold too many tiles to carry around.
constexpr int deepestExportedZoom = 19;

// The importer reads layer, level, column and row back out of this name, so both must change
// together. Layer "standard" at level 3, column 4, row 2 gives "map_standard_z3_x4_y2.png". The
// suffix is the same whatever the image format.
QString archiveTileName(const QString &layer, int z, int x, int y)
{
    return QStringLiteral("map_%1_z%2_x%3_y%4.png").arg(layer).arg(z).arg(x).arg(y);
}

// The zone's range at its zoom as a closed rectangle, north-west first.
QVariantList boundingRing(const OfflineZoneRecord &zone)
{
    const double north = TileGrid::northEdge(zone.minY, zone.zoom);
    // The south edge of the last row is the north edge of the row after it: maxY 5 asks for row 6.
    // Widening to 64 bits first keeps the + 1 from overflowing an int.
    const double south = TileGrid::northEdge(qint64(zone.maxY) + 1, zone.zoom);
    const double west = TileGrid::westEdge(zone.minX, zone.zoom);
    const double east = TileGrid::westEdge(qint64(zone.maxX) + 1, zone.zoom);
    return {QVariant::fromValue(QGeoCoordinate(north, west)), QVariant::fromValue(QGeoCoordinate(north, east)),
            QVariant::fromValue(QGeoCoordinate(south, east)), QVariant::fromValue(QGeoCoordinate(south, west)),
            QVariant::fromValue(QGeoCoordinate(north, west))};
}

// One tile of a zone's archive entry: its bytes from the store, or the index
// of its download.
struct GatheredTile
{
    QString layer;
    int z = 0;
    int x = 0;
    int y = 0;
    // The cleaned path, used both to spot duplicates within a zone and as the place a downloaded
    // tile is written to.
    QString path;
    QByteArray stored;
    // Stays -1 when the bytes came from the store; otherwise the number fetch.add() returned.
    int fetchIndex = -1;
};

struct GatheredZone
{
    OfflineZoneRecord zone;
    int zEnd = 0;
    QList<GatheredTile> tiles;
};

GatheredZone gatherZone(const OfflineZoneRecord &zone, MissingTileFetch &fetch)
{
    // Only the walk is capped: a zone zoom above 19 starts at 19, while the entry still states the
    // zone's own zoom and ring.
    GatheredZone gathered {zone, std::clamp(zone.zoom, 0, deepestExportedZoom), {}};
    QStringList layers {zone.map};
    if (zone.withElevation)
        layers.append(TesseraNames::elevationMap);
    // Shared by both layers of the zone, so a map whose files are the terrain layer's own gives
    // each file once. It starts empty for each zone, so a tile two zones share goes into both
    // entries.
    QSet<QString> taken;
    for (const QString &layer : std::as_const(layers)) {
        for (int z = gathered.zEnd; z >= 0; --z) {
            TileGrid::TileRange range;
            if (!zone.tileRangeAt(z, &range) || range.isEmpty())
                continue;
            for (int x = range.minX; x <= range.maxX; ++x) {
                for (int y = range.minY; y <= range.maxY; ++y) {
                    const QString path = QDir::cleanPath(TileStore::tileFilePath(layer, z, x, y));
                    if (!TileStore::isInsideTilesRoot(path) || taken.contains(path))
                        continue;
                    taken.insert(path);
                    GatheredTile tile {layer, z, x, y, path, {}, -1};
                    QFile file(path);
                    // A file that is no tile image, or that cannot be opened, is queued like a
                    // missing one, and its download later replaces it in the store.
                    if (TileLimits::isTileImageFile(path) && file.open(QIODevice::ReadOnly))
                        tile.stored = file.readAll();
                    else
                        tile.fetchIndex = fetch.add({layer, z, x, y});
                    gathered.tiles.append(tile);
                }
            }
        }
    }
    return gathered;
}

// The tile's bytes: from the store, else as downloaded (then stored too).
// Empty for a tile left out.
QByteArray tileBytes(const GatheredTile &tile, const MissingTileFetch &fetch)
{
    if (tile.fetchIndex < 0)
        return tile.stored;
    const QByteArray bytes = fetch.bytes(tile.fetchIndex);
    if (bytes.isEmpty()) {
        qInfo() << "[TesseraPlugin] exportOfflineZones miss tile" << tile.layer << "z" << tile.z << "x" << tile.x << "y"
                << tile.y;
        return bytes;
    }
    // Storing is a side benefit: the bytes go into the archive even when the folder cannot be
    // made.
    if (TileStore::ensureTileFolder(tile.path))
        AtomicFile::write(tile.path, bytes);
    else
        qWarning() << "[TesseraPlugin] exportOfflineZones cannot ensure dir for" << tile.path;
    return bytes;
}

PirrakZoneEntry zoneEntry(const GatheredZone &gathered, const MissingTileFetch &fetch)
{
    const OfflineZoneRecord &zone = gathered.zone;
    PirrakZoneEntry entry;
    // A zone without the operator's name is labelled by its id, as before.
    entry.name = zone.name.isEmpty() ? zone.id.left(12) : zone.name;
    entry.maxZoom = zone.zoom;
    entry.mapName = zone.map;
    entry.ring = boundingRing(zone);
    qint64 tiles = 0;
    qint64 bytes = 0;
    for (const GatheredTile &tile : gathered.tiles) {
        const QByteArray data = tileBytes(tile, fetch);
        if (data.isEmpty())
            continue;
        entry.tiles.append(PirrakTileEntry {archiveTileName(tile.layer, tile.z, tile.x, tile.y), data});
        // The sum is taken in unsigned 32-bit arithmetic, where wrapping is defined, since
        // overflowing a signed int is not. The 64-bit total next to it serves the log.
        entry.diskSize = int(quint32(entry.diskSize) + quint32(data.size()));
        ++tiles;
        bytes += data.size();
    }
    qInfo() << "[TesseraPlugin] exportOfflineZones zone" << zone.id << "map=" << zone.map << "z=" << gathered.zEnd
            << "bbox x" << zone.minX << zone.maxX << "y" << zone.minY << zone.maxY << "tilesFound=" << tiles
            << "bytes=" << bytes;
    return entry;
}

} // namespace

bool collectZoneArchive(const QStringList &wanted, MissingTileFetch &fetch, QList<PirrakZoneEntry> *entries)
{
    entries->clear();
    QuobbaDb *store = QuobbaDb::instance();
    store->ensureTable(TesseraNames::offlineZonesTable);
    const QList<QuobbaRow> rows = store->rows(TesseraNames::offlineZonesTable);
    QList<GatheredZone> zones;
    for (const QuobbaRow &row : rows) {
        if (!wanted.isEmpty() && !wanted.contains(row.id))
            continue;
        const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(row.id, row.doc);
        // A zone off the grid's zooms has no tile to give.
        if (zone.map.trimmed().isEmpty() || !TileGrid::isSupportedZoom(zone.zoom))
            continue;
        // This only queues downloads. All zones are gathered before the fetch runs, so a single
        // run covers them all.
        zones.append(gatherZone(zone, fetch));
    }
    if (!fetch.run())
        return false;
    for (const GatheredZone &zone : std::as_const(zones))
        entries->append(zoneEntry(zone, fetch));
    return true;
}
