/*
 * Keeps what a provider's engine reports: its map types, engine-wide camera capabilities and
 * readiness. The two methods that signal store first and emit second, so a slot reading back finds
 * the new state.
 */
#include "geomappingmanagerengine.h"

namespace geokit {

GeoMappingManagerEngine::GeoMappingManagerEngine(QObject *parent)
    : QObject(parent)
{
}

GeoMappingManagerEngine::~GeoMappingManagerEngine() = default;

GeoMap *GeoMappingManagerEngine::createMap()
{
    return nullptr;
}

GeoCameraCapabilities GeoMappingManagerEngine::cameraCapabilities(int mapId) const
{
    // The first type with this id and valid capabilities wins; a match whose capabilities are
    // invalid is passed over. The default id of -1 skips the search.
    if (mapId >= 0) {
        for (const GeoMapType &type : m_supportedMapTypes) {
            if (type.mapId() == mapId && type.cameraCapabilities().isValid())
                return type.cameraCapabilities();
        }
    }
    return m_cameraCapabilities;
}

void GeoMappingManagerEngine::setSupportedMapTypes(const QList<GeoMapType> &supportedMapTypes)
{
    m_supportedMapTypes = supportedMapTypes;
    Q_EMIT supportedMapTypesChanged();
}

void GeoMappingManagerEngine::setCameraCapabilities(const GeoCameraCapabilities &capabilities)
{
    m_cameraCapabilities = capabilities;
}

void GeoMappingManagerEngine::engineInitialized()
{
    m_initialized = true;
    Q_EMIT initialized();
}

} // namespace geokit
