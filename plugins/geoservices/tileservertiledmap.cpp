#include "tileservertiledmap.h"

#include "tileservermappingmanagerengine.h"

TileServerTiledMap::TileServerTiledMap(TileServerMappingManagerEngine *engine, QObject *parent)
    : GeoTiledMap(engine, parent)
{
}

void TileServerTiledMap::evaluateCopyrights(const QSet<geokit::GeoTileSpec> &visibleTiles)
{
    // The base class version is not called either.
    Q_UNUSED(visibleTiles)
}
