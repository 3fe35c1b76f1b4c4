#pragma once

#include <map/geometry/camerageometry.h>
#include <map/geometry/groundraycaster.h>
#include <map/targets/vmtimodel.h>
#include <map/targets/vmtitargets.h>

#include <QColor>
#include <QElapsedTimer>
#include <QGeoCoordinate>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantList>

class ElevationTiledCache;
class GeoCoder;

// The state and logic behind a map page: the view the page binds to, the
// carrier and its camera with the sensor footprint derived from them, the
// video's targets placed on the ground, the recorded track, the terrain
// heights and a geocoding relay. Every setter assigns only a changed value and
// then emits its notify signal (a NaN on either side counts as a change).
// Angles are degrees; in the signals carrying x and y, x is a longitude and y
// a latitude.
class MapController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor pathColor READ pathColor WRITE setPathColor NOTIFY pathColorChanged)
    Q_PROPERTY(QGeoCoordinate mapCenter READ mapCenter WRITE setMapCenter NOTIFY mapCenterChanged)
    Q_PROPERTY(QGeoCoordinate mousePos READ mousePos WRITE setMousePos NOTIFY mousePosChanged)
    Q_PROPERTY(QGeoCoordinate geoTracking READ geoTracking WRITE setGeoTracking NOTIFY geoTrackingChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(double rotate READ rotate WRITE setRotate NOTIFY rotateChanged)
    Q_PROPERTY(double incline READ incline WRITE setIncline NOTIFY inclineChanged)
    Q_PROPERTY(double tilt READ tilt WRITE setTilt NOTIFY tiltChanged)
    Q_PROPERTY(double bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool missionOverlayEnabled READ missionOverlayEnabled WRITE setMissionOverlayEnabled NOTIFY
                   missionOverlayEnabledChanged)
    Q_PROPERTY(
        bool missionEditEnabled READ missionEditEnabled WRITE setMissionEditEnabled NOTIFY missionEditEnabledChanged)
    Q_PROPERTY(QVariantList trackedPath READ trackedPath WRITE setTrackedPath NOTIFY trackedPathChanged)
    Q_PROPERTY(double precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(QUrl carIcon READ carIcon WRITE setCarIcon NOTIFY carIconChanged)
    Q_PROPERTY(QString currentMap READ currentMap WRITE setCurrentMap NOTIFY currentMapChanged)
    Q_PROPERTY(QStringList mapList READ mapList WRITE setMapList NOTIFY mapListChanged)
    Q_PROPERTY(QString storageRoot READ storageRoot WRITE setStorageRoot NOTIFY storageRootChanged)
    Q_PROPERTY(QString tileUrl READ tileUrl WRITE setTileUrl NOTIFY tileUrlChanged)
    Q_PROPERTY(int tileServerPort READ tileServerPort WRITE setTileServerPort NOTIFY tileServerPortChanged)
    Q_PROPERTY(VmtiModel *vmtiModel READ vmtiModel CONSTANT)
    Q_PROPERTY(QGeoCoordinate gpsPosition READ gpsPosition WRITE setGpsPosition NOTIFY gpsPositionChanged)
    Q_PROPERTY(double heading READ heading WRITE setHeading NOTIFY headingChanged)
    Q_PROPERTY(double pitch READ pitch WRITE setPitch NOTIFY pitchChanged)
    Q_PROPERTY(double roll READ roll WRITE setRoll NOTIFY rollChanged)
    Q_PROPERTY(double cameraFov READ cameraFov WRITE setCameraFov NOTIFY cameraFovChanged)
    Q_PROPERTY(double cameraPan READ cameraPan WRITE setCameraPan NOTIFY cameraPanChanged)
    Q_PROPERTY(double cameraTilt READ cameraTilt WRITE setCameraTilt NOTIFY cameraTiltChanged)
    Q_PROPERTY(double imageAspect READ imageAspect WRITE setImageAspect NOTIFY imageAspectChanged)
    Q_PROPERTY(int footprintSegments READ footprintSegments WRITE setFootprintSegments NOTIFY footprintSegmentsChanged)
    Q_PROPERTY(QVariantList horizonLine READ horizonLine WRITE setHorizonLine NOTIFY horizonLineChanged)
    Q_PROPERTY(QVariantList cameraFootprintPoly READ cameraFootprintPoly WRITE setCameraFootprintPoly NOTIFY
                   cameraFootprintPolyChanged)
    Q_PROPERTY(QVariantList vmtiDetections READ vmtiDetections WRITE setVmtiDetections NOTIFY vmtiDetectionsChanged)
    Q_PROPERTY(QVariantList vmtiDetectionsGeo READ vmtiDetectionsGeo WRITE setVmtiDetectionsGeo NOTIFY
                   vmtiDetectionsGeoChanged)
    Q_PROPERTY(MapStatus status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum MapStatus { Idle = 0, Loading = 1 };
    Q_ENUM(MapStatus)

    explicit MapController(QObject *parent = nullptr);
    ~MapController() override;

    QColor pathColor() const { return m_pathColor; }
    void setPathColor(const QColor &value);
    QGeoCoordinate mapCenter() const { return m_mapCenter; }
    void setMapCenter(const QGeoCoordinate &value);
    QGeoCoordinate mousePos() const { return m_mousePos; }
    void setMousePos(const QGeoCoordinate &value);
    QGeoCoordinate geoTracking() const { return m_geoTracking; }
    void setGeoTracking(const QGeoCoordinate &value);
    double zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(double value);
    double rotate() const { return m_rotate; }
    void setRotate(double value);
    double incline() const { return m_incline; }
    void setIncline(double value);
    double tilt() const { return m_tilt; }
    void setTilt(double value);
    double bearing() const { return m_bearing; }
    void setBearing(double value);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool value);
    bool missionOverlayEnabled() const { return m_missionOverlayEnabled; }
    void setMissionOverlayEnabled(bool value);
    bool missionEditEnabled() const { return m_missionEditEnabled; }
    void setMissionEditEnabled(bool value);
    QVariantList trackedPath() const { return m_trackedPath; }
    void setTrackedPath(const QVariantList &value);
    double precision() const { return m_precision; }
    void setPrecision(double value);
    QUrl carIcon() const { return m_carIcon; }
    void setCarIcon(const QUrl &value);
    QString currentMap() const { return m_currentMap; }
    void setCurrentMap(const QString &value);
    QStringList mapList() const { return m_mapList; }
    void setMapList(const QStringList &value);
    QString storageRoot() const { return m_storageRoot; }
    void setStorageRoot(const QString &value);
    QString tileUrl() const { return m_tileUrl; }
    void setTileUrl(const QString &value);
    int tileServerPort() const { return m_tileServerPort; }
    void setTileServerPort(int value);
    VmtiModel *vmtiModel() const { return m_vmtiModel; }
    QGeoCoordinate gpsPosition() const { return m_gpsPosition; }
    void setGpsPosition(const QGeoCoordinate &value);
    double heading() const { return m_attitude.heading; }
    void setHeading(double value);
    double pitch() const { return m_attitude.pitch; }
    void setPitch(double value);
    double roll() const { return m_attitude.roll; }
    void setRoll(double value);
    double cameraFov() const { return m_cameraFov; }
    void setCameraFov(double value);
    double cameraPan() const { return m_cameraPan; }
    void setCameraPan(double value);
    double cameraTilt() const { return m_cameraTilt; }
    void setCameraTilt(double value);
    double imageAspect() const { return m_imageAspect; }
    void setImageAspect(double value);
    int footprintSegments() const { return m_footprintSegments; }
    void setFootprintSegments(int value);
    QVariantList horizonLine() const { return m_horizonLine; }
    void setHorizonLine(const QVariantList &value);
    QVariantList cameraFootprintPoly() const { return m_cameraFootprintPoly; }
    void setCameraFootprintPoly(const QVariantList &value);
    QVariantList vmtiDetections() const { return m_vmtiDetections; }
    void setVmtiDetections(const QVariantList &value);
    QVariantList vmtiDetectionsGeo() const { return m_vmtiDetectionsGeo; }
    void setVmtiDetectionsGeo(const QVariantList &value);
    MapStatus status() const { return m_status; }
    void setStatus(MapStatus value);

    // Terrain height at c in whole metres; -2147483648 when unknown.
    Q_INVOKABLE int elevationAt(const QGeoCoordinate &c) const;
    // The area the page shows: the terrain tiles around it are loaded.
    Q_INVOKABLE void viewport(int zoom, double lonMinDeg, double latMinDeg, double lonMaxDeg, double latMaxDeg);

    // Ground point, distance and altitude of the ground point on the camera's
    // axis for the given pan and tilt; invalid or NaN when there is none.
    Q_INVOKABLE QGeoCoordinate cameraCenter(double panDeg, double tiltDeg);
    Q_INVOKABLE double cameraCenterDistance(double panDeg, double tiltDeg);
    Q_INVOKABLE double cameraCenterElevation(double panDeg, double tiltDeg);
    Q_INVOKABLE QGeoCoordinate cameraCenterRaycast() const;

    Q_INVOKABLE void addGoeTracking(const QGeoCoordinate &c);
    Q_INVOKABLE void removeGeaoTracking();
    Q_INVOKABLE void missionAddPoint(const QGeoCoordinate &c);
    Q_INVOKABLE void missionSelectPoint(int index);
    Q_INVOKABLE void missionMovePoint(int index, const QGeoCoordinate &c);

    Q_INVOKABLE void recomputeCameraFootprint();
    Q_INVOKABLE QGeoCoordinate imageCenterFromCornersQml(const QVariantList &corners) const;
    // Ground point of image pixel (px, py) of an imgW x imgH frame.
    Q_INVOKABLE QGeoCoordinate geoAtImagePixel(int imgW, int imgH, double px, double py);
    Q_INVOKABLE QGeoCoordinate geoAtImagePixelRaycast(int imgW, int imgH, double px, double py);

    // Places the targets of one VMTI set ("VMTI_LOCAL_SET" of a decoded KLV
    // packet) of the given camera in vmtiModel.
    Q_INVOKABLE void ingestVmti(const QJsonObject &vmti);
    Q_INVOKABLE void ingestVmti(const QString &cameraName, const QJsonObject &vmti);

    // For the widget host.
    // Geocodes address: status is Loading until the answer or an error.
    void setCurrentAddress(const QString &address);
    // Appends p to trackedPath when it lies at least 10 m from the last point.
    void recordTrackPoint(const QGeoCoordinate &p);
    // The track as a GeoJSON file; false (and a debug line) when it could not
    // be written, the previous file then being left as it was.
    bool exportTrackGeoJSON(const QString &filePath) const;
    // Replaces the track with a GeoJSON file's points; false, with the track
    // left as it is, when the file cannot be read or is no feature collection.
    bool importTrackGeoJSON(const QString &filePath);
    ElevationTiledCache *elevationCache() const { return m_elevation; }

Q_SIGNALS:
    void pathColorChanged();
    void mapCenterChanged();
    void mousePosChanged();
    void geoTrackingChanged();
    void zoomLevelChanged();
    void rotateChanged();
    void inclineChanged();
    void tiltChanged();
    void bearingChanged();
    void readOnlyChanged();
    void missionOverlayEnabledChanged();
    void missionEditEnabledChanged();
    void trackedPathChanged();
    void precisionChanged();
    void carIconChanged();
    void currentMapChanged();
    void mapListChanged();
    void storageRootChanged();
    void tileUrlChanged();
    void tileServerPortChanged();
    void gpsPositionChanged();
    void headingChanged();
    void pitchChanged();
    void rollChanged();
    void cameraFovChanged();
    void cameraPanChanged();
    void cameraTiltChanged();
    void imageAspectChanged();
    void footprintSegmentsChanged();
    void horizonLineChanged();
    void cameraFootprintPolyChanged();
    void vmtiDetectionsChanged();
    void vmtiDetectionsGeoChanged();
    void statusChanged();

    void xyPositionChanged(double x, double y);
    void altitudeChanged(double altitude);
    void xyCenterChanged(double x, double y);
    void coordinatesReceived(const QGeoCoordinate &coordinate);
    void coordinatesXYReceived(double x, double y);
    void errorReceived(const QString &error);
    void centerImageChanged();
    void centerImageDistanceChanged();
    void centerImageElevationChanged();
    void newGeoTracking(double latitude, double longitude, double elevation);
    void deleteGeoTracking();
    void missionPointAddRequested(double lat, double lon);
    void missionPointSelectRequested(int index);
    void missionPointMoveRequested(int index, double lat, double lon);

protected:
    // Run by the setters after the notify signal.
    virtual void publishMapCenter();
    virtual void traceMapList();
    virtual void updateTileUrl();
    virtual void publishGpsPosition();

private:
    template<typename T>
    bool assign(T &member, const T &value, void (MapController::*notify)());
    RayHit castCameraAxis(double panDeg, double tiltDeg) const;
    CameraAxes cameraAxes(double panDeg, double tiltDeg) const;

    QColor m_pathColor;
    QGeoCoordinate m_mapCenter;
    QGeoCoordinate m_mousePos;
    QGeoCoordinate m_geoTracking;
    double m_zoomLevel = 6.0;
    double m_rotate = 0;
    double m_incline = 0;
    double m_tilt = 0;
    double m_bearing = 0;
    bool m_readOnly = false;
    bool m_missionOverlayEnabled = false;
    bool m_missionEditEnabled = false;
    QVariantList m_trackedPath;
    double m_precision = 0;
    QUrl m_carIcon;
    QString m_currentMap;
    QStringList m_mapList;
    QString m_storageRoot;
    QString m_tileUrl;
    int m_tileServerPort = 8085;
    VmtiModel *m_vmtiModel;
    QGeoCoordinate m_gpsPosition;
    CameraAttitude m_attitude {45, 0, 10};
    double m_cameraFov = 60;
    double m_cameraPan = 0;
    double m_cameraTilt = 90;
    double m_imageAspect = 1.77;
    int m_footprintSegments = 50;
    QVariantList m_horizonLine;
    QVariantList m_cameraFootprintPoly;
    QVariantList m_vmtiDetections;
    QVariantList m_vmtiDetectionsGeo;
    MapStatus m_status = Idle;

    GeoCoder *m_geoCoder = nullptr;
    ElevationTiledCache *m_elevation;
    GroundRaycaster m_raycaster;
    VmtiTargets m_targets;
    CameraAxesMemo m_pixelAxes;
    // The targets are placed again once the carrier or the camera has moved,
    // after every move of one event-loop turn.
    QTimer m_reprojection;
    QElapsedTimer m_clock;
    double m_viewport[4] = {0, 0, 0, 0};
    QGeoCoordinate m_lastPublishedPosition;
};
