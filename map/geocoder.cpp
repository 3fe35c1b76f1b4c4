/*
 * Sends an address to the geocoding manager of the "osm" provider and turns each finished reply
 * into one signal, carrying either the first location's coordinate or an error text. The provider
 * is created with the object and supplies the manager; resolveAddress starts a reply, and
 * handleReply reads it and then disposes of it.
 */
#include "geocoder.h"

#include "maplog.h"

#include <geokit/geocoding/geocodereply.h>
#include <geokit/geocoding/geocodingmanager.h>
#include <geokit/providers/geoserviceprovider.h>

GeoCoder::GeoCoder(QObject *parent)
    : QObject(parent)
    , m_provider(std::make_unique<geokit::GeoServiceProvider>(QStringLiteral("osm"), QVariantMap(), false))
{
    m_manager = m_provider->geocodingManager();
    if (m_provider->error() != geokit::GeoServiceProvider::NoError)
        qCWarning(lcMap).noquote() << "Error initializing QGeoServiceProvider:" << m_provider->errorString();
    if (!m_manager)
        qCWarning(lcMap) << "Error: QGeoCodingManager is null";
}

GeoCoder::~GeoCoder() = default;

void GeoCoder::resolveAddress(const QString &address)
{
    if (!m_manager) {
        qCWarning(lcMap) << "Geocoding manager is not initialized.";
        return;
    }
    geokit::GeoCodeReply *reply = m_manager->geocode(address, -1, 0, QGeoShape());
    if (!reply) {
        qCWarning(lcMap) << "Geocoding request failed to start.";
        return;
    }
    // With this as the context object, the connection goes away if the geocoder is destroyed
    // before the reply finishes.
    connect(reply, &geokit::GeoCodeReply::finished, this, [this, reply] { handleReply(reply); });
}

void GeoCoder::handleReply(geokit::GeoCodeReply *reply)
{
    if (reply->error() != geokit::GeoCodeReply::NoError) {
        qCWarning(lcMap).noquote() << "Geocoding error:" << reply->errorString();
        Q_EMIT errorReceived(reply->errorString());
    } else if (!reply->locations().isEmpty()) {
        Q_EMIT coordinatesReceived(reply->locations().first().coordinate());
    } else {
        // Said rather than left silent, so that whoever waits for the answer
        // stops waiting.
        Q_EMIT errorReceived(tr("Adresse introuvable"));
    }
    // Deferred, because this normally runs inside the reply's own finished signal.
    reply->deleteLater();
}
