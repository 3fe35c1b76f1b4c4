#pragma once

#include <QGeoCoordinate>
#include <QVariantList>

// The ground point at the centre of an image whose four corners are known on
// the ground: the centre of the unit square carried through the projective
// map that takes the square onto the corners, or where the diagonals cross
// when no such map exists. The corners may come in any order.
namespace ImageCenter {

// Invalid unless corners holds exactly four valid coordinates. The result has
// no altitude.
QGeoCoordinate fromCorners(const QVariantList &corners);

} // namespace ImageCenter
