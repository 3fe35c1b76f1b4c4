// The recorded track: the 10 m rule, the GeoJSON file written and read back
// (also by GDAL's ogrinfo, a reader of its own), imports of other geometries
// and of files that are no track, and a full disk during export.
#include "logcapture.h"
#include "scratchdisk.h"

#include <map/mapcontroller.h>
#include <map/track/trackedpath.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Drives MapController's track from outside: points go in by recording, by setting a whole list or
// by importing GeoJSON, and come out through trackedPath(), the trackedPathChanged signal or an
// exported file. The recording table fixes which points are kept, the export tests check the
// written bytes and what ogrinfo makes of them, and the import tests check what is read and what a
// refused file leaves untouched. Each test builds its own MapController, so no track carries over.
// Only the temporary folder is shared, and each test that writes there uses its own file name.
class tst_TrackedPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recording_data();
    void recording();
    void exportedFile();
    void readByOgrinfo();
    void roundTrip();
    void importGeometries_data();
    void importGeometries();
    void importThatIsNoTrack_data();
    void importThatIsNoTrack();
    void importingTwiceNotifiesOnce();
    void exportFailureKeepsTheOldFile();

private:
    QTemporaryDir m_dir;
};

using Points = QList<QGeoCoordinate>;

static const QGeoCoordinate origin(43.6, 1.44, 100);

// A point distance metres north-east of origin, at altitude.
static QGeoCoordinate away(double distance, double altitude)
{
    // The distance runs along the ground and the result carries origin's altitude of 100, so the
    // altitude has to be replaced afterwards. away(0, 115) is therefore a point exactly 15 m above
    // origin.
    QGeoCoordinate p = origin.atDistanceAndAzimuth(distance, 45);
    p.setAltitude(altitude);
    return p;
}

static QVariantList variants(const Points &points)
{
    QVariantList out;
    for (const QGeoCoordinate &p : points)
        out.append(QVariant::fromValue(p));
    return out;
}

// The features are spliced in as raw text between the brackets, commas included, so an empty
// string gives a valid collection with an empty list.
static QByteArray collection(const char *features)
{
    return QByteArray(R"({"type": "FeatureCollection", "features": [)") + features + "]}";
}

void tst_TrackedPath::recording_data()
{
    QTest::addColumn<Points>("points");
    // Holds the indexes into points that must survive, in order, so a row shows both what is kept
    // and what is dropped.
    QTest::addColumn<QList<int>>("kept");

    // The distance is measured from the last point kept, not from the last one offered. At 4 m and
    // 8 m the points are dropped, and 12 m from the first is enough, although each step is only 4
    // m.
    QTest::newRow("steps of 4 m, then 12 m from the first")
        << Points {away(0, 100), away(4, 100), away(8, 100), away(12, 100)} << QList<int> {0, 3};
    QTest::newRow("15 m straight up") << Points {away(0, 100), away(0, 115)} << QList<int> {0, 1};
    // Ground distance and climb combine as sqrt(6² + 8²) = 10, so neither reaches the limit alone,
    // and a point at the limit itself is kept.
    QTest::newRow("6 m across and 8 m up make 10 m") << Points {away(0, 100), away(6, 108)} << QList<int> {0, 1};
    // Once the last kept point has an altitude, a point without one is dropped however far away it
    // is, here 50 m.
    QTest::newRow("no altitude after an altitude") << Points {away(0, 100), away(50, qQNaN())} << QList<int> {0};
    QTest::newRow("no altitude into an empty track") << Points {away(0, qQNaN())} << QList<int> {0};
    // After a point without altitude the ground distance decides; the track
    // keeps growing after an import or with a carrier that reports none.
    QTest::newRow("without altitudes") << Points {away(0, qQNaN()), away(5, qQNaN()), away(11, qQNaN())}
                                       << QList<int> {0, 2};
    QTest::newRow("altitude after none") << Points {away(0, qQNaN()), away(12, 300)} << QList<int> {0, 1};
    QTest::newRow("an invalid point") << Points {QGeoCoordinate(), away(0, 100)} << QList<int> {1};
}

void tst_TrackedPath::recording()
{
    QFETCH(Points, points);
    QFETCH(QList<int>, kept);

    MapController map;
    QSignalSpy changed(&map, &MapController::trackedPathChanged);
    for (const QGeoCoordinate &p : points)
        map.recordTrackPoint(p);
    Points expected;
    for (int i : kept)
        expected.append(points[i]);
    // Comparing whole coordinates includes the altitude; QGeoCoordinate treats two missing
    // altitudes as equal, so the rows with NaN can match.
    QCOMPARE(map.trackedPath(), variants(expected));
    // One signal for each point kept, which means a dropped point must not notify at all.
    QCOMPARE(changed.size(), kept.size());
}

void tst_TrackedPath::exportedFile()
{
    MapController map;
    // The list is set directly because recording would drop the second point, which has no
    // altitude while the first has one. QGeoCoordinate takes latitude first and GeoJSON longitude
    // first, so (43.6, 1.44) must come out as 1.44, 43.6.
    map.setTrackedPath(QVariantList {QVariant::fromValue(QGeoCoordinate(43.6, 1.44, 100)),
                                     QVariant::fromValue(QGeoCoordinate(43.5, -1.25))});
    const QString path = m_dir.filePath(QStringLiteral("exported.geojson"));
    QVERIFY(map.exportTrackGeoJSON(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Four spaces a level, members in alphabetical order, no altitude.
    QCOMPARE(file.readAll(), QByteArray(R"({
    "features": [
        {
            "geometry": {
                "coordinates": [
                    [
                        1.44,
                        43.6
                    ],
                    [
                        -1.25,
                        43.5
                    ]
                ],
                "type": "LineString"
            },
            "properties": {
                "name": "GPS Track"
            },
            "type": "Feature"
        }
    ],
    "type": "FeatureCollection"
}
)"));
}

void tst_TrackedPath::readByOgrinfo()
{
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty())
        QSKIP("ogrinfo (Debian's gdal-bin) is not installed");

    MapController map;
    Points recorded;
    for (int i = 0; i < 25; ++i) {
        // Point i lies 40 * i metres from origin, so neighbours are at least 40 m apart whatever
        // their azimuths. All 25 pass the 10 m rule, and recorded can stand for the exported
        // track.
        QGeoCoordinate p = origin.atDistanceAndAzimuth(40.0 * i, 10.0 * i);
        p.setAltitude(100 + i);
        recorded.append(p);
        map.recordTrackPoint(p);
    }
    // One element that is no coordinate is left out rather than written as null.
    QVariantList track = map.trackedPath();
    track.insert(3, QStringLiteral("not a point"));
    map.setTrackedPath(track);
    const QString path = m_dir.filePath(QStringLiteral("flight.geojson"));
    QVERIFY(map.exportTrackGeoJSON(path));

    QProcess gdal;
    gdal.start(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), path});
    // Also returns false when the program could not be started, so the exit code is read only
    // after a real run.
    QVERIFY(gdal.waitForFinished(60000));
    const QString out = QString::fromUtf8(gdal.readAllStandardOutput());
    QVERIFY2(gdal.exitCode() == 0, qPrintable(out + gdal.readAllStandardError()));
    QVERIFY2(out.contains(QStringLiteral("using driver `GeoJSON' successful")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("Geometry: Line String")));
    QVERIFY(out.contains(QStringLiteral("Feature Count: 1")));
    QVERIFY(out.contains(QStringLiteral("name (String) = GPS Track")));
    const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("LINESTRING \\(([^)]*)\\)")).match(out);
    QVERIFY2(line.hasMatch(), qPrintable(out));
    const QStringList positions = line.captured(1).split(QLatin1Char(','));
    // The list set on the map had 26 elements, the text among them; 25 positions show that only
    // the text was left out.
    QCOMPARE(positions.size(), recorded.size());
    for (int i = 0; i < recorded.size(); ++i) {
        const QStringList lonLat = positions[i].split(QLatin1Char(' '));
        // Two numbers and no third: the altitudes of 100 to 124 m given while recording are not in
        // the file.
        QCOMPARE(lonLat.size(), 2);
        // QCOMPARE compares doubles with a small relative tolerance, which absorbs the rounding of
        // ogrinfo's decimal text.
        QCOMPARE(lonLat[0].toDouble(), recorded[i].longitude());
        QCOMPARE(lonLat[1].toDouble(), recorded[i].latitude());
    }
}

void tst_TrackedPath::roundTrip()
{
    MapController recorder;
    // Steps of 15 m are above the 10 m rule, so all ten points are recorded.
    for (int i = 0; i < 10; ++i)
        recorder.recordTrackPoint(away(15.0 * i, 100 + i));
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.geojson"));
    QVERIFY(recorder.exportTrackGeoJSON(path));

    MapController reader;
    QVERIFY(reader.importTrackGeoJSON(path));
    const QVariantList read = reader.trackedPath();
    QCOMPARE(read.size(), 10);
    for (int i = 0; i < read.size(); ++i) {
        const QGeoCoordinate p = read[i].value<QGeoCoordinate>();
        const QGeoCoordinate q = recorder.trackedPath()[i].value<QGeoCoordinate>();
        QCOMPARE(p.latitude(), q.latitude());
        QCOMPARE(p.longitude(), q.longitude());
        QVERIFY(qIsNaN(p.altitude()));
    }
    // Recording goes on after an import, whose points have no altitude.
    reader.recordTrackPoint(away(200, 120));
    // The last imported point is 135 m from origin and has no altitude, so the ground distance of
    // 65 m decides and the new point is kept.
    QCOMPARE(reader.trackedPath().size(), 11);
}

void tst_TrackedPath::importGeometries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Points>("points");

    // The file gives longitude then latitude, the expected Points latitude then longitude: [1, 2]
    // becomes {2, 1}. Lines are joined into one track in file order.
    QTest::newRow("two lines, one after the other")
        << collection(R"({"type": "Feature", "geometry": {"type": "LineString", "coordinates": [[1, 2], [3, 4]]}},
                         {"type": "Feature", "geometry": {"type": "LineString", "coordinates": [[5, 6]]},
                          "properties": {"name": "other"}})")
        << Points {{2, 1}, {4, 3}, {6, 5}};
    QTest::newRow("a point is one point")
        << collection(R"({"type": "Feature", "geometry": {"type": "Point", "coordinates": [1.5, 43.25]}})")
        << Points {{43.25, 1.5}};
    // Nested coordinate lists are flattened in order. The 250 in [9, 10, 250] is an altitude,
    // which the import ignores, so {10, 9} is expected without one.
    QTest::newRow("rings and lines of lines") << collection(
        R"({"type": "Feature", "geometry": {"type": "Polygon", "coordinates": [[[0, 0], [1, 0], [1, 1]]]}},
                         {"type": "Feature", "geometry": {"type": "MultiLineString",
                          "coordinates": [[[7, 8]], [[9, 10, 250]]]}})")
                                              << Points {{0, 0}, {0, 1}, {1, 1}, {8, 7}, {10, 9}};
    // Left out are a text longitude, a position with one number, a longitude of 200 and a bare 7,
    // then a feature without geometry and an element that is no object. The import still succeeds
    // with what remains.
    QTest::newRow("positions that are none are left out")
        << collection(R"({"type": "Feature", "geometry": {"type": "LineString",
                          "coordinates": [[1, 2], ["a", 4], [5], [200, 10], 7, [3, 4]]}},
                         {"type": "Feature"}, "not a feature")")
        << Points {{2, 1}, {4, 3}};
    // An empty collection is a valid track, so it succeeds and clears the recorded one, unlike the
    // files importThatIsNoTrack() feeds in.
    QTest::newRow("no features at all") << collection("") << Points {};
}

void tst_TrackedPath::importGeometries()
{
    QFETCH(QByteArray, content);
    QFETCH(Points, points);

    const QString path = m_dir.filePath(QStringLiteral("import.geojson"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes the buffered bytes, which the import must find when it opens the path
    // itself.
    file.close();

    MapController map;
    // Gives the import something to replace: were it to append, origin would head the result.
    map.recordTrackPoint(origin);
    QVERIFY(map.importTrackGeoJSON(path));
    QCOMPARE(map.trackedPath(), variants(points));
}

void tst_TrackedPath::importThatIsNoTrack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("not JSON") << QByteArray("<html>lost</html>") << "Fichier GeoJSON illisible:";
    QTest::newRow("a list") << QByteArray("[[1, 2]]") << "Fichier GeoJSON illisible:";
    // Valid JSON and even a valid line, but the top level must be a feature collection.
    QTest::newRow("a geometry alone") << QByteArray(R"({"type": "LineString", "coordinates": [[1, 2]]})")
                                      << "Fichier GeoJSON illisible:";
    // Empty content stands for a file that is not created at all, which gives the message for
    // opening rather than the one for reading.
    QTest::newRow("no file") << QByteArray() << "Impossible d'ouvrir le fichier GeoJSON";
}

void tst_TrackedPath::importThatIsNoTrack()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const QString path = m_dir.filePath(QStringLiteral("notrack.geojson"));
    // All rows use the same name, so a file left by an earlier row must go, or the row without a
    // file would read it.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MapController map;
    map.recordTrackPoint(origin);
    map.recordTrackPoint(away(50, 100));
    const QVariantList before = map.trackedPath();
    QSignalSpy changed(&map, &MapController::trackedPathChanged);
    LogCapture log;
    QVERIFY(!map.importTrackGeoJSON(path));
    // The recorded track is not lost to a wrong file.
    QCOMPARE(map.trackedPath(), before);
    QCOMPARE(changed.size(), 0);
    QVERIFY2(log.contains(message), qPrintable(log.messages().join('\n')));
}

void tst_TrackedPath::importingTwiceNotifiesOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("twice.geojson"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        collection(R"({"type": "Feature", "geometry": {"type": "LineString", "coordinates": [[1, 2], [3, 4]]}})"));
    file.close();

    MapController map;
    QSignalSpy changed(&map, &MapController::trackedPathChanged);
    QVERIFY(map.importTrackGeoJSON(path));
    QVERIFY(map.importTrackGeoJSON(path));
    // The second import succeeds but leaves an equal track, so it does not notify again.
    QCOMPARE(changed.size(), 1);
}

void tst_TrackedPath::exportFailureKeepsTheOldFile()
{
    MapController map;
    LogCapture log;
    QVERIFY(!map.exportTrackGeoJSON(m_dir.filePath(QStringLiteral("no/such/folder/track.geojson"))));
    QVERIFY(log.contains(QStringLiteral("Impossible d'écrire le fichier GeoJSON:")));

    ScratchDisk disk(64 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString path = disk.path() + QStringLiteral("/track.geojson");
    map.recordTrackPoint(origin);
    QVERIFY(map.exportTrackGeoJSON(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray good = saved.readAll();
    saved.close();

    // In the exported layout each point takes more than 90 bytes, so 2000 points need over
    // 180,000, far beyond the small first export. The loop starts at 1 because origin is already
    // recorded.
    for (int i = 1; i < 2000; ++i)
        map.recordTrackPoint(away(20.0 * i, 100));
    QVERIFY(disk.fill());
    QVERIFY(!map.exportTrackGeoJSON(path));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The old bytes must survive whole, so an export may not truncate or overwrite the existing
    // file before the new content is completely written.
    QCOMPARE(saved.readAll(), good);
}

// Runs with a QCoreApplication only, so the tests need no display and MapController has to work
// without a GUI application.
QTEST_GUILESS_MAIN(tst_TrackedPath)
#include "tst_trackedpath.moc"
