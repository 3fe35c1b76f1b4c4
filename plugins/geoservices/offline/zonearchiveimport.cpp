/*
 * Imports an archive in two steps, with the decisions kept apart from the disk writes. prepare()
 * parses tile names, filters the tiles, works out each zone's map, zoom, range and totals, and
 * leaves records and pending writes in memory. writeTiles() then carries out those writes,
 * remembering what each one replaced so that a failure can be undone. It acts on what the last
 * prepare() left, so prepare() must have succeeded first; the records are only handed out, not
 * stored here.
 */
#include "zonearchiveimport.h"

#include "zonetilerelease.h"

#include <geokit/mapping/tilegrid.h>
#include <geoservices/tesseranames.h>
#include <geoservices/tileservertiledmapreply.h>
#include <geoservices/tilestore.h>

#include <support/atomicfile.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace {

struct ArchiveTile
{
    QString layer;
    int z = 0;
    int x = 0;
    int y = 0;
    QByteArray data;
};

struct LayerTotals
{
    qint64 count = 0;
    qint64 bytes = 0;
};

QString tr(const char *text)
{
    return QCoreApplication::translate("ZoneArchiveImport", text);
}

// Digits too long for an int give 0 rather than a failure: "99999999999" is read as 0.
int groupInt(const QRegularExpressionMatch &match, int group)
{
    bool ok = false;
    const int value = match.captured(group).toInt(&ok);
    return ok ? value : 0;
}

// A layer becomes one folder of the tiles root: a name that would be read as
// a path (separators, "." or "..") names no layer of ours.
bool isPlainLayer(const QString &layer)
{
    return !layer.isEmpty() && layer != QLatin1String(".") && layer != QLatin1String("..")
           && !layer.contains(QLatin1Char('/')) && !layer.contains(QLatin1Char('\\'));
}

// Returns false so that a caller can set the reason and leave in one statement; a null ERROR just
// loses the text.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

// The root is resolved through its links once, here. canonicalFilePath() is empty for a folder
// that does not exist, and writeTiles() refuses to write under an empty root, so the tiles root
// has to exist by now.
ZoneArchiveImport::ZoneArchiveImport(const QString &fallbackMap)
    : m_fallbackMap(fallbackMap)
    , m_realRoot(QFileInfo(TileStore::tilesRoot()).canonicalFilePath())
{
}

// One refused zone discards what earlier zones had already added, so records and writes are either
// complete or empty.
bool ZoneArchiveImport::prepare(const QList<PirrakZoneEntry> &zones, QString *error)
{
    m_records.clear();
    m_writes.clear();
    for (const PirrakZoneEntry &entry : zones) {
        if (!prepareZone(entry, error)) {
            m_records.clear();
            m_writes.clear();
            return false;
        }
    }
    return true;
}

// True also covers a zone that is passed over without a record; false refuses the whole archive.
bool ZoneArchiveImport::prepareZone(const PirrakZoneEntry &entry, QString *error)
{
    // The layer group is greedy, so a layer may itself contain "_z": "map_a_z1_z5_x3_y2.png" is
    // layer "a_z1" at level 5. With no end anchor, the suffix is ignored.
    static const QRegularExpression named(QStringLiteral("^map_(.+)_z(\\d+)_x(-?\\d+)_y(-?\\d+)"));
    static const QRegularExpression bare(QStringLiteral("^z(\\d+)_x(-?\\d+)_y(-?\\d+)"));
    // What the export writes for a zone that has no name of the operator's:
    // the start of its old id, which names nothing here.
    static const QRegularExpression idLabel(QStringLiteral("^[0-9a-f]{12}$"));

    if (entry.maxZoom > TileGrid::maximumZoom) {
        qWarning() << "[TesseraPlugin] importOfflineZones: zone" << entry.name << "skipped, zoom" << entry.maxZoom
                   << "is past the deepest level";
        return true;
    }
    QString map = entry.mapName.trimmed().toLower();
    if (!map.isEmpty() && !isPlainLayer(map))
        return fail(error, tr("Archive refusée : la carte %1 sort du dossier des tuiles").arg(map));
    OfflineZoneRecord record;
    record.id = QUuid::createUuid().toString(QUuid::Id128);
    const QString name = entry.name.trimmed();
    if (!idLabel.match(name).hasMatch())
        record.name = name;
    record.zoom = entry.maxZoom;
    record.ring = entry.ring;
    int deepest = -1;

    QList<ArchiveTile> kept;
    for (const PirrakTileEntry &tile : entry.tiles) {
        ArchiveTile parsed;
        // When the entry names no map, the first tile that names a layer supplies it. Bare names
        // after that tile follow it, while bare names before it have already taken the fallback
        // map.
        if (const QRegularExpressionMatch m = named.match(tile.name); m.hasMatch()) {
            parsed = {m.captured(1).toLower(), groupInt(m, 2), groupInt(m, 3), groupInt(m, 4), tile.data};
            if (map.isEmpty())
                map = parsed.layer;
        } else if (const QRegularExpressionMatch b = bare.match(tile.name); b.hasMatch()) {
            parsed = {map.isEmpty() ? m_fallbackMap : map, groupInt(b, 1), groupInt(b, 2), groupInt(b, 3), tile.data};
        } else {
            continue;
        }
        // Levels the grid does not have, and bytes no map can draw, are not
        // tiles of the store.
        if (!TileGrid::isSupportedZoom(parsed.z)
            || TileServerTiledMapReply::recognisedImageFormat(parsed.data).isEmpty())
            continue;
        if (!isPlainLayer(parsed.layer))
            return fail(error, tr("Archive refusée : la tuile %1 sort du dossier des tuiles").arg(tile.name));
        // Tiles can raise the zone's zoom: a stated 5 with a kept tile at level 7 becomes 7. The
        // deepest level is tracked apart because the stated zoom may lie below every kept tile.
        record.zoom = std::max(record.zoom, parsed.z);
        deepest = std::max(deepest, parsed.z);
        kept.append(parsed);
    }
    record.map = map.isEmpty() ? m_fallbackMap : map;

    TileGrid::TileRange range;
    bool rangeFound = false;
    // Bounds the kept tiles of one level, whatever their layer: columns and rows (3,5) and (4,4)
    // give x 3 to 4, y 4 to 5. OUT is untouched when the level has no tile.
    const auto rangeAt = [&kept](int z, TileGrid::TileRange *out) {
        bool found = false;
        for (const ArchiveTile &tile : kept) {
            if (tile.z != z)
                continue;
            if (!found)
                *out = {tile.x, tile.x, tile.y, tile.y};
            out->minX = std::min(out->minX, tile.x);
            out->maxX = std::max(out->maxX, tile.x);
            out->minY = std::min(out->minY, tile.y);
            out->maxY = std::max(out->maxY, tile.y);
            found = true;
        }
        return found;
    };

    QMap<QString, LayerTotals> totals;
    if (!kept.isEmpty()) {
        rangeFound = rangeAt(record.zoom, &range);
        for (const ArchiveTile &tile : std::as_const(kept)) {
            const QString path = TileStore::tileFilePath(tile.layer, tile.z, tile.x, tile.y);
            // A folder of the store that is a link elsewhere would carry the
            // write out of it.
            const QFileInfo existing(path);
            if (!TileStore::isInsideTilesRoot(path) || existing.isSymLink()) {
                return fail(
                    error, tr("Archive refusée : la tuile %1 sort du dossier des tuiles")
                               .arg(QStringLiteral("%1/%2/%3/%4").arg(tile.layer).arg(tile.z).arg(tile.x).arg(tile.y)));
            }
            m_writes.append(TileWrite {path, tile.data});
            LayerTotals &layer = totals[tile.layer];
            ++layer.count;
            layer.bytes += tile.data.size();
        }
        const LayerTotals own = totals.value(record.map);
        const LayerTotals elevation = totals.value(TesseraNames::elevationMap);
        // Only the zone's own map and the terrain layer enter the record's totals; tiles of
        // another layer are still written.
        record.tileCount = own.count;
        record.sizeBytes = own.bytes;
        record.tileCountElevation = elevation.count;
        record.sizeElevation = elevation.bytes;
        record.withElevation = elevation.count > 0 || elevation.bytes > 0;
    }
    // No tile lies at the zone's zoom. With a stated zoom of 10 and tiles down to level 8, the
    // ring gives the range at 10 if it has a valid point; otherwise the zone becomes a level 8
    // zone bounded by its tiles there. With neither tiles nor a usable ring, it is dropped and the
    // import goes on.
    if (!rangeFound) {
        if (!entry.ring.isEmpty() && entry.maxZoom >= 0 && ringTileRange(entry.ring, entry.maxZoom, &range)) {
            record.zoom = entry.maxZoom;
        } else if (kept.isEmpty()) {
            return true;
        } else {
            rangeAt(deepest, &range);
            record.zoom = deepest;
        }
    }
    record.minX = range.minX;
    record.maxX = range.maxX;
    record.minY = range.minY;
    record.maxY = range.maxY;
    // With no tile of the zone's own map, the count is the size of the range, unless another layer
    // has tiles: the first such layer in name order then lends its count and size. A "standard"
    // zone holding only 12 "hybrid" tiles records 12.
    if (record.tileCount == 0) {
        record.tileCount = TileGrid::tileCount(range);
        if (record.sizeBytes == 0) {
            for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
                if (it.key() == record.map || it.value().count == 0)
                    continue;
                record.tileCount = it.value().count;
                record.sizeBytes = it.value().bytes;
                break;
            }
        }
    }
    m_records.append(record);
    return true;
}

bool ZoneArchiveImport::writeTiles(QString *error)
{
    QList<Undo> undo;
    for (const TileWrite &write : std::as_const(m_writes)) {
        Undo step {write.path, false, {}};
        QFile current(write.path);
        // The old content is kept in memory for the roll-back. A file that already holds the same
        // bytes is left alone and needs no undo step.
        if (current.open(QIODevice::ReadOnly)) {
            step.existed = true;
            step.previous = current.readAll();
            current.close();
            if (step.previous == write.data)
                continue;
        }
        QString reason;
        bool inside = TileStore::ensureTileFolder(write.path);
        if (inside) {
            // The folder has to be made first, as only an existing path can be resolved through
            // its links. The slash added to both sides keeps a sibling such as "tiles2" from
            // passing as inside "tiles".
            const QString folder = QFileInfo(QFileInfo(write.path).absolutePath()).canonicalFilePath();
            inside = !m_realRoot.isEmpty() && (folder + QLatin1Char('/')).startsWith(m_realRoot + QLatin1Char('/'));
            if (!inside)
                reason = tr("Archive refusée : %1 sort du dossier des tuiles").arg(write.path);
        } else {
            reason = tr("Impossible de créer le dossier de %1").arg(write.path);
        }
        if (!inside || !AtomicFile::write(write.path, write.data, &reason)) {
            rollBack(undo);
            return fail(error, reason);
        }
        // Added only after the write succeeded, so the list never holds the tile that failed.
        undo.append(step);
    }
    return true;
}

// Goes backwards because an archive may name one path twice. For a new file written as A and then
// B, the second step puts A back and the first removes the file; in forward order A would be left
// behind.
void ZoneArchiveImport::rollBack(const QList<Undo> &undo) const
{
    for (auto it = undo.crbegin(); it != undo.crend(); ++it) {
        if (it->existed)
            AtomicFile::write(it->path, it->previous);
        else
            QFile::remove(it->path);
    }
}
