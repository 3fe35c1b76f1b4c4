// Geocoding through the "osm" provider against a local server replaying
// Nominatim answers: the first match, no match, failures, two requests at
// once, and the controller's busy status around a request.
#include "logcapture.h"

#include <map/geocoder.h>
#include <map/mapcontroller.h>

#include <portpeer.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// Runs GeoCoder and MapController against a scripted local server, so the answers are fixed and
// need no network. initTestCase starts the server and writes its address into QSettings before a
// coder or controller is made. The tests then pass words such as "several" or "http500" as
// addresses, each standing for one kind of answer, and wait on signals because answers arrive
// through the event loop. GeoCoder is checked on its own first, then through the controller, where
// the order of status and result signals matters too.
class tst_GeoCoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void twoRequestsInARow();
    void controllerStatus_data();
    void controllerStatus();

private:
    PortPeer m_server;
};

void tst_GeoCoder::initTestCase()
{
    QVERIFY(m_server.startScript(QStringLiteral(NOMINATIM_REPLAY), {QStringLiteral(NOMINATIM_FIXTURES)}));
    QSettings settings;
    settings.setValue(QStringLiteral("geokit/osm/geocodingHost"), m_server.url());
    settings.setValue(QStringLiteral("geokit/osm/geocodingTimeout"), 5000);
}

void tst_GeoCoder::cleanupTestCase()
{
    m_server.stop();
}

void tst_GeoCoder::answers_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QGeoCoordinate>("found");
    QTest::addColumn<QString>("error");

    QTest::newRow("several matches: the first") << "several" << QGeoCoordinate(48.8588897, 2.3200410) << QString();
    QTest::newRow("no match") << "none" << QGeoCoordinate() << "Adresse introuvable";
    QTest::newRow("server failure") << "http500" << QGeoCoordinate() << "*";
    QTest::newRow("unreadable answer") << "malformed" << QGeoCoordinate() << "*";
}

void tst_GeoCoder::answers()
{
    QFETCH(QString, address);
    QFETCH(QGeoCoordinate, found);
    QFETCH(QString, error);

    GeoCoder coder;
    QSignalSpy coordinates(&coder, &GeoCoder::coordinatesReceived);
    QSignalSpy errors(&coder, &GeoCoder::errorReceived);
    LogCapture log;
    coder.resolveAddress(address);
    // The sum lets the wait end on either signal, so an unexpected error stops it at once instead
    // of running into the 10 s limit.
    QTRY_COMPARE_WITH_TIMEOUT(coordinates.size() + errors.size(), 1, 10000);
    if (found.isValid()) {
        QCOMPARE(coordinates.first().first().value<QGeoCoordinate>(), found);
    } else {
        const QString text = errors.first().first().toString();
        QVERIFY(!text.isEmpty());
        // "*" stands for a text that is not fixed: it must not be empty, and a warning must have
        // been logged. With "Adresse introuvable" the text must match and the log must hold no
        // such warning.
        if (error != "*")
            QCOMPARE(text, error);
        // Only a failure of the service is a warning; finding nothing is an answer.
        QCOMPARE(log.contains(QStringLiteral("Geocoding error:")), error == "*");
    }
}

void tst_GeoCoder::twoRequestsInARow()
{
    GeoCoder coder;
    QSignalSpy coordinates(&coder, &GeoCoder::coordinatesReceived);
    coder.resolveAddress(QStringLiteral("several"));
    coder.resolveAddress(QStringLiteral("partial"));
    QTRY_COMPARE_WITH_TIMEOUT(coordinates.size(), 2, 10000);
    // The two answers may come in either order, so the test looks for both places in the list
    // rather than at fixed positions.
    QList<QGeoCoordinate> got = {coordinates[0][0].value<QGeoCoordinate>(), coordinates[1][0].value<QGeoCoordinate>()};
    QVERIFY(got.contains(QGeoCoordinate(48.8588897, 2.3200410)));
    QVERIFY(got.contains(QGeoCoordinate(-33.8688, 151.2093)));
}

void tst_GeoCoder::controllerStatus_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("found");

    QTest::newRow("found") << "several" << true;
    QTest::newRow("no match ends the wait") << "none" << false;
    QTest::newRow("failure ends the wait") << "http500" << false;
}

void tst_GeoCoder::controllerStatus()
{
    QFETCH(QString, address);
    QFETCH(bool, found);

    MapController map;
    QStringList order;
    // The lambda reads the status while the signal is being emitted, so the list holds what a
    // listener would see at that moment.
    connect(&map, &MapController::statusChanged, this,
            [&] { order.append(map.status() == MapController::Loading ? "loading" : "idle"); });
    connect(&map, &MapController::coordinatesReceived, this, [&] { order.append("coordinates"); });
    connect(&map, &MapController::coordinatesXYReceived, this, [&] { order.append("xy"); });
    connect(&map, &MapController::errorReceived, this, [&] { order.append("error"); });
    QSignalSpy xy(&map, &MapController::coordinatesXYReceived);
    QSignalSpy errors(&map, &MapController::errorReceived);

    map.setCurrentAddress(address);
    // Compared without a wait: the status has to be Loading by the time setCurrentAddress returns.
    QCOMPARE(map.status(), MapController::Loading);
    QTRY_COMPARE_WITH_TIMEOUT(map.status(), MapController::Idle, 10000);
    if (found) {
        // Idle comes before the result, so a slot handling the coordinates already finds the
        // controller free for another request.
        QCOMPARE(order, QStringList({"loading", "idle", "coordinates", "xy"}));
        // The XY signal carries longitude first, then latitude, the reverse of QGeoCoordinate's
        // constructor.
        QCOMPARE(xy.first(), QVariantList({2.3200410, 48.8588897}));
    } else {
        QCOMPARE(order, QStringList({"loading", "idle", "error"}));
        if (address == "none")
            QCOMPARE(errors.first().first().toString(), QStringLiteral("Adresse introuvable"));
    }

    // The geocoder made for the first request serves the next ones.
    map.setCurrentAddress(QStringLiteral("several"));
    QCOMPARE(map.status(), MapController::Loading);
    QTRY_COMPARE_WITH_TIMEOUT(map.status(), MapController::Idle, 10000);
    QCOMPARE(map.findChildren<GeoCoder *>().size(), 1);
}

QTEST_GUILESS_MAIN(tst_GeoCoder)
#include "tst_geocoder.moc"
