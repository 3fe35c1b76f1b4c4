#include "tilewritequeue.h"

#include <geoservices/offline/tilerequest.h>
#include <geoservices/tilestore.h>

#include <QDir>
#include <QThread>

#include <utility>

TileWriteQueue::TileWriteQueue(int batchSize)
    : m_writer(batchSize)
    , m_thread(QThread::create([this] { run(); }))
{
    // Named, so that a profile tells the writes from the walk.
    m_thread->setObjectName(QStringLiteral("TileWrites"));
    m_thread->start();
}

TileWriteQueue::~TileWriteQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread->wait();
}

void TileWriteQueue::sweep(const QStringList &folders)
{
    {
        const std::lock_guard lock(m_mutex);
        m_sweeps += folders;
    }
    m_wake.notify_one();
}

void TileWriteQueue::write(const QString &layer, const QString &path, const QByteArray &bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_items.push_back({layer, path, bytes});
        ++m_backlog;
    }
    m_wake.notify_one();
}

int TileWriteQueue::backlog() const
{
    const std::lock_guard lock(m_mutex);
    return m_backlog;
}

bool TileWriteQueue::drain()
{
    std::unique_lock lock(m_mutex);
    const quint64 ticket = ++m_drainsAsked;
    m_wake.notify_one();
    m_drained.wait(lock, [this, ticket] { return m_drainsDone >= ticket; });
    return m_settled;
}

QList<TileBatchWriter::Outcome> TileWriteQueue::takeOutcomes()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_outcomes, {});
}

void TileWriteQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] {
            return m_stopping || !m_items.empty() || !m_sweeps.isEmpty() || m_drainsAsked > m_drainsDone;
        });
        // Staged tiles not committed are left to the writer's destructor.
        if (m_stopping)
            return;
        if (!m_sweeps.isEmpty()) {
            const QStringList folders = std::exchange(m_sweeps, {});
            lock.unlock();
            for (const QString &folder : folders)
                TileBatchWriter::sweepStale(folder);
            lock.lock();
            continue;
        }
        if (!m_items.empty()) {
            const Item item = std::move(m_items.front());
            m_items.pop_front();
            lock.unlock();
            // The owner is woken only when there is something to take: a
            // batch a wake-up, not a tile. A backlog at its limit holds a
            // full batch, so room comes back with a wake-up too.
            const bool news = writeOne(item);
            lock.lock();
            --m_backlog;
            if (news) {
                lock.unlock();
                Q_EMIT progressed();
                lock.lock();
            }
            continue;
        }
        const quint64 ticket = m_drainsAsked;
        lock.unlock();
        keep(m_writer.commit());
        const bool settled = m_writer.settle();
        lock.lock();
        m_settled = settled;
        m_drainsDone = ticket;
        m_drained.notify_all();
    }
}

bool TileWriteQueue::writeOne(const Item &item)
{
    bool kept = false;
    TileBatchWriter::Outcome failed;
    if (const QString notImage = TileRequest::imageFailureOf(item.bytes); !notImage.isEmpty()) {
        failed.error = notImage;
    } else if (!ensureFolder(item.path)) {
        failed.error = QStringLiteral("Cannot create cache directory");
    } else if (QString reason; !stage(item, &reason)) {
        failed.error = QStringLiteral("Cannot write tile to disk");
        failed.reason = reason;
    }
    if (!failed.error.isEmpty()) {
        failed.failed.append({item.layer, item.path, item.bytes.size()});
        kept = keep(std::move(failed));
    }
    if (m_writer.isFull())
        kept = keep(m_writer.commit()) || kept;
    return kept;
}

bool TileWriteQueue::ensureFolder(const QString &path)
{
    // The tiles of a column come one after the other: their folder is made
    // (and checked to be inside the tiles root) once, not once a tile.
    const QString cleaned = QDir::cleanPath(path);
    const QString folder = cleaned.left(cleaned.lastIndexOf(QLatin1Char('/')));
    if (!m_madeFolder.isEmpty() && folder == m_madeFolder)
        return true;
    if (!TileStore::ensureTileFolder(path))
        return false;
    m_madeFolder = folder;
    return true;
}

bool TileWriteQueue::stage(const Item &item, QString *reason)
{
    if (m_writer.stage(item.layer, item.path, item.bytes, reason))
        return true;
    // The folder may have been removed meanwhile (its zone deleted): it is
    // made anew, once.
    m_madeFolder.clear();
    return ensureFolder(item.path) && m_writer.stage(item.layer, item.path, item.bytes, reason);
}

bool TileWriteQueue::keep(TileBatchWriter::Outcome outcome)
{
    if (outcome.stored.isEmpty() && outcome.failed.isEmpty())
        return false;
    const std::lock_guard lock(m_mutex);
    m_outcomes.append(std::move(outcome));
    return true;
}
