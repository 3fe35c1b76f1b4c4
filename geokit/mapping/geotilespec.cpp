/*
 * Gives tile specs an order, a hash and a debug form, so that they can be sorted, kept in hashes
 * and logged.
 */
#include "geotilespec.h"

#include <QDebug>

#include <tuple>

namespace geokit {

GeoTileSpec::GeoTileSpec(const QString &plugin, int mapId, int zoom, int x, int y, int version)
    : m_plugin(plugin)
    , m_mapId(mapId)
    , m_zoom(zoom)
    , m_x(x)
    , m_y(y)
    , m_version(version)
{
}

bool operator<(const GeoTileSpec &a, const GeoTileSpec &b)
{
    // Compares all six fields, plugin first and version last, so neither spec sorts before the
    // other exactly when they are equal.
    return std::tie(a.m_plugin, a.m_mapId, a.m_zoom, a.m_x, a.m_y, a.m_version)
           < std::tie(b.m_plugin, b.m_mapId, b.m_zoom, b.m_x, b.m_y, b.m_version);
}

size_t qHash(const GeoTileSpec &spec, size_t seed) noexcept
{
    // Has to use no field that operator== ignores, or equal specs could hash differently and
    // lookups would miss them.
    return qHashMulti(seed, spec.plugin(), spec.mapId(), spec.zoom(), spec.x(), spec.y(), spec.version());
}

QDebug operator<<(QDebug debug, const GeoTileSpec &spec)
{
    // Puts the caller's spacing back on return.
    QDebugStateSaver saver(debug);
    debug.nospace() << "GeoTileSpec(" << spec.plugin() << ", " << spec.mapId() << ", " << spec.zoom() << '/' << spec.x()
                    << '/' << spec.y();
    if (spec.version() >= 0)
        debug << ", v" << spec.version();
    debug << ')';
    return debug;
}

} // namespace geokit
