#pragma once

#include <QString>

// Where the tile downloads go and how they present themselves: deployment
// settings, read when a download starts. The terrain service's access token
// has no built-in value and is never logged.
namespace TileServices {

// Base URL (scheme, host, optional port) of the street-map tile server;
// "map/tiles/server".
QString streetMapServer();
// Contact address sent in the User-Agent of street-map requests;
// "map/tiles/contact".
QString contact();
// Product page sent as Referer of street-map requests; "map/tiles/referer".
QString referer();
// Base URL of the terrain-RGB tile service; "map/terrain/server".
QString terrainServer();
// Access token of the terrain-RGB tile service; "map/terrain/token".
QString terrainToken();

} // namespace TileServices
