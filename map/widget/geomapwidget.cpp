/*
 * Hosts the QML map page and steers its controller for the rest of the program. A setter stores a
 * changed value, emits its notify signal and, for some properties, runs a virtual hook that passes
 * the value on or joins it with its neighbours. Positions given as plain numbers are wrapped first
 * and then meet in setGpsPosition, so signalling and recording happen in one place. The
 * constructor depends on its order: plug-in, table store, context names and the first property
 * links all come before the page is loaded.
 */
#include "geomapwidget.h"

#include "propertylink.h"
#include "touchquickwidget.h"

#include <map/assignchanged.h>
#include <map/geocoder.h>
#include <map/mapcontroller.h>
#include <map/tiles/tilepluginlibrary.h>

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A finite value brought into [-half, half] by whole turns of 2 * half in one
// step: fmod is exact, so even 1e20 lands where repeated subtraction would,
// and a bound reached from outside stays on that bound.
double wrappedInto(double value, double half)
{
    // For a longitude, half is 180 and the turn 360: 190 becomes -170, -190 becomes 170, and 540
    // leaves a rest of exactly 180, which is kept.
    const double turn = 2 * half;
    const double rest = std::fmod(value, turn);
    if (rest > half)
        return rest - turn;
    if (rest < -half)
        return rest + turn;
    return rest;
}

} // namespace

GeoMapWidget::GeoMapWidget(QWidget *parent)
    : QWidget(parent)
    , m_geoCoder(new GeoCoder(this))
    , m_controller(new MapController(this))
{
    // The action rules reach the controller by this name, for what the
    // widget does not pass on (the carrier's pitch and roll, the image's
    // aspect).
    m_controller->setObjectName(QStringLiteral("mapController"));
    // This has to come before setSource below, since the page's import fails while the module is
    // not registered. Neither a failed load nor a store that could not be placed stops the
    // constructor; both are only logged.
    preloadTilePlugin();
    TilePluginLibrary::placeStore(m_controller->storageRoot());

    m_quickWidget = new TouchQuickWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_quickWidget);
    // Letting what lies behind the map show through takes the transparent clear colour as well as
    // the translucent attribute, on the inner widget and on this one.
    m_quickWidget->setClearColor(Qt::transparent);
    m_quickWidget->setAttribute(Qt::WA_TranslucentBackground);
    // Without touch events no pinch reaches the page.
    m_quickWidget->setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TranslucentBackground);

    // Both names must be in the context before the page is loaded: its bindings are evaluated
    // during loading and would otherwise find them undefined.
    QQmlContext *context = m_quickWidget->rootContext();
    context->setContextProperty(QStringLiteral("geoCoder"), m_geoCoder);
    context->setContextProperty(QStringLiteral("mapController"), m_controller);

    for (const char *name : {"readOnly", "pathColor", "carIcon", "tileUrl", "tileServerPort", "currentMap"})
        PropertyLink::bind(this, m_controller, name);
    // The argument order is reversed for the map list alone: controller first, widget second.
    PropertyLink::bind(m_controller, this, "mapList");
    for (const char *name : {"gpsPosition", "geoTracking", "mousePos"})
        PropertyLink::bind(this, m_controller, name);

    m_quickWidget->setSource(QUrl(QStringLiteral("qrc:/new/prefix1/ressources/qml/MapPage.qml")));
    // A page from the resources is loaded synchronously, so its errors are already known here. The
    // widget stays usable as an object even then, with its properties and controller in place.
    if (m_quickWidget->status() == QQuickWidget::Error)
        qWarning() << "Erreur lors du chargement de Map.qml:" << m_quickWidget->errors();
    m_quickWidget->setResizeMode(QQuickWidget::SizeRootObjectToView);

    // Each signal is connected straight to the widget's signal of the same name. What the
    // controller emits while the page is loading is not forwarded, as these connections are made
    // afterwards.
    connect(m_controller, &MapController::xyCenterChanged, this, &GeoMapWidget::xyCenterChanged);
    connect(m_controller, &MapController::xyPositionChanged, this, &GeoMapWidget::xyPositionChanged);
    connect(m_controller, &MapController::coordinatesReceived, this, &GeoMapWidget::coordinatesReceived);
    connect(m_controller, &MapController::coordinatesXYReceived, this, &GeoMapWidget::coordinatesXYReceived);
    connect(m_controller, &MapController::errorReceived, this, &GeoMapWidget::errorReceived);
    connect(m_controller, &MapController::newGeoTracking, this, &GeoMapWidget::newGeoTracking);
    connect(m_controller, &MapController::deleteGeoTracking, this, &GeoMapWidget::deleteGeoTracking);

    for (const char *name : {"heading", "cameraFov", "cameraPan", "cameraTilt"})
        PropertyLink::bind(this, m_controller, name);
}

// Left to QObject, the children would be deleted in the order they were created, the controller
// before the page. The geocoder, also known to the page, is left to that later cleanup and so
// outlives it.
GeoMapWidget::~GeoMapWidget()
{
    // The page goes first: its bindings still read the controller.
    delete m_quickWidget;
    // Cleared so that quickWidget() returns null, not a dangling pointer, to code that runs while
    // the controller is being deleted.
    m_quickWidget = nullptr;
    delete m_controller;
    m_controller = nullptr;
}

void GeoMapWidget::preloadTilePlugin()
{
    // No value means that an earlier call has loaded the library, so further map widgets in the
    // process log nothing.
    const std::optional<TilePluginLibrary> library = TilePluginLibrary::loadOnce();
    if (!library)
        return;
    if (library->loaded)
        qInfo() << "[GeoMapWidget] tessera plugin preloaded for QML import" << library->path;
    else
        qWarning() << "[GeoMapWidget] failed to preload tessera plugin" << library->path << library->error;
}

QGeoCoordinate GeoMapWidget::wrapped(double lat, double lon, double alt)
{
    // A NaN or an infinity has no place on the globe: the caller keeps what it had.
    if (!std::isfinite(lat) || !std::isfinite(lon))
        return {};
    // The altitude takes no part in the check: a NaN there still gives a valid coordinate, one
    // without height.
    return QGeoCoordinate(wrappedInto(lat, 90), wrappedInto(lon, 180), alt);
}

// The result says whether the value changed, so the setters with a hook run it only then. An equal
// value written back through a link stops here and cannot circulate.
template<typename T>
bool GeoMapWidget::assign(T &member, const T &value, void (GeoMapWidget::*notify)())
{
    return assignChanged(this, member, value, notify);
}

void GeoMapWidget::setReadOnly(bool value)
{
    assign(m_readOnly, value, &GeoMapWidget::readOnlyChanged);
}
void GeoMapWidget::setRecordEnable(bool value)
{
    assign(m_recordEnable, value, &GeoMapWidget::recordEnableChanged);
}
void GeoMapWidget::setFollowGpsEnable(bool value)
{
    assign(m_followGpsEnable, value, &GeoMapWidget::followGpsEnableChanged);
}
void GeoMapWidget::setPathColor(const QColor &value)
{
    assign(m_pathColor, value, &GeoMapWidget::pathColorChanged);
}
void GeoMapWidget::setCarIcon(const QUrl &value)
{
    assign(m_carIcon, value, &GeoMapWidget::carIconChanged);
}
void GeoMapWidget::setCurrentMap(const QString &current)
{
    assign(m_currentMap, current, &GeoMapWidget::currentMapChanged);
}
void GeoMapWidget::setMapList(const QStringList &value)
{
    if (assign(m_mapList, value, &GeoMapWidget::mapListChanged))
        updateMapList();
}
void GeoMapWidget::setTileUrl(const QString &value)
{
    assign(m_tileUrl, value, &GeoMapWidget::tileUrlChanged);
}
void GeoMapWidget::setTileServerPort(int value)
{
    assign(m_tileServerPort, value, &GeoMapWidget::tileServerPortChanged);
}
void GeoMapWidget::setImage(const QPixmap &value)
{
    // QPixmap has no equality operator, so the cache key stands in for one. Copies of a pixmap
    // share the key; the same picture loaded twice has two keys and counts as a change.
    if (m_image.cacheKey() == value.cacheKey())
        return;
    m_image = value;
    Q_EMIT imageChanged();
}
void GeoMapWidget::setMousePos(const QGeoCoordinate &value)
{
    assign(m_mousePos, value, &GeoMapWidget::mousePosChanged);
}
void GeoMapWidget::setGpsPosition(const QGeoCoordinate &value)
{
    // Recording depends on an actual change: the same position sent again is not handed to the
    // track.
    if (assign(m_gpsPosition, value, &GeoMapWidget::gpsPositionChanged))
        recordGpsPosition();
}
void GeoMapWidget::setGeoTracking(const QGeoCoordinate &value)
{
    assign(m_geoTracking, value, &GeoMapWidget::geoTrackingChanged);
}
void GeoMapWidget::setGeoTrackLatitude(double value)
{
    // The target is rebuilt after each of the three values. Going from 0, 0 to 43.6, 1.44
    // therefore signals 43.6, 0 on the way.
    if (assign(m_geoTrackLatitude, value, &GeoMapWidget::geoTrackLatitudeChanged))
        updateGeoTracking();
}
void GeoMapWidget::setGeoTrackLongitude(double value)
{
    if (assign(m_geoTrackLongitude, value, &GeoMapWidget::geoTrackLongitudeChanged))
        updateGeoTracking();
}
void GeoMapWidget::setGeoTrackAltitude(double value)
{
    if (assign(m_geoTrackAltitude, value, &GeoMapWidget::geoTrackAltitudeChanged))
        updateGeoTracking();
}
void GeoMapWidget::setCameraFov(double value)
{
    assign(m_cameraFov, value, &GeoMapWidget::cameraFovChanged);
}
void GeoMapWidget::setCameraPan(double value)
{
    assign(m_cameraPan, value, &GeoMapWidget::cameraPanChanged);
}
void GeoMapWidget::setCameraTilt(double value)
{
    assign(m_cameraTilt, value, &GeoMapWidget::cameraTiltChanged);
}
void GeoMapWidget::setHeading(double value)
{
    assign(m_heading, value, &GeoMapWidget::headingChanged);
}
void GeoMapWidget::setLatitude(double value)
{
    // Writing latitude, longitude and altitude one after another passes through mixed positions,
    // each signalled and, with recording on, handed to the track. setPosition changes all three at
    // once.
    if (assign(m_latitude, value, &GeoMapWidget::latitudeChanged))
        updatePosition();
}
void GeoMapWidget::setLongitude(double value)
{
    if (assign(m_longitude, value, &GeoMapWidget::longitudeChanged))
        updatePosition();
}
void GeoMapWidget::setAltitude(double value)
{
    if (assign(m_altitude, value, &GeoMapWidget::altitudeChanged))
        updatePosition();
}
void GeoMapWidget::setDayVmti(const QJsonObject &value)
{
    // The hook reads the member, which is already assigned by then. An object equal to the last
    // one is not ingested again.
    if (assign(m_dayVmti, value, &GeoMapWidget::dayVmtiChanged))
        applyDayVmti();
}
void GeoMapWidget::setNightVmti(const QJsonObject &value)
{
    if (assign(m_nightVmti, value, &GeoMapWidget::nightVmtiChanged))
        applyNightVmti();
}

void GeoMapWidget::updateMapList()
{
}

void GeoMapWidget::recordGpsPosition()
{
    // This is where recordEnable takes effect; the recordPoint calls do not look at it.
    if (m_recordEnable)
        recordPoint(m_gpsPosition.latitude(), m_gpsPosition.longitude(), m_gpsPosition.altitude());
}

void GeoMapWidget::updateGeoTracking()
{
    // Unlike a position, the target is not wrapped: a latitude of 100 gives an invalid coordinate,
    // which is assigned and signalled as such.
    setGeoTracking(QGeoCoordinate(m_geoTrackLatitude, m_geoTrackLongitude, m_geoTrackAltitude));
}

void GeoMapWidget::updatePosition()
{
    // The stored values stay as written while the result is wrapped: after setLongitude(190),
    // longitude() returns 190 and gpsPosition() holds -170.
    setPosition(m_latitude, m_longitude, m_altitude);
}

void GeoMapWidget::applyDayVmti()
{
    m_controller->ingestVmti(QStringLiteral("day"), m_dayVmti);
}

void GeoMapWidget::applyNightVmti()
{
    m_controller->ingestVmti(QStringLiteral("night"), m_nightVmti);
}

void GeoMapWidget::moveCenterPosition(double x, double y)
{
    // x and y are offsets in degrees. From a centre at longitude 179.5, an x of 1 gives 180.5 and
    // wraps to -179.5. If the centre is invalid its NaN carries through the sum and the move is
    // refused.
    const QGeoCoordinate center = m_controller->mapCenter();
    setWrappedCenter(center.latitude() + y, center.longitude() + x, center.altitude());
}

void GeoMapWidget::rotate(double x)
{
    m_controller->setRotate(x);
}
void GeoMapWidget::incline(double y)
{
    m_controller->setIncline(y);
}
void GeoMapWidget::changeTilt(double x)
{
    // A tilt of 95 becomes 80. The rotation, incline and bearing calls pass their value on as it
    // comes.
    m_controller->setTilt(std::clamp(x, 0.0, 80.0));
}
void GeoMapWidget::changeBearing(double y)
{
    m_controller->setBearing(y);
}

void GeoMapWidget::movePosition(double x, double y)
{
    // The offset is added to gpsPosition, and latitude(), longitude() and altitude() are not
    // updated. A later setLatitude therefore combines its value with the longitude and altitude
    // stored there, not with the moved position.
    setWrappedPosition(m_gpsPosition.latitude() + y, m_gpsPosition.longitude() + x, m_gpsPosition.altitude());
}

void GeoMapWidget::setCenterPosition(double lat, double lon)
{
    // The centre's altitude is reset to 0 here, whereas moveCenterPosition keeps it.
    setWrappedCenter(lat, lon, 0);
}

void GeoMapWidget::setPosition(double lat, double lon, double alt)
{
    setWrappedPosition(lat, lon, alt);
}

void GeoMapWidget::setWrappedCenter(double lat, double lon, double alt)
{
    const QGeoCoordinate center = wrapped(lat, lon, alt);
    if (center.isValid())
        m_controller->setMapCenter(center);
    else
        qWarning() << "[GeoMapWidget] map centre refused" << lat << lon;
}

void GeoMapWidget::setWrappedPosition(double lat, double lon, double alt)
{
    const QGeoCoordinate position = wrapped(lat, lon, alt);
    if (position.isValid())
        setGpsPosition(position);
    else
        qWarning() << "[GeoMapWidget] position refused" << lat << lon;
}

void GeoMapWidget::setCurruentAddress(const QString &address)
{
    m_controller->setCurrentAddress(address);
}

void GeoMapWidget::recordPoint(double lat, double lon, double alt)
{
    // Nothing is wrapped on this path: a latitude or longitude out of range makes the coordinate
    // invalid before the controller gets it.
    recordPoint(QGeoCoordinate(lat, lon, alt));
}

void GeoMapWidget::recordPoint(const QGeoCoordinate &pos)
{
    m_controller->recordTrackPoint(pos);
}

void GeoMapWidget::clearAllPoint()
{
    // The whole track is replaced by an empty list. m_recordEnable is untouched, so with recording
    // on the next changed position is handed over again.
    m_controller->setTrackedPath({});
}

void GeoMapWidget::importFromGeoJSON(const QString &filePath)
{
    m_controller->importTrackGeoJSON(filePath);
}

void GeoMapWidget::exportFromGeoJSON(const QString &filePath)
{
    m_controller->exportTrackGeoJSON(filePath);
}

void GeoMapWidget::setPrecision(double precision)
{
    m_controller->setPrecision(precision);
}

QGeoCoordinate GeoMapWidget::geoAtImagePixel(int imgW, int imgH, double px, double py)
{
    // Only the image size and the pixel travel with the call; the widget's camera values go to the
    // controller separately, through the links made in the constructor.
    return m_controller->geoAtImagePixel(imgW, imgH, px, py);
}
