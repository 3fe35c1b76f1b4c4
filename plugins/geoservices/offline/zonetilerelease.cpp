#include "zonetilerelease.h"

#include "offlinezonerecord.h"

#include <geoservices/tesseranames.h>
#include <geoservices/tilestore.h>

#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QStringList>

#include <algorithm>

namespace {

// Layers are told apart by the folder their tiles live in: two spellings of
// one folder ("standard", "standard/", "./standard") hold the same files, so
// a zone under one keeps them from the removal of a zone under the other.
bool sameFolder(const QString &a, const QString &b)
{
    return TileStore::mapFolderName(a) == TileStore::mapFolderName(b);
}

bool isElevation(const QString &layer)
{
    return sameFolder(layer, TesseraNames::elevationMap);
}

// Whether a remaining zone keeps the tiles of LAYER. Terrain tiles are shared
// by every zone with elevation whatever its map, and are the own tiles of a
// zone of the terrain map itself.
bool keepsLayer(const OfflineZoneRecord &zone, const QString &layer)
{
    if (isElevation(layer))
        return zone.withElevation || isElevation(zone.map);
    return sameFolder(zone.map, layer);
}

void releaseLevel(const QString &layer, int z, const TileGrid::TileRange &range,
                  const QList<OfflineZoneRecord> &remaining)
{
    QList<TileGrid::TileRange> kept;
    for (const OfflineZoneRecord &zone : remaining) {
        TileGrid::TileRange other;
        if (keepsLayer(zone, layer) && coveredTileRange(zone, z, &other) && !other.isEmpty())
            kept.append(other);
    }
    // Deleted once the folders have been read, not while they are.
    QStringList released;
    TileStore::forEachTileFile(layer, z, range, [&](int x, int y, const QFileInfo &file) {
        const bool covered = std::any_of(kept.cbegin(), kept.cend(),
                                         [x, y](const TileGrid::TileRange &r) { return r.contains(x, y); });
        if (!covered)
            released.append(file.filePath());
    });
    for (const QString &path : std::as_const(released))
        QFile::remove(path);
}

} // namespace

bool coveredTileRange(const OfflineZoneRecord &zone, int z, TileGrid::TileRange *range)
{
    return zone.levelRangeAt(z, range) || ringTileRange(zone.ring, z, range) || zone.scaledRangeAt(z, range);
}

bool ringTileRange(const QVariantList &ring, int z, TileGrid::TileRange *range)
{
    if (ring.isEmpty() || !TileGrid::isSupportedZoom(z))
        return false;
    bool found = false;
    TileGrid::TileRange extent;
    for (const QVariant &element : ring) {
        QGeoCoordinate point;
        if (!ringPoint(element, &point))
            continue;
        const int x = TileGrid::column(point.longitude(), z);
        const int y = TileGrid::row(point.latitude(), z);
        if (!found) {
            extent = {x, x, y, y};
            found = true;
            continue;
        }
        extent = {std::min(extent.minX, x), std::max(extent.maxX, x), std::min(extent.minY, y),
                  std::max(extent.maxY, y)};
    }
    if (found)
        *range = extent;
    return found;
}

void releaseZoneTiles(const OfflineZoneRecord &removed, const QList<OfflineZoneRecord> &remaining)
{
    if (!removed.isUsable())
        return;
    QStringList layers {removed.map};
    if (removed.withElevation && !isElevation(removed.map))
        layers.append(TesseraNames::elevationMap);
    for (const QString &layer : std::as_const(layers)) {
        for (int z = removed.zoom; z >= 0; --z) {
            TileGrid::TileRange range;
            if (coveredTileRange(removed, z, &range) && !range.isEmpty())
                releaseLevel(layer, z, range, remaining);
        }
    }
}
