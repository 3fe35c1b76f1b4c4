/*
 * Converts an offline zone between its stored JSON document and a record, and works out which
 * tiles it covers at a given level. Reading passes each value through number, level and ring
 * helpers that replace bad values by defaults or drop bad elements; writing goes back through the
 * matching helpers. Range lookups try the stored levels first and scale the zone's own range only
 * when no level matches. The plan, the zone view and the archive use the same helpers, so a change
 * to one of them reaches those too.
 */
#include "offlinezonerecord.h"

#include <QGeoCoordinate>

#include <cmath>
#include <limits>

namespace {

// These names are the stored format: with one changed, documents already written would read that
// value as missing.
const QString nameKey = QStringLiteral("name");
const QString mapKey = QStringLiteral("map");
const QString zoomKey = QStringLiteral("zoom");
const QString minXKey = QStringLiteral("minX");
const QString maxXKey = QStringLiteral("maxX");
const QString minYKey = QStringLiteral("minY");
const QString maxYKey = QStringLiteral("maxY");
const QString tileCountKey = QStringLiteral("tileCount");
const QString sizeBytesKey = QStringLiteral("sizeBytes");
const QString tileCountElevationKey = QStringLiteral("tileCountElevation");
const QString sizeElevationKey = QStringLiteral("sizeElevation");
const QString withElevationKey = QStringLiteral("withElevation");
const QString levelsKey = QStringLiteral("levels");
const QString ringKey = QStringLiteral("ring");

// Counts reach the JSON file as doubles: exact up to 2^53.
QJsonValue countValue(qint64 count)
{
    return QJsonValue(double(count));
}

} // namespace

OfflineZoneRecord OfflineZoneRecord::fromJson(const QString &id, const QJsonObject &doc)
{
    OfflineZoneRecord record;
    record.id = id;
    record.name = doc.value(nameKey).toString().trimmed();
    // toJson writes the map as it stands, so lower case and the absence of blanks are ensured
    // here, at reading.
    record.map = doc.value(mapKey).toString().trimmed().toLower();
    record.zoom = jsonToInt(doc.value(zoomKey));
    record.minX = jsonToInt(doc.value(minXKey));
    record.maxX = jsonToInt(doc.value(maxXKey));
    record.minY = jsonToInt(doc.value(minYKey));
    record.maxY = jsonToInt(doc.value(maxYKey));
    record.tileCount = jsonToInt64(doc.value(tileCountKey));
    record.sizeBytes = jsonToInt64(doc.value(sizeBytesKey));
    record.tileCountElevation = jsonToInt64(doc.value(tileCountElevationKey));
    record.sizeElevation = jsonToInt64(doc.value(sizeElevationKey));
    // Elevation counts stand in for a missing or false flag: a tileCountElevation of 12 alone
    // marks the zone as holding elevation.
    record.withElevation = doc.value(withElevationKey).toBool(false) || record.tileCountElevation > 0
                           || record.sizeElevation > 0;
    record.levels = zoneLevelsFromJson(doc.value(levelsKey).toArray());
    record.ring = ringFromJson(doc.value(ringKey).toArray());
    return record;
}

QJsonObject OfflineZoneRecord::toJson() const
{
    QJsonObject doc {
        {mapKey, map},
        {zoomKey, zoom},
        {minXKey, minX},
        {maxXKey, maxX},
        {minYKey, minY},
        {maxYKey, maxY},
        {tileCountKey, countValue(tileCount)},
        {sizeBytesKey, countValue(sizeBytes)},
        {tileCountElevationKey, countValue(tileCountElevation)},
        {sizeElevationKey, countValue(sizeElevation)},
        {withElevationKey, withElevation},
    };
    // Left out without a name, so that a zone written again reads as before.
    if (!name.isEmpty())
        doc.insert(nameKey, name);
    // Empty levels and an empty ring are left out; fromJson reads the missing arrays back as empty
    // lists.
    if (!levels.isEmpty())
        doc.insert(levelsKey, zoneLevelsToJson(levels));
    if (!ring.isEmpty())
        doc.insert(ringKey, ringToJson(ring));
    return doc;
}

bool OfflineZoneRecord::isUsable() const
{
    // The tile range is not looked at, so a usable zone may still cover no tiles.
    return !map.isEmpty() && TileGrid::isSupportedZoom(zoom);
}

bool OfflineZoneRecord::tileRangeAt(int z, TileGrid::TileRange *range) const
{
    // RANGE is written only by the lookup that succeeds; when both fail it keeps what the caller
    // had in it.
    return levelRangeAt(z, range) || scaledRangeAt(z, range);
}

bool OfflineZoneRecord::levelRangeAt(int z, TileGrid::TileRange *range) const
{
    if (!TileGrid::isSupportedZoom(z))
        return false;
    for (const QVariant &element : levels) {
        const QVariantMap level = element.toMap();
        // A level without a readable zoom reads as 0 and therefore matches a request for level 0.
        if (level.value(zoomKey).toInt() != z)
            continue;
        *range = TileGrid::onGrid(level.value(minXKey).toLongLong(), level.value(maxXKey).toLongLong(),
                                  level.value(minYKey).toLongLong(), level.value(maxYKey).toLongLong(), z);
        return true;
    }
    return false;
}

bool OfflineZoneRecord::scaledRangeAt(int z, TileGrid::TileRange *range) const
{
    // Both zooms must be checked before the shifts below, since a shift by a negative or too large
    // amount is undefined.
    if (!TileGrid::isSupportedZoom(z) || !TileGrid::isSupportedZoom(zoom))
        return false;
    if (z > zoom) {
        // Each tile becomes a block of scale by scale tiles, so the last column is one before the
        // start of the block after maxX. Columns 5 to 6 at zoom 4 become 20 to 27 at zoom 6, with
        // scale 4: 7 * 4 - 1 = 27. The arithmetic is 64-bit because the scaled values can pass
        // what an int holds.
        const qint64 scale = qint64(1) << (z - zoom);
        *range = TileGrid::onGrid(minX * scale, (maxX + qint64(1)) * scale - 1, minY * scale,
                                  (maxY + qint64(1)) * scale - 1, z);
    } else {
        // Each level up halves the indices, rounding down: columns 21 to 27 at zoom 6 become 5 to
        // 6 at zoom 4. At the zone's own zoom the shift is 0.
        const int shift = zoom - z;
        *range = TileGrid::onGrid(minX >> shift, maxX >> shift, minY >> shift, maxY >> shift, z);
    }
    return true;
}

QVariantMap zoneLevelRange(int zoom, const TileGrid::TileRange &range)
{
    return {
        {zoomKey, zoom}, {minXKey, range.minX}, {maxXKey, range.maxX}, {minYKey, range.minY}, {maxYKey, range.maxY}};
}

// Elements that are not objects are dropped, but a level with a bad number is kept with 0 in its
// place. Keys beyond the five, such as the plan's "tiles", do not come through.
QVariantList zoneLevelsFromJson(const QJsonArray &array)
{
    QVariantList levels;
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject level = value.toObject();
        levels.append(QVariantMap {{zoomKey, jsonToWholeInt(level.value(zoomKey))},
                                   {minXKey, jsonToWholeInt(level.value(minXKey))},
                                   {maxXKey, jsonToWholeInt(level.value(maxXKey))},
                                   {minYKey, jsonToWholeInt(level.value(minYKey))},
                                   {maxYKey, jsonToWholeInt(level.value(maxYKey))}});
    }
    return levels;
}

QJsonArray zoneLevelsToJson(const QVariantList &levels)
{
    QJsonArray array;
    for (const QVariant &element : levels) {
        const QVariantMap level = element.toMap();
        // An element that is not a map converts to an empty one and is skipped here.
        if (level.isEmpty())
            continue;
        array.append(QJsonObject {{zoomKey, level.value(zoomKey).toInt()},
                                  {minXKey, level.value(minXKey).toInt()},
                                  {maxXKey, level.value(maxXKey).toInt()},
                                  {minYKey, level.value(minYKey).toInt()},
                                  {maxYKey, level.value(maxYKey).toInt()}});
    }
    return array;
}

QVariantList ringFromJson(const QJsonArray &array)
{
    QVariantList ring;
    for (const QJsonValue &value : array) {
        const QJsonArray point = value.toArray();
        // An element that is not an array reads as an empty one, so it is dropped here too.
        if (point.size() < 2)
            continue;
        // The null that ringToJson writes for a missing altitude reads as 0, so such a point comes
        // back as a 3D one at altitude 0.
        const double altitude = point.size() > 2 ? point.at(2).toDouble(0.0) : 0.0;
        const QGeoCoordinate coordinate(point.at(0).toDouble(0.0), point.at(1).toDouble(0.0), altitude);
        // Only the range of the coordinates is tested: a latitude or longitude that is not a
        // number has already become 0, which is valid.
        if (coordinate.isValid())
            ring.append(QVariant::fromValue(coordinate));
    }
    return ring;
}

QJsonArray ringToJson(const QVariantList &ring)
{
    QJsonArray array;
    for (const QVariant &element : ring) {
        QGeoCoordinate point;
        if (!ringPoint(element, &point))
            continue;
        // The altitude of a 2D point is NaN, which JSON has no number for, so null is written
        // instead.
        const QJsonValue altitude = point.type() == QGeoCoordinate::Coordinate3D ? QJsonValue(point.altitude())
                                                                                 : QJsonValue(QJsonValue::Null);
        array.append(QJsonArray {point.latitude(), point.longitude(), altitude});
    }
    return array;
}

// POINT is written only when the result is true, so a caller must not use it after a false.
bool ringPoint(const QVariant &element, QGeoCoordinate *point)
{
    QGeoCoordinate coordinate;
    if (element.metaType() == QMetaType::fromType<QGeoCoordinate>()) {
        coordinate = element.value<QGeoCoordinate>();
    } else if (element.typeId() == QMetaType::QVariantMap || element.typeId() == QMetaType::QVariantHash) {
        const QVariantMap map = element.toMap();
        coordinate = QGeoCoordinate(map.value(QStringLiteral("latitude")).toDouble(),
                                    map.value(QStringLiteral("longitude")).toDouble(),
                                    map.value(QStringLiteral("altitude")).toDouble());
    } else {
        return false;
    }
    if (!coordinate.isValid())
        return false;
    *point = coordinate;
    return true;
}

qint64 jsonToInt64(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: {
        bool ok = false;
        // The whole string must be an integer: " 42 " gives 42, while "12.5" or "42 tiles" gives
        // 0.
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok, 10);
        return ok ? parsed : 0;
    }
    case QJsonValue::Double: {
        // 12.9 becomes 12 and -12.9 becomes -12. The limits are tested before the cast because
        // casting a double outside the qint64 range is undefined.
        const double number = std::trunc(value.toDouble());
        // 2^63 itself is not a qint64; the largest double below it is.
        if (number >= 9223372036854775808.0)
            return std::numeric_limits<qint64>::max();
        if (number <= -9223372036854775808.0)
            return std::numeric_limits<qint64>::min();
        return qint64(number);
    }
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

// More lenient than jsonToWholeInt: 7.6 gives 8 and the string "7" gives 7.
int jsonToInt(const QJsonValue &value)
{
    return value.toVariant().toInt();
}

// Neither rounds nor parses: 7.0 gives 7, while 7.5, 3000000000 and the string "7" give 0. The
// range test has to come before the cast.
int jsonToWholeInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}
