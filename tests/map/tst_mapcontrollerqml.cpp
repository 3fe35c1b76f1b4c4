// The controller as the map page sees it: a context property of a QML engine
// whose coordinates, lists, model and invokables work from JavaScript.
#include <map/mapcontroller.h>
#include <map/tiles/elevationtiledcache.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Runs one pass through a small page written inline: its bindings read the controller when the
// page is created, then run() writes properties, calls invokables and returns the results in one
// JavaScript object. The C++ side checks that object, the re-evaluated bindings and the controller
// itself.
class tst_MapControllerQml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageUse();
};

void tst_MapControllerQml::pageUse()
{
    // With no terrain tiles left on disk, the height that run() asks for must come back unknown.
    QDir(ElevationTiledCache::defaultFolder()).removeRecursively();
    QQmlEngine engine;
    MapController map;
    // Must come before create(), whose bindings look the name up at once. The context does not
    // take ownership of map.
    engine.rootContext()->setContextProperty(QStringLiteral("mapController"), &map);
    QSignalSpy added(&map, &MapController::missionPointAddRequested);

    QQmlComponent component(&engine);
    // run() turns heading and roll from 45 and 10 to 0. With pitch 0 and tilt 90 left as they
    // start, the view is straight down, so the middle pixel (960, 540) of a 1920 by 1080 image
    // meets the ground at the aircraft's own 43.6, 1.44.
    component.setData(R"(
import QtQml
import QtPositioning
QtObject {
    property real centreLatitude: mapController.mapCenter.latitude
    property int footprintPoints: mapController.cameraFootprintPoly.length
    property var model: mapController.vmtiModel
    function run() {
        mapController.heading = 0
        mapController.roll = 0
        mapController.gpsPosition = QtPositioning.coordinate(43.6, 1.44, 1000)
        mapController.ingestVmti("day", {"VMTI_FRAME_WIDTH": 1920, "VMTI_FRAME_HEIGHT": 1080,
            "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 4, "VTARGET_CENTROID": 1925}]})
        mapController.missionOverlayEnabled = true
        mapController.missionEditEnabled = true
        mapController.missionAddPoint(QtPositioning.coordinate(43.7, 1.5))
        mapController.trackedPath = [QtPositioning.coordinate(1, 2), QtPositioning.coordinate(3, 4)]
        const below = mapController.geoAtImagePixelRaycast(1920, 1080, 960, 540)
        const centre = mapController.imageCenterFromCornersQml([
            QtPositioning.coordinate(43.61, 1.43), QtPositioning.coordinate(43.61, 1.45),
            QtPositioning.coordinate(43.59, 1.45), QtPositioning.coordinate(43.59, 1.43)])
        return {
            below: below.latitude,
            axis: mapController.cameraCenterRaycast().longitude,
            centre: centre.latitude,
            elevation: mapController.elevationAt(below),
            secondLongitude: mapController.trackedPath[1].longitude,
            status: mapController.status,
            rows: model.rowCount()
        }
    }
})",
                      QUrl());
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    QCOMPARE(page->property("centreLatitude").toDouble(), 43.6);
    QCOMPARE(page->property("footprintPoints").toInt(), 0);

    QVariant answer;
    // A QML function without type annotations returns a QVariant, so the return argument must have
    // that type.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "run", Q_RETURN_ARG(QVariant, answer)));
    const QVariantMap result = answer.toMap();
    // A ten-thousandth of a degree of latitude is about 11 metres.
    QVERIFY(qAbs(result.value("below").toDouble() - 43.6) < 1e-4);
    QVERIFY(qAbs(result.value("axis").toDouble() - 1.44) < 1e-4);
    QVERIFY(qAbs(result.value("centre").toDouble() - 43.6) < 1e-5);
    QCOMPARE(result.value("elevation").toInt(), ElevationTiledCache::unknownWholeMetres);
    QCOMPARE(result.value("secondLongitude").toDouble(), 4.0);
    QCOMPARE(result.value("status").toInt(), int(MapController::Idle));
    QCOMPARE(result.value("rows").toInt(), 1);
    QCOMPARE(added.size(), 1);
    // The binding gave 0 before run(); it updates through the property's notify signal once a
    // position is set.
    QVERIFY(page->property("footprintPoints").toInt() >= 3);
    // The key joins the name passed to ingestVmti() and the target's id, 4, with "#".
    QCOMPARE(map.vmtiModel()->detections().first().key, QStringLiteral("day#4"));
}

QTEST_GUILESS_MAIN(tst_MapControllerQml)
#include "tst_mapcontrollerqml.moc"
