#pragma once

#include <geokit/mapping/tilegrid.h>

#include <QList>
#include <QVariantList>

struct OfflineZoneRecord;

// The range a zone covers at level Z: its stored level of that zoom, else the
// tiles under its drawn ring, else its own range scaled to Z. Kept on the
// grid; false when the zone gives none.
bool coveredTileRange(const OfflineZoneRecord &zone, int z, TileGrid::TileRange *range);

// The smallest range holding every valid point of RING at level Z; false for
// a ring without one.
bool ringTileRange(const QVariantList &ring, int z, TileGrid::TileRange *range);

// Deletes the tile files of a removed zone, for its map and, with elevation,
// the terrain layer, at every level from its zoom up to 0, except the tiles
// that a zone of REMAINING still covers. Only files on disk are looked at,
// and only those resolving inside the tiles root are deleted; folders stay.
void releaseZoneTiles(const OfflineZoneRecord &removed, const QList<OfflineZoneRecord> &remaining);
