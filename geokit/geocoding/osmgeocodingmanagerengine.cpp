/*
 * Builds the search request for a Nominatim service and wraps the network reply in an
 * OsmGeoCodeReply, which does the reading. Requests that cannot or need not be sent get a reply
 * that ends by itself, so the caller handles all cases alike. Host and time-out are read once, in
 * the constructor; later changes to the settings do not reach an existing engine.
 */
#include "osmgeocodingmanagerengine.h"

#include "osmgeocodereply.h"
#include <geokit/geokitlog.h>

#include <QCoreApplication>
#include <QGeoRectangle>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrlQuery>

namespace geokit {

OsmGeoCodingManagerEngine::OsmGeoCodingManagerEngine(QObject *parent)
    : GeoCodingManagerEngine(parent)
    , m_network(new QNetworkAccessManager(this))
{
    const QSettings settings;
    m_host = QUrl(settings.value(QStringLiteral("geokit/osm/geocodingHost"), QString::fromLatin1(defaultHost))
                      .toString()
                      .trimmed());
    bool ok = false;
    const int timeout = settings.value(QStringLiteral("geokit/osm/geocodingTimeout")).toInt(&ok);
    // A missing, non-numeric, zero or negative setting leaves the default of 30000 ms.
    if (ok && timeout > 0)
        m_timeoutMs = timeout;
}

OsmGeoCodingManagerEngine::~OsmGeoCodingManagerEngine() = default;

GeoCodeReply *OsmGeoCodingManagerEngine::geocode(const QString &address, int limit, int offset, const QGeoShape &bounds)
{
    // A negative offset counts as 0, both in the limit sent and in the reply's trimming.
    offset = qMax(0, offset);
    const QString scheme = m_host.scheme();
    // Checked before the limit, so a wrong host is reported even when no results are wanted.
    if (!m_host.isValid() || m_host.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return OsmGeoCodeReply::failed(GeoCodeReply::CommunicationError,
                                       tr("The geocoding host \"%1\" is not an HTTP address.").arg(m_host.toString()),
                                       this);
    }
    if (limit == 0)
        return OsmGeoCodeReply::empty(bounds, this);

    QUrl url = m_host;
    QString path = url.path();
    // The host setting may carry a path, with or without a closing slash: "/osm/" and "/osm" both
    // lead to "/osm/search".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/search"));

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), address);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    // The service knows no offset: the first results are asked for too, and
    // dropped here.
    if (limit > 0)
        query.addQueryItem(QStringLiteral("limit"), QString::number(limit + offset));
    // The box goes out as left, top, right, bottom, so longitude comes before latitude in each
    // corner. The 'f' format keeps small values out of exponent notation. Shapes other than
    // rectangles are sent as their bounding rectangle.
    if (bounds.isValid()) {
        const QGeoRectangle box = bounds.boundingGeoRectangle();
        query.addQueryItem(QStringLiteral("viewbox"), QStringLiteral("%1,%2,%3,%4")
                                                          .arg(box.topLeft().longitude(), 0, 'f', 7)
                                                          .arg(box.topLeft().latitude(), 0, 'f', 7)
                                                          .arg(box.bottomRight().longitude(), 0, 'f', 7)
                                                          .arg(box.bottomRight().latitude(), 0, 'f', 7));
        query.addQueryItem(QStringLiteral("bounded"), QStringLiteral("1"));
    }
    url.setQuery(query);

    QNetworkRequest request(url);
    // Nominatim services refuse anonymous clients.
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2 GeoKit")
                          .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    // When this expires, Qt cancels the transfer, and OsmGeoCodeReply reports that as a service
    // that did not answer in time.
    request.setTransferTimeout(m_timeoutMs);
    qCDebug(geokitLog) << "[OsmGeoCodingManagerEngine] geocode" << url.toString();
    // The reply gets the same limit and offset to drop the leading results: limit 10 with offset 5
    // asks for 15. The engine is its parent, so a reply nobody deletes lives as long as the
    // engine.
    return new OsmGeoCodeReply(m_network->get(request), limit, offset, bounds, this);
}

} // namespace geokit
