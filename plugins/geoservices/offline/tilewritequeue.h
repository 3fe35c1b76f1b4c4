#pragma once

#include <geoservices/offline/tilebatchwriter.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

// The file work of a download on a thread of its own, so that the thread
// that walks the zone and talks to the server never waits on the disk. The
// tiles handed over are checked to be tile images (nothing else is ever
// stored), made folders for, staged and committed a batch at a time there
// (TileBatchWriter), in the order they came. What each batch gave
// is kept until the owner takes it; progressed() says there is something to
// take, or room for more. A tile counts as stored only once it is in an
// outcome taken: the owner's counts never run ahead of the disk.
class QThread;

class TileWriteQueue : public QObject
{
    Q_OBJECT

public:
    explicit TileWriteQueue(int batchSize = TileBatchWriter::defaultBatchSize);
    // Tiles not yet committed are dropped: their temporary files go.
    ~TileWriteQueue() override;

    // Removes the temporary files an earlier download left in FOLDERS (a
    // crash between a batch's writes and its renames), before any tile
    // handed over later is written.
    void sweep(const QStringList &folders);
    // Hands over a tile to write under PATH, inside the tiles root.
    void write(const QString &layer, const QString &path, const QByteArray &bytes);
    // Tiles handed over and not yet staged or failed.
    int backlog() const;
    // Waits until every tile handed over is committed and every committed
    // tile is on disk under its own name; false when that flush failed.
    bool drain();
    // What the batches gave since the last call; a tile that is no image or
    // could not be staged (no folder, a full disk) is among the failed ones.
    QList<TileBatchWriter::Outcome> takeOutcomes();

Q_SIGNALS:
    // Emitted on the writing thread: connect it queued.
    void progressed();

private:
    struct Item
    {
        QString layer;
        QString path;
        QByteArray bytes;
    };

    void run();
    // Stages ITEM, committing the batch once it is full; true when that
    // left an outcome to take.
    bool writeOne(const Item &item);
    // Makes PATH's folder, inside the tiles root, unless the last tile's
    // was the same; false when it cannot be.
    bool ensureFolder(const QString &path);
    // Stages ITEM in its folder; false, REASON set, when it cannot be.
    bool stage(const Item &item, QString *reason);
    // False for an outcome with no tile in it, which is not kept.
    bool keep(TileBatchWriter::Outcome outcome);

    TileBatchWriter m_writer;
    // The folder made for the last tile, on the writing thread.
    QString m_madeFolder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    std::deque<Item> m_items;
    QStringList m_sweeps;
    QList<TileBatchWriter::Outcome> m_outcomes;
    int m_backlog = 0;
    quint64 m_drainsAsked = 0;
    quint64 m_drainsDone = 0;
    bool m_settled = true;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;
};
