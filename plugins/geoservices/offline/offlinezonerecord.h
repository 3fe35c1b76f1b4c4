#pragma once

#include <geokit/mapping/tilegrid.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class QGeoCoordinate;

// One offline zone: a row of the table "offline_zones", whose id is the
// zone's id and whose document is the zone's JSON form. Reading is tolerant:
// the rows come from downloads, archives and QML alike, and a bad or missing
// value reads as its default rather than losing the zone.
struct OfflineZoneRecord
{
    QString id;
    // The name the operator gave the zone, no blanks around it; empty for a
    // zone stored before names were kept.
    QString name;
    // Lower-case map id, no blanks around it.
    QString map;
    // The deepest zoom level; a negative one marks a zone without a usable
    // tile range.
    int zoom = 0;
    // Inclusive tile range at zoom.
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    qint64 tileCount = 0;
    qint64 sizeBytes = 0;
    qint64 tileCountElevation = 0;
    qint64 sizeElevation = 0;
    bool withElevation = false;
    // ZoneLevelRange maps: {"zoom", "minX", "maxX", "minY", "maxY"}.
    QVariantList levels;
    // The outline as drawn: QGeoCoordinate values, or maps with "latitude",
    // "longitude" and "altitude" when the record comes from QML.
    QVariantList ring;

    static OfflineZoneRecord fromJson(const QString &id, const QJsonObject &doc);
    // The document to store under id (which it does not hold).
    QJsonObject toJson() const;

    // A zone can be shown, kept and released only with a map and a zoom the
    // tile grid has.
    bool isUsable() const;

    // The zone's range at level Z: the stored level of that zoom, else the
    // zone's own range scaled to Z. Ranges are kept on the grid, so they may
    // come out empty. False when neither exists (a zone or level whose zoom
    // the grid does not have).
    bool tileRangeAt(int z, TileGrid::TileRange *range) const;
    // The first stored level of zoom Z.
    bool levelRangeAt(int z, TileGrid::TileRange *range) const;
    // The zone's own range scaled to Z: each of its tiles covers a block of
    // tiles at a deeper level and lies within one at a shallower one.
    bool scaledRangeAt(int z, TileGrid::TileRange *range) const;
};

// A ZoneLevelRange map.
QVariantMap zoneLevelRange(int zoom, const TileGrid::TileRange &range);

QVariantList zoneLevelsFromJson(const QJsonArray &array);
QJsonArray zoneLevelsToJson(const QVariantList &levels);
// Points as [latitude, longitude, altitude]; a point off the globe is left
// out either way.
QVariantList ringFromJson(const QJsonArray &array);
QJsonArray ringToJson(const QVariantList &ring);

// A ring element as a coordinate: a QGeoCoordinate as it is, a map by its
// "latitude", "longitude" and "altitude" (missing ones 0). False for any
// other element and for a point off the globe.
bool ringPoint(const QVariant &element, QGeoCoordinate *point);

// A count: a decimal string (blanks around it allowed), a number truncated
// toward zero, true as 1; anything else 0.
qint64 jsonToInt64(const QJsonValue &value);
// A number read as Qt's variants read it: rounded, a decimal string, true as
// 1; anything else 0.
int jsonToInt(const QJsonValue &value);
// A whole number within the 32-bit range; anything else 0.
int jsonToWholeInt(const QJsonValue &value);
