/*
 * Turns a tile request into a reply, choosing the source by the engine's mode at the time of each
 * request. Embedded mode looks in the tile store first and otherwise builds an upstream URL, with
 * a callback that writes the download back; remote mode asks the engine for the URL and sets no
 * callback. Both send through sendTileRequest, which applies the time-out, the size limit and the
 * deadline. Requests share one network manager, made on first use together with its disk cache.
 * Requests refused before sending come back as replies that have already failed.
 */
#include "tileservertilefetcher.h"

#include "accesstoken.h"
#include "tesseralog.h"
#include "tileservermappingmanagerengine.h"
#include "tileservertiledmapreply.h"
#include "tilestore.h"
#include "urlpolicy.h"

#include <geokit/mapping/tilelimits.h>
#include <support/atomicfile.h>
#include <support/replylimits.h>

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QUrl>

using geokit::GeoTiledMapReply;
using geokit::GeoTileSpec;

namespace {

const QByteArray userAgent = QByteArrayLiteral("TesseraPlugin/1.0");

// A server that accepts a tile request and then stalls must not keep the
// tile waiting for ever; the map retries it on its own schedule.
constexpr int defaultTransferTimeoutMs = 20000;

// Stores a downloaded tile. Only tile images go to the store: an error page
// served with a success status, or an image far larger than a tile, would
// otherwise be served as the tile for good. A failed write leaves the tile
// missing; it is downloaded next time.
void writeBack(const QString &path, const QByteArray &bytes)
{
    // The reply runs this before it rejects an empty body, so an empty download does arrive here.
    if (bytes.isEmpty())
        return;
    if (!TileLimits::isTileImage(bytes)) {
        qCInfo(tesseraPluginLog) << "[TesseraFetcher] not a tile image, not cached:" << path;
        return;
    }
    // Also refuses a path outside the current tiles root, which can happen when the root was
    // changed while the tile was downloading.
    if (!TileStore::ensureTileFolder(path))
        return;
    if (AtomicFile::write(path, bytes))
        qCInfo(tesseraPluginLog) << "[TesseraFetcher] cached tile to" << path;
}

} // namespace

TileServerTileFetcher::TileServerTileFetcher(TileServerMappingManagerEngine *engine, QObject *parent)
    : GeoTileFetcher(parent ? parent : engine)
    , m_engine(engine)
    , m_transferTimeout(defaultTransferTimeoutMs)
    , m_transferDeadline(TileLimits::transferDeadlineMs)
{
}

TileServerTileFetcher::~TileServerTileFetcher() = default;

void TileServerTileFetcher::setTransferTimeout(int milliseconds)
{
    // Qt takes a transfer time-out of 0 as none at all, so 0 and negative values become 1 ms. The
    // new value applies to requests sent from now on.
    m_transferTimeout = qMax(1, milliseconds);
}

void TileServerTileFetcher::setTransferDeadline(int milliseconds)
{
    // Raised to at least 1 ms in the same way; downloads already under way keep the deadline they
    // were started with.
    m_transferDeadline = qMax(1, milliseconds);
}

GeoTiledMapReply *TileServerTileFetcher::getTileImage(const GeoTileSpec &spec)
{
    // The guarded pointer turns null once the engine is destroyed, and a request arriving after
    // that fails here.
    if (!m_engine)
        return failedReply(spec, GeoTiledMapReply::UnknownError, tr("Tile engine unavailable."));
    if (m_engine->remoteMode())
        return fetchFromRemoteServer(spec);
    return fetchDirectFromProvider(spec);
}

TileServerTiledMapReply *TileServerTileFetcher::fetchDirectFromProvider(const GeoTileSpec &spec)
{
    const int z = spec.zoom();
    const int x = spec.x();
    const int y = spec.y();
    const QString name = m_engine->mapNameForId(spec.mapId());
    const QString urlTemplate = m_engine->sourceUrlForMap(name);
    if (urlTemplate.isEmpty())
        return failedReply(spec, GeoTiledMapReply::CommunicationError, tr("Unknown map style."));

    const QString path = TileStore::tileFilePath(name, z, x, y);
    if (TileStore::isInsideTilesRoot(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            // A stored file that is no tile (an error page or an image bomb
            // kept by an older version) is fetched again.
            const QByteArray content = file.size() <= TileLimits::maxTileBytes ? file.readAll() : QByteArray();
            // When the content is no tile image, control falls through to the download below,
            // whose write-back then replaces the stored file.
            if (TileLimits::isTileImage(content)) {
                qCInfo(tesseraPluginLog) << "[TesseraFetcher] cache hit map=" << name << "z=" << z << "x=" << x
                                         << "y=" << y;
                auto *reply = new TileServerTiledMapReply(spec, this);
                // The reply is complete before the caller sees it, so the caller has to look at
                // its state and not wait for a signal.
                reply->deliverPayload(content, true);
                return reply;
            }
        }
    }

    const QString url = buildTileUrl(urlTemplate, z, x, y);
    // Checked after the template is filled in and before anything is sent: a result that is not a
    // web URL ends as a failed reply.
    if (url.isEmpty() || !UrlPolicy::isWebUrl(url))
        return failedReply(spec, GeoTiledMapReply::CommunicationError, tr("Invalid upstream URL."));
    qCInfo(tesseraPluginLog).noquote() << "[TesseraFetcher] upstream fetch map=" << name << "z=" << z << "x=" << x
                                       << "y=" << y << "url=" << AccessToken::redact(url);

    auto *reply = new TileServerTiledMapReply(sendTileRequest(url), spec, this);
    // The path is captured by value because the callback runs after this function has returned. It
    // stays the path worked out for this request, even if the tiles root changes meanwhile.
    reply->setPayloadCallback([path](const QByteArray &bytes) { writeBack(path, bytes); });
    return reply;
}

TileServerTiledMapReply *TileServerTileFetcher::fetchFromRemoteServer(const GeoTileSpec &spec)
{
    const QString url = m_engine->remoteTileUrl(m_engine->mapNameForId(spec.mapId()), spec.zoom(), spec.x(), spec.y());
    if (url.isEmpty() || !UrlPolicy::isWebUrl(url))
        return failedReply(spec, GeoTiledMapReply::CommunicationError, tr("Tile URL unresolved."));
    qCInfo(tesseraPluginLog).noquote() << "[TesseraFetcher] remote tile mapId=" << spec.mapId() << "z=" << spec.zoom()
                                       << "x=" << spec.x() << "y=" << spec.y() << "url=" << AccessToken::redact(url);
    // With no payload callback set, the downloaded bytes go to the map without being written as a
    // tile file.
    return new TileServerTiledMapReply(sendTileRequest(url), spec, this);
}

QNetworkReply *TileServerTileFetcher::sendTileRequest(const QString &url)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A copy in the disk cache is used even when it is stale; the network is asked only when there
    // is none.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setRawHeader("User-Agent", userAgent);
    request.setTransferTimeout(m_transferTimeout);
    QNetworkReply *reply = networkManager()->get(request);
    // The time-out above restarts whenever data arrives, so a server that trickles bytes could
    // hold a tile open for long; the size limit and the overall deadline bound that case. A
    // transfer stopped here reaches the reply as a network error.
    ReplyLimits::apply(reply, TileLimits::maxTileBytes, m_transferDeadline);
    return reply;
}

TileServerTiledMapReply *TileServerTileFetcher::failedReply(const GeoTileSpec &spec, int error,
                                                            const QString &errorString)
{
    auto *reply = new TileServerTiledMapReply(spec, this);
    // The code arrives as a plain int and is cast back, so pass only values of
    // GeoTiledMapReply::Error.
    reply->failWith(GeoTiledMapReply::Error(error), errorString);
    return reply;
}

QString TileServerTileFetcher::buildTileUrl(const QString &urlTemplate, int z, int x, int y)
{
    // Numbered markers are tried first. Each arg() fills the lowest marker left, so with all three
    // present %1 is z, %2 is x and %3 is y: "t/%1/%2/%3.png" with z=3, x=4, y=2 gives
    // "t/3/4/2.png".
    if (urlTemplate.contains(QLatin1String("%1")) || urlTemplate.contains(QLatin1String("%2"))
        || urlTemplate.contains(QLatin1String("%3")))
        return urlTemplate.arg(z).arg(x).arg(y);

    // Named markers may stand in any order, and one is enough to choose this form: "t/{z}/{y}/{x}"
    // with z=3, x=4, y=2 gives "t/3/2/4".
    if (urlTemplate.contains(QLatin1String("{z}")) || urlTemplate.contains(QLatin1String("{x}"))
        || urlTemplate.contains(QLatin1String("{y}"))) {
        QString url = urlTemplate;
        url.replace(QLatin1String("{z}"), QString::number(z));
        url.replace(QLatin1String("{x}"), QString::number(x));
        url.replace(QLatin1String("{y}"), QString::number(y));
        return url;
    }

    // A template without markers is a base folder: "t" and "t/" both give "t/3/4/2.png". The arg()
    // calls bind to the suffix alone, so percent escapes in the base stay as they are.
    QString base = urlTemplate;
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/%1/%2/%3.png").arg(z).arg(x).arg(y);
}

QNetworkAccessManager *TileServerTileFetcher::networkManager()
{
    if (m_networkAccessManager)
        return m_networkAccessManager;
    // The manager becomes a child of the fetcher, so the first call has to come from the fetcher's
    // own thread, as Qt requires of parent and child.
    m_networkAccessManager = new QNetworkAccessManager(this);
    auto *cache = new QNetworkDiskCache(m_networkAccessManager);
    QString folder;
    const QString tilesRoot = TileStore::tilesRoot();
    // The folder is chosen once, when the manager is made; a tiles root set later does not move
    // the cache. The fallbacks make sure a folder is named, since QNetworkDiskCache stores nothing
    // without one.
    if (!tilesRoot.isEmpty())
        folder = QDir(tilesRoot).filePath(QStringLiteral("netcache"));
    else if (const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
             !location.isEmpty())
        folder = location;
    else
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("tesseraplugin-cache"));
    cache->setCacheDirectory(folder);
    m_networkAccessManager->setCache(cache);
    return m_networkAccessManager;
}
