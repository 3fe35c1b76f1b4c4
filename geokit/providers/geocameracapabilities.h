#pragma once

#include <geokit/geokit_global.h>

#include <QMetaType>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

// What a map's camera may do: its zoom range, whether it may turn and tilt,
// and the pixel size of the provider's tiles. A default-constructed object is
// invalid; any setter makes it valid.
class GEOKIT_EXPORT GeoCameraCapabilities
{
    Q_GADGET
    QML_VALUE_TYPE(cameraCapabilities)
    Q_PROPERTY(double minimumZoomLevel READ minimumZoomLevel CONSTANT)
    Q_PROPERTY(double maximumZoomLevel READ maximumZoomLevel CONSTANT)
    Q_PROPERTY(double minimumTilt READ minimumTilt CONSTANT)
    Q_PROPERTY(double maximumTilt READ maximumTilt CONSTANT)

public:
    GeoCameraCapabilities() = default;

    bool isValid() const { return m_valid; }

    void setTileSize(int tileSize);
    int tileSize() const { return m_tileSize; }

    void setMinimumZoomLevel(double zoomLevel) { assign(m_minimumZoomLevel, zoomLevel); }
    double minimumZoomLevel() const { return m_minimumZoomLevel; }
    void setMaximumZoomLevel(double zoomLevel) { assign(m_maximumZoomLevel, zoomLevel); }
    double maximumZoomLevel() const { return m_maximumZoomLevel; }

    void setSupportsBearing(bool supportsBearing) { assign(m_supportsBearing, supportsBearing); }
    bool supportsBearing() const { return m_supportsBearing; }
    void setSupportsRolling(bool supportsRolling) { assign(m_supportsRolling, supportsRolling); }
    bool supportsRolling() const { return m_supportsRolling; }
    void setSupportsTilting(bool supportsTilting) { assign(m_supportsTilting, supportsTilting); }
    bool supportsTilting() const { return m_supportsTilting; }

    void setMinimumTilt(double tilt) { assign(m_minimumTilt, tilt); }
    double minimumTilt() const { return m_minimumTilt; }
    void setMaximumTilt(double tilt) { assign(m_maximumTilt, tilt); }
    double maximumTilt() const { return m_maximumTilt; }

    friend bool operator==(const GeoCameraCapabilities &a, const GeoCameraCapabilities &b) = default;

private:
    // Every setter goes through here: any value set makes the object valid.
    template<typename T>
    void assign(T &member, T value)
    {
        member = value;
        m_valid = true;
    }

    bool m_valid = false;
    int m_tileSize = 256;
    double m_minimumZoomLevel = 0.0;
    double m_maximumZoomLevel = 30.0;
    bool m_supportsBearing = false;
    bool m_supportsRolling = false;
    bool m_supportsTilting = false;
    double m_minimumTilt = 0.0;
    double m_maximumTilt = 0.0;
};

} // namespace geokit

Q_DECLARE_METATYPE(geokit::GeoCameraCapabilities)
