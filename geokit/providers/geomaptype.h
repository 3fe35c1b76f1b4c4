/*
 * Describes a map type as a plain value that C++ and QML can pass around: its fields are set at
 * construction, read through getters and changed by assigning a whole value. The mapping engine
 * searches its list of these by map id to find the camera capabilities to report.
 */
#pragma once

#include "geocameracapabilities.h"
#include <geokit/geokit_global.h>

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

// One kind of map a provider offers. Map types are compared as whole values;
// the map id is the number the provider gets back in every tile request.
class GEOKIT_EXPORT GeoMapType
{
    // The map id and plug-in name have no property here, so QML cannot read them from the value.
    Q_GADGET
    QML_VALUE_TYPE(mapType)
    Q_PROPERTY(MapStyle style READ style CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool mobile READ mobile CONSTANT)
    Q_PROPERTY(bool night READ night CONSTANT)
    Q_PROPERTY(geokit::GeoCameraCapabilities cameraCapabilities READ cameraCapabilities CONSTANT)
    Q_PROPERTY(QVariantMap metadata READ metadata CONSTANT)

public:
    enum MapStyle {
        NoMap = 0,
        // The styles without a number count up from 1, so CycleMap is 10 and 11 to 99 are unused;
        // a style inserted in the middle would shift the numbers after it.
        StreetMap,
        SatelliteMapDay,
        SatelliteMapNight,
        TerrainMap,
        HybridMap,
        TransitMap,
        GrayStreetMap,
        PedestrianMap,
        CarNavigationMap,
        CycleMap,
        CustomMap = 100
    };
    Q_ENUM(MapStyle)

    GeoMapType() = default;
    GeoMapType(MapStyle style, const QString &name, const QString &description, bool mobile, bool night, int mapId,
               const QByteArray &pluginName, const GeoCameraCapabilities &cameraCapabilities,
               const QVariantMap &metadata = QVariantMap());

    MapStyle style() const { return m_style; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    bool mobile() const { return m_mobile; }
    bool night() const { return m_night; }
    int mapId() const { return m_mapId; }
    QByteArray pluginName() const { return m_pluginName; }
    GeoCameraCapabilities cameraCapabilities() const { return m_cameraCapabilities; }
    QVariantMap metadata() const { return m_metadata; }

    // Metadata and camera capabilities take part, so two types with the same map id still differ
    // when either of these does.
    friend bool operator==(const GeoMapType &a, const GeoMapType &b) = default;

private:
    MapStyle m_style = NoMap;
    QString m_name;
    QString m_description;
    bool m_mobile = false;
    bool m_night = false;
    int m_mapId = 0;
    QByteArray m_pluginName;
    // Invalid by default, which makes the engine's lookup fall back on its own capabilities.
    GeoCameraCapabilities m_cameraCapabilities;
    QVariantMap m_metadata;
};

} // namespace geokit

Q_DECLARE_METATYPE(geokit::GeoMapType)
