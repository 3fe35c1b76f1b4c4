// Where the camera looks on the ground: the camera axis, image pixels, the
// sensor footprint with its horizon and the image centre from four corners,
// over no terrain and over terrain tiles written by the test.
#include "terraintiles.h"

#include <map/mapcontroller.h>
#include <map/tiles/elevationtiledcache.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_CameraGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void nadir_data();
    void nadir();
    void horizontalCameraFootprint();
    void everyCastMisses_data();
    void everyCastMisses();
    void pixelEdges();
    void pixelFollowsEveryCameraInput_data();
    void pixelFollowsEveryCameraInput();
    void tiltedLookOverTerrain();
    void imageCentreRejects_data();
    void imageCentreRejects();
    void imageCentreOfASquare();
    void imageCentreMatchesTheImageCentre();

private:
    // A carrier over Toulouse with a level attitude looking straight down.
    std::unique_ptr<MapController> levelCarrier(double altitude);
};

using Coordinates = QList<QGeoCoordinate>;
Q_DECLARE_METATYPE(Coordinates)

static QList<QGeoCoordinate> coordinates(const QVariantList &list)
{
    QList<QGeoCoordinate> out;
    for (const QVariant &v : list)
        out.append(v.value<QGeoCoordinate>());
    return out;
}

static QVariantList variants(const QList<QGeoCoordinate> &list)
{
    QVariantList out;
    for (const QGeoCoordinate &c : list)
        out.append(QVariant::fromValue(c));
    return out;
}

static const QGeoCoordinate toulouse(43.6, 1.44);

void tst_CameraGeometry::init()
{
    QDir(ElevationTiledCache::defaultFolder()).removeRecursively();
}

std::unique_ptr<MapController> tst_CameraGeometry::levelCarrier(double altitude)
{
    auto map = std::make_unique<MapController>();
    map->setHeading(0);
    map->setRoll(0);
    map->setPitch(0);
    map->setCameraPan(0);
    map->setCameraTilt(90);
    QGeoCoordinate position = toulouse;
    position.setAltitude(altitude);
    map->setGpsPosition(position);
    return map;
}

void tst_CameraGeometry::nadir_data()
{
    QTest::addColumn<double>("terrain");
    QTest::addColumn<double>("heading");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("elevation");

    // Without terrain tiles the ground is the sphere; the point keeps its
    // height above it, within the bisection's 3 m and the positions' half metre.
    QTest::newRow("no terrain") << qQNaN() << 0.0 << 1000.0 << 0.0;
    QTest::newRow("no terrain, any heading") << qQNaN() << 123.0 << 1000.0 << 0.0;
    QTest::newRow("terrain at 300 m") << 300.0 << 0.0 << 700.0 << 300.0;
    QTest::newRow("terrain a little below the sphere") << -30.0 << 0.0 << 1030.0 << -30.0;
    // Far below it (a sea floor), the sphere stands for the water's surface.
    QTest::newRow("terrain far below the sphere") << -200.0 << 0.0 << 1000.0 << 0.0;
}

void tst_CameraGeometry::nadir()
{
    QFETCH(double, terrain);
    QFETCH(double, heading);
    QFETCH(double, distance);
    QFETCH(double, elevation);

    if (!qIsNaN(terrain))
        QVERIFY(TerrainTiles::writeFlat(ElevationTiledCache::defaultFolder(), 0, 0, 0, terrain));
    auto map = levelCarrier(1000);
    map->setHeading(heading);
    QSignalSpy centre(map.get(), &MapController::centerImageChanged);
    QSignalSpy centreDistance(map.get(), &MapController::centerImageDistanceChanged);
    QSignalSpy centreElevation(map.get(), &MapController::centerImageElevationChanged);

    const QGeoCoordinate below = map->cameraCenterRaycast();
    QVERIFY(below.isValid());
    QVERIFY2(below.distanceTo(toulouse) < 1.0, qPrintable(QString::number(below.distanceTo(toulouse))));
    QVERIFY(map->cameraCenter(0, 90).isValid());
    const double d = map->cameraCenterDistance(0, 90);
    QVERIFY2(qAbs(d - distance) <= 4, qPrintable(QString::number(d)));
    const double e = map->cameraCenterElevation(0, 90);
    QVERIFY2(qAbs(e - elevation) <= 4, qPrintable(QString::number(e)));
    QCOMPARE(centre.size(), 1);
    QCOMPARE(centreDistance.size(), 1);
    QCOMPARE(centreElevation.size(), 1);
    // The centre of the image is the ground point on the axis.
    QVERIFY(map->geoAtImagePixelRaycast(640, 480, 320, 240).distanceTo(below) < 1.0);
}

void tst_CameraGeometry::horizontalCameraFootprint()
{
    auto map = levelCarrier(1000);
    QSignalSpy polygonChanged(map.get(), &MapController::cameraFootprintPolyChanged);
    map->setCameraTilt(0);
    QVERIFY(polygonChanged.size() >= 1);

    // The two bottom corners see the ground, the two top ones the sky.
    const QList<QGeoCoordinate> polygon = coordinates(map->cameraFootprintPoly());
    const QList<QGeoCoordinate> horizon = coordinates(map->horizonLine());
    QCOMPARE(polygon.size(), 4);
    QCOMPARE(horizon.size(), 2);
    // Bottom-left, bottom-right, then where the right and the left edges
    // leave the ground, which are also the horizon, the right one first.
    const QGeoCoordinate carrier = map->gpsPosition();
    QVERIFY(polygon[0].longitude() < carrier.longitude());
    QVERIFY(polygon[1].longitude() > carrier.longitude());
    QVERIFY(polygon[0].latitude() > carrier.latitude() && polygon[1].latitude() > carrier.latitude());
    QCOMPARE(polygon[2], horizon[0]);
    QCOMPARE(polygon[3], horizon[1]);
    QVERIFY(horizon[0].longitude() > carrier.longitude());
    QVERIFY(horizon[1].longitude() < carrier.longitude());
    for (const QGeoCoordinate &corner : {polygon[0], polygon[1]}) {
        const double d = carrier.distanceTo(corner);
        QVERIFY2(d > 2500 && d < 5000, qPrintable(QString::number(d)));
    }
    // Nearer than the geometric horizon, about 113 km from 1000 m.
    for (const QGeoCoordinate &edge : horizon) {
        const double d = carrier.distanceTo(edge);
        QVERIFY2(d > 20000 && d < 113000, qPrintable(QString::number(d)));
    }
    // The horizon lies ahead, to the north.
    QVERIFY(qAbs(carrier.azimuthTo(horizon[0]) - 360.0 * (carrier.azimuthTo(horizon[0]) > 180)) < 60);
}

void tst_CameraGeometry::everyCastMisses_data()
{
    QTest::addColumn<double>("terrain");
    QTest::addColumn<double>("altitude");

    QTest::newRow("under the terrain") << 500.0 << 400.0;
    QTest::newRow("on the terrain") << 500.0 << 500.0;
    QTest::newRow("at 0 without terrain") << qQNaN() << 0.0;
    QTest::newRow("below 0 without terrain") << qQNaN() << -20.0;
    QTest::newRow("position without altitude") << qQNaN() << qQNaN();
}

void tst_CameraGeometry::everyCastMisses()
{
    QFETCH(double, terrain);
    QFETCH(double, altitude);

    if (!qIsNaN(terrain))
        QVERIFY(TerrainTiles::writeFlat(ElevationTiledCache::defaultFolder(), 0, 0, 0, terrain));
    auto map = levelCarrier(1000);
    map->setCameraTilt(60);
    QVERIFY(!map->cameraFootprintPoly().isEmpty());
    QSignalSpy polygonChanged(map.get(), &MapController::cameraFootprintPolyChanged);
    QSignalSpy horizonChanged(map.get(), &MapController::horizonLineChanged);
    QSignalSpy centre(map.get(), &MapController::centerImageChanged);

    QGeoCoordinate low = toulouse;
    low.setAltitude(altitude);
    map->setGpsPosition(low);
    QVERIFY(map->cameraFootprintPoly().isEmpty());
    QVERIFY(map->horizonLine().isEmpty());
    QCOMPARE(polygonChanged.size(), 1);
    QCOMPARE(horizonChanged.size(), 0);
    QVERIFY(!map->geoAtImagePixelRaycast(640, 480, 320, 240).isValid());
    QVERIFY(!map->cameraCenter(0, 90).isValid());
    QVERIFY(qIsNaN(map->cameraCenterDistance(0, 90)));
    QVERIFY(qIsNaN(map->cameraCenterElevation(0, 90)));
    QCOMPARE(centre.size(), 0);

    // Without any position, the footprint is emptied and nothing is cast.
    map->setGpsPosition(toulouse);
    map->setGpsPosition(QGeoCoordinate());
    map->recomputeCameraFootprint();
    QVERIFY(map->cameraFootprintPoly().isEmpty());
    QVERIFY(!map->cameraCenterRaycast().isValid());
}

void tst_CameraGeometry::pixelEdges()
{
    auto map = levelCarrier(1000);
    map->setCameraTilt(60);
    QVERIFY(!map->geoAtImagePixelRaycast(0, 480, 10, 10).isValid());
    QVERIFY(!map->geoAtImagePixelRaycast(640, 0, 10, 10).isValid());
    // Outside the image the pixel is taken at the nearest edge.
    QCOMPARE(map->geoAtImagePixelRaycast(640, 480, -50, 240), map->geoAtImagePixelRaycast(640, 480, 0, 240));
    QCOMPARE(map->geoAtImagePixelRaycast(640, 480, 320, 900), map->geoAtImagePixelRaycast(640, 480, 320, 480));
    QCOMPARE(map->geoAtImagePixel(640, 480, 100, 200), map->geoAtImagePixelRaycast(640, 480, 100, 200));
    // The image's aspect comes from the controller, not from the frame size.
    QCOMPARE(map->geoAtImagePixelRaycast(640, 480, 0, 0), map->geoAtImagePixelRaycast(1920, 1080, 0, 0));
}

void tst_CameraGeometry::pixelFollowsEveryCameraInput_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("heading") << QByteArray("heading") << QVariant(30.0);
    QTest::newRow("pitch") << QByteArray("pitch") << QVariant(5.0);
    QTest::newRow("roll") << QByteArray("roll") << QVariant(5.0);
    QTest::newRow("pan") << QByteArray("cameraPan") << QVariant(10.0);
    QTest::newRow("tilt") << QByteArray("cameraTilt") << QVariant(50.0);
    QTest::newRow("field of view") << QByteArray("cameraFov") << QVariant(30.0);
    QTest::newRow("aspect") << QByteArray("imageAspect") << QVariant(1.33);
    QTest::newRow("position") << QByteArray("gpsPosition") << QVariant::fromValue(QGeoCoordinate(43.61, 1.44, 1000));
}

void tst_CameraGeometry::pixelFollowsEveryCameraInput()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    auto map = levelCarrier(1000);
    map->setCameraTilt(60);
    const QGeoCoordinate before = map->geoAtImagePixelRaycast(640, 480, 40, 400);
    QVERIFY(before.isValid());
    // The same inputs give the same point again.
    QCOMPARE(map->geoAtImagePixelRaycast(640, 480, 40, 400), before);
    QVERIFY(map->setProperty(property, value));
    const QGeoCoordinate after = map->geoAtImagePixelRaycast(640, 480, 40, 400);
    QVERIFY(after.isValid());
    QVERIFY2(after.distanceTo(before) > 5, qPrintable(QString::number(after.distanceTo(before))));
}

void tst_CameraGeometry::tiltedLookOverTerrain()
{
    // A 45° look from 1000 m over a 400 m plateau meets it about 600 m ahead
    // (and 849 m along the ray).
    QVERIFY(TerrainTiles::writeFlat(ElevationTiledCache::defaultFolder(), 0, 0, 0, 400));
    auto map = levelCarrier(1000);
    map->setCameraTilt(45);
    const QGeoCoordinate ahead = map->cameraCenterRaycast();
    QVERIFY(ahead.isValid());
    QCOMPARE(ahead.altitude(), 400.0);
    QVERIFY2(qAbs(map->gpsPosition().distanceTo(ahead) - 600) < 6,
             qPrintable(QString::number(map->gpsPosition().distanceTo(ahead))));
    QVERIFY(qAbs(map->gpsPosition().azimuthTo(ahead)) < 1 || qAbs(map->gpsPosition().azimuthTo(ahead) - 360) < 1);
    QVERIFY(qAbs(map->cameraCenterDistance(0, 45) - 848.5) < 6);
    QCOMPARE(map->elevationAt(ahead), 400);
}

void tst_CameraGeometry::imageCentreRejects_data()
{
    QTest::addColumn<QVariantList>("corners");

    const QGeoCoordinate a(43.60, 1.44);
    const QGeoCoordinate b(43.60, 1.45);
    const QGeoCoordinate c(43.59, 1.45);
    const QGeoCoordinate d(43.59, 1.44);
    QTest::newRow("three corners") << variants({a, b, c});
    QTest::newRow("five corners") << variants({a, b, c, d, a});
    QTest::newRow("an invalid corner") << variants({a, b, c, QGeoCoordinate()});
    QTest::newRow("not coordinates") << QVariantList {1, 2, 3, 4};
}

void tst_CameraGeometry::imageCentreRejects()
{
    QFETCH(QVariantList, corners);
    MapController map;
    QVERIFY(!map.imageCenterFromCornersQml(corners).isValid());
}

void tst_CameraGeometry::imageCentreOfASquare()
{
    QVERIFY(TerrainTiles::writeFlat(ElevationTiledCache::defaultFolder(), 0, 0, 0, 140));
    MapController map;
    const QGeoCoordinate centre(43.6, 1.44);
    QList<QGeoCoordinate> square;
    for (double azimuth : {315.0, 45.0, 135.0, 225.0})
        square.append(centre.atDistanceAndAzimuth(500 * M_SQRT2, azimuth));
    // Any order of the corners gives the same centre.
    for (const QList<int> &order : QList<QList<int>> {{0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}}) {
        const QGeoCoordinate found = map.imageCenterFromCornersQml(
            variants({square[order[0]], square[order[1]], square[order[2]], square[order[3]]}));
        QVERIFY2(found.distanceTo(centre) < 0.5, qPrintable(QString::number(found.distanceTo(centre))));
        QCOMPARE(found.altitude(), 140.0);
    }

    // Four points on one meridian make no quadrilateral: the answer still
    // lies on that line.
    QList<QGeoCoordinate> line;
    for (int i = 0; i < 4; ++i)
        line.append(QGeoCoordinate(43.6 + 0.001 * i, 1.44));
    const QGeoCoordinate onLine = map.imageCenterFromCornersQml(variants(line));
    QVERIFY(onLine.isValid());
    QVERIFY(qAbs(onLine.longitude() - 1.44) < 1e-6);
    QVERIFY(onLine.latitude() >= 43.6 && onLine.latitude() <= 43.603);
}

void tst_CameraGeometry::imageCentreMatchesTheImageCentre()
{
    // Flat ground is a plane: the ground corners of a tilted image determine
    // its centre through the projective map, not through their mean.
    auto map = levelCarrier(1000);
    map->setCameraTilt(50);
    map->setHeading(20);
    const int w = 1280;
    const int h = 720;
    const QList<QGeoCoordinate> corners = {
        map->geoAtImagePixelRaycast(w, h, 0, 0), map->geoAtImagePixelRaycast(w, h, w, 0),
        map->geoAtImagePixelRaycast(w, h, w, h), map->geoAtImagePixelRaycast(w, h, 0, h)};
    for (const QGeoCoordinate &c : corners)
        QVERIFY(c.isValid());
    const QGeoCoordinate imageCentre = map->geoAtImagePixelRaycast(w, h, w / 2, h / 2);
    const QGeoCoordinate found = map->imageCenterFromCornersQml(variants(corners));
    QVERIFY2(found.distanceTo(imageCentre) < 5, qPrintable(QString::number(found.distanceTo(imageCentre))));

    double latitude = 0;
    double longitude = 0;
    for (const QGeoCoordinate &c : corners) {
        latitude += c.latitude() / 4;
        longitude += c.longitude() / 4;
    }
    QVERIFY(QGeoCoordinate(latitude, longitude).distanceTo(imageCentre) > 100);
}

QTEST_GUILESS_MAIN(tst_CameraGeometry)
#include "tst_camerageometry.moc"
