#include "geotilefetcher.h"

#include "geotiledmapreply.h"
#include <geokit/geokitlog.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimerEvent>

namespace geokit {

namespace {
// How often a fetcher that is not ready yet looks at its queue again.
constexpr int notReadyRetryMs = 50;
// The time one turn of the event loop may spend starting requests: a
// provider that reads its tiles from disk answers each one at once.
constexpr qint64 startBudgetNs = 2'000'000;
} // namespace

GeoTileFetcher::GeoTileFetcher(QObject *parent)
    : QObject(parent)
{
}

GeoTileFetcher::~GeoTileFetcher()
{
    for (GeoTiledMapReply *reply : std::as_const(m_pending)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool GeoTileFetcher::initialized() const
{
    return true;
}

bool GeoTileFetcher::fetchingEnabled() const
{
    return true;
}

void GeoTileFetcher::updateTileRequests(const QSet<GeoTileSpec> &tilesAdded, const QSet<GeoTileSpec> &tilesRemoved)
{
    requestTiles(QList<GeoTileSpec>(tilesAdded.cbegin(), tilesAdded.cend()), tilesRemoved);
}

void GeoTileFetcher::requestTiles(const QList<GeoTileSpec> &tilesAdded, const QSet<GeoTileSpec> &tilesRemoved)
{
    for (const GeoTileSpec &spec : tilesRemoved) {
        if (m_queued.remove(spec))
            m_queue.removeOne(spec);
        if (GeoTiledMapReply *reply = m_pending.take(spec)) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
    for (const GeoTileSpec &spec : tilesAdded) {
        if (!m_pending.contains(spec) && !m_queued.contains(spec)) {
            m_queue.append(spec);
            m_queued.insert(spec);
        }
    }
    if (!m_queue.isEmpty() && !m_timer.isActive())
        m_timer.start(0, this);
}

void GeoTileFetcher::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    startQueued();
}

void GeoTileFetcher::startQueued()
{
    if (!initialized() || !fetchingEnabled()) {
        if (!m_queue.isEmpty())
            m_timer.start(notReadyRetryMs, this);
        return;
    }
    // Taken as a batch: a reply handled at once may lead to new requests,
    // which then wait for the next round, as does what the time left for
    // this round does not cover.
    QList<GeoTileSpec> batch = std::exchange(m_queue, {});
    QElapsedTimer timer;
    timer.start();
    qsizetype next = 0;
    while (next < batch.size() && (next == 0 || timer.nsecsElapsed() < startBudgetNs)) {
        const GeoTileSpec spec = batch.at(next++);
        // Dropped while an earlier reply of the batch was handled.
        if (!m_queued.remove(spec))
            continue;
        GeoTiledMapReply *reply = getTileImage(spec);
        if (!reply) {
            qCWarning(geokitLog) << "[GeoTileFetcher] provider gave no reply for" << spec;
            Q_EMIT tileError(spec, tr("The provider gave no reply."));
            continue;
        }
        if (reply->isFinished()) {
            handleReply(reply, spec);
            continue;
        }
        m_pending.insert(spec, reply);
        // Read from the event loop, once the provider has set everything
        // that goes with the finished state.
        connect(
            reply, &GeoTiledMapReply::finished, this,
            [this, guard = QPointer<GeoTiledMapReply>(reply), spec] { replyFinished(guard, spec); },
            Qt::QueuedConnection);
    }
    if (next < batch.size()) {
        batch.remove(0, next);
        m_queue = batch + m_queue;
    }
    if (!m_queue.isEmpty() && !m_timer.isActive())
        m_timer.start(0, this);
}

void GeoTileFetcher::replyFinished(GeoTiledMapReply *reply, const GeoTileSpec &spec)
{
    // A reply dropped meanwhile was aborted and released already.
    if (!reply || m_pending.value(spec) != reply)
        return;
    m_pending.remove(spec);
    reply->disconnect(this);
    handleReply(reply, spec);
}

void GeoTileFetcher::handleReply(GeoTiledMapReply *reply, const GeoTileSpec &spec)
{
    if (reply->error() == GeoTiledMapReply::NoError)
        Q_EMIT tileFinished(spec, reply->mapImageData(), reply->mapImageFormat());
    else
        Q_EMIT tileError(spec, reply->errorString());
    reply->deleteLater();
}

} // namespace geokit
