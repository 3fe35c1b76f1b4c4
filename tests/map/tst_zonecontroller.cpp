// The zone list: its file in both ring forms and with missing fields, names
// proposed for new zones, removal of a zone's files, and a drawn zone going
// through the download form into the list, and a save on a full disk.
#include <map/offline/zoneconfigwidget.h>
#include <map/offline/zonecontroller.h>
#include <scratchdisk.h>

#include <QDir>
#include <QFile>
#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Each test runs in an empty temporary folder of its own, because Qt Test calls init() and
// cleanup() around every test function and every data row. A ZoneController reads the zone file of
// the current folder while it is constructed, so a test writes that file first and constructs the
// controller after. Second controllers, named other, again, saved or reread, show what reached the
// disk rather than what the first one holds in memory. The widget tests call the form's methods
// directly, in the order in which a download would reach them.
class tst_ZoneController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readsBothRingForms_data();
    void readsBothRingForms();
    void missingFieldsAndIds();
    void unusableFileKeepsTheList_data();
    void unusableFileKeepsTheList();
    void proposedNames_data();
    void proposedNames();
    void accessorsOutsideTheRecords();
    void removalDeletesOnlyOwnFilesInTheStore();
    void fullDiskKeepsTheFormerList();
    void addZoneNeedsFormAndFourPoints();
    void drawnZoneIsStoredWhenItsDownloadEnds();
    void cancelClearsThePendingZone();
    void formFollowsMinimizedWindow();

private:
    static QJsonObject feature(const QJsonArray &coordinates, const QJsonObject &properties);
    static QJsonArray flatRing();
    // A drawn square of four corners, as coordinates.
    static QVariantList square();
    static bool writeZoneFile(const QString &path, const QJsonArray &features);
    static bool touch(const QString &path);

    // Held by pointer so that cleanup() can delete the folder at a chosen moment, after the
    // process has left it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

QJsonArray tst_ZoneController::flatRing()
{
    // Longitude comes first, as in GeoJSON: [5.1, 45.1] is read back below as QGeoCoordinate(45.1,
    // 5.1). The first corner is repeated at the end, so four corners make five points.
    return {QJsonArray {5.0, 45.1}, QJsonArray {5.1, 45.1}, QJsonArray {5.1, 45.0}, QJsonArray {5.0, 45.0},
            QJsonArray {5.0, 45.1}};
}

QVariantList tst_ZoneController::square()
{
    // QGeoCoordinate takes the latitude first, the reverse of flatRing(). The ring is left open
    // here, with no repeated corner.
    return {QVariant::fromValue(QGeoCoordinate(45.1, 5.0)), QVariant::fromValue(QGeoCoordinate(45.1, 5.1)),
            QVariant::fromValue(QGeoCoordinate(45.0, 5.1)), QVariant::fromValue(QGeoCoordinate(45.0, 5.0))};
}

QJsonObject tst_ZoneController::feature(const QJsonArray &coordinates, const QJsonObject &properties)
{
    return {{"type", "Feature"},
            {"geometry", QJsonObject {{"type", "Polygon"}, {"coordinates", coordinates}}},
            {"properties", properties}};
}

bool tst_ZoneController::writeZoneFile(const QString &path, const QJsonArray &features)
{
    // The destructor closes the file and flushes its buffer on return, so a controller constructed
    // next can read it whole.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject root {{"type", "FeatureCollection"}, {"features", features}};
    return file.write(QJsonDocument(root).toJson()) > 0;
}

bool tst_ZoneController::touch(const QString &path)
{
    // Creates the missing parent folders first, since opening a file for writing does not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("tile") == 4;
}

void tst_ZoneController::init()
{
    // The zone list lives in "test.xpd" of the current folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Must be taken before the change below, or cleanup() would have no folder to go back to.
    m_previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void tst_ZoneController::cleanup()
{
    // Leaves the folder before it is deleted. A process whose current folder is gone cannot
    // resolve relative paths, and some platforms refuse to delete a folder in use.
    QDir::setCurrent(m_previous);
    m_dir.reset();
}

void tst_ZoneController::readsBothRingForms_data()
{
    QTest::addColumn<QJsonArray>("coordinates");
    QTest::newRow("flat, as written here") << flatRing();
    // The second entry stands where GeoJSON puts the holes of a polygon. The test expects five
    // points for this row too, so only the first ring counts.
    QTest::newRow("nested GeoJSON") << QJsonArray {flatRing(), QJsonArray {QJsonArray {0, 0}}};
}

void tst_ZoneController::readsBothRingForms()
{
    QFETCH(QJsonArray, coordinates);
    QVERIFY(writeZoneFile(ZoneController::zoneFileName,
                          {feature(coordinates, {{"id", "z1"}, {"name", "Alpes"}, {"maxZoom", 12}})}));
    ZoneController c;
    QCOMPARE(c.zoneList().size(), 1);
    const QVariantList ring = c.zoneList().at(0).toList();
    QCOMPARE(ring.size(), 5);
    QCOMPARE(ring.at(1).value<QGeoCoordinate>(), QGeoCoordinate(45.1, 5.1));

    // Written back flat, and read again the same.
    QVERIFY(c.saveZonesToFile("copy.xpd"));
    QFile copy("copy.xpd");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(copy.readAll()).object();
    QCOMPARE(written.value("type").toString(), QString("FeatureCollection"));
    // Both rows are compared with the flat ring, so the nested one must change its form on the way
    // through and lose its second entry.
    QCOMPARE(written.value("features").toArray().at(0).toObject().value("geometry").toObject().value("coordinates"),
             QJsonValue(flatRing()));
    ZoneController other;
    // The controller already holds the zone of the default file from its construction. Equal lists
    // of one zone therefore also show that loading replaces the list and does not append to it.
    QVERIFY(other.loadZonesFromFile("copy.xpd"));
    QCOMPARE(other.zoneList(), c.zoneList());
    QCOMPARE(other.zoneName(0), QString("Alpes"));
    QCOMPARE(other.zoneMaxZoom(0), 12);
}

void tst_ZoneController::missingFieldsAndIds()
{
    // The first zone lacks an id, a zoom, a size and the elevation flag. Its map name has spaces
    // and capitals, and its file list has empty parts between and after the separators, which must
    // not become names.
    QVERIFY(writeZoneFile(ZoneController::zoneFileName,
                          {feature(flatRing(), {{"mapName", "  OSM "}, {"filesList", "a.png||b.png|"}}),
                           feature(flatRing(), {{"id", "keep"}, {"hasElevation", true}, {"diskSize", 2048}})}));
    ZoneController c;
    QCOMPARE(c.zoneList().size(), 2);
    // A record without these fields gives 18, 0 and 0. The accessors answer -1 only for an index
    // outside the list, so the two cases can be told apart.
    QCOMPARE(c.zoneMaxZoom(0), 18);
    QCOMPARE(c.zoneMapId(0), 0);
    QCOMPARE(c.zoneDiskSize(0), 0);
    QCOMPARE(c.zoneMapName(0), QString("osm"));
    QCOMPARE(c.zoneFilesList(0), QStringList({"a.png", "b.png"}));
    QVERIFY(!c.zoneHasElevation(0));
    QVERIFY(c.zoneHasElevation(1));
    QCOMPARE(c.zoneDiskSize(1), 2048);
    const QString id = c.zoneId(0);
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch());

    // A new id on every load until a save writes it down.
    ZoneController again;
    QVERIFY(again.zoneId(0) != id);
    // The controller above was constructed before this save, so it had to make up an id of its
    // own. Only from here on does the file carry the first controller's id, which the next one
    // must read back unchanged.
    QVERIFY(c.saveZonesToFile(ZoneController::zoneFileName));
    ZoneController saved;
    QCOMPARE(saved.zoneId(0), id);
    QCOMPARE(saved.zoneId(1), QString("keep"));
}

void tst_ZoneController::unusableFileKeepsTheList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not json") << QByteArray("{{{");
    QTest::newRow("array root") << QByteArray("[]");
    QTest::newRow("no features") << QByteArray(R"({"type":"FeatureCollection"})");
    // Three entries, none of which makes a zone: an open ring of three points, an empty ring, and
    // a number in place of a feature. The JSON itself is valid, so the refusal comes from having
    // no usable zone left.
    QTest::newRow("degenerate only") << QByteArray(
        R"({"features":[{"geometry":{"coordinates":[[5,45],[5.1,45],[5.1,45.1]]}},)"
        R"({"geometry":{"coordinates":[]}}, 7]})");
}

void tst_ZoneController::unusableFileKeepsTheList()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeZoneFile(ZoneController::zoneFileName, {feature(flatRing(), {{"id", "z1"}})}));
    ZoneController c;
    QCOMPARE(c.zoneList().size(), 1);
    QFile bad("bad.xpd");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(content);
    // Closed before the load, so that the bytes have left the buffer and the controller sees the
    // whole content.
    bad.close();
    // Attached after the first load, so it counts only what the two failing loads emit, which must
    // be nothing.
    QSignalSpy changed(&c, &ZoneController::zoneListChanged);
    QVERIFY(!c.loadZonesFromFile("bad.xpd"));
    QVERIFY(!c.loadZonesFromFile("missing.xpd"));
    QCOMPARE(c.zoneList().size(), 1);
    QCOMPARE(c.zoneId(0), QString("z1"));
    QCOMPARE(changed.count(), 0);
}

void tst_ZoneController::proposedNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("none") << QStringList() << "Zone 1";
    // The lowest free number is proposed, not the highest plus one: with 1 and 3 taken it is 2.
    QTest::newRow("gap") << QStringList({"Zone 1", "Zone 3"}) << "Zone 2";
    // Names are compared with their case, so "zone 1" does not occupy "Zone 1".
    QTest::newRow("other case") << QStringList({"zone 1"}) << "Zone 1";
}

void tst_ZoneController::proposedNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, proposed);
    QJsonArray features;
    for (const QString &name : names)
        features.append(feature(flatRing(), {{"id", name}, {"name", name}}));
    // The row without names writes no file at all, and the controller starts with an empty list.
    if (!features.isEmpty())
        QVERIFY(writeZoneFile(ZoneController::zoneFileName, features));
    QWidget page;
    auto *c = new ZoneController(&page);
    // Declared after its parent, so it is destroyed first and takes itself off the page's list of
    // children. In the other order the page would delete an object that lives on the stack. The
    // controller is made with new and is left to the page.
    QQuickWidget view(&page);
    c->setViewMap(&view);
    c->addZone(square());
    // The field is found by its object name. If the form renames it, findChild() returns null and
    // this line crashes instead of failing.
    QCOMPARE(c->form()->findChild<QLineEdit *>("lineEditMapName")->text(), proposed);
}

void tst_ZoneController::accessorsOutsideTheRecords()
{
    ZoneController c;
    // The list is empty, so 0 is already past its end. The three values cover below, at and beyond
    // that limit.
    for (int i : {-1, 0, 1}) {
        QCOMPARE(c.zoneName(i), QString());
        QCOMPARE(c.zoneMaxZoom(i), -1);
        QCOMPARE(c.zoneMapId(i), -1);
        QCOMPARE(c.zoneDiskSize(i), -1);
        QVERIFY(c.zoneFilesList(i).isEmpty());
        QCOMPARE(c.zoneId(i), QString());
        QCOMPARE(c.zoneMapName(i), QString());
        QVERIFY(!c.zoneHasElevation(i));
    }
    // An empty id must match no zone and must not be taken for a wildcard.
    QVERIFY(!c.removeZoneById(QString()));
    QVERIFY(!c.removeZoneById("nobody"));
    QSignalSpy removed(&c, &ZoneController::zoneRemoved);
    c.removeZoneAt(0);
    c.removeZoneAt(-1);
    QCOMPARE(removed.count(), 0);
}

void tst_ZoneController::removalDeletesOnlyOwnFilesInTheStore()
{
    // Tiles of the store, a tile another zone also lists, a file outside the
    // store, and a link in the store that points outside it.
    const QString store = m_dir->filePath("store/maps");
    const QString own = store + "/osm/3/1/1.png";
    const QString shared = store + "/osm/3/1/2.png";
    const QString outside = m_dir->filePath("precious.txt");
    const QString link = store + "/osm/3/1/3.png";
    QVERIFY(touch(own) && touch(shared) && touch(outside));
    // The link's own path lies in the store and only its target lies outside. A check of the path
    // as text would let it through, so the link and its target must both survive the removal.
    QVERIFY(QFile::link(outside, link));
    QVERIFY(writeZoneFile(
        ZoneController::zoneFileName,
        {feature(flatRing(), {{"id", "victim"},
                              {"filesList", QStringList({own, shared, outside, link, "../precious.txt"}).join('|')}}),
         feature(flatRing(), {{"id", "neighbour"}, {"filesList", shared}})}));
    ZoneController c;
    // The root is relative to the current folder while the zone lists absolute paths. The zone's
    // own tile can be recognised as lying in the store only once both are brought to the same
    // form.
    c.setTilesRoot("store/maps");
    QSignalSpy changed(&c, &ZoneController::zoneListChanged);
    QSignalSpy removed(&c, &ZoneController::zoneRemoved);
    QVERIFY(c.removeZoneById("victim"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(removed.count(), 1);
    // The signal carries the index the zone had before it was removed. The neighbour has moved to
    // that index by the time the test looks at it below.
    QCOMPARE(removed.at(0).at(0).toInt(), 0);
    QVERIFY(!QFile::exists(own));
    QVERIFY(QFile::exists(shared));
    QVERIFY(QFile::exists(outside));
    // Looks at the link itself. QFile::exists() follows links and would answer for the target.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(c.zoneId(0), QString("neighbour"));

    // The file now holds the neighbour alone.
    ZoneController reread;
    // The test never calls saveZonesToFile() here, so the removal must have written the file
    // itself.
    QCOMPARE(reread.zoneList().size(), 1);
    QCOMPARE(reread.zoneId(0), QString("neighbour"));
}

void tst_ZoneController::fullDiskKeepsTheFormerList()
{
    ScratchDisk disk(256 * 1024);
    // Where no such disk can be set up, the test is skipped with the reason and does not count as
    // failed.
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString onDisk = QDir(disk.path()).filePath(ZoneController::zoneFileName);

    // Both source files go to the temporary folder and not to the small disk. Their names differ
    // from the default one, so the controllers start empty and hold only what is loaded
    // explicitly.
    QVERIFY(writeZoneFile("two.xpd", {feature(flatRing(), {{"id", "a"}, {"name", "Alpes"}}),
                                      feature(flatRing(), {{"id", "b"}, {"name", "Jura"}})}));
    ZoneController former;
    QVERIFY(former.loadZonesFromFile("two.xpd"));
    QVERIFY(former.saveZonesToFile(onDisk));
    QFile written(onDisk);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Kept to compare byte for byte later, since a file cut short or half rewritten could still
    // exist under the same name.
    const QByteArray formerBytes = written.readAll();
    written.close();

    // Forty-one zones, each listing its tiles: far more than the pages the
    // former file frees when it is cut.
    QJsonArray many;
    for (int i = 0; i < 41; ++i) {
        QStringList files;
        // Each path has 30 characters, for example maps/standard/12/2100/1400.png. Forty of them
        // with 39 separators make 1239 characters a zone, and 41 zones make over 50,000.
        for (int t = 0; t < 40; ++t)
            files << QStringLiteral("maps/standard/12/%1/%2.png").arg(2100 + i).arg(1400 + t);
        many.append(feature(flatRing(), {{"id", QStringLiteral("zone%1").arg(i)}, {"filesList", files.join('|')}}));
    }
    QVERIFY(writeZoneFile("many.xpd", many));
    ZoneController larger;
    QVERIFY(larger.loadZonesFromFile("many.xpd"));
    QCOMPARE(larger.zoneList().size(), 41);

    // Filled only now, after the former list was saved and the larger one loaded, so that the save
    // below is the one step that meets the full disk.
    QVERIFY(disk.fill());
    QVERIFY(!larger.saveZonesToFile(onDisk));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), formerBytes);
    ZoneController reread;
    QVERIFY(reread.loadZonesFromFile(onDisk));
    QCOMPARE(reread.zoneList().size(), 2);
    QCOMPARE(reread.zoneName(1), QString("Jura"));
}

void tst_ZoneController::addZoneNeedsFormAndFourPoints()
{
    QWidget page;
    auto *c = new ZoneController(&page);
    QSignalSpy pending(c, &ZoneController::pendingZoneChanged);
    // The corners are given as maps of latitude and longitude here and as QGeoCoordinate values in
    // square(); addZone() has to take both. This local list hides the method of the same name.
    const QVariantList square {
        QVariantMap {{"latitude", 45.1}, {"longitude", 5.0}}, QVariantMap {{"latitude", 45.1}, {"longitude", 5.1}},
        QVariantMap {{"latitude", 45.0}, {"longitude", 5.1}}, QVariantMap {{"latitude", 45.0}, {"longitude", 5.0}}};
    // An expected message must be announced before the call that prints it. The test also fails if
    // the message never comes, so this checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, "ZoneController: setViewMap() must be called first.");
    c->addZone(square);
    QCOMPARE(pending.count(), 0);

    QQuickWidget view(&page);
    c->setViewMap(&view);
    QTest::ignoreMessage(QtWarningMsg, "ZoneController::addZone – path too small");
    // Four entries, but the string is no point, and the last map has no longitude and a latitude
    // beyond 90. Two points remain, too few for a zone.
    c->addZone(QVariantList {square.at(0), square.at(1), QString("junk"), QVariantMap {{"latitude", 95.0}}});
    QCOMPARE(pending.count(), 0);

    c->addZone(square);
    QCOMPARE(pending.count(), 1);
    QCOMPARE(c->pendingZone().size(), 4);
    // The page is never shown, and a plain child of a hidden widget is not visible. The form must
    // therefore be a window of its own.
    QVERIFY(c->form()->isVisible());
    QVERIFY(c->form()->windowFlags() & Qt::FramelessWindowHint);

    // A controller whose parent is no widget cannot show a form.
    ZoneController orphan;
    QTest::ignoreMessage(QtWarningMsg, "ZoneController: parent is not a QWidget");
    orphan.setViewMap(&view);
    QVERIFY(!orphan.form());
}

void tst_ZoneController::drawnZoneIsStoredWhenItsDownloadEnds()
{
    QWidget page;
    auto *c = new ZoneController(&page);
    QQuickWidget view(&page);
    c->setViewMap(&view);
    // Already closed: the fifth point repeats the first. The stored zone must have five points
    // again, so storing may not close the ring a second time.
    const QVariantList ring {
        QVariant::fromValue(QGeoCoordinate(45.1, 5.0)), QVariant::fromValue(QGeoCoordinate(45.1, 5.1)),
        QVariant::fromValue(QGeoCoordinate(45.0, 5.1)), QVariant::fromValue(QGeoCoordinate(45.0, 5.0)),
        QVariant::fromValue(QGeoCoordinate(45.1, 5.0))};
    c->addZone(ring);
    QSignalSpy grabbed(c, &ZoneController::zoneGrabbed);
    ZoneConfigWidget *form = c->form();
    // No downloader runs in this test. The three calls stand for one: the start, the id it was
    // given, and its success, in that order. The id "dl-7" then becomes the id of the zone.
    form->onStartClicked();
    form->handleDownloadStarted("dl-7", {{"tilesMap", 4}});
    form->handleDownloadFinished("dl-7", true, QString());

    QCOMPARE(grabbed.count(), 1);
    QVERIFY(c->pendingZone().isEmpty());
    QVERIFY(!form->isVisible());
    QCOMPARE(c->zoneList().size(), 1);
    QCOMPARE(c->zoneList().at(0).toList().size(), 5);
    QCOMPARE(c->zoneId(0), QString("dl-7"));
    QCOMPARE(c->zoneName(0), QString("Zone 1"));
    // Nothing in the test sets the zoom or the map, so 10 and "standard" are what the form holds
    // when it opens.
    QCOMPARE(c->zoneMaxZoom(0), 10);
    QCOMPARE(c->zoneMapName(0), QString("standard"));

    ZoneController reread;
    QCOMPARE(reread.zoneList().size(), 1);
    QCOMPARE(reread.zoneList().at(0).toList().size(), 5);
    QCOMPARE(reread.zoneId(0), QString("dl-7"));
}

void tst_ZoneController::cancelClearsThePendingZone()
{
    QWidget page;
    auto *c = new ZoneController(&page);
    QQuickWidget view(&page);
    c->setViewMap(&view);
    c->addZone(square());
    // Without this check the test would also pass if addZone() had stored nothing to cancel.
    QVERIFY(!c->pendingZone().isEmpty());
    c->form()->onCancelClicked();
    QVERIFY(c->pendingZone().isEmpty());
    QVERIFY(c->zoneList().isEmpty());
    QVERIFY(!QFile::exists(ZoneController::zoneFileName));
}

void tst_ZoneController::formFollowsMinimizedWindow()
{
    QWidget window;
    // The controller's parent is an inner page, so the window that gets minimized is not its
    // parent. The controller has to find the top-level one.
    auto *page = new QWidget(&window);
    auto *c = new ZoneController(page);
    QQuickWidget view(page);
    c->setViewMap(&view);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    c->addZone(square());
    QVERIFY(c->form()->isVisible());
    // The controller watches the top-level window once the event loop ran.
    QTRY_VERIFY(window.windowHandle());
    QCoreApplication::processEvents();

    window.setWindowState(Qt::WindowMinimized);
    // A change of window state arrives through later events, so the check is repeated until it
    // holds or its time runs out.
    QTRY_VERIFY(!c->form()->isVisible());
    window.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(c->form()->isVisible());

    // A form the operator closed stays closed.
    c->form()->close();
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    // A repeated check would pass at its first look, because the form is already hidden. The
    // events are run first, so that a form wrongly shown again would be seen.
    QCoreApplication::processEvents();
    QVERIFY(!c->form()->isVisible());
}

// Creates the QApplication that the QWidget and QQuickWidget objects in these tests need.
QTEST_MAIN(tst_ZoneController)
#include "tst_zonecontroller.moc"
