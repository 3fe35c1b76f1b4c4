#pragma once

#include <geokit/mapping/geotiledmap.h>

class TileServerMappingManagerEngine;

// The map that a "tessera" engine hands to the map element. The tile servers
// of the catalogue carry no attribution of their own here, so the map never
// shows one.
class TileServerTiledMap : public geokit::GeoTiledMap
{
    Q_OBJECT

public:
    TileServerTiledMap(TileServerMappingManagerEngine *engine, QObject *parent = nullptr);

protected:
    void evaluateCopyrights(const QSet<geokit::GeoTileSpec> &visibleTiles) override;
};
