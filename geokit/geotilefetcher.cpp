#include "geotilefetcher.h"

#include "geokitlog.h"
#include "geotiledmapreply.h"

#include <QPointer>
#include <QTimerEvent>

namespace geokit {

namespace {
// How often a fetcher that is not ready yet looks at its queue again.
constexpr int notReadyRetryMs = 50;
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
    for (const GeoTileSpec &spec : tilesRemoved) {
        m_queue.removeAll(spec);
        if (GeoTiledMapReply *reply = m_pending.take(spec)) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
    for (const GeoTileSpec &spec : tilesAdded) {
        if (!m_pending.contains(spec) && !m_queue.contains(spec))
            m_queue.append(spec);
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
    // which then wait for the next round.
    const QList<GeoTileSpec> batch = std::exchange(m_queue, {});
    for (const GeoTileSpec &spec : batch) {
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
        connect(reply, &GeoTiledMapReply::finished, this,
                [this, guard = QPointer<GeoTiledMapReply>(reply), spec] { replyFinished(guard, spec); },
                Qt::QueuedConnection);
    }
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
