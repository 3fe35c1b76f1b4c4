/*
 * Fills every field of a map type from the constructor's arguments; as the class has no setters,
 * later changes come from assigning a whole value.
 */
#include "geomaptype.h"

namespace geokit {

GeoMapType::GeoMapType(MapStyle style, const QString &name, const QString &description, bool mobile, bool night,
                       int mapId, const QByteArray &pluginName, const GeoCameraCapabilities &cameraCapabilities,
                       const QVariantMap &metadata)
    : m_style(style)
    , m_name(name)
    , m_description(description)
    , m_mobile(mobile)
    , m_night(night)
    , m_mapId(mapId)
    , m_pluginName(pluginName)
    , m_cameraCapabilities(cameraCapabilities)
    , m_metadata(metadata)
{
}

} // namespace geokit
