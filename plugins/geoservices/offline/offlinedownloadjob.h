#pragma once

#include <geoservices/offline/tilefetchpool.h>
#include <geoservices/offline/tilewritequeue.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The walk position in one level of a download: columns from minX to maxX,
// within each column rows from minY to maxY.
struct ZoneLevelCursor
{
    int zoom = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int curX = 0;
    int curY = 0;
};

// One tile the walk hands out.
struct WalkTile
{
    QString layer;
    int z = 0;
    int x = 0;
    int y = 0;
};

// One running offline download: where its walk stands over the plan's levels
// (the map layer, then the terrain layer over the same levels), its requests
// in flight and its counters. The bridge drives it and owns it.
struct OfflineDownloadJob
{
    // Each request may take TRANSFERTIMEOUTMS without a byte, and DEADLINEMS
    // in all.
    OfflineDownloadJob(const QVariantMap &plan, int transferTimeoutMs, int deadlineMs);
    OfflineDownloadJob(const OfflineDownloadJob &) = delete;
    OfflineDownloadJob &operator=(const OfflineDownloadJob &) = delete;

    QString id;
    QString map;
    bool withElevation = false;
    bool elevationPhase = false;
    QList<ZoneLevelCursor> levels;
    int currentLevel = 0;
    int maxInFlight = 8;
    // Requests handed to the fetches and not yet answered: those in flight,
    // and a few more a request waiting, so that a request answered is
    // followed at once by the next without waiting for this thread.
    int inFlight = 0;
    static constexpr int handedOutPerRequest = 4;
    qint64 tilesTotal = 0;
    qint64 tilesDone = 0;
    qint64 bytesDone = 0;
    qint64 tilesDoneMap = 0;
    qint64 bytesDoneMap = 0;
    qint64 tilesDoneElevation = 0;
    qint64 bytesDoneElevation = 0;
    int tilesFailed = 0;
    // The failed tiles by layer: the map's, and the terrain layer's.
    qint64 tilesFailedMap = 0;
    qint64 tilesFailedElevation = 0;
    QString error;
    int lastPercent = -1;
    bool aborted = false;
    // A step of the walk is queued and has not run yet.
    bool pumpQueued = false;
    // The tiles received and not yet flushed to disk, written on a thread
    // of their own: counted stored (or failed) only once committed.
    TileWriteQueue writes;
    // Tiles received and not yet written that hold back further requests,
    // so that a disk slower than the link does not pile tiles up in memory.
    static constexpr int maxBacklog = 4 * TileBatchWriter::defaultBatchSize;
    // The download's own network managers, one a request in flight, each on
    // a thread of its own. Declared after the writes, which it hands the
    // tiles to: it goes first.
    TileFetchPool fetches;

    // The next tile to try, false when both layers are walked through.
    bool nextTile(WalkTile *tile);
    bool walkedThrough() const;
    // Back to the first tile of every level, for the terrain layer's turn.
    void resetCursors();
    // Keeps the first error only.
    void keepError(const QString &text);
    // A tile now on disk, counted for its layer.
    void countStored(const QString &layer, qint64 bytes);
    // A tile that could not be had, counted for its layer.
    void countFailed(const QString &layer);
    // The folders the walk writes tiles into, one a column of each level.
    QStringList tileFolders() const;
    // Counts each tile the writes committed or failed since the last call.
    void countWritten();
    // Counts each request answered since the last call: tried, and failed
    // when it brought no tile to write.
    void countFetched(const TileFetchPool::Result &result);
    // Waits for every tile handed over to be on disk, then counts them;
    // false, the error kept, when that could not be made sure of.
    bool settleWrites();
    // The progress keys of the download's meta map.
    void writeProgress(QVariantMap &meta, int percent, qint64 done) const;
    // Planned, stored and failed tiles of each layer, the plan's from META:
    // "tilesMap", "tilesDoneMap", "tilesFailedMap", and the same for the
    // terrain layer ("tilesElevation", ...).
    QVariantMap layerCounts(const QVariantMap &meta) const;
};
