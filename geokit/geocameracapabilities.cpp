/*
 * Collects what a map's camera can do: tile size, zoom and tilt limits, bearing, rolling and
 * tilting. Each setter that accepts its value also sets m_valid, so one accepted value is enough
 * to mark the whole object as filled in.
 */
#include "geocameracapabilities.h"

namespace geokit {

void GeoCameraCapabilities::setTileSize(int tileSize)
{
    // A size below 1 is ignored: the previous size stays and m_valid is not touched.
    if (tileSize < 1)
        return;
    m_tileSize = tileSize;
    m_valid = true;
}

void GeoCameraCapabilities::setMinimumZoomLevel(double zoomLevel)
{
    m_minimumZoomLevel = zoomLevel;
    m_valid = true;
}

void GeoCameraCapabilities::setMaximumZoomLevel(double zoomLevel)
{
    m_maximumZoomLevel = zoomLevel;
    m_valid = true;
}

void GeoCameraCapabilities::setSupportsBearing(bool supportsBearing)
{
    m_supportsBearing = supportsBearing;
    m_valid = true;
}

void GeoCameraCapabilities::setSupportsRolling(bool supportsRolling)
{
    m_supportsRolling = supportsRolling;
    m_valid = true;
}

void GeoCameraCapabilities::setSupportsTilting(bool supportsTilting)
{
    m_supportsTilting = supportsTilting;
    m_valid = true;
}

void GeoCameraCapabilities::setMinimumTilt(double tilt)
{
    m_minimumTilt = tilt;
    m_valid = true;
}

void GeoCameraCapabilities::setMaximumTilt(double tilt)
{
    m_maximumTilt = tilt;
    m_valid = true;
}

} // namespace geokit
