/*
 * Works out which tiles of an area are absent on disk, downloads them and counts the answers until
 * both totals are met. prefetchArea fills the queue and starts the timer, whose ticks call
 * sendBatch. Street-map replies return to onReplyFinished, terrain answers come from a
 * TerrainRgbProvider to countElevationTile, and both paths end in finishIfDone, which closes the
 * run. The run number set by prefetchArea keeps late street-map replies of an earlier run out of
 * the new counts. Everything is driven by signals and the timer, so the thread needs a running
 * event loop.
 */
#include "osmtileprefetcher.h"

#include "elevationtiledcache.h"
#include "terrainrgbprovider.h"
#include "tileservices.h"
#include <geokit/mapping/tilegrid.h>
#include <geokit/mapping/tilelimits.h>

#include <map/maplog.h>

#include <support/atomicfile.h>
#include <support/replylimits.h>

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

namespace {

constexpr int batchIntervalMs = 50;
// Limits street-map requests only; terrain requests are not counted against it.
constexpr int maxMapRequests = 2;

} // namespace

OsmTilePrefetcher::OsmTilePrefetcher(QObject *parent)
    : QObject(parent)
    , m_transferDeadline(TileLimits::transferDeadlineMs)
    , m_cachePath(ElevationTiledCache::defaultFolder())
    , m_mapboxToken(TileServices::terrainToken())
    , m_network(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    // The timer repeats, so a batch cut short by the request limit is taken up again at the next
    // tick.
    m_timer->setInterval(batchIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &OsmTilePrefetcher::sendBatch);
}

QString OsmTilePrefetcher::mapTilePath(const QString &folder, int mapId, int z, int x, int y)
{
    return QStringLiteral("%1/osm_100-l-%2-%3-%4-%5.png").arg(folder).arg(mapId).arg(z).arg(x).arg(y);
}

void OsmTilePrefetcher::setMapId(int value)
{
    if (m_mapId == value)
        return;
    m_mapId = value;
    Q_EMIT mapIdChanged();
}

void OsmTilePrefetcher::setCachePath(const QString &value)
{
    if (m_cachePath == value)
        return;
    m_cachePath = value;
    Q_EMIT cachePathChanged();
}

void OsmTilePrefetcher::setElevationEnabled(bool value)
{
    if (m_elevationEnabled == value)
        return;
    m_elevationEnabled = value;
    Q_EMIT elevationEnabledChanged();
}

void OsmTilePrefetcher::setMapboxToken(const QString &value)
{
    if (m_mapboxToken == value)
        return;
    // A terrain provider that already exists keeps the token it was made with; the new one goes to
    // the next provider, and prefetchArea drops the old one at the start of a run.
    m_mapboxToken = value;
    Q_EMIT mapboxTokenChanged();
}

void OsmTilePrefetcher::setTransferDeadline(int milliseconds)
{
    // The provider holds its own copy of the deadline, so an existing one has to be told as well.
    m_transferDeadline = qMax(1, milliseconds);
    if (m_terrain)
        m_terrain->setTransferDeadline(m_transferDeadline);
}

void OsmTilePrefetcher::setProgressDialog(QProgressDialog *dialog)
{
    // Cuts the old dialog off, so that its cancel button no longer stops the run. The dialog is
    // not owned here: the QPointer turns null if it is destroyed elsewhere.
    if (m_dialog)
        m_dialog->disconnect(this);
    m_dialog = dialog;
    if (m_dialog)
        connect(m_dialog, &QProgressDialog::canceled, this, &OsmTilePrefetcher::cancel);
}

QStringList OsmTilePrefetcher::prefetchArea(double lonMin, double latMin, double lonMax, double latMax, int zMin,
                                            int zMax)
{
    // Raised before anything else, so replies still under way carry a number that no longer
    // matches.
    ++m_run;
    m_running = true;
    // Answers still on their way belong to the previous run; the new run
    // plans their tiles again if they are not on disk yet.
    dropTerrainProvider();
    m_queue.clear();
    m_mapTotal = 0;
    m_elevationTotal = 0;
    // Replies of an earlier run don't lower this count when they end, so it must start again from
    // zero; they may run beside the new run's requests.
    m_inFlight = 0;

    QStringList files;
    // A NaN or infinite bound plans no tiles: the list comes back empty and the run finishes at
    // once.
    const bool finite = std::isfinite(lonMin) && std::isfinite(latMin) && std::isfinite(lonMax)
                        && std::isfinite(latMax);
    const QString server = TileServices::streetMapServer();
    for (int z = std::max(zMin, 0); finite && z <= std::min(zMax, TileGrid::maximumZoom); ++z) {
        const int x0 = TileGrid::column(std::min(lonMin, lonMax), z);
        const int x1 = TileGrid::column(std::max(lonMin, lonMax), z);
        const int y0 = TileGrid::row(std::max(latMin, latMax), z);
        const int y1 = TileGrid::row(std::min(latMin, latMax), z);
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                const QString mapPath = mapTilePath(m_cachePath, m_mapId, z, x, y);
                files.append(mapPath);
                TileJob job;
                job.z = z;
                job.x = x;
                job.y = y;
                // A stored file that is no tile image is fetched again.
                job.needMap = !TileLimits::isTileImageFile(mapPath);
                if (m_elevationEnabled) {
                    const QString elevationPath = ElevationTiledCache::tilePath(m_cachePath, {z, x, y});
                    files.append(elevationPath);
                    job.needElevation = !TileLimits::isTileImageFile(elevationPath);
                }
                // The totals count only what is lacking, while the returned list names every path.
                // Four tiles with one map file already stored and elevation off give four paths, a
                // total of 3 and three jobs.
                m_mapTotal += job.needMap ? 1 : 0;
                m_elevationTotal += job.needElevation ? 1 : 0;
                if (job.needMap || job.needElevation) {
                    job.url = QUrl(server + QStringLiteral("/%1/%2/%3.png").arg(z).arg(x).arg(y));
                    m_queue.append(job);
                }
            }
        }
    }

    m_mapDone = 0;
    m_elevationDone = 0;
    if (m_dialog && m_mapTotal > 0) {
        m_dialog->setRange(0, m_mapTotal);
        m_dialog->setValue(0);
    }
    Q_EMIT progress(0, m_mapTotal);
    Q_EMIT elevationProgress(0, m_elevationTotal);
    // With nothing to fetch, finished() is emitted before this call returns, so receivers must be
    // connected beforehand.
    if (m_queue.isEmpty())
        finishIfDone();
    else if (!m_timer->isActive())
        m_timer->start();
    return files;
}

void OsmTilePrefetcher::cancel()
{
    // The totals stay as planned, so once unsent jobs are dropped the counts can't reach them and
    // finished() does not follow. If every job had already been sent, the remaining answers still
    // end the run with it.
    m_queue.clear();
    m_timer->stop();
    if (m_dialog)
        m_dialog->cancel();
}

void OsmTilePrefetcher::sendBatch()
{
    const QByteArray userAgent = QStringLiteral("VuVOZAvezed/1.2 (contact: %1)").arg(TileServices::contact()).toUtf8();
    const QByteArray referer = TileServices::referer().toUtf8();
    while (!m_queue.isEmpty()) {
        // Jobs are taken in order, so a full set of map requests also holds back a following job
        // that needs only elevation.
        if (m_inFlight >= maxMapRequests)
            return;
        const TileJob job = m_queue.takeFirst();
        if (job.needMap) {
            QNetworkRequest request(job.url);
            request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
            request.setRawHeader("Referer", referer);
            // This timeout measures silence and starts again whenever data moves, so a slow
            // trickle would pass it; the limits applied to the reply bound its total time and
            // size.
            request.setTransferTimeout(TileLimits::silenceTimeoutMs);
            QNetworkReply *reply = m_network->get(request);
            ReplyLimits::apply(reply, TileLimits::maxTileBytes, m_transferDeadline);
            // Replies may end in any order, so each carries its tile and run number with it.
            reply->setProperty("z", job.z);
            reply->setProperty("x", job.x);
            reply->setProperty("y", job.y);
            reply->setProperty("run", m_run);
            connect(reply, &QNetworkReply::finished, this, &OsmTilePrefetcher::onReplyFinished);
            ++m_inFlight;
        }
        if (job.needElevation) {
            ensureTerrainProvider();
            // The provider may answer within this call, for instance when the token is empty, so
            // countElevationTile can run before the loop goes on.
            m_terrain->requestTile(job.z, job.x, job.y, 32);
        }
    }
    // An empty queue is not yet the end: ticks keep arriving here until the answers still awaited
    // are in.
    finishIfDone();
}

void OsmTilePrefetcher::onReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // The reply is still emitting its signal, so it must not be deleted directly.
    reply->deleteLater();
    const bool current = reply->property("run").toInt() == m_run;
    if (current)
        --m_inFlight;
    // A failed request leaves the body empty, so nothing is stored, yet the tile is counted as
    // done below.
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    // Only a tile image is kept: an error page or an image bomb would count
    // as the tile for good.
    if (TileLimits::isTileImage(body)) {
        QDir().mkpath(m_cachePath);
        AtomicFile::write(mapTilePath(m_cachePath, m_mapId, reply->property("z").toInt(), reply->property("x").toInt(),
                                      reply->property("y").toInt()),
                          body);
    }
    // A tile of an earlier run has been stored by now, but must not move the new run's progress.
    if (!current)
        return;
    ++m_mapDone;
    Q_EMIT progress(m_mapDone, m_mapTotal);
    if (m_dialog && m_mapTotal > 0)
        m_dialog->setValue(m_mapDone);
    finishIfDone();
}

void OsmTilePrefetcher::onTileElevReady(int, int, int)
{
    countElevationTile();
}

void OsmTilePrefetcher::countElevationTile()
{
    // Success and failure both count. The total is reached only because the provider answers each
    // request with exactly one tileReady or errorOccurred; a change there must keep to that.
    ++m_elevationDone;
    Q_EMIT elevationProgress(m_elevationDone, m_elevationTotal);
    finishIfDone();
}

void OsmTilePrefetcher::ensureTerrainProvider()
{
    if (m_terrain)
        return;
    // Made at the first tile that needs it, so a run without elevation creates none.
    m_terrain = new TerrainRgbProvider(m_mapboxToken, m_cachePath, this);
    m_terrain->setTransferDeadline(m_transferDeadline);
    QDir().mkpath(m_cachePath);
    connect(m_terrain, &TerrainRgbProvider::tileReady, this, &OsmTilePrefetcher::onTileElevReady);
    // Passing this as the context lets dropTerrainProvider remove the lambda's connection with
    // disconnect(this).
    connect(m_terrain, &TerrainRgbProvider::errorOccurred, this, [this](const QString &message) {
        qCWarning(lcMap).noquote() << message;
        countElevationTile();
    });
}

void OsmTilePrefetcher::dropTerrainProvider()
{
    if (!m_terrain)
        return;
    // Disconnected first, because the provider lives on until the event loop deletes it and could
    // still count into the new run. Deletion is deferred since a receiver of finished() may start
    // a run from within one of the provider's own signals. Its unfinished downloads go with it.
    m_terrain->disconnect(this);
    m_terrain->deleteLater();
    m_terrain = nullptr;
}

void OsmTilePrefetcher::finishIfDone()
{
    if (!m_running || !m_queue.isEmpty() || m_inFlight > 0 || m_mapDone < m_mapTotal
        || m_elevationDone < m_elevationTotal)
        return;
    // Cleared before finished() is emitted, so a receiver may call prefetchArea at once without
    // its new run being ended here, and further calls return early.
    m_running = false;
    m_timer->stop();
    if (m_dialog) {
        // A progress dialog that closes says it was cancelled; this run was not.
        const QSignalBlocker quiet(m_dialog.data());
        m_dialog->close();
    }
    Q_EMIT finished();
}
