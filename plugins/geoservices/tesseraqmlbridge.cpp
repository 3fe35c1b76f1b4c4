/*
 * Gives QML the map definitions, the stored offline zones, and the downloads, exports and imports
 * that work on them. The lists QML reads are copies, rebuilt from MapDatabase and the store and
 * announced by a signal. A download advances in steps: pumpOfflineDownload hands tiles to the
 * job's fetch pool, onTilesFetched and onTilesWritten take the answers and queue the next step,
 * and finishOfflineDownload stores the zone and deletes the job. These steps share m_downloads,
 * m_downloadMeta and m_absorbedZones, keyed by the download's id. Downloads and imports put tiles
 * on disk before they store the row that lists them.
 */
#include "tesseraqmlbridge.h"

#include "mapdatabase.h"
#include "quobbadb.h"
#include "tesseranames.h"
#include "tilestore.h"
#include <geokit/mapping/tilegrid.h>
#include <geokit/mapping/tilelimits.h>

#include <support/mapstorefolder.h>

#include <geoservices/offline/missingtilefetch.h>
#include <geoservices/offline/offlinedownloadjob.h>
#include <geoservices/offline/offlinezoneplan.h>
#include <geoservices/offline/offlinezonerecord.h>
#include <geoservices/offline/offlinezoneview.h>
#include <geoservices/offline/tilerequest.h>
#include <geoservices/offline/zonearchiveexport.h>
#include <geoservices/offline/zonearchiveimport.h>
#include <geoservices/offline/zonetilerelease.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QScopedValueRollback>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace {

QuobbaDb *store()
{
    return QuobbaDb::instance();
}

// Keeps unusable records in the list; a caller that depends on valid ranges has to ask isUsable()
// itself.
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
    record.name = element.value(QStringLiteral("name")).toString().trimmed();
    // Lower case matters: removeOfflineZonesFor and absorbOverlappingZones compare map names
    // exactly, against a lower-cased key.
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
    // Elevation tiles or bytes are enough to set the flag: a zone with tileCountElevation 12 and
    // no withElevation entry still gets true.
    record.withElevation = element.value(QStringLiteral("withElevation")).toBool() || record.tileCountElevation > 0
                           || record.sizeElevation > 0;
    record.levels = element.value(QStringLiteral("levels")).toList();
    record.ring = element.value(QStringLiteral("ring")).toList();
    return record;
}

} // namespace

TesseraQmlBridge::TesseraQmlBridge(QObject *parent)
    : QObject(parent)
    , m_tileTransferTimeout(TileRequest::defaultTransferTimeoutMs)
    , m_tileTransferDeadline(TileLimits::transferDeadlineMs)
{
    m_storageRoot = quobbaDbRoot();
    qInfo() << "[TesseraPlugin] ctor storageRoot=" << m_storageRoot << "quobbaDbExistingRoot=" << store()->storageRoot()
            << "hasOfflineData=" << hasOfflineData(m_storageRoot) << "appDir=" << QCoreApplication::applicationDirPath()
            << "cwd=" << QDir::currentPath();
    // The root is set before the table is asked for, so that the zones table is opened in the
    // folder refreshOfflineZones then reads.
    store()->setStorageRoot(m_storageRoot);
    store()->ensureTable(TesseraNames::offlineZonesTable);
    reloadMapDefinitions();
    refreshOfflineZones();
}

// Downloads still running are dropped without a signal and store nothing;
// the zones they absorbed keep their rows.
TesseraQmlBridge::~TesseraQmlBridge()
{
    for (OfflineDownloadJob *job : std::as_const(m_downloads)) {
        dropPendingReplies(*job);
        delete job;
    }
}

// A root the store already has wins over the user's folder, so creating a bridge does not move a
// store that is already in use.
QString TesseraQmlBridge::quobbaDbRoot()
{
    const QString root = QuobbaDb::instance()->storageRoot();
    if (!root.isEmpty()) {
        qInfo() << "[TesseraPlugin] quobbaDbRoot using existing QuobbaDb root" << root;
        return root;
    }
    const QString fallback = MapStoreFolder::path();
    qInfo() << "[TesseraPlugin] quobbaDbRoot fallback to the user's store" << fallback;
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
    // The first definition, in the order MapDatabase returns them, becomes the map for imports
    // that name none; without definitions it is "standard".
    m_defaultMapName = definitions.isEmpty() ? QStringLiteral("standard") : definitions.first().name.toLower();
    m_maps = list;
    qInfo() << "[TesseraPlugin] exposing" << m_maps.size() << "map definition(s) to QML";
    Q_EMIT mapsChanged();
}

bool TesseraQmlBridge::saveMap(const QString &name, const QString &url)
{
    // Names are stored trimmed and in lower case, so " Standard " and "standard" are one map. The
    // URL is only trimmed, since its path may depend on case.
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
    const bool ok = MapDatabase::instance()->removeMap(n);
    if (ok)
        reloadMapDefinitions();
    return ok;
}

bool TesseraQmlBridge::setStorageRoot(const QString &path)
{
    // An absolute path without "." or ".." lets two spellings of one folder compare equal, so
    // "/data/a/../b" is the same root as "/data/b". False then means that nothing changed.
    const QString normalized = QDir(path).absolutePath();
    if (normalized == m_storageRoot)
        return false;
    qInfo() << "[TesseraPlugin] setStorageRoot requested=" << path << "normalized=" << normalized
            << "previous=" << m_storageRoot;
    m_storageRoot = normalized;
    // The store moves before the signal goes out, so that a slot which reads zones in answer to it
    // already gets them from the new root.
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
        // A row that gives an empty view is left out of the list but stays in the store.
        const QVariantMap view = offlineZoneView(row);
        if (view.isEmpty())
            continue;
        views.append(view);
        ++zonesPerMap[view.value(QStringLiteral("map")).toString()];
    }
    // The new list is in place before offlineZonesChanged is emitted, so a slot that reads it sees
    // the rows just loaded.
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

// Filters the list made by the last refreshOfflineZones and does not read the store. An empty or
// blank map name selects the zones of every map.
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

// The given list replaces the table: rows whose id it does not name are removed. Only rows are
// touched here; the tile files stay on disk.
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
        // A skipped element does not make the result false, but its id is not kept either, so a
        // row stored earlier under that id is removed below.
        if (!record.isUsable())
            continue;
        // Kept before the upsert is tried: if the store refuses the new document, the row it
        // already has under this id survives the clean-up below.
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
    // The store answers an unknown id with an empty row, so the empty id is what tells that there
    // is nothing to remove.
    if (row.id.isEmpty()) {
        qInfo() << "[TesseraPlugin] removeOfflineZone: unknown id=" << zoneId;
        return false;
    }
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(row.id, row.doc);
    // The tiles to release follow from the record's ranges. Without usable ranges nothing is
    // removed, neither the row nor any file.
    if (!zone.isUsable()) {
        qWarning() << "[TesseraPlugin] removeOfflineZone: invalid metadata id=" << zoneId;
        return false;
    }
    // The other zones are needed by releaseZoneTiles, so that tiles they share with this zone stay
    // on disk.
    QList<QuobbaRow> others = store()->rows(TesseraNames::offlineZonesTable);
    others.removeIf([&zoneId](const QuobbaRow &other) { return other.id == zoneId; });
    const QList<OfflineZoneRecord> remaining = zoneRecords(others);

    // The row goes before the tiles: when the store refuses, the function returns with the files
    // untouched and the zone still complete.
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
    // A blank map name or an unsupported zoom matches nothing and is no wildcard, unlike the blank
    // name in offlineZonesForMap.
    if (key.isEmpty() || !TileGrid::isSupportedZoom(zoom))
        return 0;
    store()->ensureTable(TesseraNames::offlineZonesTable);
    QList<OfflineZoneRecord> victims;
    QList<OfflineZoneRecord> remaining;
    const QList<OfflineZoneRecord> zones = zoneRecords(store()->rows(TesseraNames::offlineZonesTable));
    // Compares the zone's own zoom and not the levels it lists: a zone with zoom 14 that also
    // holds level 12 is kept when zoom 12 is removed.
    for (const OfflineZoneRecord &zone : zones)
        (zone.map == key && zone.zoom == zoom ? victims : remaining).append(zone);
    if (victims.isEmpty())
        return 0;

    // All victims lose their rows before the first tile is released, so no row of a victim is left
    // listing tiles that are already gone.
    for (const OfflineZoneRecord &victim : std::as_const(victims))
        store()->remove(TesseraNames::offlineZonesTable, victim.id);
    // Against the remaining zones only: tiles shared by two victims go too.
    for (const OfflineZoneRecord &victim : std::as_const(victims))
        releaseZoneTiles(victim, remaining);
    qInfo() << "[TesseraPlugin] removeOfflineZonesFor map=" << key << "zoom=" << zoom << "removed=" << victims.size();
    refreshOfflineZones();
    return int(victims.size());
}

// Only computes and logs: nothing is stored or started, so QML may call it to show an estimate. An
// empty map means that the zone was invalid.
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

QString TesseraQmlBridge::startOfflineDownload(const QVariantMap &zone, bool withElevation)
{
    const QString mapName = zone.value(QStringLiteral("map")).toString().trimmed().toLower();
    // When the map is itself the elevation layer, the extra layer is dropped; otherwise the
    // download would ask for that layer's tiles twice.
    const bool elevation = withElevation && mapName != TesseraNames::elevationMap;
    QVariantMap plan = planOfflineZone(zone, elevation);
    if (plan.isEmpty())
        return QString();
    QString id = plan.value(QStringLiteral("id")).toString();
    // Id128 gives 32 hexadecimal digits without braces or hyphens. The id becomes the key of the
    // job, of its progress and of the stored row.
    if (id.isEmpty())
        id = QUuid::createUuid().toString(QUuid::Id128);
    plan.insert(QStringLiteral("id"), id);

    // Comes before the plan is remembered, announced and given to the job, so that all of them see
    // the widened ranges and the new totals.
    absorbOverlappingZones(plan);
    m_downloadMeta.insert(id, plan);
    Q_EMIT offlineDownloadStarted(id, plan);
    rebuildActiveDownloads();

    if (m_downloads.contains(id)) {
        qWarning() << "[TesseraPlugin] startOfflineDownload: download already running for id=" << id;
        return id;
    }
    auto *job = new OfflineDownloadJob(plan, m_tileTransferTimeout, m_tileTransferDeadline);
    m_downloads.insert(id, job);
    // What a crash left half written in the zone's folders goes first.
    job->writes.sweep(job->tileFolders());
    // The slots capture the id and not the job: a queued call can arrive after the download has
    // ended, and the lookup in the slot then finds nothing and returns.
    connect(
        &job->writes, &TileWriteQueue::progressed, this, [this, id] { onTilesWritten(id); }, Qt::QueuedConnection);
    // Queued because onTilesFetched may finish the download and delete the job, and with it the
    // pool that sent the signal. A direct call would destroy the sender in the middle of its own
    // emit.
    connect(
        &job->fetches, &TileFetchPool::fetched, this, [this, id] { onTilesFetched(id); }, Qt::QueuedConnection);
    queuePump(id);
    return id;
}

void TesseraQmlBridge::setTileTransferTimeout(int milliseconds)
{
    // Zero and negative values become 1 ms, so -5 gives 1. The value is handed to a download or
    // export when that is created.
    m_tileTransferTimeout = qMax(1, milliseconds);
}

void TesseraQmlBridge::setTileTransferDeadline(int milliseconds)
{
    m_tileTransferDeadline = qMax(1, milliseconds);
}

// Widens each level of the plan to cover the stored zones of the same map and zoom that it
// overlaps, and notes their ids in m_absorbedZones. Their rows are not touched yet:
// storeDownloadedZone removes them once the merged zone is stored.
void TesseraQmlBridge::absorbOverlappingZones(QVariantMap &plan)
{
    const QString mapName = plan.value(QStringLiteral("map")).toString().toLower();
    QVariantList levels = plan.value(QStringLiteral("levels")).toList();
    if (mapName.isEmpty() || levels.isEmpty())
        return;
    // A download that cannot start must not take zones with it.
    if (MapDatabase::instance()->urlFor(mapName).isEmpty()
        || (plan.value(QStringLiteral("withElevation")).toBool()
            && MapDatabase::instance()->urlFor(TesseraNames::elevationMap).isEmpty()))
        return;

    store()->ensureTable(TesseraNames::offlineZonesTable);
    const QList<OfflineZoneRecord> zones = zoneRecords(store()->rows(TesseraNames::offlineZonesTable));
    const QString id = plan.value(QStringLiteral("id")).toString();
    QStringList absorbed;
    bool changed = false;
    // Iterates by reference, but toMap() gives a copy, so a widened level has to be assigned back
    // to the element.
    for (QVariant &element : levels) {
        QVariantMap level = element.toMap();
        const int zoom = level.value(QStringLiteral("zoom")).toInt();
        TileGrid::TileRange range {
            level.value(QStringLiteral("minX")).toInt(), level.value(QStringLiteral("maxX")).toInt(),
            level.value(QStringLiteral("minY")).toInt(), level.value(QStringLiteral("maxY")).toInt()};
        bool widened = false;
        for (const OfflineZoneRecord &zone : zones) {
            // The zone's own id is passed over: if it were absorbed, storeDownloadedZone would
            // delete the row it has just written. The ranges are inclusive, so with maxX 20 a zone
            // starting at column 20 overlaps, while one starting at 21 does not.
            if (zone.id == id || zone.map != mapName || zone.zoom != zoom || zone.maxX < range.minX
                || zone.minX > range.maxX || zone.maxY < range.minY || zone.minY > range.maxY)
                continue;
            // Takes the box around both ranges: x 10 to 20 and y 5 to 8 joined with x 18 to 25 and
            // y 7 to 12 give x 10 to 25 and y 5 to 12. The next zones are compared with this wider
            // range.
            range = {std::min(range.minX, zone.minX), std::max(range.maxX, zone.maxX), std::min(range.minY, zone.minY),
                     std::max(range.maxY, zone.maxY)};
            // One zone can overlap at more than one step of the walk over the levels, yet its row
            // needs removing only once.
            if (!absorbed.contains(zone.id))
                absorbed.append(zone.id);
            widened = true;
        }
        if (!widened)
            continue;
        level.insert(zoneLevelRange(zoom, range));
        element = level;
        changed = true;
    }
    // The plan's totals were computed for the narrower ranges and have to follow the new ones,
    // since progress is measured against them.
    if (changed) {
        plan.insert(QStringLiteral("levels"), levels);
        recomputeZoneTotals(plan);
    }
    if (absorbed.isEmpty())
        return;
    // Ids are added to what an earlier start under the same id may have left here, without
    // duplicates.
    QStringList &pending = m_absorbedZones[id];
    for (const QString &zoneId : std::as_const(absorbed)) {
        if (!pending.contains(zoneId))
            pending.append(zoneId);
    }
    qInfo() << "[TesseraPlugin] absorbed" << absorbed.size() << "existing offline zone(s) into new download id=" << id;
}

void TesseraQmlBridge::queuePump(const QString &id)
{
    // Replies that finish together take one step of the walk between them.
    OfflineDownloadJob *job = m_downloads.value(id);
    if (!job || job->pumpQueued)
        return;
    job->pumpQueued = true;
    // A zero timer returns to the event loop first, so the step does not run inside the caller and
    // the interface stays responsive between steps.
    QTimer::singleShot(0, this, [this, id] { pumpOfflineDownload(id); });
}

// One step of the walk: takes tiles until enough are handed out, the writes lag too far behind or
// no tile is left. Each tile is found on disk, counted as failed for want of a URL, or given to
// the fetch pool. Later fetches and writes queue the next step.
void TesseraQmlBridge::pumpOfflineDownload(const QString &id)
{
    OfflineDownloadJob *job = m_downloads.value(id);
    if (!job)
        return;
    // Cleared before anything below can call queuePump, which would otherwise take this step for
    // one still to come and queue nothing.
    job->pumpQueued = false;
    // Looked up at every step: a layer removed meanwhile ends the download.
    const QString mapUrl = MapDatabase::instance()->urlFor(job->map);
    if (mapUrl.isEmpty()) {
        // This ends in finishOfflineDownload, which deletes the job, so the function must return
        // without touching it again.
        abortOfflineDownload(*job, QStringLiteral("Unknown map layer '%1'").arg(job->map));
        return;
    }
    const QString elevationUrl = job->withElevation ? MapDatabase::instance()->urlFor(TesseraNames::elevationMap)
                                                    : QString();
    if (job->withElevation && elevationUrl.isEmpty()) {
        abortOfflineDownload(*job, QStringLiteral("Elevation layer unavailable"));
        return;
    }

    // Tiles found on disk cost no request; the walk still lets the event loop
    // run now and then when a large zone is mostly there.
    constexpr int skippedPerStep = 1500;
    int skipped = 0;
    WalkTile tile;
    // nextTile comes last because it moves the walk forward: called before the two limits, it
    // would take a tile that there is no room for, and that tile would be lost.
    while (job->inFlight < OfflineDownloadJob::handedOutPerRequest * job->maxInFlight
           && job->writes.backlog() < OfflineDownloadJob::maxBacklog && job->nextTile(&tile)) {
        const QString path = TileStore::tileFilePath(tile.layer, tile.z, tile.x, tile.y);
        const QFileInfo file(path);
        // A stored file that is no tile image (an error page kept by an
        // earlier download) is fetched again.
        if (file.isFile() && TileLimits::isTileImageFile(path)) {
            ++job->tilesDone;
            job->countStored(tile.layer, file.size());
            publishDownloadProgress(*job);
            // The 1500th tile found on disk ends the step. The end of the walk is not checked
            // here, because the step just queued does so.
            if (++skipped >= skippedPerStep) {
                queuePump(id);
                return;
            }
            continue;
        }
        const QString url = TileRequest::tileUrl(tile.layer == job->map ? mapUrl : elevationUrl, tile.z, tile.x,
                                                 tile.y);
        if (url.isEmpty()) {
            // The tile counts as failed and also as done, so progress still reaches the total. The
            // other tiles go on, but the download ends as not ok.
            job->countFailed(tile.layer);
            job->keepError(QStringLiteral("Missing tile URL for '%1'").arg(tile.layer));
            ++job->tilesDone;
            publishDownloadProgress(*job);
            continue;
        }
        job->fetches.fetch({tile.layer, path, url});
        // Counts tiles given to the pool and not yet answered, which can be more than the requests
        // under way: the limit is handedOutPerRequest times maxInFlight.
        ++job->inFlight;
    }
    // Needed here as well as in onTilesFetched: when the last tiles were on disk or had no URL, no
    // reply is coming that could end the download.
    if (job->walkedThrough())
        finishOfflineDownload(*job);
    else
        publishDownloadProgress(*job);
}

void TesseraQmlBridge::onTilesFetched(const QString &id)
{
    OfflineDownloadJob *job = m_downloads.value(id);
    if (!job)
        return;
    // A tile received is counted stored once its batch is on disk; the
    // writes check it is an image.
    const QList<TileFetchPool::Result> results = job->fetches.takeResults();
    for (const TileFetchPool::Result &result : results) {
        job->countFetched(result);
        // Gives back the place pumpOfflineDownload took for this tile. Without it the loop there
        // would reach its limit and hand out nothing more.
        --job->inFlight;
        publishDownloadProgress(*job);
    }
    if (job->walkedThrough())
        finishOfflineDownload(*job);
    else
        queuePump(id);
}

void TesseraQmlBridge::onTilesWritten(const QString &id)
{
    OfflineDownloadJob *job = m_downloads.value(id);
    if (!job)
        return;
    job->countWritten();
    publishDownloadProgress(*job);
    // Room again for the requests a backlog of writes held back.
    queuePump(id);
}

// Tells QML about progress, but only when the whole percentage changes or the total is reached:
// with 3000 tiles that is about every 30th tile.
void TesseraQmlBridge::publishDownloadProgress(OfflineDownloadJob &job)
{
    const qint64 total = std::max<qint64>(job.tilesTotal, 0);
    const qint64 done = total > 0 ? std::clamp<qint64>(job.tilesDone, 0, total) : std::max<qint64>(job.tilesDone, 0);
    // Rounds down, so 299 of 300 tiles show 99 and 100 appears only when all are done. A total of
    // zero counts as finished and avoids the division.
    const int percent = total > 0 ? int(done * 100 / total) : 100;
    if (percent == job.lastPercent && done < total)
        return;
    job.lastPercent = percent;
    QVariantMap meta = m_downloadMeta.value(job.id);
    job.writeProgress(meta, percent, done);
    m_downloadMeta.insert(job.id, meta);
    Q_EMIT offlineDownloadCounts(job.id, job.layerCounts(meta));
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    // The signal carries tile counts as int, so larger values are capped at the int maximum
    // instead of wrapping to negative numbers.
    Q_EMIT offlineDownloadProgress(job.id, percent, int(std::min(done, intMax)), int(std::min(total, intMax)),
                                   job.bytesDone, job.withElevation);
    rebuildActiveDownloads();
}

void TesseraQmlBridge::finishOfflineDownload(OfflineDownloadJob &job)
{
    // Every tile the zone lists is on disk under its name before the zone
    // is stored: a crash never leaves a complete zone with tiles missing.
    if (!job.settleWrites())
        job.aborted = true;
    // A single failed tile is enough to report the download as failed, even though the tiles that
    // did arrive are kept.
    const bool ok = !job.aborted && job.tilesFailed == 0;
    const QString errorString = ok ? QString()
                                   : (job.error.isEmpty() ? QStringLiteral("Offline download failed") : job.error);
    QVariantMap meta = m_downloadMeta.value(job.id);
    job.writeProgress(meta, 100, job.tilesDone);
    m_downloadMeta.insert(job.id, meta);
    // One stored tile of either layer is enough for a row, also after a failure, so that the files
    // on disk belong to a zone which can be removed later. Without any tile, the absorbed zones
    // keep their rows.
    if (job.tilesDoneMap >= 1 || job.tilesDoneElevation >= 1)
        storeDownloadedZone(job, ok);
    const QVariantMap counts = job.layerCounts(meta);

    // Copied because the job is deleted two lines below; from then on neither job nor its id may
    // be used.
    const QString id = job.id;
    m_absorbedZones.remove(id);
    delete m_downloads.take(id);
    m_downloadMeta.remove(id);
    // The signals come after the three maps have let go of the id, so a slot may start a download
    // under the same id at once.
    Q_EMIT offlineDownloadCounts(id, counts);
    Q_EMIT offlineDownloadFinished(id, ok, errorString);
    rebuildActiveDownloads();
}

void TesseraQmlBridge::storeDownloadedZone(const OfflineDownloadJob &job, bool ok)
{
    const QVariantMap meta = m_downloadMeta.value(job.id);
    OfflineZoneRecord record;
    record.id = job.id;
    // The plan keeps the name the operator typed in the download form.
    record.name = meta.value(QStringLiteral("name")).toString().trimmed();
    record.map = job.map;
    record.zoom = meta.value(QStringLiteral("zoom")).toInt();
    record.minX = meta.value(QStringLiteral("tileMinX")).toInt();
    record.maxX = meta.value(QStringLiteral("tileMaxX")).toInt();
    record.minY = meta.value(QStringLiteral("tileMinY")).toInt();
    record.maxY = meta.value(QStringLiteral("tileMaxY")).toInt();
    record.tileCount = job.tilesDoneMap;
    record.sizeBytes = job.bytesDoneMap;
    record.tileCountElevation = job.tilesDoneElevation;
    record.sizeElevation = job.bytesDoneElevation;
    record.withElevation = job.withElevation;
    record.levels = meta.value(QStringLiteral("levels")).toList();
    record.ring = meta.value(QStringLiteral("ring")).toList();
    QJsonObject doc = record.toJson();
    // Marks a zone with failed or missing tiles as incomplete, with the failed and planned counts
    // beside it.
    doc.insert(QStringLiteral("complete"), ok);
    doc.insert(QStringLiteral("tilesFailed"), job.tilesFailed);
    doc.insert(QStringLiteral("tilesPlanned"), double(job.tilesTotal));
    store()->ensureTable(TesseraNames::offlineZonesTable);
    // On failure the function returns before the absorbed rows are removed, so those zones stay
    // listed.
    if (!store()->upsert(TesseraNames::offlineZonesTable, job.id, doc)) {
        qWarning() << "[TesseraPlugin] offline download: failed to persist zone id=" << job.id;
        return;
    }
    // The merged zone now lists the absorbed zones' tiles: their rows can go.
    const QStringList absorbed = m_absorbedZones.value(job.id);
    for (const QString &zoneId : absorbed)
        store()->remove(TesseraNames::offlineZonesTable, zoneId);
    refreshOfflineZones();
}

void TesseraQmlBridge::abortOfflineDownload(OfflineDownloadJob &job, const QString &message)
{
    job.keepError(message);
    // Set so that finishOfflineDownload reports a failure even when no single tile has failed, as
    // when the map layer was removed during the walk.
    job.aborted = true;
    dropPendingReplies(job);
    finishOfflineDownload(job);
}

void TesseraQmlBridge::dropPendingReplies(OfflineDownloadJob &job)
{
    job.fetches.stop();
    // Answered before the stop: tried, and their tiles among the writes.
    const QList<TileFetchPool::Result> results = job.fetches.takeResults();
    for (const TileFetchPool::Result &result : results)
        job.countFetched(result);
    // After the stop no answers are awaited any more, so the count returns to zero whatever was
    // still under way.
    job.inFlight = 0;
}

// Built from m_downloadMeta and not from m_downloads, so a new download is listed as soon as its
// plan is known, before its job exists.
void TesseraQmlBridge::rebuildActiveDownloads()
{
    QVariantList list;
    list.reserve(m_downloadMeta.size());
    for (auto it = m_downloadMeta.cbegin(); it != m_downloadMeta.cend(); ++it)
        list.append(it.value());
    m_activeDownloads = list;
    Q_EMIT activeDownloadsChanged();
}

bool TesseraQmlBridge::exportOfflineZones(const QVariantList &zoneIds, const QString &filePath)
{
    if (filePath.trimmed().isEmpty()) {
        qWarning() << "[TesseraPlugin] exportOfflineZones: empty path";
        return false;
    }
    if (m_archiveBusy) {
        qWarning() << "[TesseraPlugin] exportOfflineZones: an export or import is already running";
        return false;
    }
    // Restored to its former value on every return below. It guards against a second export or
    // import that is called while this one is still running.
    const QScopedValueRollback busy(m_archiveBusy, true);
    if (TileStore::tilesRoot().isEmpty())
        qWarning() << "[TesseraPlugin] exportOfflineZones: cache root undefined";
    QStringList wanted;
    for (const QVariant &element : zoneIds) {
        const QString id = element.toString().trimmed();
        if (!id.isEmpty())
            wanted.append(id);
    }
    MissingTileFetch fetch(m_tileTransferTimeout, m_tileTransferDeadline);
    connect(&fetch, &MissingTileFetch::progress, this, &TesseraQmlBridge::offlineExportProgress);
    // Declared after fetch and therefore destroyed before it: m_exportFetch is reset while the
    // object it points to still exists.
    const QScopedValueRollback running(m_exportFetch, &fetch);
    QList<PirrakZoneEntry> entries;
    // False means cancelled. This comes before writePirrakArchive, so a cancelled export writes no
    // archive.
    if (!collectZoneArchive(wanted, fetch, &entries)) {
        qWarning() << "[TesseraPlugin] exportOfflineZones cancelled";
        return false;
    }
    if (entries.isEmpty()) {
        qWarning() << "[TesseraPlugin] exportOfflineZones aborted: no zones";
        return false;
    }
    QString error;
    if (!writePirrakArchive(entries, filePath, &error)) {
        qWarning().noquote() << "[TesseraPlugin] exportOfflineZones failed:" << error;
        return false;
    }
    qInfo() << "[TesseraPlugin] exportOfflineZones ok path=" << filePath << "zones=" << entries.size();
    return true;
}

void TesseraQmlBridge::cancelOfflineExport()
{
    // The pointer is set only while an export runs, so a cancel at any other time does nothing.
    if (m_exportFetch)
        m_exportFetch->cancel();
}

int TesseraQmlBridge::importOfflineZones(const QString &filePath, const QString &mapName)
{
    if (m_archiveBusy) {
        qWarning() << "[TesseraPlugin] importOfflineZones: an export or import is already running";
        return 0;
    }
    const QScopedValueRollback busy(m_archiveBusy, true);
    QList<PirrakZoneEntry> zones;
    QString error;
    if (!readPirrakArchive(filePath, &zones, &error)) {
        qWarning().noquote() << "[TesseraPlugin] importOfflineZones failed to read" << filePath << "error=" << error;
        return 0;
    }
    // An explicit map name is brought to the lower-case form used for stored names; a blank one
    // gives way to the default from reloadMapDefinitions.
    const QString fallbackMap = mapName.trimmed().isEmpty() ? m_defaultMapName : mapName.trimmed().toLower();
    store()->ensureTable(TesseraNames::offlineZonesTable);
    ZoneArchiveImport import(fallbackMap);
    // Tiles are written only after prepare has accepted the zones, and rows are stored only after
    // the tiles, so a refused archive adds no zone to the table.
    if (!import.prepare(zones, &error) || !import.writeTiles(&error)) {
        qWarning().noquote() << "[TesseraPlugin] importOfflineZones refused" << filePath << "error=" << error;
        return 0;
    }
    int imported = 0;
    // A row the store refuses is logged and left out of the count, and the remaining zones are
    // still imported.
    for (const OfflineZoneRecord &record : import.records()) {
        if (store()->upsert(TesseraNames::offlineZonesTable, record.id, record.toJson()))
            ++imported;
        else
            qWarning() << "[TesseraPlugin] importOfflineZones: failed to persist zone id=" << record.id;
    }
    if (imported > 0)
        refreshOfflineZones();
    qInfo() << "[TesseraPlugin] importOfflineZones path=" << filePath << "map=" << fallbackMap
            << "imported=" << imported;
    return imported;
}
