#pragma once

#include <QVariantMap>

// Planning of an offline zone: the tile range of a longitude/latitude box at
// every zoom from 0 up to the zone's top zoom, the number of tiles and an
// estimate of the bytes they take, for the zone's map and, when asked, for
// the terrain layer over the same ranges. Planning has no state: it reads its
// arguments and writes its result.

// The plan of ZONE (keys "lonMin", "lonMax", "latMin", "latMax", "zoom",
// "map"): a copy of it with the map lower-cased, the levels, the tile and
// byte totals, the progress keys at 0 and the range at the top zoom. Empty
// for a box that is empty or inverted, a zoom outside 0..30 or no map.
QVariantMap buildOfflineZonePlan(const QVariantMap &zone, bool withElevation);

// Counts the tiles of every level of PLAN again, after its levels were
// widened, and sets its totals and its top-zoom range from them. The levels
// are kept on the tile grid. A plan without levels is left as it is.
void recomputeZoneTotals(QVariantMap &plan);
