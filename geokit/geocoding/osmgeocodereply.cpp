/*
 * Turns the network answer of a Nominatim search into a list of locations. networkFinished() sorts
 * out transport errors and gives the body to parse(), which reads the places, applies offset and
 * limit, and finishes the reply. failed() and empty() make replies with no network request behind
 * them, which end through a queued call. m_reply is set only while an answer is awaited, and both
 * abort() and networkFinished() rely on that.
 */
#include "osmgeocodereply.h"

#include <geokit/geokitlog.h>

#include <QGeoAddress>
#include <QGeoLocation>
#include <QGeoRectangle>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace geokit {

namespace {

// Nominatim writes its numbers as JSON strings; numbers are taken too.
double jsonNumber(const QJsonValue &value, bool *ok)
{
    // A missing value or one of another type reads as an empty string, which fails the conversion
    // and leaves *ok false.
    if (value.isDouble()) {
        *ok = true;
        return value.toDouble();
    }
    return value.toString().toDouble(ok);
}

QString firstOf(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    // The order of the keys is their priority: with both "town" and "village" present, addressOf()
    // takes the town as the city.
    for (const char *key : keys) {
        const QString text = object.value(QLatin1String(key)).toString();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QGeoAddress addressOf(const QJsonObject &place)
{
    QGeoAddress address;
    address.setText(place.value(QStringLiteral("display_name")).toString());
    const QJsonObject parts = place.value(QStringLiteral("address")).toObject();
    address.setCountry(parts.value(QStringLiteral("country")).toString());
    // Nominatim gives the code in lower case: "de" becomes "DE".
    address.setCountryCode(parts.value(QStringLiteral("country_code")).toString().toUpper());
    address.setState(parts.value(QStringLiteral("state")).toString());
    address.setCounty(parts.value(QStringLiteral("county")).toString());
    address.setCity(firstOf(parts, {"city", "town", "village", "hamlet", "municipality"}));
    address.setDistrict(firstOf(parts, {"suburb", "city_district", "district", "borough"}));
    address.setPostalCode(parts.value(QStringLiteral("postcode")).toString());
    const QString road = firstOf(parts, {"road", "pedestrian", "street"});
    const QString number = parts.value(QStringLiteral("house_number")).toString();
    // The house number goes first, as in "12 Main Street".
    address.setStreet(number.isEmpty() ? road : number + QLatin1Char(' ') + road);
    return address;
}

} // namespace

OsmGeoCodeReply::OsmGeoCodeReply(QObject *parent)
    : GeoCodeReply(parent)
{
}

OsmGeoCodeReply::OsmGeoCodeReply(QNetworkReply *reply, int limit, int offset, const QGeoShape &bounds, QObject *parent)
    : GeoCodeReply(parent)
    , m_reply(reply)
{
    setLimit(limit);
    setOffset(offset);
    setViewport(bounds);
    // As a child, the network reply is destroyed together with this object if nobody deletes it
    // earlier.
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, &OsmGeoCodeReply::networkFinished);
}

OsmGeoCodeReply::~OsmGeoCodeReply() = default;

GeoCodeReply *OsmGeoCodeReply::failed(Error error, const QString &errorString, QObject *parent)
{
    auto *reply = new OsmGeoCodeReply(parent);
    // Queued, so that the caller can connect to the reply before it fails. If the reply is deleted
    // first, Qt drops the call.
    QMetaObject::invokeMethod(
        reply, [reply, error, errorString] { reply->setError(error, errorString); }, Qt::QueuedConnection);
    return reply;
}

GeoCodeReply *OsmGeoCodeReply::empty(const QGeoShape &bounds, QObject *parent)
{
    auto *reply = new OsmGeoCodeReply(parent);
    // Ends as a success: no error and no locations.
    reply->setLimit(0);
    reply->setViewport(bounds);
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setFinished(true); }, Qt::QueuedConnection);
    return reply;
}

void OsmGeoCodeReply::abort()
{
    if (m_reply) {
        // QNetworkReply::abort() emits finished() at once. Without disconnecting first,
        // networkFinished() would run and report the cancelled request as a time-out.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    GeoCodeReply::abort();
}

void OsmGeoCodeReply::networkFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || isFinished())
        return;
    // Cleared before any signal goes out, so a listener that calls abort() no longer reaches the
    // network reply. deleteLater() is needed because that object is still emitting; its error and
    // data stay readable for the rest of this method.
    m_reply = nullptr;
    reply->deleteLater();

    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Only the transfer time-out cancels a request that was not aborted.
        qCWarning(geokitLog) << "[OsmGeoCodeReply] no answer from" << reply->url().host();
        setError(CommunicationError, tr("The geocoding service did not answer in time."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(geokitLog) << "[OsmGeoCodeReply] request failed:" << reply->errorString();
        setError(CommunicationError, reply->errorString());
        return;
    }
    parse(reply->readAll());
}

void OsmGeoCodeReply::parse(const QByteArray &data)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // A valid JSON document that is not an array, such as an error object, counts as unreadable
    // too. An empty array is a success with no locations.
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(geokitLog) << "[OsmGeoCodeReply] unreadable answer:"
                             << (parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                              : QStringLiteral("not a list of places"));
        setError(ParseError, tr("The answer of the geocoding service could not be read."));
        return;
    }

    QList<QGeoLocation> found;
    const QJsonArray places = document.array();
    for (const QJsonValue &value : places) {
        const QJsonObject place = value.toObject();
        bool latOk = false;
        bool lonOk = false;
        const QGeoCoordinate coordinate(jsonNumber(place.value(QStringLiteral("lat")), &latOk),
                                        jsonNumber(place.value(QStringLiteral("lon")), &lonOk));
        // A place without a usable position is no answer to a geocoding
        // question.
        if (!latOk || !lonOk || !coordinate.isValid())
            continue;
        QGeoLocation location;
        location.setCoordinate(coordinate);
        location.setAddress(addressOf(place));
        // Nominatim orders the box south, north, west, east, while QGeoRectangle takes the top
        // left and bottom right corners. 52.3, 52.7, 13.1, 13.8 gives the corners (52.7, 13.1) and
        // (52.3, 13.8). A box that cannot be read costs the place its shape, not its entry in the
        // list.
        const QJsonArray box = place.value(QStringLiteral("boundingbox")).toArray();
        if (box.size() == 4) {
            bool ok[4] = {};
            const double south = jsonNumber(box.at(0), &ok[0]);
            const double north = jsonNumber(box.at(1), &ok[1]);
            const double west = jsonNumber(box.at(2), &ok[2]);
            const double east = jsonNumber(box.at(3), &ok[3]);
            if (ok[0] && ok[1] && ok[2] && ok[3])
                location.setBoundingShape(QGeoRectangle(QGeoCoordinate(north, west), QGeoCoordinate(south, east)));
        }
        found.append(location);
    }
    // The offset counts only the places kept above. With offset 5 and limit 10, 15 places lose
    // their first 5 and 10 remain; with only 3 places, qMin cuts at 3 and the list ends up empty.
    // A limit of -1 skips the trimming.
    found = found.mid(qMin<qsizetype>(offset(), found.size()));
    if (limit() > 0 && found.size() > limit())
        found.resize(limit());
    // Stored before finishing, since listeners read locations() from within finished().
    setLocations(found);
    setFinished(true);
}

} // namespace geokit
