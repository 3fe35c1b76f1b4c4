/*
 * Ignores a tile size below 1, leaving size and validity unchanged.
 */
#include "geocameracapabilities.h"

namespace geokit {

void GeoCameraCapabilities::setTileSize(int tileSize)
{
    if (tileSize < 1)
        return;
    assign(m_tileSize, tileSize);
}

} // namespace geokit
