/*
 * Downloads terrain-RGB tiles into the cache folder under the names the elevation cache reads.
 * requestTile answers at once for a tile that doesn't exist, one already stored or an empty token;
 * otherwise it sends a request whose reply handleReply checks and writes. Each request ends in one
 * signal, tileReady or errorOccurred, as long as the object lives. That signal may come before
 * requestTile returns, so receivers must connect first.
 */
#include "terrainrgbprovider.h"

#include "elevationtiledcache.h"
#include "tileservices.h"
#include <geokit/mapping/tilegrid.h>
#include <geokit/mapping/tilelimits.h>

#include <map/maplog.h>

#include <support/atomicfile.h>
#include <support/replylimits.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TerrainRgbProvider::TerrainRgbProvider(const QString &token, const QString &cacheFolder, QObject *parent)
    : QObject(parent)
    , m_token(token)
    , m_cacheFolder(cacheFolder)
    , m_server(TileServices::terrainServer())
    , m_network(new QNetworkAccessManager(this))
    , m_transferDeadline(TileLimits::transferDeadlineMs)
{
}

void TerrainRgbProvider::setTransferDeadline(int milliseconds)
{
    m_transferDeadline = qMax(1, milliseconds);
}

void TerrainRgbProvider::requestTile(int z, int x, int y)
{
    requestTile(z, x, y, 256);
}

void TerrainRgbProvider::requestTile(int z, int x, int y, int grid)
{
    // A value out of range becomes 32 and not the nearest bound: 0 and 300 both give 32.
    if (grid < 1 || grid > 256)
        grid = 32;
    const TileKey key {z, x, y};
    if (!TileGrid::exists(key)) {
        Q_EMIT errorOccurred(tr("No elevation tile %1/%2/%3").arg(z).arg(x).arg(y));
        return;
    }
    // A stored file that is no tile image is fetched again.
    if (TileLimits::isTileImageFile(ElevationTiledCache::tilePath(m_cacheFolder, key))) {
        Q_EMIT tileReady(z, x, y);
        return;
    }
    // Tested only after the disk, so stored tiles are reported ready even without a token.
    if (m_token.isEmpty()) {
        Q_EMIT errorOccurred(tr("Missing Mapbox access token"));
        return;
    }
    QUrl url = m_server;
    // Added to the server's own path, so a server address with a path prefix keeps it.
    url.setPath(url.path() + QStringLiteral("/v4/mapbox.terrain-rgb/%1/%2/%3.pngraw").arg(z).arg(x).arg(y));
    // Encoded because characters such as & or # would end the value early: "a&b" is sent as
    // "a%26b".
    url.setQuery(QStringLiteral("access_token=") + QString::fromLatin1(QUrl::toPercentEncoding(m_token)));
    QNetworkRequest request(url);
    request.setTransferTimeout(TileLimits::silenceTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    ReplyLimits::apply(reply, TileLimits::maxTileBytes, m_transferDeadline);
    // Several requests may be under way at once, so the reply carries the tile it belongs to.
    reply->setProperty("z", z);
    reply->setProperty("x", x);
    reply->setProperty("y", y);
    reply->setProperty("grid", grid);
    connect(reply, &QNetworkReply::finished, this, &TerrainRgbProvider::handleReply);
}

void TerrainRgbProvider::handleReply()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    const int z = reply->property("z").toInt();
    const int x = reply->property("x").toInt();
    const int y = reply->property("y").toInt();

    if (reply->error() != QNetworkReply::NoError) {
        // Qt's error texts quote the request, token included.
        const QString limit = ReplyLimits::failure(reply);
        // A limit's text gets the tile's numbers added; Qt's own text first passes through
        // withoutToken, since it goes to both the log and the receivers.
        const QString text = !limit.isEmpty() ? tr("Elevation tile %1/%2/%3: %4").arg(z).arg(x).arg(y).arg(limit)
                                              : withoutToken(reply->errorString());
        qCDebug(lcMap).noquote().nospace() << "Elevation tile error: " << text;
        Q_EMIT errorOccurred(text);
        return;
    }
    const QString path = ElevationTiledCache::tilePath(m_cacheFolder, {z, x, y});
    const QByteArray body = reply->readAll();
    // An empty file would count as present and never be fetched again.
    if (body.isEmpty()) {
        Q_EMIT errorOccurred(tr("Empty elevation tile %1/%2/%3").arg(z).arg(x).arg(y));
        return;
    }
    // Nor would an error page or an image far larger than a tile be.
    if (!TileLimits::isTileImage(body)) {
        Q_EMIT errorOccurred(tr("Elevation tile %1/%2/%3 is no tile image").arg(z).arg(x).arg(y));
        return;
    }
    qCDebug(lcMap).noquote().nospace() << "new elevation: " << path;
    if (!AtomicFile::write(path, body)) {
        qCDebug(lcMap).noquote().nospace() << "Error: " << path;
        Q_EMIT errorOccurred(tr("Cannot write %1").arg(path));
        return;
    }
    // Sent only after the file is written, so a receiver can read the tile straight away.
    Q_EMIT tileReady(z, x, y);
}

QString TerrainRgbProvider::withoutToken(QString text) const
{
    // Replacing an empty text would put the mask between all the characters.
    if (m_token.isEmpty())
        return text;
    const QString hidden = QStringLiteral("***");
    // The encoded form goes first: a token "ab%" is encoded as "ab%25", and masking the plain form
    // first would leave "***25".
    text.replace(QString::fromLatin1(QUrl::toPercentEncoding(m_token)), hidden);
    text.replace(m_token, hidden);
    return text;
}
