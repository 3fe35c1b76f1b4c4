#include "tilerequest.h"

#include <geoservices/mapdatabase.h>
#include <geoservices/tileservertilefetcher.h>
#include <geoservices/urlpolicy.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace TileRequest {

namespace {

const QByteArray userAgent = QByteArrayLiteral("TesseraPlugin/1.0");

// One manager for every blocking fetch of the process, made on first use on
// the thread that first asks and deleted with the application.
QNetworkAccessManager *blockingManager()
{
    static QMutex mutex;
    static QPointer<QNetworkAccessManager> manager;
    QMutexLocker lock(&mutex);
    if (!manager) {
        manager = new QNetworkAccessManager;
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QObject::destroyed, manager, &QObject::deleteLater);
    }
    return manager;
}

} // namespace

QString tileUrlFor(const QString &layer, int z, int x, int y)
{
    const QString urlTemplate = MapDatabase::instance()->urlFor(layer.trimmed().toLower());
    if (urlTemplate.isEmpty())
        return QString();
    const QString url = TileServerTileFetcher::buildTileUrl(urlTemplate, z, x, y);
    return UrlPolicy::isWebUrl(url) ? url : QString();
}

QNetworkReply *get(QNetworkAccessManager *manager, const QString &url, int transferTimeoutMs)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("User-Agent", userAgent);
    request.setTransferTimeout(transferTimeoutMs);
    return manager->get(request);
}

QByteArray fetchTileBlocking(const QString &layer, int z, int x, int y, int transferTimeoutMs)
{
    const QString url = tileUrlFor(layer, z, x, y);
    if (url.isEmpty())
        return QByteArray();
    QNetworkReply *reply = get(blockingManager(), url, transferTimeoutMs);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body;
}

} // namespace TileRequest
