#pragma once

#include <geokit/mapping/geotiledmappingmanagerengine.h>

#include <QVariantMap>

class TestTileFetcher;

// A tiled engine without network: two map types, "Grid" (map id 1) and
// "Plain" (map id 2), zoom 0 to "maximumZoomLevel" (19), bearing, and tilt
// up to "maximumTilt" when that is above 0. swapMapTypes() publishes them
// again with their map ids swapped, as a provider does that numbers a new
// catalogue afresh.
class TestTileEngine : public geokit::GeoTiledMappingManagerEngine
{
    Q_OBJECT

public:
    explicit TestTileEngine(const QVariantMap &parameters, QObject *parent = nullptr);

    Q_INVOKABLE void swapMapTypes();

private:
    void publishMapTypes(int gridId, int plainId);

    QByteArray m_plugin;
    geokit::GeoCameraCapabilities m_capabilities;
    TestTileFetcher *m_fetcher;
};
