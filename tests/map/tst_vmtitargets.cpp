// The video's VMTI targets on the map: the list model and its roles, reading
// a VMTI set, each camera's rows replaced by its packets and dropped when it
// falls silent, geolocation from the carrier, and a packet decoded by the
// project's KLV decoder feeding the model.
#include "../video/klvpacketbuilder.h"

#include <map/mapcontroller.h>
#include <map/targets/vmtimodel.h>
#include <map/targets/vmtitargets.h>
#include <map/tiles/elevationtiledcache.h>
#include <video/klv/klvdecoder.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

// Checks the path of a camera's detected targets from a JSON set to rows of a list model and to
// points on the ground. The first tests drive VmtiModel alone; the next put VmtiTargets in front
// of it with the fixed projection nearby(), so row handling and timing can be checked with exact
// numbers and a clock passed in by hand. The last three go through MapController, where position,
// heading and roll decide where a pixel lands. Every test builds its own model or map, and init()
// empties the elevation cache they would otherwise share on disk.
class tst_VmtiTargets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void modelRoles();
    void modelData_data();
    void modelData();
    void upsertAndRemoveCamera();
    void readingTargets_data();
    void readingTargets();
    void packetReplacesItsCamerasRows();
    void badFrameSize_data();
    void badFrameSize();
    void silentCameraExpires_data();
    void silentCameraExpires();
    void targetsPlacedOnTheGround();
    void targetsFollowTheCarrier();
    void decodedKlvPacketFeedsTheModel();

private:
    // A projection that places every pixel 0.001° north-east of the carrier.
    static QGeoCoordinate nearby(int, int, double, double) { return QGeoCoordinate(43.601, 1.441, 150); }
    // Level over Toulouse at 1000 m, heading north, looking straight down:
    // the image's top is north and its right edge east.
    static void levelOverToulouse(MapController &map);
};

// A literal that does not parse gives an empty object instead of an error, so a typo in a test's
// JSON shows up as missing fields further on.
static QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Lists the keys in row order, so comparing the result checks the order of the rows as well as
// which ones are left.
static QStringList keys(const VmtiModel &model)
{
    QStringList out;
    for (const VmtiDetection &d : model.detections())
        out.append(d.key);
    return out;
}

// Serves both as the carrier's position and as the origin that dx and dy are measured from; the
// altitude of 1000 m is what the expected ground distances are worked out from.
static const QGeoCoordinate toulouse(43.6, 1.44, 1000);

void tst_VmtiTargets::levelOverToulouse(MapController &map)
{
    map.setHeading(0);
    map.setRoll(0);
    map.setGpsPosition(toulouse);
}

// Qt Test runs this before each test function and each data row. Elevation tiles left by an
// earlier run would raise the ground, and the distances expected from 1000 m above it would no
// longer hold.
void tst_VmtiTargets::init()
{
    QDir(ElevationTiledCache::defaultFolder()).removeRecursively();
}

// Pins the role numbers as well as their names. The names must stay in the order of the enum,
// because each one is looked up by its place in the list.
void tst_VmtiTargets::modelRoles()
{
    VmtiModel model;
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.parent());
    const QHash<int, QByteArray> roles = model.roleNames();
    const QList<QByteArray> names = {"key", "cameraName", "id",     "imgW",   "imgH",   "col",
                                     "row", "tl_col",     "tl_row", "br_col", "br_row", "lat",
                                     "lon", "alt",        "dx",     "dy",     "dist",   "updatedMs"};
    QCOMPARE(roles.size(), names.size());
    // Roles count up from Qt::UserRole + 1, which is 257: "key" is 257, "col" at place 5 is 262
    // and "updatedMs" at place 17 is 274. A role inserted in the middle shifts all those after it.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(roles.value(257 + i), names[i]);
}

// Qt Test calls this first, then runs modelData() once per row of the table.
void tst_VmtiTargets::modelData_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("key") << 257 << QVariant(QStringLiteral("day#4"));
    QTest::newRow("camera") << 258 << QVariant(QStringLiteral("day"));
    QTest::newRow("id") << 259 << QVariant(4);
    QTest::newRow("frame width") << 260 << QVariant(1920);
    QTest::newRow("centroid column") << 262 << QVariant(12);
    // The detection in modelData() sets no box, so this reads the default: -1 marks a pixel value
    // that is not known, since 0 is a real row.
    QTest::newRow("box bottom-right row") << 267 << QVariant(-1);
    QTest::newRow("latitude") << 268 << QVariant(43.5);
    // A detection that was not placed has NaN as its distance, which keeps it apart from one at 0
    // m, right below the carrier.
    QTest::newRow("distance") << 273 << QVariant(qQNaN());
    // Larger than 32 bits can hold, so a role that narrowed the time to int would fail here.
    QTest::newRow("update time") << 274 << QVariant(qint64(123456789012LL));
    // A role outside the model's own range, and the display role a plain view would ask for, both
    // give an invalid QVariant.
    QTest::newRow("unknown role") << 300 << QVariant();
    QTest::newRow("display role") << int(Qt::DisplayRole) << QVariant();
}

void tst_VmtiTargets::modelData()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);

    VmtiModel model;
    VmtiDetection d;
    d.key = QStringLiteral("day#4");
    d.cameraName = QStringLiteral("day");
    d.id = 4;
    d.imgW = 1920;
    d.col = 12;
    d.lat = 43.5;
    d.updatedMs = 123456789012LL;
    model.upsert(d);

    const QVariant found = model.data(model.index(0), role);
    // The types are compared first because QVariant converts between numbers when comparing, so an
    // int in place of a double could otherwise pass.
    QCOMPARE(found.metaType(), value.metaType());
    // NaN is not equal to itself, so an expected NaN needs its own check.
    if (value.metaType() == QMetaType::fromType<double>() && qIsNaN(value.toDouble()))
        QVERIFY(qIsNaN(found.toDouble()));
    else
        QCOMPARE(found, value);
    // An invalid index gives no data, and neither does row 1 of a model with one row, for which
    // index() itself returns an invalid index.
    QVERIFY(!model.data(QModelIndex(), 257).isValid());
    QVERIFY(!model.data(model.index(1), 257).isValid());
}

// Follows the model's signals while two cameras' rows are interleaved, as views depend on the row
// numbers in them being right at each step.
void tst_VmtiTargets::upsertAndRemoveCamera()
{
    VmtiModel model;
    QSignalSpy inserted(&model, &VmtiModel::rowsInserted);
    QSignalSpy changed(&model, &VmtiModel::dataChanged);
    QSignalSpy removed(&model, &VmtiModel::rowsRemoved);
    // The key joins camera and target number, so "day#1" and "night#1" are separate rows although
    // both targets are number 1.
    const auto detection = [](const QString &camera, int id, int col) {
        VmtiDetection d;
        d.key = camera + QLatin1Char('#') + QString::number(id);
        d.cameraName = camera;
        d.id = id;
        d.col = col;
        return d;
    };
    model.upsert(detection("day", 1, 10));
    model.upsert(detection("night", 1, 20));
    model.upsert(detection("day", 2, 30));
    model.upsert(detection("night", 5, 40));
    QCOMPARE(inserted.size(), 4);
    // Argument 1 of rowsInserted is the first new row: the fourth detection is appended at row 3.
    QCOMPARE(inserted.at(3).at(1).toInt(), 3);

    // A known key updates its row in place: night#1 stays at row 1, with one dataChanged and no
    // insertion.
    model.upsert(detection("night", 1, 21));
    QCOMPARE(inserted.size(), 4);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1);
    // An empty role list tells views that any role of the row may have changed.
    QVERIFY(changed.first().at(2).value<QList<int>>().isEmpty());

    // From the last row to the first, one row at a time.
    model.removeCamera(QStringLiteral("day"));
    QCOMPARE(removed.size(), 2);
    // The rows are day#1, night#1, day#2, night#5. Removing row 2 first leaves row 0 where it was;
    // in the other order day#2 would have moved to row 1 before its turn.
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(1).at(1).toInt(), 0);
    QCOMPARE(keys(model), QStringList({"night#1", "night#5"}));

    // The index follows the rows that moved.
    model.upsert(detection("night", 5, 41));
    // night#5 moved from row 3 to row 1 when the day rows went. A stale position for its key would
    // update the wrong row or append a second one.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), VmtiModel::ColRole).toInt(), 41);
    // Removing a camera that has no rows leaves the model as it is.
    model.removeCamera(QStringLiteral("nobody"));
    QCOMPARE(model.rowCount(), 2);
}

// A pixel number counts along the rows of the frame from 0, so with a width of 1920 the row is
// number / 1920 and the column is the remainder.
void tst_VmtiTargets::readingTargets_data()
{
    QTest::addColumn<QJsonObject>("target");
    QTest::addColumn<QList<int>>("pixels"); // col, row, tl_col, tl_row, br_col, br_row
    QTest::addColumn<bool>("placed");

    // 1925 = 1 * 1920 + 5, hence column 5, row 1.
    QTest::newRow("centroid pixel number")
        << json(R"({"VTARGET_ID": 3, "VTARGET_CENTROID": 1925})") << QList<int> {5, 1, -1, -1, -1, -1} << true;
    // The two sources disagree on purpose: the number alone would give 5, 1.
    QTest::newRow("column and row win over the pixel number")
        << json(R"({"VTARGET_ID": 3, "VTARGET_CENTROID": 1925, "VTARGET_CENTROID_COLUMN": 960,
                    "VTARGET_CENTROID_ROW": 540})")
        << QList<int> {960, 540, -1, -1, -1, -1} << true;
    // A row without its column is not mixed with the pixel number: 3841 = 2 * 1920 + 1 gives 1, 2,
    // and the 540 is dropped.
    QTest::newRow("row alone falls back to the pixel number")
        << json(R"({"VTARGET_ID": 3, "VTARGET_CENTROID": 3841, "VTARGET_CENTROID_ROW": 540})")
        << QList<int> {1, 2, -1, -1, -1, -1} << true;
    // The corners are 3850 = 2 * 1920 + 10 and 9620 = 5 * 1920 + 20. The target is listed but not
    // placed, because the ground point comes from the centroid and is not derived from the box.
    QTest::newRow("box without centroid")
        << json(R"({"VTARGET_ID": 3, "VTARGET_BBOX_TOP_LEFT_PIXEL": 3850, "VTARGET_BBOX_BOTTOM_RIGHT_PIXEL": 9620})")
        << QList<int> {-1, -1, 10, 2, 20, 5} << false;
    // Centroid 0 is the first pixel and counts as present. A corner of -1 stays unknown on both
    // axes, while the other corner is still read.
    QTest::newRow("box corner of -1") << json(
        R"({"VTARGET_ID": 3, "VTARGET_CENTROID": 0, "VTARGET_BBOX_TOP_LEFT_PIXEL": -1,
                    "VTARGET_BBOX_BOTTOM_RIGHT_PIXEL": 9620})")
                                      << QList<int> {0, 0, -1, -1, 20, 5} << true;
    // A fraction and a number written as text are both refused rather than rounded or converted,
    // and the target keeps its row with all pixels unknown.
    QTest::newRow("not whole numbers") << json(R"({"VTARGET_ID": 3, "VTARGET_CENTROID": 12.5,
                                                   "VTARGET_BBOX_TOP_LEFT_PIXEL": "10"})")
                                       << QList<int> {-1, -1, -1, -1, -1, -1} << false;
}

// Wraps the one target of each data row in a 1920 x 1080 set and checks the row it becomes, from
// pixels to ground offset.
void tst_VmtiTargets::readingTargets()
{
    QFETCH(QJsonObject, target);
    QFETCH(QList<int>, pixels);
    QFETCH(bool, placed);

    VmtiModel model;
    VmtiTargets targets(&model, &tst_VmtiTargets::nearby);
    QJsonObject vmti = json(R"({"VMTI_FRAME_WIDTH": 1920, "VMTI_FRAME_HEIGHT": 1080})");
    vmti.insert(QStringLiteral("VMTI_VTARGET_SERIES"), QJsonArray {target});
    targets.ingest(QStringLiteral("day"), vmti, toulouse, 500);

    QCOMPARE(model.rowCount(), 1);
    const VmtiDetection d = model.detections().first();
    QCOMPARE(d.key, QStringLiteral("day#3"));
    QCOMPARE(d.cameraName, QStringLiteral("day"));
    QCOMPARE(d.id, 3);
    QCOMPARE(d.imgW, 1920);
    QCOMPARE(d.imgH, 1080);
    QCOMPARE((QList<int> {d.col, d.row, d.tl_col, d.tl_row, d.br_col, d.br_row}), pixels);
    QCOMPARE(d.updatedMs, 500);
    // Latitude and distance are set together or both stay NaN.
    QCOMPARE(!qIsNaN(d.lat), placed);
    QCOMPARE(!qIsNaN(d.dist), placed);
    if (placed) {
        QCOMPARE(d.alt, 150.0);
        // nearby() lies north-east of the carrier, so dx, the eastward offset, and dy, the
        // northward one, are both positive.
        QVERIFY(d.dx > 0 && d.dy > 0);
        QCOMPARE(d.dist, std::hypot(d.dx, d.dy));
    }
}

// Each packet is the whole truth for its own camera and says nothing about the rows of another.
void tst_VmtiTargets::packetReplacesItsCamerasRows()
{
    VmtiModel model;
    VmtiTargets targets(&model, &tst_VmtiTargets::nearby);
    // Of the five entries only 4 and 9 become rows: one has no number, one has a negative number
    // and one is not an object. The bad entries do not spoil the good ones beside them.
    const QJsonObject two = json(R"({"VMTI_FRAME_WIDTH": 640, "VMTI_FRAME_HEIGHT": 480, "VMTI_VTARGET_SERIES": [
        {"VTARGET_ID": 4, "VTARGET_CENTROID": 10}, {"VTARGET_ID": 9, "VTARGET_CENTROID": 20},
        {"VTARGET_CENTROID": 30}, {"VTARGET_ID": -2, "VTARGET_CENTROID": 40}, "not a target"]})");
    targets.ingest(QStringLiteral("day"), two, toulouse, 0);
    targets.ingest(QStringLiteral("night"), two, toulouse, 10);
    QCOMPARE(keys(model), QStringList({"day#4", "day#9", "night#4", "night#9"}));

    // The next day packet replaces the day rows as a whole; a repeated target
    // number keeps the later values.
    const QJsonObject one = json(R"({"VMTI_FRAME_WIDTH": 640, "VMTI_FRAME_HEIGHT": 480, "VMTI_VTARGET_SERIES": [
        {"VTARGET_ID": 9, "VTARGET_CENTROID": 50}, {"VTARGET_ID": 9, "VTARGET_CENTROID": 60}]})");
    targets.ingest(QStringLiteral("day"), one, toulouse, 20);
    // The day rows were removed and then added again, so day#9 now comes after the night rows, and
    // day#4 is gone.
    QCOMPARE(keys(model), QStringList({"night#4", "night#9", "day#9"}));
    QCOMPARE(model.detections().last().col, 60);

    // A packet without targets empties its camera.
    targets.ingest(QStringLiteral("night"), json(R"({"VMTI_FRAME_WIDTH": 640, "VMTI_FRAME_HEIGHT": 480})"), toulouse,
                   30);
    QCOMPARE(keys(model), QStringList({"day#9"}));
}

// Pixel numbers can't be split into column and row without a usable width, so a set with a
// missing, zero or non-numeric frame size is not read at all.
void tst_VmtiTargets::badFrameSize_data()
{
    QTest::addColumn<QJsonObject>("vmti");

    QTest::newRow("no frame size") << json(R"({"VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_CENTROID": 1}]})");
    QTest::newRow("zero height") << json(R"({"VMTI_FRAME_WIDTH": 640, "VMTI_FRAME_HEIGHT": 0,
                                             "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_CENTROID": 1}]})");
    QTest::newRow("width as text") << json(R"({"VMTI_FRAME_WIDTH": "640", "VMTI_FRAME_HEIGHT": 480})");
}

// Runs with a second camera already overdue, to tell a rejected packet's effect on its own camera
// from its effect on the clock.
void tst_VmtiTargets::badFrameSize()
{
    QFETCH(QJsonObject, vmti);

    VmtiModel model;
    VmtiTargets targets(&model, &tst_VmtiTargets::nearby);
    const QJsonObject good = json(R"({"VMTI_FRAME_WIDTH": 640, "VMTI_FRAME_HEIGHT": 480,
                                      "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_CENTROID": 1}]})");
    targets.ingest(QStringLiteral("day"), good, toulouse, 0);
    targets.ingest(QStringLiteral("night"), good, toulouse, 0);

    // Empties its own camera, and neither refreshes it nor expires others.
    targets.ingest(QStringLiteral("night"), vmti, toulouse, 5000);
    // The day row is 5000 ms old here, well past the limit, and stays because a bad packet does
    // not trigger expiry.
    QCOMPARE(keys(model), QStringList({"day#1"}));
    targets.ingest(QStringLiteral("night"), good, toulouse, 5001);
    // The next good packet does trigger it: at 5001 ms the day camera has been silent since 0 and
    // is dropped.
    QCOMPARE(keys(model), QStringList({"night#1"}));
}

// The limit is inclusive: a silence of exactly 1000 ms keeps the rows, and one millisecond more
// drops them.
void tst_VmtiTargets::silentCameraExpires_data()
{
    QTest::addColumn<qint64>("silence");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("1000 ms: kept") << qint64(1000) << QStringList({"night#1", "day#1"});
    QTest::newRow("1001 ms: dropped") << qint64(1001) << QStringList({"day#1"});
    QTest::newRow("1200 ms: dropped") << qint64(1200) << QStringList({"day#1"});
}

// Time moves only with the value given to ingest(), so the packet of the day camera is what
// reveals the silence of the night camera; no waiting is needed.
void tst_VmtiTargets::silentCameraExpires()
{
    QFETCH(qint64, silence);
    QFETCH(QStringList, rows);

    VmtiModel model;
    VmtiTargets targets(&model, &tst_VmtiTargets::nearby);
    const QJsonObject packet = json(R"({"VMTI_FRAME_WIDTH": 640, "VMTI_FRAME_HEIGHT": 480,
                                        "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_CENTROID": 1}]})");
    targets.ingest(QStringLiteral("night"), packet, toulouse, 10000);
    targets.ingest(QStringLiteral("day"), packet, toulouse, 10000 + silence);
    QCOMPARE(keys(model), rows);
}

void tst_VmtiTargets::targetsPlacedOnTheGround()
{
    // Half the 60° field of view spans 577 m across from 1000 m, and 326 m
    // up and down at the aspect of 1.77.
    MapController map;
    levelOverToulouse(map);
    map.ingestVmti(QStringLiteral("day"), json(R"({"VMTI_FRAME_WIDTH": 1920, "VMTI_FRAME_HEIGHT": 1080,
        "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_CENTROID_COLUMN": 960, "VTARGET_CENTROID_ROW": 540},
                                {"VTARGET_ID": 2, "VTARGET_CENTROID": 1925},
                                {"VTARGET_ID": 3, "VTARGET_CENTROID_COLUMN": 1920, "VTARGET_CENTROID_ROW": 1080}]})"));
    const QList<VmtiDetection> &rows = map.vmtiModel()->detections();
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].dist < 2, qPrintable(QString::number(rows[0].dist)));
    // Pixel 1925 is column 5, row 1, close to the top left corner. Across, 5 / 960 - 1 = -0.995 of
    // 577.4 m gives -574.3; up, 1 - 1 / 540 = 0.998 of 326.2 m gives 325.6.
    QVERIFY2(qAbs(rows[1].dx + 574.3) < 6 && qAbs(rows[1].dy - 325.6) < 6,
             qPrintable(QStringLiteral("%1 %2").arg(rows[1].dx).arg(rows[1].dy)));
    // Column 1920 and row 1080 are the far edges of the frame, so the full half spans apply: 577.4
    // m east and 326.2 m south.
    QVERIFY2(qAbs(rows[2].dx - 577.4) < 6 && qAbs(rows[2].dy + 326.2) < 6,
             qPrintable(QStringLiteral("%1 %2").arg(rows[2].dx).arg(rows[2].dy)));
    for (const VmtiDetection &d : rows) {
        // With no elevation tiles the ground is taken near altitude 0, which makes the carrier's
        // 1000 m its height above the ground.
        QVERIFY(qAbs(d.alt) < 4);
        QVERIFY(d.updatedMs >= 0);
    }
    // A target lands exactly where the map itself puts the same pixel, so both must keep using the
    // same projection.
    QCOMPARE(rows[1].lat, map.geoAtImagePixelRaycast(1920, 1080, 5, 1).latitude());

    // Without a position the pixels stay, the ground point does not.
    map.setGpsPosition(QGeoCoordinate());
    map.ingestVmti(json(R"({"VMTI_FRAME_WIDTH": 1920, "VMTI_FRAME_HEIGHT": 1080,
        "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 8, "VTARGET_CENTROID": 1925}]})"));
    const VmtiDetection lost = map.vmtiModel()->detections().last();
    // Without a camera name the rows go under "default". The row is read from the end because new
    // keys are appended.
    QCOMPARE(lost.key, QStringLiteral("default#8"));
    QCOMPARE(lost.col, 5);
    QVERIFY(qIsNaN(lost.lat) && qIsNaN(lost.lon) && qIsNaN(lost.alt) && qIsNaN(lost.dist));
}

void tst_VmtiTargets::targetsFollowTheCarrier()
{
    // A packet's targets come before its carrier: taken in over Toulouse,
    // they land under the carrier once it is where the packet says, 300 km
    // away and heading east, and keep the time of their packet.
    MapController map;
    levelOverToulouse(map);
    map.ingestVmti(QStringLiteral("day"), json(R"({"VMTI_FRAME_WIDTH": 1920, "VMTI_FRAME_HEIGHT": 1080,
        "VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_CENTROID_COLUMN": 960, "VTARGET_CENTROID_ROW": 540},
                                {"VTARGET_ID": 2, "VTARGET_CENTROID_COLUMN": 1920, "VTARGET_CENTROID_ROW": 540}]})"));
    const qint64 taken = map.vmtiModel()->detections().first().updatedMs;
    const QGeoCoordinate elsewhere(45.76, 4.84, 1000);
    map.setGpsPosition(elsewhere);
    map.setHeading(90);

    // Heading east, the image's right edge points south, so the target at mid-height on that edge
    // lies 577.4 m south with no eastward offset. Over Toulouse, heading north, it was to the
    // east. The row count is tested first so that the indexing is valid.
    const auto placed = [&] {
        const QList<VmtiDetection> &rows = map.vmtiModel()->detections();
        return rows.size() == 2 && QGeoCoordinate(rows[0].lat, rows[0].lon).distanceTo(elsewhere) < 2
               && qAbs(rows[1].dy + 577.4) < 6 && qAbs(rows[1].dx) < 6;
    };
    // Keeps processing events and retries until the rows match or the wait times out, so the new
    // placement may come after the setters have returned.
    QTRY_VERIFY2(placed(), qPrintable(QStringLiteral("%1 %2, %3 %4")
                                          .arg(map.vmtiModel()->detections()[0].lat)
                                          .arg(map.vmtiModel()->detections()[0].lon)
                                          .arg(map.vmtiModel()->detections()[1].dx)
                                          .arg(map.vmtiModel()->detections()[1].dy)));
    // Placing a target again must not renew its time, or a silent camera would look alive as long
    // as the carrier moves.
    for (const VmtiDetection &d : map.vmtiModel()->detections())
        QCOMPARE(d.updatedMs, taken);
}

// Builds a binary packet, decodes it and hands the result to the map unchanged, so the field names
// and number types of the decoder are checked against those the target reader accepts.
void tst_VmtiTargets::decodedKlvPacketFeedsTheModel()
{
    using B = KlvPacketBuilder;
    // Two targets of a 1920 x 1080 frame: one by centroid pixel number, one
    // by centroid row and column with a bounding box.
    const QByteArray target7 = B::berOid(7) + B::element(1, B::hex("0785")) + B::element(5, B::hex("50"));
    // The corners are pixel numbers: 0x0EA984 = 960900 = 500 * 1920 + 900 and 0x1101FC = 1114620 =
    // 580 * 1920 + 1020. Row 0x021C is 540 and column 0x03C0 is 960.
    const QByteArray target9 = B::berOid(9) + B::element(2, B::hex("0EA984")) + B::element(3, B::hex("1101FC"))
                               + B::element(19, B::hex("021C")) + B::element(20, B::hex("03C0"));
    // Each target carries its own length in front, which is how the decoder finds where one ends
    // and the next begins.
    const QByteArray series = B::berLength(quint64(target7.size())) + target7 + B::berLength(quint64(target9.size()))
                              + target9;
    // The frame size is 0x0780 = 1920 by 0x0438 = 1080, the width that the pixel numbers above are
    // split by.
    const QByteArray vmtiSet = B::element(4, B::hex("05")) + B::element(8, B::hex("0780"))
                               + B::element(9, B::hex("0438")) + B::element(101, series);
    KlvPacketBuilder packet;
    packet.addHex(2, "000459F4A6AA4AA8").add(74, vmtiSet);

    const KlvMetadataObject decoded = KlvDecoder().decode(packet.packet());
    const QJsonObject vmti = decoded.value("ST0601").toObject().value("VMTI_LOCAL_SET").toObject();
    // Stops here with the whole decoded packet printed if the set was not found, instead of
    // failing later on an empty model.
    QVERIFY2(!vmti.isEmpty(), QJsonDocument(decoded).toJson().constData());

    MapController map;
    levelOverToulouse(map);
    QSignalSpy inserted(map.vmtiModel(), &VmtiModel::rowsInserted);
    map.ingestVmti(QStringLiteral("day"), vmti);
    QCOMPARE(inserted.size(), 2);

    VmtiModel *model = map.vmtiModel();
    QCOMPARE(model->rowCount(), 2);
    const auto at = [model](int row, VmtiModel::Role role) { return model->data(model->index(row), role); };
    QCOMPARE(at(0, VmtiModel::KeyRole).toString(), QStringLiteral("day#7"));
    QCOMPARE(at(0, VmtiModel::ColRole).toInt(), 5);
    QCOMPARE(at(0, VmtiModel::RowRole).toInt(), 1);
    QCOMPARE(at(0, VmtiModel::TlColRole).toInt(), -1);
    QCOMPARE(at(1, VmtiModel::KeyRole).toString(), QStringLiteral("day#9"));
    QCOMPARE(at(1, VmtiModel::ImgWRole).toInt(), 1920);
    QCOMPARE(at(1, VmtiModel::ImgHRole).toInt(), 1080);
    QCOMPARE(at(1, VmtiModel::ColRole).toInt(), 960);
    QCOMPARE(at(1, VmtiModel::RowRole).toInt(), 540);
    QCOMPARE(at(1, VmtiModel::TlColRole).toInt(), 900);
    QCOMPARE(at(1, VmtiModel::TlRowRole).toInt(), 500);
    QCOMPARE(at(1, VmtiModel::BrColRole).toInt(), 1020);
    QCOMPARE(at(1, VmtiModel::BrRowRole).toInt(), 580);
    // The centre pixel lies below the carrier.
    QVERIFY(at(1, VmtiModel::DistRole).toDouble() < 2);
    QVERIFY(qAbs(at(1, VmtiModel::LatRole).toDouble() - 43.6) < 1e-4);
    // Pixel 5, 1 is about 574 m west and 326 m north, and the hypotenuse of those is close to 661
    // m.
    QVERIFY(qAbs(at(0, VmtiModel::DistRole).toDouble() - 661) < 8);
}

// No window is needed, so the tests run without a GUI application. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_VmtiTargets)
#include "tst_vmtitargets.moc"
