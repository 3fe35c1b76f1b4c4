#pragma once

#include <QGeoCoordinate>
#include <QList>

struct CameraAxes;
class GroundRaycaster;

// The part of the ground the camera sees: the polygon runs around the image
// (bottom-left, bottom-right, right edge, top-right, top-left, left edge),
// holding the corners that see the ground and the points where an edge leaves
// it; those points also make the horizon line, the right one first.
struct CameraFootprint
{
    QList<QGeoCoordinate> polygon;
    QList<QGeoCoordinate> horizon;

    static CameraFootprint compute(const GroundRaycaster &raycaster, const QGeoCoordinate &origin,
                                   const CameraAxes &axes);
};
