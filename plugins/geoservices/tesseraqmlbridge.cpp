#include "tesseraqmlbridge.h"

#include "mapdatabase.h"
#include "quobbadb.h"
#include "tesseranames.h"
#include "tilegrid.h"

#include <geoservices/offline/offlinezoneplan.h>
#include <geoservices/offline/offlinezonerecord.h>
#include <geoservices/offline/offlinezoneview.h>
#include <geoservices/offline/zonetilerelease.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

QuobbaDb *store()
{
    return QuobbaDb::instance();
}

QList<OfflineZoneRecord> zoneRecords(const QList<QuobbaRow> &rows)
{
    QList<OfflineZoneRecord> records;
    records.reserve(rows.size());
    for (const QuobbaRow &row : rows)
        records.append(OfflineZoneRecord::fromJson(row.id, row.doc));
    return records;
}

// A zone as QML hands it over: its values converted the way Qt converts
// variants, missing ones 0, false or empty.
OfflineZoneRecord zoneFromQml(const QString &id, const QVariantMap &element)
{
    OfflineZoneRecord record;
    record.id = id;
    record.map = element.value(QStringLiteral("map")).toString().trimmed().toLower();
    record.zoom = element.value(QStringLiteral("zoom")).toInt();
    record.minX = element.value(QStringLiteral("minX")).toInt();
    record.maxX = element.value(QStringLiteral("maxX")).toInt();
    record.minY = element.value(QStringLiteral("minY")).toInt();
    record.maxY = element.value(QStringLiteral("maxY")).toInt();
    record.tileCount = element.value(QStringLiteral("tileCount")).toLongLong();
    record.sizeBytes = element.value(QStringLiteral("sizeBytes")).toLongLong();
    record.tileCountElevation = element.value(QStringLiteral("tileCountElevation")).toLongLong();
    record.sizeElevation = element.value(QStringLiteral("sizeElevation")).toLongLong();
    record.withElevation = element.value(QStringLiteral("withElevation")).toBool() || record.tileCountElevation > 0
                           || record.sizeElevation > 0;
    record.levels = element.value(QStringLiteral("levels")).toList();
    record.ring = element.value(QStringLiteral("ring")).toList();
    return record;
}

} // namespace

TesseraQmlBridge::TesseraQmlBridge(QObject *parent)
    : QObject(parent)
{
    m_storageRoot = quobbaDbRoot();
    qInfo() << "[TesseraPlugin] ctor storageRoot=" << m_storageRoot << "quobbaDbExistingRoot=" << store()->storageRoot()
            << "hasOfflineData=" << hasOfflineData(m_storageRoot) << "appDir=" << QCoreApplication::applicationDirPath()
            << "cwd=" << QDir::currentPath();
    store()->setStorageRoot(m_storageRoot);
    store()->ensureTable(TesseraNames::offlineZonesTable);
    reloadMapDefinitions();
    refreshOfflineZones();
}

TesseraQmlBridge::~TesseraQmlBridge() = default;

QString TesseraQmlBridge::quobbaDbRoot()
{
    const QString root = QuobbaDb::instance()->storageRoot();
    if (!root.isEmpty()) {
        qInfo() << "[TesseraPlugin] quobbaDbRoot using existing QuobbaDb root" << root;
        return root;
    }
    const QString fallback = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("quobbadb"));
    qInfo() << "[TesseraPlugin] quobbaDbRoot fallback to appDir" << fallback;
    return fallback;
}

void TesseraQmlBridge::refresh()
{
    reloadMapDefinitions();
    refreshOfflineZones();
}

void TesseraQmlBridge::reloadMapDefinitions()
{
    const QList<MapDefinition> definitions = MapDatabase::instance()->maps();
    QVariantList list;
    list.reserve(definitions.size());
    for (const MapDefinition &definition : definitions)
        list.append(QVariantMap {{QStringLiteral("name"), definition.name}, {QStringLiteral("url"), definition.url}});
    m_defaultMapName = definitions.isEmpty() ? QStringLiteral("standard") : definitions.first().name.toLower();
    m_maps = list;
    qInfo() << "[TesseraPlugin] exposing" << m_maps.size() << "map definition(s) to QML";
    Q_EMIT mapsChanged();
}

bool TesseraQmlBridge::saveMap(const QString &name, const QString &url)
{
    const QString n = name.trimmed().toLower();
    const QString u = url.trimmed();
    if (n.isEmpty() || u.isEmpty())
        return false;
    const bool ok = MapDatabase::instance()->upsertMap(n, u);
    if (ok)
        reloadMapDefinitions();
    return ok;
}

bool TesseraQmlBridge::removeMap(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n.isEmpty())
        return false;
    MapDatabase::instance();
    const bool ok = QuobbaDb::instance()->remove(TesseraNames::mapsTable, n);
    if (ok)
        reloadMapDefinitions();
    return ok;
}

bool TesseraQmlBridge::setStorageRoot(const QString &path)
{
    const QString normalized = QDir(path).absolutePath();
    if (normalized == m_storageRoot)
        return false;
    qInfo() << "[TesseraPlugin] setStorageRoot requested=" << path << "normalized=" << normalized
            << "previous=" << m_storageRoot;
    m_storageRoot = normalized;
    QuobbaDb::instance()->setStorageRoot(m_storageRoot);
    QuobbaDb::instance()->ensureTable(TesseraNames::offlineZonesTable);
    Q_EMIT storageRootChanged();
    reloadMapDefinitions();
    refreshOfflineZones();
    return true;
}

void TesseraQmlBridge::refreshOfflineZones()
{
    qInfo() << "[TesseraPlugin] refreshOfflineZones triggered";
    store()->ensureTable(TesseraNames::offlineZonesTable);
    const QList<QuobbaRow> rows = store()->rows(TesseraNames::offlineZonesTable);
    qInfo() << "[TesseraPlugin] refreshOfflineZones zonesFromDb=" << rows.size()
            << "storageRoot=" << store()->storageRoot();

    QVariantList views;
    QHash<QString, int> zonesPerMap;
    for (const QuobbaRow &row : rows) {
        const QVariantMap view = offlineZoneView(row);
        if (view.isEmpty())
            continue;
        views.append(view);
        ++zonesPerMap[view.value(QStringLiteral("map")).toString()];
    }
    m_offlineZones = views;
    qInfo() << "[TesseraPlugin] exposing" << m_offlineZones.size() << "offline zone(s) to QML";
    if (!zonesPerMap.isEmpty()) {
        QStringList entries;
        for (auto it = zonesPerMap.cbegin(); it != zonesPerMap.cend(); ++it)
            entries.append(QStringLiteral("%1:%2").arg(it.key(), QString::number(it.value())));
        qInfo() << "[TesseraPlugin] zones per map:" << entries.join(QStringLiteral(", "));
    }
    Q_EMIT offlineZonesChanged();
}

QVariantList TesseraQmlBridge::offlineZonesForMap(const QString &map) const
{
    const QString key = map.trimmed().toLower();
    if (key.isEmpty())
        return m_offlineZones;
    QVariantList zones;
    for (const QVariant &zone : m_offlineZones) {
        if (zone.toMap().value(QStringLiteral("map")).toString() == key)
            zones.append(zone);
    }
    return zones;
}

bool TesseraQmlBridge::setOfflineZones(const QVariantList &zones)
{
    store()->ensureTable(TesseraNames::offlineZonesTable);
    bool ok = true;
    int stored = 0;
    QSet<QString> keep;
    for (const QVariant &element : zones) {
        const QVariantMap zone = element.toMap();
        const QString id = zone.value(QStringLiteral("id")).toString().trimmed();
        if (id.isEmpty())
            continue;
        const OfflineZoneRecord record = zoneFromQml(id, zone);
        if (!record.isUsable())
            continue;
        keep.insert(id);
        if (store()->upsert(TesseraNames::offlineZonesTable, id, record.toJson()))
            ++stored;
        else
            ok = false;
    }
    const QList<QuobbaRow> rows = store()->rows(TesseraNames::offlineZonesTable);
    for (const QuobbaRow &row : rows) {
        if (!keep.contains(row.id))
            store()->remove(TesseraNames::offlineZonesTable, row.id);
    }
    qInfo() << "[TesseraPlugin] setOfflineZones requested=" << zones.size() << "stored=" << stored << "ok=" << ok;
    refreshOfflineZones();
    return ok;
}

bool TesseraQmlBridge::removeOfflineZone(const QString &zoneId)
{
    if (zoneId.isEmpty())
        return false;
    store()->ensureTable(TesseraNames::offlineZonesTable);
    const QuobbaRow row = store()->row(TesseraNames::offlineZonesTable, zoneId);
    if (row.id.isEmpty()) {
        qInfo() << "[TesseraPlugin] removeOfflineZone: unknown id=" << zoneId;
        return false;
    }
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(row.id, row.doc);
    if (!zone.isUsable()) {
        qWarning() << "[TesseraPlugin] removeOfflineZone: invalid metadata id=" << zoneId;
        return false;
    }
    QList<QuobbaRow> others = store()->rows(TesseraNames::offlineZonesTable);
    others.removeIf([&zoneId](const QuobbaRow &other) { return other.id == zoneId; });
    const QList<OfflineZoneRecord> remaining = zoneRecords(others);

    const bool removed = store()->remove(TesseraNames::offlineZonesTable, zoneId);
    qInfo() << "[TesseraPlugin] removeOfflineZone id=" << zoneId << "ok=" << removed;
    if (!removed)
        return false;
    releaseZoneTiles(zone, remaining);
    refreshOfflineZones();
    return true;
}

int TesseraQmlBridge::removeOfflineZonesFor(const QString &map, int zoom)
{
    const QString key = map.trimmed().toLower();
    if (key.isEmpty() || !TileGrid::isSupportedZoom(zoom))
        return 0;
    store()->ensureTable(TesseraNames::offlineZonesTable);
    QList<OfflineZoneRecord> victims;
    QList<OfflineZoneRecord> remaining;
    const QList<OfflineZoneRecord> zones = zoneRecords(store()->rows(TesseraNames::offlineZonesTable));
    for (const OfflineZoneRecord &zone : zones)
        (zone.map == key && zone.zoom == zoom ? victims : remaining).append(zone);
    if (victims.isEmpty())
        return 0;

    for (const OfflineZoneRecord &victim : std::as_const(victims))
        store()->remove(TesseraNames::offlineZonesTable, victim.id);
    // Against the remaining zones only: tiles shared by two victims go too.
    for (const OfflineZoneRecord &victim : std::as_const(victims))
        releaseZoneTiles(victim, remaining);
    qInfo() << "[TesseraPlugin] removeOfflineZonesFor map=" << key << "zoom=" << zoom << "removed=" << victims.size();
    refreshOfflineZones();
    return int(victims.size());
}

QVariantMap TesseraQmlBridge::planOfflineZone(const QVariantMap &zone, bool withElevation)
{
    const QVariantMap plan = buildOfflineZonePlan(zone, withElevation);
    if (plan.isEmpty()) {
        qWarning() << "[TesseraPlugin] planOfflineZone invalid parameters" << zone;
        return plan;
    }
    qInfo() << "[TesseraPlugin] planOfflineZone map=" << plan.value(QStringLiteral("map"))
            << "zoom=" << plan.value(QStringLiteral("zoom")) << "tiles=" << plan.value(QStringLiteral("tilesMap"))
            << "bytes=" << plan.value(QStringLiteral("bytesTotal"));
    return plan;
}

// The download, the export and the import of zones are not part of this
// build of the plug-in: each call is refused, says so in the log, and changes
// nothing.
QString TesseraQmlBridge::startOfflineDownload(const QVariantMap &zone, bool withElevation)
{
    Q_UNUSED(withElevation)
    qWarning() << "[TesseraPlugin] startOfflineDownload: offline download unavailable, zone"
               << zone.value(QStringLiteral("name")).toString() << "not downloaded";
    return QString();
}

bool TesseraQmlBridge::exportOfflineZones(const QVariantList &zoneIds, const QString &filePath)
{
    qWarning() << "[TesseraPlugin] exportOfflineZones unavailable path=" << filePath << "zones=" << zoneIds.size();
    return false;
}

int TesseraQmlBridge::importOfflineZones(const QString &filePath, const QString &mapName)
{
    qWarning() << "[TesseraPlugin] importOfflineZones unavailable path=" << filePath << "map=" << mapName;
    return 0;
}
