#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QThread;
class TileFetchWorker;
class TileWriteQueue;

// The requests of a download, sent and answered on threads of their own:
// one thread a request in flight, each with its own network manager, so that
// the network layer's work for every reply (and there is much of it for a
// small tile) never waits on the thread that walks the zone, nor that thread
// on it. The walk hands over requests; a worker with none in flight takes
// the next one, and once answered hands a tile's body to the writes (which
// check it is an image) before reporting it. The results are kept until the
// owner takes them; fetched() says there is something to take, once for all
// the results that came meanwhile.
class TileFetchPool : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString layer;
        QString path;
        QString url;
    };
    struct Result
    {
        QString layer;
        // Empty when the tile's body went to the writes.
        QString failure;
    };

    // WORKERS requests in flight at most; the tiles received go to WRITES,
    // which must outlive the pool.
    TileFetchPool(int workers, TileWriteQueue *writes, int transferTimeoutMs, int deadlineMs);
    // Stops first.
    ~TileFetchPool() override;

    void fetch(Request request);
    // What was answered since the last call, each request once.
    QList<Result> takeResults();
    // Drops the requests waiting, aborts those in flight and returns once
    // every worker has ended: the results taken after it are the last ones,
    // and every tile they name as received is among the writes.
    void stop();

Q_SIGNALS:
    // Emitted on a worker's thread: connect it queued.
    void fetched();

private:
    friend class TileFetchWorker;

    // The next request for WORKER; false, the worker then waiting for a
    // fetch(), when there is none.
    bool takeRequest(TileFetchWorker *worker, Request *request);
    void report(Result result);

    TileWriteQueue *const m_writes;
    const int m_transferTimeout;
    const int m_deadline;
    std::mutex m_mutex;
    std::deque<Request> m_requests;
    QList<Result> m_results;
    QList<TileFetchWorker *> m_idle;
    bool m_stopped = false;
    std::vector<std::unique_ptr<QThread>> m_threads;
};
