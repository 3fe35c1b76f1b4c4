/*
 * Turns a stored zone row into a map ready for display, counting tile files on disk only where the
 * row lacks a count or a size. offlineZoneView decodes the row, settles the numbers of the map
 * layer and then of the terrain layer, and adds the bounds in degrees and the optional name, ring
 * and levels. hasOfflineData stands apart: it reads a folder's table file directly and builds no
 * view.
 */
#include "offlinezoneview.h"

#include "offlinezonerecord.h"

#include <geokit/mapping/tilegrid.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseranames.h>
#include <geoservices/tilestore.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

// Counting visits every position of the range in the worst case; beyond this
// it is left to the counts the download stores.
constexpr qint64 maximumCountedPositions = 400000;

} // namespace

// No map, an unsupported zoom, an empty range and one too large to count all give zeros, so a
// caller cannot tell "not counted" from "no files".
TileStats computeExistingTileStats(const QString &map, int minX, int maxX, int minY, int maxY, int zoom)
{
    TileStats stats;
    if (map.isEmpty() || !TileGrid::isSupportedZoom(zoom))
        return stats;
    // The range is brought onto the grid first, so the limit below is compared with positions the
    // grid has, not with the raw bounds.
    const TileGrid::TileRange range = TileGrid::onGrid(minX, maxX, minY, maxY, zoom);
    const qint64 total = TileGrid::tileCount(range);
    if (total < 1)
        return stats;
    // A range of 632 by 632 positions (399424) is still counted; one of 632 by 633 (400056) is
    // not.
    if (total > maximumCountedPositions) {
        qWarning() << "[TesseraPlugin] computeExistingTileStats skipped huge bbox tiles=" << total << "map=" << map
                   << "z=" << zoom;
        return stats;
    }
    TileStore::forEachTileFile(map, zoom, range, [&stats](int, int, const QFileInfo &file) {
        ++stats.count;
        stats.bytes += file.size();
    });
    return stats;
}

QVariantMap offlineZoneView(const QuobbaRow &row)
{
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(row.id, row.doc);
    if (!zone.isUsable())
        return {};

    // The disk is left alone only when both numbers are stored; one missing is enough to start the
    // count.
    const bool mapCounted = zone.tileCount >= 1 && zone.sizeBytes >= 1;
    const TileStats mapStats = mapCounted ? TileStats()
                                          : computeExistingTileStats(zone.map, zone.minX, zone.maxX, zone.minY,
                                                                     zone.maxY, zone.zoom);
    // Each stored number wins on its own. With tileCount 120 and sizeBytes 0 the files are
    // counted, yet the view keeps 120 and takes only the size from disk.
    const qint64 tileCount = zone.tileCount > 0 ? zone.tileCount : mapStats.count;
    const qint64 sizeBytes = zone.sizeBytes > 0 ? zone.sizeBytes : mapStats.bytes;

    // A zone holds elevation tiles only when it says so; files of the terrain
    // layer in its range may belong to another zone.
    qint64 tileCountElevation = 0;
    qint64 sizeElevation = 0;
    // fromJson sets this flag whenever an elevation count or size is above 0, so stored numbers
    // are not lost when the document lacks the flag.
    if (zone.withElevation) {
        const bool elevationCounted = zone.tileCountElevation >= 1 && zone.sizeElevation >= 1;
        const TileStats elevationStats = elevationCounted
                                             ? TileStats()
                                             : computeExistingTileStats(TesseraNames::elevationMap, zone.minX,
                                                                        zone.maxX, zone.minY, zone.maxY, zone.zoom);
        tileCountElevation = zone.tileCountElevation > 0 ? zone.tileCountElevation : elevationStats.count;
        sizeElevation = zone.sizeElevation > 0 ? zone.sizeElevation : elevationStats.bytes;
    }

    QVariantMap view {
        {QStringLiteral("id"), row.id},
        {QStringLiteral("map"), zone.map},
        {QStringLiteral("zoom"), zone.zoom},
        {QStringLiteral("minX"), zone.minX},
        {QStringLiteral("maxX"), zone.maxX},
        {QStringLiteral("minY"), zone.minY},
        {QStringLiteral("maxY"), zone.maxY},
        {QStringLiteral("tileCount"), tileCount},
        {QStringLiteral("sizeBytes"), sizeBytes},
        {QStringLiteral("tileCountElevation"), tileCountElevation},
        {QStringLiteral("sizeElevation"), sizeElevation},
        {QStringLiteral("tileCountTotal"), tileCount + tileCountElevation},
        {QStringLiteral("sizeBytesTotal"), sizeBytes + sizeElevation},
        {QStringLiteral("withElevation"), zone.withElevation},
    };

    view.insert(QStringLiteral("west"), TileGrid::westEdge(zone.minX, zone.zoom));
    // The range is inclusive, so the east edge is the west edge of the column after the last: for
    // columns 5 to 6, that of column 7. The south edge works the same way with rows, which grow
    // southward. Widening to 64 bits first keeps the + 1 from overflowing an int.
    view.insert(QStringLiteral("east"), TileGrid::westEdge(qint64(zone.maxX) + 1, zone.zoom));
    view.insert(QStringLiteral("north"), TileGrid::northEdge(zone.minY, zone.zoom));
    view.insert(QStringLiteral("south"), TileGrid::northEdge(qint64(zone.maxY) + 1, zone.zoom));

    if (!zone.name.isEmpty())
        view.insert(QStringLiteral("name"), zone.name);
    // The test is on the stored array, not the decoded one, so a ring whose points are all dropped
    // still appears, as an empty list.
    const QJsonArray ring = row.doc.value(QStringLiteral("ring")).toArray();
    if (!ring.isEmpty())
        view.insert(QStringLiteral("ring"), ringFromJson(ring));
    const QJsonArray levels = row.doc.value(QStringLiteral("levels")).toArray();
    if (!levels.isEmpty())
        view.insert(QStringLiteral("levels"), zoneLevelsFromJson(levels));
    return view;
}

bool hasOfflineData(const QString &dir)
{
    QFile file(QDir(dir).filePath(TesseraNames::offlineZonesTable + TesseraNames::tableFileSuffix));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file that does not parse gives a null document, which the next test turns into false.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject table = document.object();
    // Both are needed: a count of 3 with no rows is false, and so are rows without a numeric
    // count.
    return table.value(QStringLiteral("count")).toInt(0) > 0
           && !table.value(QStringLiteral("rows")).toArray().isEmpty();
}
