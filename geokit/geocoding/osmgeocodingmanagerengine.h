#pragma once

#include "geocodingmanagerengine.h"

#include <QUrl>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

namespace geokit {

// Geocoding against a Nominatim-compatible service. Its address and its
// time-out come from the settings "geokit/osm/geocodingHost" and
// "geokit/osm/geocodingTimeout" (milliseconds without any byte received),
// read when the engine is made.
class OsmGeoCodingManagerEngine : public GeoCodingManagerEngine
{
    Q_OBJECT

public:
    static constexpr const char *defaultHost = "https://nominatim.openstreetmap.org";
    static constexpr int defaultTimeoutMs = 30000;

    explicit OsmGeoCodingManagerEngine(QObject *parent = nullptr);
    ~OsmGeoCodingManagerEngine() override;

    GeoCodeReply *geocode(const QString &address, int limit, int offset, const QGeoShape &bounds) override;

private:
    QNetworkAccessManager *m_network;
    QUrl m_host;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace geokit
