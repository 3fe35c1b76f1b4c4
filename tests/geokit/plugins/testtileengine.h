#pragma once

#include <geokit/geotiledmappingmanagerengine.h>

#include <QVariantMap>

// A tiled engine without network: two map types, "Grid" (map id 1) and
// "Plain" (map id 2), zoom 0 to "maximumZoomLevel" (19), bearing, and tilt
// up to "maximumTilt" when that is above 0.
class TestTileEngine : public geokit::GeoTiledMappingManagerEngine
{
    Q_OBJECT

public:
    explicit TestTileEngine(const QVariantMap &parameters, QObject *parent = nullptr);
};
