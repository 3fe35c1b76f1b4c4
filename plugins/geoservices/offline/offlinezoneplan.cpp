/*
 * Turns a longitude/latitude box into a download plan held in one QVariantMap: a tile range and a
 * count for each zoom, then totals and byte estimates. buildOfflineZonePlan derives the ranges
 * from the box, while recomputeZoneTotals starts from the levels a plan already holds and counts
 * them again. Both finish in setTotals, so the same total keys come out either way. Tile sums and
 * byte estimates stop at the 64-bit maximum instead of wrapping.
 */
#include "offlinezoneplan.h"

#include "offlinezonerecord.h"

#include <geokit/mapping/tilegrid.h>

#include <QVariantList>
#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {

// Estimates only; nothing measures them.
constexpr qint64 bytesPerMapTile = 25600;
constexpr qint64 bytesPerElevationTile = 153600;

const QString levelsKey = QStringLiteral("levels");
const QString zoomKey = QStringLiteral("zoom");
const QString tilesKey = QStringLiteral("tiles");
const QString withElevationKey = QStringLiteral("withElevation");

// Whole levels at the deepest zooms pass what 64 bits hold once turned into
// bytes; such an estimate says "more than can be stored", not a wrapped value.
qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    // Any overflow is answered with the upper limit, which is right only for counts and sizes of
    // zero or more.
    if (qMulOverflow(a, b, &product))
        return std::numeric_limits<qint64>::max();
    return product;
}

// Adding a count to a sum already at the maximum leaves it there, so one saturated level keeps the
// total saturated.
qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        return std::numeric_limits<qint64>::max();
    return sum;
}

// Ten map tiles with elevation give tilesTotal 20, bytesMap 256000, bytesElevation 1536000 and
// bytesTotal 1792000. TOP becomes the plan's single tile range.
void setTotals(QVariantMap &plan, qint64 tilesMap, bool withElevation, const TileGrid::TileRange &top)
{
    const qint64 tilesElevation = withElevation ? tilesMap : 0;
    const qint64 bytesMap = saturatedProduct(tilesMap, bytesPerMapTile);
    const qint64 bytesElevation = saturatedProduct(tilesElevation, bytesPerElevationTile);
    plan.insert(QStringLiteral("tilesMap"), tilesMap);
    plan.insert(QStringLiteral("tilesElevation"), tilesElevation);
    plan.insert(QStringLiteral("tilesTotal"), saturatedSum(tilesMap, tilesElevation));
    plan.insert(QStringLiteral("bytesMap"), bytesMap);
    plan.insert(QStringLiteral("bytesElevation"), bytesElevation);
    plan.insert(QStringLiteral("bytesTotal"), saturatedSum(bytesMap, bytesElevation));
    plan.insert(QStringLiteral("tileMinX"), top.minX);
    plan.insert(QStringLiteral("tileMaxX"), top.maxX);
    plan.insert(QStringLiteral("tileMinY"), top.minY);
    plan.insert(QStringLiteral("tileMaxY"), top.maxY);
}

QVariantMap levelWithTiles(int zoom, const TileGrid::TileRange &range, qint64 tiles)
{
    QVariantMap level = zoneLevelRange(zoom, range);
    level.insert(tilesKey, tiles);
    return level;
}

} // namespace

QVariantMap buildOfflineZonePlan(const QVariantMap &zone, bool withElevation)
{
    const double lonMin = zone.value(QStringLiteral("lonMin")).toDouble();
    const double lonMax = zone.value(QStringLiteral("lonMax")).toDouble();
    const double latMin = zone.value(QStringLiteral("latMin")).toDouble();
    const double latMax = zone.value(QStringLiteral("latMax")).toDouble();
    const int topZoom = zone.value(zoomKey).toInt();
    // The comparisons are negated so that a NaN edge is refused too. Missing edges read as 0, so a
    // zone without a box has equal edges and stops here.
    if (!(lonMin < lonMax) || !(latMin < latMax) || !TileGrid::isSupportedZoom(topZoom))
        return {};
    const QString map = zone.value(QStringLiteral("map")).toString().toLower();
    if (map.isEmpty())
        return {};

    QVariantList levels;
    qint64 tilesMap = 0;
    TileGrid::TileRange top;
    for (int z = 0; z <= topZoom; ++z) {
        const int x1 = TileGrid::column(lonMin, z);
        const int x2 = TileGrid::column(lonMax, z);
        // The northern edge has the smaller row.
        const int y1 = TileGrid::row(latMax, z);
        const int y2 = TileGrid::row(latMin, z);
        // Ordering each pair keeps the range from being inverted whichever corner gives the
        // smaller index.
        const TileGrid::TileRange range {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
        const qint64 tiles = TileGrid::tileCount(range);
        levels.append(levelWithTiles(z, range, tiles));
        tilesMap = saturatedSum(tilesMap, tiles);
        // The loop ends at topZoom, so the range left here is the one of the deepest level.
        top = range;
    }

    // Starting from a copy keeps the zone's other keys; the inserts below replace those of the
    // same name.
    QVariantMap plan = zone;
    setTotals(plan, tilesMap, withElevation, top);
    plan.insert(withElevationKey, withElevation);
    plan.insert(QStringLiteral("progress"), 0);
    plan.insert(QStringLiteral("tilesDone"), 0);
    plan.insert(QStringLiteral("bytesDone"), 0);
    plan.insert(QStringLiteral("map"), map);
    plan.insert(levelsKey, levels);
    return plan;
}

void recomputeZoneTotals(QVariantMap &plan)
{
    QVariantList levels = plan.value(levelsKey).toList();
    if (levels.isEmpty())
        return;
    const bool withElevation = plan.value(withElevationKey).toBool();
    const int topZoom = plan.value(zoomKey).toInt();

    qint64 tilesMap = 0;
    TileGrid::TileRange top;
    bool topFound = false;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const QVariantMap level = levels.at(i).toMap();
        const int zoom = level.value(zoomKey).toInt();
        // The bounds are read as 64-bit values and brought onto the grid before counting, so a
        // level widened past the edge does not count tiles the grid lacks.
        const TileGrid::TileRange range = TileGrid::onGrid(
            level.value(QStringLiteral("minX")).toLongLong(), level.value(QStringLiteral("maxX")).toLongLong(),
            level.value(QStringLiteral("minY")).toLongLong(), level.value(QStringLiteral("maxY")).toLongLong(), zoom);
        const qint64 tiles = TileGrid::tileCount(range);
        QVariantMap counted = level;
        // Only the zoom, range and tile count are replaced; other keys of the level survive.
        counted.insert(levelWithTiles(zoom, range, tiles));
        levels[i] = counted;
        tilesMap = saturatedSum(tilesMap, tiles);
        // The first level stands in until one has the zone's zoom, and the first such level wins.
        // With levels 0, 5 and 7, a zone zoom of 5 takes level 5's range, and a zoom of 9 keeps
        // level 0's.
        if (i == 0)
            top = range;
        if (!topFound && zoom == topZoom) {
            top = range;
            topFound = true;
        }
    }
    plan.insert(levelsKey, levels);
    setTotals(plan, tilesMap, withElevation, top);
}
