// The offline-zone map's view state: the clamped zoom and its steps, the
// storage folder made absolute, and notifications only for real changes.
#include <map/offline/mapgrabercontroller.h>
#include <support/mapstorefolder.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

// Checks the view state by writing through setters, properties and invokables, then comparing the
// stored value with the number of notifications. A value is first brought into its permitted form,
// a clamped zoom or a clean absolute path, and then compared with the stored one, so a write that
// ends up at the current value stays silent. The tests rely on the starting values, such as zoom
// 2, to decide which writes are changes.
class tst_MapGraberController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialState();
    void zoomWrites_data();
    void zoomWrites();
    void zoomSteps_data();
    void zoomSteps();
    void storageRoot();
    void equalWritesAreSilent();
};

void tst_MapGraberController::initialState()
{
    MapGraberController c;
    QCOMPARE(c.mapCenter(), QGeoCoordinate(48.8566, 2.3522));
    QCOMPARE(c.zoomLevel(), 2.0);
    QVERIFY(!c.readOnly());
    QVERIFY(c.mapList().isEmpty());
    QVERIFY(c.currentMap().isEmpty());
    // The operator's store, in the user's data folder, the same as the
    // control page's map uses.
    QCOMPARE(c.storageRoot(), MapStoreFolder::path());
}

void tst_MapGraberController::zoomWrites_data()
{
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("notified");
    QTest::newRow("inside") << 7.5 << 7.5 << true;
    // The range is 1 to 20. Zero is raised to 1, which differs from the initial 2, so it still
    // notifies.
    QTest::newRow("zero") << 0.0 << 1.0 << true;
    QTest::newRow("negative") << -3.0 << 1.0 << true;
    QTest::newRow("above") << 25.0 << 20.0 << true;
    QTest::newRow("same") << 2.0 << 2.0 << false;
    // The two numbers are distinct doubles, but a fuzzy comparison takes them as equal. QCOMPARE
    // is fuzzy for doubles too, so the missing notification is what proves the write was dropped.
    QTest::newRow("fuzzy same") << 2.0 + 1e-14 << 2.0 << false;
}

void tst_MapGraberController::zoomWrites()
{
    QFETCH(double, written);
    QFETCH(double, expected);
    QFETCH(bool, notified);
    MapGraberController c;
    QSignalSpy spy(&c, &MapGraberController::zoomLevelChanged);
    QVERIFY(c.setProperty("zoomLevel", written));
    QCOMPARE(c.zoomLevel(), expected);
    QCOMPARE(spy.count(), notified ? 1 : 0);
}

void tst_MapGraberController::zoomSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("method");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("notifications");
    QTest::newRow("in by one") << 5.0 << "zoomIn" << 1.0 << 6.0 << 1;
    // 21 is clamped back to 20, the value already held, hence no signal.
    QTest::newRow("in at top") << 20.0 << "zoomIn" << 1.0 << 20.0 << 0;
    QTest::newRow("out at bottom") << 1.0 << "zoomOut" << 1.0 << 1.0 << 0;
    // 1.2 - 0.5 = 0.7 is below the minimum and becomes 1.0: a shorter step than asked for, but a
    // real change.
    QTest::newRow("out by half from 1.2") << 1.2 << "zoomOut" << 0.5 << 1.0 << 1;
    QTest::newRow("in past top") << 19.5 << "zoomIn" << 1.0 << 20.0 << 1;
}

void tst_MapGraberController::zoomSteps()
{
    QFETCH(double, start);
    QFETCH(QString, method);
    QFETCH(double, step);
    QFETCH(double, expected);
    QFETCH(int, notifications);
    MapGraberController c;
    // Set before the spy exists, so that going from the initial 2 to start is not counted.
    c.setZoomLevel(start);
    QSignalSpy spy(&c, &MapGraberController::zoomLevelChanged);
    // Rows with a step of 1 call the method without an argument and so also test its default; the
    // others pass the step.
    if (step == 1.0)
        QVERIFY(QMetaObject::invokeMethod(&c, method.toLatin1().constData()));
    else
        QVERIFY(QMetaObject::invokeMethod(&c, method.toLatin1().constData(), Q_ARG(double, step)));
    QCOMPARE(c.zoomLevel(), expected);
    QCOMPARE(spy.count(), notifications);
}

void tst_MapGraberController::storageRoot()
{
    MapGraberController c;
    QSignalSpy spy(&c, &MapGraberController::storageRootChanged);

    // Both "some/.." and "." drop out, and the rest is taken from the current folder.
    c.setStorageRoot("some/../store/./tiles");
    QCOMPARE(c.storageRoot(), QDir::current().absoluteFilePath("store/tiles"));
    QCOMPARE(spy.count(), 1);

    // The trailing slash is removed before the comparison, so this is the same folder and the
    // count stays at 1.
    c.setStorageRoot(QDir::current().absoluteFilePath("store/tiles/"));
    QCOMPARE(spy.count(), 1);

    // An empty path names the current folder.
    c.setStorageRoot(QString());
    QCOMPARE(c.storageRoot(), QDir::currentPath());
    QCOMPARE(spy.count(), 2);
}

void tst_MapGraberController::equalWritesAreSilent()
{
    MapGraberController c;
    QSignalSpy center(&c, &MapGraberController::mapCenterChanged);
    QSignalSpy readOnly(&c, &MapGraberController::readOnlyChanged);
    QSignalSpy list(&c, &MapGraberController::mapListChanged);
    QSignalSpy current(&c, &MapGraberController::currentMapChanged);

    c.setMapCenter(QGeoCoordinate(48.8566, 2.3522));
    c.setReadOnly(false);
    c.setMapList({});
    c.setCurrentMap(QString());
    // Counts cannot be negative, so a sum of 0 means that none of the four signals came.
    QCOMPARE(center.count() + readOnly.count() + list.count() + current.count(), 0);

    c.setMapCenter(QGeoCoordinate(45, 5));
    c.setReadOnly(true);
    c.setMapList({"Standard", "Satellite"});
    c.setCurrentMap("Standard");
    // Differs from the name before in case alone and still counts as a change, which makes two
    // notifications.
    c.setCurrentMap("standard");
    QCOMPARE(center.count(), 1);
    QCOMPARE(readOnly.count(), 1);
    QCOMPARE(list.count(), 1);
    QCOMPARE(current.count(), 2);
}

QTEST_GUILESS_MAIN(tst_MapGraberController)
#include "tst_mapgrabercontroller.moc"
