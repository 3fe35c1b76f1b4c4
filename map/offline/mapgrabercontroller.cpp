/*
 * Holds the offline map's view state behind setters that return early when nothing changes, so two
 * objects mirroring each other's values settle instead of signalling in a loop.
 */
#include "mapgrabercontroller.h"

#include <map/tiles/tilepluginlibrary.h>

#include <QDir>

#include <algorithm>

MapGraberController::MapGraberController(QObject *parent)
    : QObject(parent)
    , m_storageRoot(TilePluginLibrary::storageRoot())
{
}

void MapGraberController::setMapCenter(const QGeoCoordinate &center)
{
    if (center == m_mapCenter)
        return;
    m_mapCenter = center;
    Q_EMIT mapCenterChanged();
}

void MapGraberController::setZoomLevel(double zoom)
{
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    // Clamping comes before this comparison, so a step past a limit stays silent: at zoom 20.0,
    // zoomIn(1.0) asks for 21.0, gets 20.0 back and stops here.
    if (qFuzzyCompare(zoom, m_zoomLevel))
        return;
    m_zoomLevel = zoom;
    Q_EMIT zoomLevelChanged();
}

void MapGraberController::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    Q_EMIT readOnlyChanged();
}

void MapGraberController::setStorageRoot(const QString &path)
{
    // A relative path is resolved against the working directory and cleaned first, so "tiles" and
    // "./tiles" count as the same folder and raise no second signal.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (absolute.isEmpty() || absolute == m_storageRoot)
        return;
    m_storageRoot = absolute;
    Q_EMIT storageRootChanged();
}

void MapGraberController::setMapList(const QStringList &list)
{
    if (list == m_mapList)
        return;
    m_mapList = list;
    Q_EMIT mapListChanged();
}

void MapGraberController::setCurrentMap(const QString &map)
{
    if (map == m_currentMap)
        return;
    m_currentMap = map;
    Q_EMIT currentMapChanged();
}

void MapGraberController::zoomIn(double step)
{
    setZoomLevel(m_zoomLevel + step);
}

void MapGraberController::zoomOut(double step)
{
    setZoomLevel(m_zoomLevel - step);
}
