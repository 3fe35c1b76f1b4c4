/*
 * Holds the map's state behind setters that notify on change, and derives from it the camera
 * footprint, the ground point under an image pixel and the positions of detected targets. A change
 * of carrier position, attitude or camera value recomputes the footprint directly and schedules
 * one reprojection of the targets through a zero-delay timer. Ground queries go through the
 * raycaster, which shares the elevation cache with the direct height lookups. Address search and
 * the recorded track are served on request and report back through signals or return values.
 */
#include "mapcontroller.h"

#include "assignchanged.h"
#include "geocoder.h"
#include "maplog.h"

#include <map/geometry/camerafootprint.h>
#include <map/geometry/imagecenter.h>
#include <map/tiles/elevationtiledcache.h>
#include <map/tiles/tilepluginlibrary.h>
#include <map/track/trackedpath.h>

#include <support/atomicfile.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString loopbackTileUrl(int port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// Equal to within a relative 1e-12; a NaN is never equal.
bool nearlyEqual(double p, double q)
{
    // Scaled by the smaller magnitude: near 43.6 the allowed difference is about 4.4e-11, while 0
    // matches nothing but 0.
    return std::abs(p - q) * 1e12 <= std::min(std::abs(p), std::abs(q));
}

QVariantList toVariantList(const QList<QGeoCoordinate> &points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QGeoCoordinate &p : points)
        list.append(QVariant::fromValue(p));
    return list;
}

} // namespace

// Members are initialised in the order the class declares them, so m_elevation has to be declared
// before m_raycaster, and m_vmtiModel before m_targets. The callback given to m_targets captures
// this and reads the camera state when it is called, not when it is created.
MapController::MapController(QObject *parent)
    : QObject(parent)
    , m_pathColor(QStringLiteral("blue"))
    , m_mapCenter(43.6, 1.44)
    , m_currentMap(QStringLiteral("satellite"))
    , m_tileUrl(loopbackTileUrl(8085))
    , m_vmtiModel(new VmtiModel(this))
    , m_elevation(new ElevationTiledCache(ElevationTiledCache::defaultFolder(), this))
    , m_raycaster(m_elevation)
    , m_targets(m_vmtiModel,
                [this](int w, int h, double px, double py) { return geoAtImagePixelRaycast(w, h, px, py); })
{
    // Creates missing parent folders too, and changes nothing when the folder exists.
    QDir().mkpath(m_elevation->folder());
    setStorageRoot(TilePluginLibrary::storageRoot());
    // A packet's targets are taken in as it arrives, and its carrier and
    // camera, written by the action rules, come just after: the targets
    // follow them, as the footprint does.
    m_reprojection.setSingleShot(true);
    // An interval of 0 fires once control is back in the event loop. Starting it again while it is
    // pending restarts it, so several changes made in one go lead to a single reprojection, with
    // the position read when the timer fires.
    m_reprojection.setInterval(0);
    connect(&m_reprojection, &QTimer::timeout, this, [this] { m_targets.reproject(m_gpsPosition); });
    // These are the inputs of a camera ray. A new value that affects the ray needs its signal in
    // this list, or footprint and targets keep the old geometry.
    for (auto signal :
         {&MapController::gpsPositionChanged, &MapController::headingChanged, &MapController::pitchChanged,
          &MapController::rollChanged, &MapController::cameraPanChanged, &MapController::cameraTiltChanged,
          &MapController::cameraFovChanged, &MapController::imageAspectChanged}) {
        connect(this, signal, this, &MapController::recomputeCameraFootprint);
        connect(this, signal, this, [this] {
            // With no rows in the model there is nothing to move, so the timer is left alone.
            if (m_vmtiModel->rowCount() > 0)
                m_reprojection.start();
        });
    }
    // ingestVmti times each batch of detections by this clock, so it has to be running before the
    // first one.
    m_clock.start();
}

MapController::~MapController() = default;

// Common path of the setters: hands the member, the new value and the notify signal to
// assignChanged. Setters with a follow-up, such as setMapCenter, run it only when the result is
// true.
template<typename T>
bool MapController::assign(T &member, const T &value, void (MapController::*notify)())
{
    return assignChanged(this, member, value, notify);
}

void MapController::setPathColor(const QColor &value)
{
    assign(m_pathColor, value, &MapController::pathColorChanged);
}

void MapController::setMapCenter(const QGeoCoordinate &value)
{
    if (assign(m_mapCenter, value, &MapController::mapCenterChanged))
        publishMapCenter();
}

void MapController::setMousePos(const QGeoCoordinate &value)
{
    assign(m_mousePos, value, &MapController::mousePosChanged);
}

void MapController::setGeoTracking(const QGeoCoordinate &value)
{
    assign(m_geoTracking, value, &MapController::geoTrackingChanged);
}

void MapController::setZoomLevel(double value)
{
    assign(m_zoomLevel, value, &MapController::zoomLevelChanged);
}

void MapController::setRotate(double value)
{
    assign(m_rotate, value, &MapController::rotateChanged);
}

void MapController::setIncline(double value)
{
    assign(m_incline, value, &MapController::inclineChanged);
}

void MapController::setTilt(double value)
{
    assign(m_tilt, value, &MapController::tiltChanged);
}

void MapController::setBearing(double value)
{
    assign(m_bearing, value, &MapController::bearingChanged);
}

void MapController::setReadOnly(bool value)
{
    assign(m_readOnly, value, &MapController::readOnlyChanged);
}

void MapController::setMissionOverlayEnabled(bool value)
{
    assign(m_missionOverlayEnabled, value, &MapController::missionOverlayEnabledChanged);
}

void MapController::setMissionEditEnabled(bool value)
{
    assign(m_missionEditEnabled, value, &MapController::missionEditEnabledChanged);
}

void MapController::setTrackedPath(const QVariantList &value)
{
    assign(m_trackedPath, value, &MapController::trackedPathChanged);
}

void MapController::setPrecision(double value)
{
    assign(m_precision, value, &MapController::precisionChanged);
}

void MapController::setCarIcon(const QUrl &value)
{
    assign(m_carIcon, value, &MapController::carIconChanged);
}

void MapController::setCurrentMap(const QString &value)
{
    assign(m_currentMap, value, &MapController::currentMapChanged);
}

void MapController::setMapList(const QStringList &value)
{
    if (assign(m_mapList, value, &MapController::mapListChanged))
        traceMapList();
}

void MapController::setStorageRoot(const QString &value)
{
    assign(m_storageRoot, value, &MapController::storageRootChanged);
}

void MapController::setTileUrl(const QString &value)
{
    assign(m_tileUrl, value, &MapController::tileUrlChanged);
}

void MapController::setTileServerPort(int value)
{
    // A new port replaces the whole tile URL, including one given earlier through setTileUrl.
    if (assign(m_tileServerPort, value, &MapController::tileServerPortChanged))
        updateTileUrl();
}

void MapController::setGpsPosition(const QGeoCoordinate &value)
{
    if (assign(m_gpsPosition, value, &MapController::gpsPositionChanged))
        publishGpsPosition();
}

void MapController::setHeading(double value)
{
    // Heading, pitch and roll have separate setters and signals but share one struct, which goes
    // to the camera geometry as a whole.
    assign(m_attitude.heading, value, &MapController::headingChanged);
}

void MapController::setPitch(double value)
{
    assign(m_attitude.pitch, value, &MapController::pitchChanged);
}

void MapController::setRoll(double value)
{
    assign(m_attitude.roll, value, &MapController::rollChanged);
}

void MapController::setCameraFov(double value)
{
    assign(m_cameraFov, value, &MapController::cameraFovChanged);
}

void MapController::setCameraPan(double value)
{
    assign(m_cameraPan, value, &MapController::cameraPanChanged);
}

void MapController::setCameraTilt(double value)
{
    assign(m_cameraTilt, value, &MapController::cameraTiltChanged);
}

void MapController::setImageAspect(double value)
{
    assign(m_imageAspect, value, &MapController::imageAspectChanged);
}

void MapController::setFootprintSegments(int value)
{
    assign(m_footprintSegments, value, &MapController::footprintSegmentsChanged);
}

// A line set from outside lasts until the next recomputeCameraFootprint, which overwrites it; the
// same holds for the footprint polygon.
void MapController::setHorizonLine(const QVariantList &value)
{
    assign(m_horizonLine, value, &MapController::horizonLineChanged);
}

void MapController::setCameraFootprintPoly(const QVariantList &value)
{
    assign(m_cameraFootprintPoly, value, &MapController::cameraFootprintPolyChanged);
}

void MapController::setVmtiDetections(const QVariantList &value)
{
    assign(m_vmtiDetections, value, &MapController::vmtiDetectionsChanged);
}

void MapController::setVmtiDetectionsGeo(const QVariantList &value)
{
    assign(m_vmtiDetectionsGeo, value, &MapController::vmtiDetectionsGeoChanged);
}

void MapController::setStatus(MapStatus value)
{
    assign(m_status, value, &MapController::statusChanged);
}

void MapController::publishMapCenter()
{
    // Longitude goes first, as x, the reverse of the latitude-first order of QGeoCoordinate.
    Q_EMIT xyCenterChanged(m_mapCenter.longitude(), m_mapCenter.latitude());
}

void MapController::traceMapList()
{
    qCDebug(lcMap) << "[MapController] maps:" << m_mapList;
}

void MapController::updateTileUrl()
{
    setTileUrl(loopbackTileUrl(m_tileServerPort));
}

// Splits a position change into a horizontal and an altitude signal, so a climb on the spot emits
// altitudeChanged alone. A NaN counts as different from everything: a position without altitude
// therefore emits altitudeChanged(NaN) whenever this runs.
void MapController::publishGpsPosition()
{
    const QGeoCoordinate &now = m_gpsPosition;
    const QGeoCoordinate &last = m_lastPublishedPosition;
    if (!nearlyEqual(now.longitude(), last.longitude()) || !nearlyEqual(now.latitude(), last.latitude()))
        Q_EMIT xyPositionChanged(now.longitude(), now.latitude());
    if (!nearlyEqual(now.altitude(), last.altitude()))
        Q_EMIT altitudeChanged(now.altitude());
    m_lastPublishedPosition = now;
}

int MapController::elevationAt(const QGeoCoordinate &c) const
{
    // Gives ElevationTiledCache::unknownWholeMetres where the height is not known; test for it
    // before using the result as a height.
    return ElevationTiledCache::wholeMetres(m_elevation->elevationAt(c));
}

void MapController::viewport(int zoom, double lonMinDeg, double latMinDeg, double lonMaxDeg, double latMaxDeg)
{
    const double bounds[4] = {lonMinDeg, latMinDeg, lonMaxDeg, latMaxDeg};
    // A view reported again with the same bounds returns here, before asking for tiles.
    if (std::equal(std::begin(bounds), std::end(bounds), std::begin(m_viewport)))
        return;
    m_elevation->prefetch(zoom, lonMinDeg, latMinDeg, lonMaxDeg, latMaxDeg);
    std::copy(std::begin(bounds), std::end(bounds), std::begin(m_viewport));
}

CameraAxes MapController::cameraAxes(double panDeg, double tiltDeg) const
{
    // Pan and tilt come from the caller, the rest from the current state, so a direction other
    // than the camera's present one can be tried without touching the properties.
    return CameraAxes::from(CameraGeometry::cameraRotation(m_attitude, panDeg, tiltDeg), m_cameraFov, m_imageAspect);
}

RayHit MapController::castCameraAxis(double panDeg, double tiltDeg) const
{
    if (!m_gpsPosition.isValid())
        return {};
    // The forward axis is the ray through the image centre, the same as direction(0, 0).
    return m_raycaster.cast(m_gpsPosition, cameraAxes(panDeg, tiltDeg).forward);
}

QGeoCoordinate MapController::cameraCenter(double panDeg, double tiltDeg)
{
    const RayHit hit = castCameraAxis(panDeg, tiltDeg);
    if (!hit.hit)
        return {};
    // Emitted for each hit, whether or not the point differs from the previous one; a miss returns
    // an invalid coordinate without a signal.
    Q_EMIT centerImageChanged();
    return hit.point;
}

double MapController::cameraCenterDistance(double panDeg, double tiltDeg)
{
    const RayHit hit = castCameraAxis(panDeg, tiltDeg);
    // NaN marks a miss, leaving 0 and negative numbers free as real results in the elevation
    // counterpart below.
    if (!hit.hit)
        return std::numeric_limits<double>::quiet_NaN();
    Q_EMIT centerImageDistanceChanged();
    return hit.distance;
}

double MapController::cameraCenterElevation(double panDeg, double tiltDeg)
{
    const RayHit hit = castCameraAxis(panDeg, tiltDeg);
    if (!hit.hit)
        return std::numeric_limits<double>::quiet_NaN();
    Q_EMIT centerImageElevationChanged();
    // The altitude the raycaster gave the point: the terrain height, the ray's own height where
    // the terrain is unknown, or 0 where the sphere stood in for the ground.
    return hit.point.altitude();
}

// Uses the camera's current pan and tilt and emits nothing, so it can be called on a const
// controller.
QGeoCoordinate MapController::cameraCenterRaycast() const
{
    const RayHit hit = castCameraAxis(m_cameraPan, m_cameraTilt);
    return hit.hit ? hit.point : QGeoCoordinate();
}

void MapController::addGoeTracking(const QGeoCoordinate &c)
{
    Q_EMIT newGeoTracking(c.latitude(), c.longitude(), double(elevationAt(c)));
}

void MapController::removeGeaoTracking()
{
    Q_EMIT deleteGeoTracking();
}

void MapController::missionAddPoint(const QGeoCoordinate &c)
{
    // Adding and moving need both the overlay and edit mode, selecting needs just the overlay. The
    // controller changes no mission itself: it emits a request and leaves the point to whoever is
    // connected.
    if (m_missionOverlayEnabled && m_missionEditEnabled && c.isValid())
        Q_EMIT missionPointAddRequested(c.latitude(), c.longitude());
}

void MapController::missionSelectPoint(int index)
{
    if (m_missionOverlayEnabled)
        Q_EMIT missionPointSelectRequested(index);
}

void MapController::missionMovePoint(int index, const QGeoCoordinate &c)
{
    if (m_missionOverlayEnabled && m_missionEditEnabled && c.isValid())
        Q_EMIT missionPointMoveRequested(index, c.latitude(), c.longitude());
}

void MapController::recomputeCameraFootprint()
{
    // Cleared before the position check, so that losing a valid position also removes the old
    // shape from the map.
    setCameraFootprintPoly({});
    setHorizonLine({});
    if (!m_gpsPosition.isValid())
        return;
    const CameraFootprint footprint = CameraFootprint::compute(m_raycaster, m_gpsPosition,
                                                               cameraAxes(m_cameraPan, m_cameraTilt));
    setCameraFootprintPoly(toVariantList(footprint.polygon));
    setHorizonLine(toVariantList(footprint.horizon));
}

QGeoCoordinate MapController::imageCenterFromCornersQml(const QVariantList &corners) const
{
    QGeoCoordinate centre = ImageCenter::fromCorners(corners);
    const int terrain = elevationAt(centre);
    // With an unknown height the centre keeps no altitude, rather than taking the marker value as
    // one.
    if (centre.isValid() && terrain != ElevationTiledCache::unknownWholeMetres)
        centre.setAltitude(terrain);
    return centre;
}

QGeoCoordinate MapController::geoAtImagePixel(int imgW, int imgH, double px, double py)
{
    return geoAtImagePixelRaycast(imgW, imgH, px, py);
}

QGeoCoordinate MapController::geoAtImagePixelRaycast(int imgW, int imgH, double px, double py)
{
    // Also guards the divisions below against a width or height of 0.
    if (imgW < 1 || imgH < 1 || !m_gpsPosition.isValid())
        return {};
    // The memo spares rebuilding the axes for each pixel of the same camera state. The reference
    // points into m_pixelAxes, so use it before another call can replace the contents.
    const CameraAxes &axes = m_pixelAxes.axes(
        {m_gpsPosition, m_attitude, m_cameraPan, m_cameraTilt, m_cameraFov, m_imageAspect});
    // Pixels outside the image are moved to its nearest edge. In an image 1920 wide, px 480 gives
    // u = 0.25, which 2u - 1 turns into -0.5, halfway from the centre to the left edge.
    const double u = std::clamp(px / imgW, 0.0, 1.0);
    const double v = std::clamp(py / imgH, 0.0, 1.0);
    const RayHit hit = m_raycaster.cast(m_gpsPosition, axes.direction(2 * u - 1, 2 * v - 1));
    return hit.hit ? hit.point : QGeoCoordinate();
}

void MapController::ingestVmti(const QJsonObject &vmti)
{
    // Detections that come without a camera name are filed under "default".
    ingestVmti(QStringLiteral("default"), vmti);
}

void MapController::ingestVmti(const QString &cameraName, const QJsonObject &vmti)
{
    // The position passed here is the one known on arrival; if carrier or camera values change
    // afterwards, the timer set up in the constructor places the targets again.
    m_targets.ingest(cameraName, vmti, m_gpsPosition, m_clock.elapsed());
}

void MapController::setCurrentAddress(const QString &address)
{
    if (address.isEmpty())
        return;
    // Built on the first search and kept as a child object. The connections are made in this block
    // so that later searches do not add duplicates, which would repeat each answer.
    if (!m_geoCoder) {
        m_geoCoder = new GeoCoder(this);
        connect(m_geoCoder, &GeoCoder::coordinatesReceived, this, [this](const QGeoCoordinate &c) {
            // Set before the result is passed on, so receivers already find the status Idle; the
            // error path does the same.
            setStatus(Idle);
            Q_EMIT coordinatesReceived(c);
            Q_EMIT coordinatesXYReceived(c.longitude(), c.latitude());
        });
        connect(m_geoCoder, &GeoCoder::errorReceived, this, [this](const QString &text) {
            setStatus(Idle);
            Q_EMIT errorReceived(text);
        });
    }
    m_geoCoder->resolveAddress(address);
    setStatus(Loading);
}

void MapController::recordTrackPoint(const QGeoCoordinate &p)
{
    if (!p.isValid())
        return;
    // An empty track takes its first point unconditionally; after that TrackedPath::isNewStep
    // compares the point with the last one recorded and decides whether it is worth keeping.
    if (!m_trackedPath.isEmpty() && !TrackedPath::isNewStep(TrackedPath::pointAt(m_trackedPath.last()), p))
        return;
    // Appended in place instead of through setTrackedPath, so the change signal has to be emitted
    // by hand.
    m_trackedPath.append(QVariant::fromValue(p));
    Q_EMIT trackedPathChanged();
}

bool MapController::exportTrackGeoJSON(const QString &filePath) const
{
    QString why;
    // The whole track is turned into GeoJSON in memory before the write starts; on failure the log
    // line carries the contents of why.
    if (AtomicFile::write(filePath, TrackedPath::toGeoJson(m_trackedPath), &why))
        return true;
    qCDebug(lcMap).noquote() << "Impossible d'écrire le fichier GeoJSON:" << filePath << why;
    return false;
}

bool MapController::importTrackGeoJSON(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcMap).noquote() << "Impossible d'ouvrir le fichier GeoJSON" << filePath;
        return false;
    }
    const std::optional<QVariantList> points = TrackedPath::fromGeoJson(file.readAll());
    file.close();
    if (!points) {
        qCDebug(lcMap).noquote() << "Fichier GeoJSON illisible:" << filePath;
        return false;
    }
    // Replaces the current track rather than extending it. The failure paths above return before
    // this point, so a file that cannot be opened or read leaves the track as it was.
    setTrackedPath(*points);
    return true;
}
