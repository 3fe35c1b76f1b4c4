/*
 * Turns a zone's variant map, looked up by key, into a typed ZoneCacheEntry, filling in totals
 * that the map lacks.
 */
#include "zonecacheentry.h"

namespace {

// A total of at least 1 is taken as given. Otherwise the parts are added: total 0, main 40 and
// elevation 10 give 50.
qint64 totalOf(qint64 total, qint64 main, qint64 elevation)
{
    if (total >= 1)
        return total;
    return main + elevation >= 1 ? main + elevation : main;
}

} // namespace

ZoneCacheEntry ZoneCacheEntry::fromView(const QVariantMap &zone)
{
    ZoneCacheEntry entry;
    entry.id = zone.value(QStringLiteral("id")).toString();
    // A name of blanks only becomes empty and so counts as no name.
    entry.name = zone.value(QStringLiteral("name")).toString().trimmed();
    entry.map = zone.value(QStringLiteral("map")).toString();
    entry.zoom = zone.value(QStringLiteral("zoom")).toInt();
    entry.minX = zone.value(QStringLiteral("minX")).toInt();
    entry.maxX = zone.value(QStringLiteral("maxX")).toInt();
    entry.minY = zone.value(QStringLiteral("minY")).toInt();
    entry.maxY = zone.value(QStringLiteral("maxY")).toInt();
    entry.tileCount = zone.value(QStringLiteral("tileCount")).toLongLong();
    entry.tileCountElevation = zone.value(QStringLiteral("tileCountElevation")).toLongLong();
    // Needs both counts already read, so it has to stay below them; the size total follows the
    // same order.
    entry.tileCountTotal = totalOf(zone.value(QStringLiteral("tileCountTotal")).toLongLong(), entry.tileCount,
                                   entry.tileCountElevation);
    entry.sizeBytes = zone.value(QStringLiteral("sizeBytes")).toLongLong();
    entry.sizeElevation = zone.value(QStringLiteral("sizeElevation")).toLongLong();
    entry.sizeBytesTotal = totalOf(zone.value(QStringLiteral("sizeBytesTotal")).toLongLong(), entry.sizeBytes,
                                   entry.sizeElevation);
    return entry;
}
