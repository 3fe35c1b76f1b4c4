/*
 * Gives callers a map they can drive with plain values, by direct call or by name through Qt's
 * meta-object system. Some values are kept here and signalled on change; view and track commands
 * go straight to the controller and leave nothing in the widget. Position exists twice, as
 * separate latitude, longitude and altitude and as gpsPosition: writing one of the three rebuilds
 * gpsPosition, but nothing is written back the other way. The geoTrack values and geoTracking are
 * related in the same manner. Subclasses can alter what follows a write by overriding the
 * protected slots.
 */
#pragma once

#include <QColor>
#include <QGeoCoordinate>
#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

// Forward declarations are enough for the pointers held here; code that calls into controller() or
// quickWidget() has to include the full types itself.
class GeoCoder;
class MapController;
class QQuickWidget;

// The operator's map as the rest of the program sees it: a QQuickWidget
// showing the map page, with the page's controller and geocoder, behind a flat
// set of properties and invokable methods. Values written here are copied or
// converted into the controller; the controller's signals come back out as the
// widget's own. Every setter assigns only a changed value and then emits its
// notify signal (a NaN on either side counts as a change). In the signals
// carrying x and y, x is a longitude and y a latitude.
class GeoMapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool recordEnable READ recordEnable WRITE setRecordEnable NOTIFY recordEnableChanged)
    Q_PROPERTY(bool followGpsEnable READ followGpsEnable WRITE setFollowGpsEnable NOTIFY followGpsEnableChanged)
    Q_PROPERTY(QColor pathColor READ pathColor WRITE setPathColor NOTIFY pathColorChanged)
    Q_PROPERTY(QUrl carIcon READ carIcon WRITE setCarIcon NOTIFY carIconChanged)
    Q_PROPERTY(QString currentMap READ currentMap WRITE setCurrentMap NOTIFY currentMapChanged)
    Q_PROPERTY(QStringList mapList READ mapList WRITE setMapList NOTIFY mapListChanged)
    Q_PROPERTY(QString tileUrl READ tileUrl WRITE setTileUrl NOTIFY tileUrlChanged)
    Q_PROPERTY(int tileServerPort READ tileServerPort WRITE setTileServerPort NOTIFY tileServerPortChanged)
    Q_PROPERTY(QPixmap image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QGeoCoordinate mousePos READ mousePos WRITE setMousePos NOTIFY mousePosChanged)
    Q_PROPERTY(QGeoCoordinate gpsPosition READ gpsPosition WRITE setGpsPosition NOTIFY gpsPositionChanged)
    Q_PROPERTY(QGeoCoordinate geoTracking READ geoTracking WRITE setGeoTracking NOTIFY geoTrackingChanged)
    Q_PROPERTY(double geoTrackLatitude READ geoTrackLatitude WRITE setGeoTrackLatitude NOTIFY geoTrackLatitudeChanged)
    Q_PROPERTY(
        double geoTrackLongitude READ geoTrackLongitude WRITE setGeoTrackLongitude NOTIFY geoTrackLongitudeChanged)
    Q_PROPERTY(double geoTrackAltitude READ geoTrackAltitude WRITE setGeoTrackAltitude NOTIFY geoTrackAltitudeChanged)
    Q_PROPERTY(double cameraFov READ cameraFov WRITE setCameraFov NOTIFY cameraFovChanged)
    Q_PROPERTY(double cameraPan READ cameraPan WRITE setCameraPan NOTIFY cameraPanChanged)
    Q_PROPERTY(double cameraTilt READ cameraTilt WRITE setCameraTilt NOTIFY cameraTiltChanged)
    Q_PROPERTY(double heading READ heading WRITE setHeading NOTIFY headingChanged)
    Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY latitudeChanged)
    Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY longitudeChanged)
    Q_PROPERTY(double altitude READ altitude WRITE setAltitude NOTIFY altitudeChanged)
    Q_PROPERTY(QJsonObject dayVmti READ dayVmti WRITE setDayVmti NOTIFY dayVmtiChanged)
    Q_PROPERTY(QJsonObject nightVmti READ nightVmti WRITE setNightVmti NOTIFY nightVmtiChanged)

public:
    explicit GeoMapWidget(QWidget *parent = nullptr);
    ~GeoMapWidget() override;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool value);
    // Not linked to the controller: the flag is read here, each time gpsPosition changes.
    // Switching it on does not record the current position; the next change is the first one
    // handed over.
    bool recordEnable() const { return m_recordEnable; }
    void setRecordEnable(bool value);
    bool followGpsEnable() const { return m_followGpsEnable; }
    void setFollowGpsEnable(bool value);
    QColor pathColor() const { return m_pathColor; }
    void setPathColor(const QColor &value);
    QUrl carIcon() const { return m_carIcon; }
    void setCarIcon(const QUrl &value);
    QString currentMap() const { return m_currentMap; }
    QStringList mapList() const { return m_mapList; }
    void setMapList(const QStringList &value);
    QString tileUrl() const { return m_tileUrl; }
    void setTileUrl(const QString &value);
    // Independent of tileUrl: changing the port does not rewrite the port inside the URL, nor the
    // reverse.
    int tileServerPort() const { return m_tileServerPort; }
    void setTileServerPort(int value);
    QPixmap image() const { return m_image; }
    void setImage(const QPixmap &value);
    QGeoCoordinate mousePos() const { return m_mousePos; }
    void setMousePos(const QGeoCoordinate &value);
    QGeoCoordinate gpsPosition() const { return m_gpsPosition; }
    // Takes the coordinate as it is, without wrapping, and an invalid one too. Callers with raw
    // numbers should use setPosition, which wraps them and refuses NaN and infinity.
    void setGpsPosition(const QGeoCoordinate &value);
    QGeoCoordinate geoTracking() const { return m_geoTracking; }
    void setGeoTracking(const QGeoCoordinate &value);
    double geoTrackLatitude() const { return m_geoTrackLatitude; }
    void setGeoTrackLatitude(double value);
    double geoTrackLongitude() const { return m_geoTrackLongitude; }
    void setGeoTrackLongitude(double value);
    double geoTrackAltitude() const { return m_geoTrackAltitude; }
    void setGeoTrackAltitude(double value);
    double cameraFov() const { return m_cameraFov; }
    void setCameraFov(double value);
    double cameraPan() const { return m_cameraPan; }
    void setCameraPan(double value);
    double cameraTilt() const { return m_cameraTilt; }
    void setCameraTilt(double value);
    double heading() const { return m_heading; }
    void setHeading(double value);
    // The value last written through setLatitude, not the latitude of the current position;
    // setPosition and movePosition leave it alone.
    double latitude() const { return m_latitude; }
    void setLatitude(double value);
    double longitude() const { return m_longitude; }
    void setLongitude(double value);
    double altitude() const { return m_altitude; }
    void setAltitude(double value);
    QJsonObject dayVmti() const { return m_dayVmti; }
    void setDayVmti(const QJsonObject &value);
    QJsonObject nightVmti() const { return m_nightVmti; }
    void setNightVmti(const QJsonObject &value);

    // Both objects belong to the widget and are deleted in its destructor, so callers must neither
    // delete them nor keep the pointers longer than the widget.
    MapController *controller() const { return m_controller; }
    QQuickWidget *quickWidget() const { return m_quickWidget; }

    // Relative move in degrees, longitude first, while setCenterPosition takes absolute values
    // with the latitude first.
    Q_INVOKABLE void moveCenterPosition(double x, double y);
    Q_INVOKABLE void rotate(double x);
    Q_INVOKABLE void incline(double y);
    // Limited to the range 0 to 80 before it reaches the controller.
    Q_INVOKABLE void changeTilt(double x);
    Q_INVOKABLE void changeBearing(double y);
    Q_INVOKABLE void movePosition(double x, double y);
    Q_INVOKABLE void setCenterPosition(double lat, double lon);
    // Leaving out the altitude sets it to 0; it does not keep the current height.
    Q_INVOKABLE void setPosition(double lat, double lon, double alt = 0);
    Q_INVOKABLE void setCurruentAddress(const QString &address);
    // Records whether or not recordEnable is set, and leaves gpsPosition as it is.
    Q_INVOKABLE void recordPoint(double lat, double lon, double alt = 0);
    Q_INVOKABLE void recordPoint(const QGeoCoordinate &pos);
    Q_INVOKABLE void clearAllPoint();
    Q_INVOKABLE void importFromGeoJSON(const QString &filePath);
    Q_INVOKABLE void exportFromGeoJSON(const QString &filePath);
    Q_INVOKABLE void setPrecision(double precision);
    // Serves as the property's WRITE function and as an invokable, so a call and a property write
    // take the same path and signal alike.
    Q_INVOKABLE void setCurrentMap(const QString &current);
    Q_INVOKABLE QGeoCoordinate geoAtImagePixel(int imgW, int imgH, double px, double py);

    // A latitude brought into [-90, 90] by steps of 180 and a longitude into
    // [-180, 180] by steps of 360; the altitude is kept. An invalid
    // coordinate when the latitude or the longitude is NaN or infinite.
    static QGeoCoordinate wrapped(double lat, double lon, double alt = 0);

Q_SIGNALS:
    // The notify signals carry no value: a receiver reads the getter, which already returns the
    // new one because the member is assigned before the signal goes out.
    void readOnlyChanged();
    void recordEnableChanged();
    void followGpsEnableChanged();
    void pathColorChanged();
    void carIconChanged();
    void currentMapChanged();
    void mapListChanged();
    void tileUrlChanged();
    void tileServerPortChanged();
    void imageChanged();
    void mousePosChanged();
    void gpsPositionChanged();
    void geoTrackingChanged();
    void geoTrackLatitudeChanged();
    void geoTrackLongitudeChanged();
    void geoTrackAltitudeChanged();
    void cameraFovChanged();
    void cameraPanChanged();
    void cameraTiltChanged();
    void headingChanged();
    void latitudeChanged();
    void longitudeChanged();
    void altitudeChanged();
    void dayVmtiChanged();
    void nightVmtiChanged();

    // From here on the signals have no property behind them; they are relayed from the controller,
    // and the widget keeps no copy of what they carry.
    void xyPositionChanged(double x, double y);
    void xyCenterChanged(double x, double y);
    void coordinatesReceived(const QGeoCoordinate &coordinate);
    void coordinatesXYReceived(double x, double y);
    void errorReceived(const QString &error);
    // Latitude comes first here, the other way round from the signals that carry x and y.
    void newGeoTracking(double latitude, double longitude, double elevation);
    void deleteGeoTracking();

protected Q_SLOTS:
    // Run by the setters after an actual change, once the notify signal went.
    virtual void updateMapList();
    // Called for each change of gpsPosition, even with recording off, as the test of recordEnable
    // is in the base version. An override that skips the base has to test it itself.
    virtual void recordGpsPosition();
    virtual void updateGeoTracking();
    // Shared by the latitude, longitude and altitude setters; an override that does not call the
    // base cuts these properties off from gpsPosition.
    virtual void updatePosition();
    // The base version is what hands the object to the controller; an override without it stops
    // that.
    virtual void applyDayVmti();
    virtual void applyNightVmti();

private:
    // The template's body is in the source file, so it can be used only there. The pointer names
    // the notify signal to emit after the assignment.
    template<typename T>
    bool assign(T &member, const T &value, void (GeoMapWidget::*notify)());
    // The map page imports the tile plug-in's QML module, which exists only
    // once the plug-in is in the process.
    static void preloadTilePlugin();
    // The invokables' positions, wrapped; a refused one changes nothing.
    void setWrappedCenter(double lat, double lon, double alt);
    // Ends in setGpsPosition, so an accepted position is signalled and recorded like one written
    // to the property.
    void setWrappedPosition(double lat, double lon, double alt);

    bool m_readOnly = false;
    bool m_recordEnable = false;
    bool m_followGpsEnable = true;
    QColor m_pathColor = QColor(QStringLiteral("blue"));
    QUrl m_carIcon;
    QString m_currentMap = QStringLiteral("satellite");
    QStringList m_mapList;
    QString m_tileUrl = QStringLiteral("http://127.0.0.1:8085");
    int m_tileServerPort = 8085;
    QPixmap m_image;
    QGeoCoordinate m_mousePos;
    // Latitude, longitude and altitude at the start, different from the zeros in m_latitude,
    // m_longitude and m_altitude. On a new widget setLatitude(44) therefore moves the position to
    // 44, 0, 0, and setLatitude(0) does nothing, being no change.
    QGeoCoordinate m_gpsPosition = QGeoCoordinate(43.6, 1.44, 3350);
    // Invalid until a target is set. Writing 0 to a geoTrack value that is still 0 is no change
    // and leaves it invalid.
    QGeoCoordinate m_geoTracking;
    double m_geoTrackLatitude = 0;
    double m_geoTrackLongitude = 0;
    double m_geoTrackAltitude = 0;
    double m_cameraFov = 60;
    double m_cameraPan = 0;
    double m_cameraTilt = 90;
    double m_heading = 45;
    double m_latitude = 0;
    double m_longitude = 0;
    double m_altitude = 0;
    // Kept to compare with the next object written, so that only a different one is ingested.
    QJsonObject m_dayVmti;
    QJsonObject m_nightVmti;

    // Created in this order in the initialiser list, as children of the widget. The destructor
    // deletes the page and the controller by hand because the order matters there.
    GeoCoder *m_geoCoder;
    MapController *m_controller;
    // Null until the constructor's body creates it, which happens after the plug-in and its store
    // are dealt with.
    QQuickWidget *m_quickWidget = nullptr;
};
