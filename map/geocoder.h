#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QString>

#include <memory>

namespace geokit {
class GeoCodeReply;
class GeoCodingManager;
class GeoServiceProvider;
} // namespace geokit

// Finds the coordinate of an address or place name with the geocoding
// service of the "osm" geo-service provider. Every request ends in one signal:
// the first location found, or an error text ("Adresse introuvable" when the
// service found nothing).
class GeoCoder : public QObject
{
    Q_OBJECT

public:
    explicit GeoCoder(QObject *parent = nullptr);
    ~GeoCoder() override;

    Q_INVOKABLE void resolveAddress(const QString &address);

public Q_SLOTS:
    void handleReply(geokit::GeoCodeReply *reply);

Q_SIGNALS:
    void coordinatesReceived(const QGeoCoordinate &coordinate);
    void errorReceived(const QString &error);

private:
    std::unique_ptr<geokit::GeoServiceProvider> m_provider;
    geokit::GeoCodingManager *m_manager = nullptr;
};
