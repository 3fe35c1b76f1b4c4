#include "zonearchiveexport.h"

#include "offlinezonerecord.h"
#include "tilerequest.h"

#include <geokit/mapping/tilegrid.h>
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

QString archiveTileName(const QString &layer, int z, int x, int y)
{
    return QStringLiteral("map_%1_z%2_x%3_y%4.png").arg(layer).arg(z).arg(x).arg(y);
}

// The zone's range at its zoom as a closed rectangle, north-west first.
QVariantList boundingRing(const OfflineZoneRecord &zone)
{
    const double north = TileGrid::northEdge(zone.minY, zone.zoom);
    const double south = TileGrid::northEdge(qint64(zone.maxY) + 1, zone.zoom);
    const double west = TileGrid::westEdge(zone.minX, zone.zoom);
    const double east = TileGrid::westEdge(qint64(zone.maxX) + 1, zone.zoom);
    return {QVariant::fromValue(QGeoCoordinate(north, west)), QVariant::fromValue(QGeoCoordinate(north, east)),
            QVariant::fromValue(QGeoCoordinate(south, east)), QVariant::fromValue(QGeoCoordinate(south, west)),
            QVariant::fromValue(QGeoCoordinate(north, west))};
}

// The tile's bytes from the store, else from its server (then stored too).
// Empty for a tile left out: an empty file, or one that cannot be had.
QByteArray tileBytes(const QString &layer, int z, int x, int y, const QString &path, int transferTimeoutMs)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    const QByteArray bytes = TileRequest::fetchTileBlocking(layer, z, x, y, transferTimeoutMs);
    if (bytes.isEmpty()) {
        qInfo() << "[TesseraPlugin] exportOfflineZones miss tile" << layer << "z" << z << "x" << x << "y" << y;
        return bytes;
    }
    if (TileStore::ensureTileFolder(path))
        AtomicFile::write(path, bytes);
    else
        qWarning() << "[TesseraPlugin] exportOfflineZones cannot ensure dir for" << path;
    return bytes;
}

PirrakZoneEntry zoneEntry(const OfflineZoneRecord &zone, int transferTimeoutMs)
{
    PirrakZoneEntry entry;
    // A zone without the operator's name is labelled by its id, as before.
    entry.name = zone.name.isEmpty() ? zone.id.left(12) : zone.name;
    entry.maxZoom = zone.zoom;
    entry.mapName = zone.map;
    entry.ring = boundingRing(zone);
    const int zEnd = std::clamp(zone.zoom, 0, deepestExportedZoom);
    QStringList layers {zone.map};
    if (zone.withElevation)
        layers.append(TesseraNames::elevationMap);

    QSet<QString> taken;
    qint64 tiles = 0;
    qint64 bytes = 0;
    for (const QString &layer : std::as_const(layers)) {
        for (int z = zEnd; z >= 0; --z) {
            TileGrid::TileRange range;
            if (!zone.tileRangeAt(z, &range) || range.isEmpty())
                continue;
            for (int x = range.minX; x <= range.maxX; ++x) {
                for (int y = range.minY; y <= range.maxY; ++y) {
                    const QString path = QDir::cleanPath(TileStore::tileFilePath(layer, z, x, y));
                    if (!TileStore::isInsideTilesRoot(path) || taken.contains(path))
                        continue;
                    const QByteArray data = tileBytes(layer, z, x, y, path, transferTimeoutMs);
                    if (data.isEmpty())
                        continue;
                    entry.tiles.append(PirrakTileEntry {archiveTileName(layer, z, x, y), data});
                    entry.diskSize = int(quint32(entry.diskSize) + quint32(data.size()));
                    ++tiles;
                    bytes += data.size();
                    taken.insert(path);
                }
            }
        }
    }
    qInfo() << "[TesseraPlugin] exportOfflineZones zone" << zone.id << "map=" << zone.map << "z=" << zEnd << "bbox x"
            << zone.minX << zone.maxX << "y" << zone.minY << zone.maxY << "tilesFound=" << tiles << "bytes=" << bytes;
    return entry;
}

} // namespace

QList<PirrakZoneEntry> collectZoneArchive(const QStringList &wanted, int transferTimeoutMs)
{
    QuobbaDb *store = QuobbaDb::instance();
    store->ensureTable(TesseraNames::offlineZonesTable);
    const QList<QuobbaRow> rows = store->rows(TesseraNames::offlineZonesTable);
    QList<PirrakZoneEntry> entries;
    for (const QuobbaRow &row : rows) {
        if (!wanted.isEmpty() && !wanted.contains(row.id))
            continue;
        const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(row.id, row.doc);
        // A zone off the grid's zooms has no tile to give.
        if (zone.map.trimmed().isEmpty() || !TileGrid::isSupportedZoom(zone.zoom))
            continue;
        entries.append(zoneEntry(zone, transferTimeoutMs));
    }
    return entries;
}
