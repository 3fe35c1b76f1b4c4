#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The map's recorded track, a list of positions, and its GeoJSON file: a
// FeatureCollection with one LineString feature named "GPS Track" holding
// [longitude, latitude] per point (RFC 7946).
namespace TrackedPath {

// The shortest step, in metres, that adds a point to the track.
inline constexpr double minimumStep = 10.0;

// An element of the track read as a coordinate; invalid when it is none.
QGeoCoordinate pointAt(const QVariant &element);

// Whether point p is far enough from the track's last point to be recorded:
// hypot(ground distance, height difference) of at least minimumStep. A point
// without altitude after one with altitude is not taken; after a point
// without altitude only the ground distance counts.
bool isNewStep(const QGeoCoordinate &last, const QGeoCoordinate &p);

// The GeoJSON document of the track, indented by four spaces with members in
// alphabetical order, UTF-8. Elements that are no valid coordinate are left out.
QByteArray toGeoJson(const QVariantList &track);

// The points of every feature's geometry, in order, without altitude; nothing
// when the content is not a GeoJSON feature collection.
std::optional<QVariantList> fromGeoJson(const QByteArray &content);

} // namespace TrackedPath
