#pragma once

#include <QString>
#include <QVariantMap>

// One offline zone as the map configuration page keeps it, read from a zone
// map of the tile plug-in's listing. A missing key reads as 0 or empty; the
// two totals fall back on the sums of their parts, and on the map part alone
// when those are empty too.
struct ZoneCacheEntry
{
    QString id;
    // The operator's name for the zone; empty for zones stored before names
    // were kept, which keep the labels they always had.
    QString name;
    QString map;
    int zoom = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    qint64 tileCount = 0;
    qint64 tileCountElevation = 0;
    qint64 tileCountTotal = 0;
    qint64 sizeBytes = 0;
    qint64 sizeElevation = 0;
    qint64 sizeBytesTotal = 0;

    static ZoneCacheEntry fromView(const QVariantMap &zone);
};
