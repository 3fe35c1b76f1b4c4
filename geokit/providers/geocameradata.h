#pragma once

#include <geokit/geokit_global.h>

#include <QGeoCoordinate>
#include <QMetaType>

namespace geokit {

// Where a map looks: its centre, its zoom level (the world is 256 x 2^zoom
// pixels wide), its bearing (degrees clockwise from north, the direction shown
// at the top) and its tilt.
class GEOKIT_EXPORT GeoCameraData
{
public:
    GeoCameraData() = default;

    QGeoCoordinate center() const { return m_center; }
    void setCenter(const QGeoCoordinate &center) { m_center = center; }
    double zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(double zoomLevel) { m_zoomLevel = zoomLevel; }
    double bearing() const { return m_bearing; }
    void setBearing(double bearing) { m_bearing = bearing; }
    double tilt() const { return m_tilt; }
    void setTilt(double tilt) { m_tilt = tilt; }

    friend bool operator==(const GeoCameraData &a, const GeoCameraData &b) = default;

private:
    QGeoCoordinate m_center {0.0, 0.0};
    double m_zoomLevel = 0.0;
    double m_bearing = 0.0;
    double m_tilt = 0.0;
};

} // namespace geokit

Q_DECLARE_METATYPE(geokit::GeoCameraData)
