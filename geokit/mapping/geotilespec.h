/*
 * A value type that identifies one tile and serves as a key in sets, hashes and the tile cache.
 * Equality, order and hash cover the same six fields and have to stay in step.
 */
#pragma once

#include <geokit/geokit_global.h>

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

// The forward declaration has to sit in Qt's own namespace when Qt is built with one.
QT_BEGIN_NAMESPACE
class QDebug;
QT_END_NAMESPACE

namespace geokit {

// One tile: the provider's plug-in name, the map id of its map type, its
// zoom level, its column and row, and an optional tile version (-1: none).
class GEOKIT_EXPORT GeoTileSpec
{
public:
    GeoTileSpec() = default;
    GeoTileSpec(const QString &plugin, int mapId, int zoom, int x, int y, int version = -1);

    QString plugin() const { return m_plugin; }
    void setPlugin(const QString &plugin) { m_plugin = plugin; }
    int mapId() const { return m_mapId; }
    void setMapId(int mapId) { m_mapId = mapId; }
    int zoom() const { return m_zoom; }
    void setZoom(int zoom) { m_zoom = zoom; }
    int x() const { return m_x; }
    void setX(int x) { m_x = x; }
    int y() const { return m_y; }
    void setY(int y) { m_y = y; }
    int version() const { return m_version; }
    void setVersion(int version) { m_version = version; }

    // A new member joins this comparison by itself, but has to be added to operator< and qHash()
    // by hand.
    friend bool operator==(const GeoTileSpec &a, const GeoTileSpec &b) = default;
    friend bool operator<(const GeoTileSpec &a, const GeoTileSpec &b);

private:
    QString m_plugin;
    int m_mapId = 0;
    // A default spec has -1 for zoom, column and row, so it matches no tile of a grid counted from
    // 0.
    int m_zoom = -1;
    int m_x = -1;
    int m_y = -1;
    int m_version = -1;
};

GEOKIT_EXPORT bool operator<(const GeoTileSpec &a, const GeoTileSpec &b);
GEOKIT_EXPORT size_t qHash(const GeoTileSpec &spec, size_t seed = 0) noexcept;
GEOKIT_EXPORT QDebug operator<<(QDebug debug, const GeoTileSpec &spec);

} // namespace geokit

// Has to stand outside the namespace, with the type's full name.
Q_DECLARE_METATYPE(geokit::GeoTileSpec)
