#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes the tiles of a download a batch at a time, so that the disk is
// flushed once a batch instead of once a tile. A staged tile goes to a
// temporary file beside its place ("<tile>.<random>.part", never taken for
// a tile); commit() flushes the batch's files to disk, then renames each
// temporary file over its tile. A crash before the flush leaves temporary
// files and no tile; after it, whole tiles: never a short one. The renames
// reach the disk with the next batch's flush, or with settle().
class TileBatchWriter
{
public:
    // A tile of the batch, named by its layer for the caller's counts.
    struct Tile
    {
        QString layer;
        QString path;
        qint64 bytes = 0;
    };
    struct Outcome
    {
        QList<Tile> stored;
        QList<Tile> failed;
        // Why the first failed tile failed, in the operator's words, and in
        // the system's for the log.
        QString error;
        QString reason;
    };

    static constexpr int defaultBatchSize = 64;

    explicit TileBatchWriter(int batchSize = defaultBatchSize);
    // Tiles staged and not committed are dropped: their temporary files go.
    ~TileBatchWriter();
    TileBatchWriter(const TileBatchWriter &) = delete;
    TileBatchWriter &operator=(const TileBatchWriter &) = delete;

    // Writes BYTES to a temporary file beside PATH, whose folder exists.
    // False, nothing left behind and ERROR set when the file cannot be
    // written whole (a full disk, a read-only folder).
    bool stage(const QString &layer, const QString &path, const QByteArray &bytes, QString *error);
    bool isFull() const { return m_staged.size() >= m_batchSize; }
    bool isEmpty() const { return m_staged.isEmpty(); }

    // Flushes the staged files to disk and moves them into place. When the
    // flush fails, no tile of the batch is moved and all of them fail.
    Outcome commit();
    // Flushes what was renamed since the last flush: once it returns true,
    // every committed tile is on disk under its own name.
    bool settle();

    // Removes from FOLDER the temporary files of this writer's naming that
    // are older than STALEAFTERSECONDS: those a crash left between a batch's
    // writes and its renames. Tiles, and temporary files a download still
    // running may commit, are left alone.
    static void sweepStale(const QString &folder, int staleAfterSeconds = defaultStaleAfterSeconds);
    // Far longer than any batch stays staged, even on a slow link.
    static constexpr int defaultStaleAfterSeconds = 3600;

private:
    struct Staged
    {
        Tile tile;
        QString temporary;
    };

    // Six letters or digits, the part of a temporary name that differs.
    static QByteArray randomName();
    // False, ERRNO set, when BYTES could not all be written to FD.
    static bool writeAll(int fd, const QByteArray &bytes);
    static constexpr int maxNameAttempts = 16;
    // Flushes each file or folder of PATHS to disk; false when one fails.
    static bool flushToDisk(const QStringList &paths);
    static constexpr int flushThreads = 8;

    int m_batchSize;
    QList<Staged> m_staged;
    // The folders of the tiles renamed since the last flush.
    QStringList m_unsettled;
};
