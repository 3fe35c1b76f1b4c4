/*
 * Holds the running state of one offline download: which tile comes next and what became of those
 * already asked for. nextTile() walks the plan's levels, first for the map and then, if wanted,
 * once more for the elevation layer. Fetch results go through countFetched() and write results
 * through countWritten(), so a failure can come from either side, while stored tiles and bytes are
 * counted on the write side alone.
 */
#include "offlinedownloadjob.h"

#include <geoservices/tesseranames.h>
#include <geoservices/tilestore.h>

#include <QDebug>
#include <QFileInfo>

// Elevation is not added when the map is itself the elevation layer, which would walk the same
// tiles twice. That test reads map, and members are initialised in the order the class declares
// them, so map has to be declared before withElevation.
OfflineDownloadJob::OfflineDownloadJob(const QVariantMap &plan, int transferTimeoutMs, int deadlineMs)
    : id(plan.value(QStringLiteral("id")).toString())
    , map(plan.value(QStringLiteral("map")).toString().trimmed().toLower())
    , withElevation(plan.value(QStringLiteral("withElevation")).toBool() && map != TesseraNames::elevationMap)
    , tilesTotal(plan.value(QStringLiteral("tilesTotal")).toLongLong())
    , fetches(maxInFlight, &writes, transferTimeoutMs, deadlineMs)
{
    const QVariantList planLevels = plan.value(QStringLiteral("levels")).toList();
    for (const QVariant &element : planLevels) {
        const QVariantMap level = element.toMap();
        ZoneLevelCursor cursor;
        cursor.zoom = level.value(QStringLiteral("zoom")).toInt();
        cursor.minX = level.value(QStringLiteral("minX")).toInt();
        cursor.maxX = level.value(QStringLiteral("maxX")).toInt();
        cursor.minY = level.value(QStringLiteral("minY")).toInt();
        cursor.maxY = level.value(QStringLiteral("maxY")).toInt();
        cursor.curX = cursor.minX;
        cursor.curY = cursor.minY;
        levels.append(cursor);
    }
}

// Goes through a column before moving to the next: x 5 to 6 and y 8 to 9 give 5/8, 5/9, 6/8, 6/9.
// An empty range is passed over. At the end it returns false and leaves the tile as it was, on
// further calls too.
bool OfflineDownloadJob::nextTile(WalkTile *tile)
{
    for (;;) {
        while (currentLevel < levels.size()) {
            ZoneLevelCursor &c = levels[currentLevel];
            if (c.curX > c.maxX) {
                ++currentLevel;
            } else if (c.curY > c.maxY) {
                ++c.curX;
                c.curY = c.minY;
            } else {
                tile->layer = elevationPhase ? TesseraNames::elevationMap : map;
                tile->z = c.zoom;
                tile->x = c.curX;
                tile->y = c.curY++;
                return true;
            }
        }
        if (!withElevation || elevationPhase)
            return false;
        elevationPhase = true;
        resetCursors();
    }
}

// Handing out the last tile does not yet move the level index past the end; the next call of
// nextTile() does. With tiles to walk, this therefore stays false until nextTile() has returned
// false.
bool OfflineDownloadJob::walkedThrough() const
{
    return inFlight == 0 && currentLevel >= levels.size() && (!withElevation || elevationPhase);
}

void OfflineDownloadJob::resetCursors()
{
    currentLevel = 0;
    for (ZoneLevelCursor &cursor : levels) {
        cursor.curX = cursor.minX;
        cursor.curY = cursor.minY;
    }
}

void OfflineDownloadJob::keepError(const QString &text)
{
    if (error.isEmpty())
        error = text;
}

void OfflineDownloadJob::countStored(const QString &layer, qint64 bytes)
{
    bytesDone += bytes;
    // The map is compared first, so a job for the elevation layer itself counts under the map.
    if (layer == map) {
        ++tilesDoneMap;
        bytesDoneMap += bytes;
    } else if (layer == TesseraNames::elevationMap) {
        ++tilesDoneElevation;
        bytesDoneElevation += bytes;
    }
}

void OfflineDownloadJob::countFailed(const QString &layer)
{
    ++tilesFailed;
    if (layer == map)
        ++tilesFailedMap;
    else if (layer == TesseraNames::elevationMap)
        ++tilesFailedElevation;
}

QStringList OfflineDownloadJob::tileFolders() const
{
    QStringList layers {map};
    if (withElevation)
        layers.append(TesseraNames::elevationMap);
    QStringList folders;
    for (const QString &layer : std::as_const(layers)) {
        for (const ZoneLevelCursor &level : levels) {
            // One folder per column, the lowest row serving only to build a path: levels of 3 and
            // 5 columns give 8 folders, or 16 with elevation.
            for (int x = level.minX; x <= level.maxX; ++x)
                folders.append(QFileInfo(TileStore::tileFilePath(layer, level.zoom, x, level.minY)).path());
        }
    }
    return folders;
}

void OfflineDownloadJob::countWritten()
{
    const QList<TileBatchWriter::Outcome> outcomes = writes.takeOutcomes();
    for (const TileBatchWriter::Outcome &outcome : outcomes) {
        for (const TileBatchWriter::Tile &tile : outcome.stored)
            countStored(tile.layer, tile.bytes);
        for (const TileBatchWriter::Tile &tile : outcome.failed)
            countFailed(tile.layer);
        if (!outcome.failed.isEmpty()) {
            keepError(outcome.error);
            qWarning().noquote() << "[TesseraPlugin] offline tiles not stored:" << outcome.failed.size()
                                 << outcome.failed.first().path << outcome.reason;
        }
    }
}

// An answered tile counts as done even when it failed, and before its write is counted: 10 answers
// with 1 failed fetch and 4 tiles written so far make tilesDone 10, tilesFailed 1 and 4 stored.
void OfflineDownloadJob::countFetched(const TileFetchPool::Result &result)
{
    if (!result.failure.isEmpty()) {
        countFailed(result.layer);
        keepError(result.failure);
    }
    ++tilesDone;
}

bool OfflineDownloadJob::settleWrites()
{
    // Draining first lets countWritten() take in the last batches. Their own error is also kept
    // ahead of the general text below, since keepError() holds on to the first one.
    const bool settled = writes.drain();
    countWritten();
    if (!settled)
        keepError(QStringLiteral("Cannot write tile to disk"));
    return settled;
}

void OfflineDownloadJob::writeProgress(QVariantMap &meta, int percent, qint64 done) const
{
    meta.insert(QStringLiteral("progress"), percent);
    meta.insert(QStringLiteral("tilesDone"), done);
    meta.insert(QStringLiteral("bytesDone"), bytesDone);
    meta.insert(QStringLiteral("tilesDoneMap"), tilesDoneMap);
    meta.insert(QStringLiteral("bytesDoneMap"), bytesDoneMap);
    meta.insert(QStringLiteral("tilesDoneElevation"), tilesDoneElevation);
    meta.insert(QStringLiteral("bytesDoneElevation"), bytesDoneElevation);
    meta.insert(QStringLiteral("tilesFailed"), tilesFailed);
    meta.insert(QStringLiteral("tilesFailedMap"), tilesFailedMap);
    meta.insert(QStringLiteral("tilesFailedElevation"), tilesFailedElevation);
}

// The planned totals are read from the given map, a missing one as 0; the done and failed counts
// are the job's own.
QVariantMap OfflineDownloadJob::layerCounts(const QVariantMap &meta) const
{
    return {{QStringLiteral("tilesMap"), meta.value(QStringLiteral("tilesMap")).toLongLong()},
            {QStringLiteral("tilesDoneMap"), tilesDoneMap},
            {QStringLiteral("tilesFailedMap"), tilesFailedMap},
            {QStringLiteral("tilesElevation"), meta.value(QStringLiteral("tilesElevation")).toLongLong()},
            {QStringLiteral("tilesDoneElevation"), tilesDoneElevation},
            {QStringLiteral("tilesFailedElevation"), tilesFailedElevation}};
}
