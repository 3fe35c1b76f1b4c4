#pragma once

#include <QString>
#include <QVariantMap>

struct QuobbaRow;

// Number of tile files and their total size.
struct TileStats
{
    qint64 count = 0;
    qint64 bytes = 0;
};

// The tile files of MAP at ZOOM within the range that are on disk. A range of
// more than 400000 tile positions is not counted (a warning, and nothing).
TileStats computeExistingTileStats(const QString &map, int minX, int maxX, int minY, int maxY, int zoom);

// An OfflineZoneView: the zone of ROW ready to draw, with its bounds in
// degrees and its tile counts and sizes, stored or, where the row lacks them,
// counted on disk, and under "name" the operator's name when it has one.
// Empty for a zone that cannot be shown (no map, or a zoom the tile grid does
// not have).
QVariantMap offlineZoneView(const QuobbaRow &row);

// The folder's "offline_zones.json" names at least one zone. Only the file is
// read; the store is not asked.
bool hasOfflineData(const QString &dir);
