#include "tilefetchpool.h"

#include <geoservices/offline/tilerequest.h>
#include <geoservices/offline/tilewritequeue.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <utility>

// One request in flight at a time, on the thread the worker lives on. Its
// network manager is made there, on the first request, and goes with the
// worker when that thread ends.
class TileFetchWorker : public QObject
{
public:
    explicit TileFetchWorker(TileFetchPool *pool)
        : m_pool(pool)
    {
    }

    ~TileFetchWorker() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            delete m_reply;
        }
        delete m_network;
    }

    void pull()
    {
        if (m_reply)
            return;
        TileFetchPool::Request request;
        if (!m_pool->takeRequest(this, &request))
            return;
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        m_layer = request.layer;
        m_path = request.path;
        m_reply = TileRequest::get(m_network, request.url, m_pool->m_transferTimeout, m_pool->m_deadline);
        connect(m_reply, &QNetworkReply::finished, this, [this] { answered(); });
    }

private:
    void answered()
    {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        const QString failure = TileRequest::transferFailureOf(reply, body);
        reply->deleteLater();
        // In the writes before it is reported: once the owner has counted
        // every result, draining the writes takes every tile received.
        if (failure.isEmpty())
            m_pool->m_writes->write(m_layer, m_path, body);
        m_pool->report({m_layer, failure});
        pull();
    }

    TileFetchPool *const m_pool;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QString m_layer;
    QString m_path;
};

TileFetchPool::TileFetchPool(int workers, TileWriteQueue *writes, int transferTimeoutMs, int deadlineMs)
    : m_writes(writes)
    , m_transferTimeout(transferTimeoutMs)
    , m_deadline(deadlineMs)
{
    for (int i = 0; i < workers; ++i) {
        auto thread = std::make_unique<QThread>();
        // Named, so that a profile tells the requests from the walk.
        thread->setObjectName(QStringLiteral("TileFetch"));
        auto *worker = new TileFetchWorker(this);
        worker->moveToThread(thread.get());
        // Deleted on its own thread as that ends, with its replies.
        connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        m_idle.append(worker);
        thread->start();
        m_threads.push_back(std::move(thread));
    }
}

TileFetchPool::~TileFetchPool()
{
    stop();
}

void TileFetchPool::fetch(Request request)
{
    TileFetchWorker *waiting = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        m_requests.push_back(std::move(request));
        if (!m_idle.isEmpty())
            waiting = m_idle.takeLast();
    }
    if (waiting)
        QMetaObject::invokeMethod(
            waiting, [waiting] { waiting->pull(); }, Qt::QueuedConnection);
}

QList<TileFetchPool::Result> TileFetchPool::takeResults()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void TileFetchPool::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_requests.clear();
    }
    for (const std::unique_ptr<QThread> &thread : m_threads) {
        thread->quit();
        thread->wait();
    }
    m_threads.clear();
}

bool TileFetchPool::takeRequest(TileFetchWorker *worker, Request *request)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped || m_requests.empty()) {
        if (!m_idle.contains(worker))
            m_idle.append(worker);
        return false;
    }
    *request = std::move(m_requests.front());
    m_requests.pop_front();
    return true;
}

void TileFetchPool::report(Result result)
{
    bool first = false;
    {
        const std::lock_guard lock(m_mutex);
        first = m_results.isEmpty();
        m_results.append(std::move(result));
    }
    // The owner takes them all at once: one wake-up for what came meanwhile.
    if (first)
        Q_EMIT fetched();
}
