// The QML singleton's object with real store folders: its catalogue and
// storage root, and the offline zones listed from the table and the tiles on
// disk, replaced and removed.
#include <geoservices/mapdatabase.h>
#include <geoservices/offline/offlinezonerecord.h>
#include <geoservices/offline/offlinezoneview.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseraqmlbridge.h>
#include <geoservices/tilestore.h>

#include "logcapture.h"
#include "scratchdisk.h"
#include "tileserverpeer.h"

#include <testfiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The rows are written straight into this table, past the bridge, so the name has to be the one
// the bridge reads. It also names the file on disk, offline_zones.json, which some tests write or
// read by hand.
const QString zonesTable = QStringLiteral("offline_zones");

// Builds the least a zone row needs. The bounds are inclusive: minX 2 and maxX 3 cover columns 2
// and 3. No tileCount or sizeBytes is set, so the bridge has to count the files on disk, unless a
// test inserts these keys afterwards. The id is not part of the document, as it is the key of the
// row.
QJsonObject zoneDoc(const QString &map, int zoom, int minX, int maxX, int minY, int maxY, bool withElevation = false)
{
    return QJsonObject {{"map", map},
                        {"zoom", zoom},
                        {"minX", minX},
                        {"maxX", maxX},
                        {"minY", minY},
                        {"maxY", maxY},
                        {"withElevation", withElevation}};
}

// Asks the tile store rather than joining the path here, so the result follows the tiles root of
// the moment. A path taken before setTilesRoot() belongs to the former root.
QString tilePath(const QString &layer, int z, int x, int y)
{
    return TileStore::tileFilePath(layer, z, x, y);
}

// The bytes are no real image; counting goes by the presence and the size of the file. The default
// of 100 bytes is relied on in fullDiskListsAndRemoves, where one tile has to give sizeBytes 100.
bool putTile(const QString &layer, int z, int x, int y, int size = 100)
{
    return TestFiles::write(tilePath(layer, z, x, y), QByteArray(size, 'T'));
}

// QFileInfo::exists follows links, so a link whose target is gone reads as missing, and a folder
// of that name reads as present. A check on a link itself needs isSymLink().
bool hasTile(const QString &layer, int z, int x, int y)
{
    return QFileInfo::exists(tilePath(layer, z, x, y));
}

// The change signals of a bridge, by name, in the order they come.
class ChangeSignals
{
public:
    // Connects before the test acts, so what the bridge emitted in its own constructor is not
    // recorded. The bridge has to be made first, and in these tests it outlives the recorder.
    explicit ChangeSignals(TesseraQmlBridge *bridge)
    {
        // A pointer to a signal carries no name, so the name is handed in beside it. The lambda
        // captures this; with m_context as the receiver, the connection ends together with the
        // recorder and cannot call into a destroyed object.
        const auto watch = [this, bridge](auto signal, const QString &name) {
            QObject::connect(bridge, signal, &m_context, [this, name] { m_seen.append(name); });
        };
        watch(&TesseraQmlBridge::offlineZonesChanged, QStringLiteral("offlineZonesChanged"));
        watch(&TesseraQmlBridge::mapsChanged, QStringLiteral("mapsChanged"));
        watch(&TesseraQmlBridge::storageRootChanged, QStringLiteral("storageRootChanged"));
        watch(&TesseraQmlBridge::activeDownloadsChanged, QStringLiteral("activeDownloadsChanged"));
    }
    // Hands over the names seen so far and empties the list, so each check covers just the signals
    // since the one before. An empty result after a refused call shows that nothing was announced.
    QStringList take() { return std::exchange(m_seen, {}); }

private:
    // Receiver of the connections; its destruction cuts them.
    QObject m_context;
    QStringList m_seen;
};

} // namespace

// Drives the bridge against the process-wide QuobbaDb, TileStore and MapDatabase. As these outlive
// a single test, init() moves them to a new folder before each test function and each data row.
// The usual order in a test is to write rows and tiles first and make the bridge afterwards,
// because the bridge reads the zones and counts their tiles while it is constructed; a row added
// later is not seen until a refresh.
class tst_TesseraQmlBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void interfaceInOrder();
    void adoptsTheStoreRoot();
    void catalogue();
    void saveMap_data();
    void saveMap();
    void removeMap();
    void emptyCatalogue();
    void setStorageRoot();
    void refreshOrder();

    void storedCountsShownAsTheyAre();
    void missingCountsCountedOnDisk();
    void elevationOnlyWhenTheZoneHasIt();
    void boundsOfTheWorld();
    void countingStopsAtHugeRanges();
    void unusableRowsNotShown();
    void offlineZonesForMap();
    void setOfflineZones();
    void hasOfflineData_data();
    void hasOfflineData();

    void removalKeepsTilesOfOverlappingZone();
    void removalKeepsElevationOfAnyZoneWithIt();
    void removalOfTerrainMapZoneKeepsOtherTerrainZone();
    void removeZonesForTakesSharedTiles();
    void removalRefusals();
    void removalStaysInsideTheTilesRoot();
    void removalKnowsAFolderByAnyOfItsNames_data();
    void removalKnowsAFolderByAnyOfItsNames();
    void removalOfAWorldWideZoneWalksOnlyTheFiles();
    void fullDiskListsAndRemoves();

private:
    // A QVERIFY that fails in a helper like this one marks the test as failed but by default
    // returns from the helper alone; the caller goes on.
    void useFreshRoots();
    // Writes the row and makes a new bridge read it.
    void addZone(const QString &id, const QJsonObject &doc) { QVERIFY(db()->upsert(zonesTable, id, doc)); }
    // Looks a zone up by id in the list the bridge exposes. An id that is not listed gives an
    // empty map, and a missing key then reads as 0, false or an empty string.
    QVariantMap view(TesseraQmlBridge &bridge, const QString &id) const;
    QuobbaDb *db() const { return QuobbaDb::instance(); }

    // Holds the store and tiles folders of the running test. Replacing the pointer deletes the
    // former folder with its contents.
    std::unique_ptr<QTemporaryDir> m_root;
    // Lives from init() to cleanup(), so a test sees the messages of its own run and none from the
    // set-up of the roots.
    std::unique_ptr<LogCapture> m_log;
    // The current folder of the whole run, kept apart from m_root, which changes with each test.
    QTemporaryDir m_cwd;
};

void tst_TesseraQmlBridge::initTestCase()
{
    // Relative roots are taken from a scratch current folder.
    QVERIFY(QDir::setCurrent(m_cwd.path()));
}

// The roots are set before the capture starts, which keeps the messages of the move and of the
// seeding out of m_log. Tests that count messages or expect none depend on this order.
void tst_TesseraQmlBridge::init()
{
    useFreshRoots();
    m_log = std::make_unique<LogCapture>();
}

void tst_TesseraQmlBridge::cleanup()
{
    m_log.reset();
}

// Points both stores at a new folder and fills the catalogue again. The table store and the tiles
// have separate roots, so both have to be set; the tiles go to "maps" below the store. Seeding
// comes last, since the built-in maps are to land in the table of the new root. The 34 maps the
// tests count come from here.
void tst_TesseraQmlBridge::useFreshRoots()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(db()->setStorageRoot(m_root->filePath(QStringLiteral("store"))));
    TileStore::setTilesRoot(m_root->filePath(QStringLiteral("store/maps")));
    MapDatabase::instance()->seedBuiltinMaps();
}

QVariantMap tst_TesseraQmlBridge::view(TesseraQmlBridge &bridge, const QString &id) const
{
    // Kept in a const local so that the loop neither detaches the list nor asks the bridge for it
    // again.
    const QVariantList zones = bridge.offlineZones();
    for (const QVariant &zone : zones) {
        if (zone.toMap().value("id").toString() == id)
            return zone.toMap();
    }
    return {};
}

// Pins what QML sees of the bridge through its meta-object: names, argument types, return types
// and declaration order. A changed signature or a new invokable in the bridge has to be entered
// here as well.
void tst_TesseraQmlBridge::interfaceInOrder()
{
    const QMetaObject &meta = TesseraQmlBridge::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset() leaves out what is inherited from QObject, such as destroyed()
    // and deleteLater().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // The signature holds the argument types without their names and without the return type,
        // so the return type is put in front. Renaming a parameter therefore does not fail the
        // test.
        methods.append(QString::fromLatin1(method.typeName()) + QLatin1Char(' ')
                       + QString::fromLatin1(method.methodSignature()));
    }
    const QStringList expected {
        "void offlineZonesChanged()",
        "void mapsChanged()",
        "void storageRootChanged()",
        "void activeDownloadsChanged()",
        "void offlineDownloadStarted(QString,QVariantMap)",
        "void offlineDownloadProgress(QString,int,int,int,qlonglong,bool)",
        "void offlineDownloadFinished(QString,bool,QString)",
        "void offlineDownloadCounts(QString,QVariantMap)",
        "void offlineExportProgress(int,int)",
        "void refresh()",
        "bool setStorageRoot(QString)",
        "bool removeOfflineZone(QString)",
        "int removeOfflineZonesFor(QString,int)",
        "QVariantMap planOfflineZone(QVariantMap,bool)",
        "QString startOfflineDownload(QVariantMap,bool)",
        "QVariantList offlineZonesForMap(QString)",
        "bool setOfflineZones(QVariantList)",
        "bool exportOfflineZones(QVariantList,QString)",
        "void cancelOfflineExport()",
        "int importOfflineZones(QString,QString)",
        "bool saveMap(QString,QString)",
        "bool removeMap(QString)",
    };
    QCOMPARE(methods, expected);

    QStringList properties;
    // Each property is written as type, name, access and notify signal. Only storageRoot is
    // writable; a property that lost its notify signal would end in a blank and fail the
    // comparison.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        properties.append(QStringLiteral("%1 %2 %3 %4")
                              .arg(QString::fromLatin1(property.typeName()), QString::fromLatin1(property.name()),
                                   property.isWritable() ? "rw" : "r",
                                   QString::fromLatin1(property.notifySignal().name())));
    }
    QCOMPARE(properties, QStringList({"QVariantList offlineZones r offlineZonesChanged",
                                      "QVariantList maps r mapsChanged", "QString storageRoot rw storageRootChanged",
                                      "QVariantList activeDownloads r activeDownloadsChanged"}));
}

void tst_TesseraQmlBridge::adoptsTheStoreRoot()
{
    addZone("z", zoneDoc("standard", 3, 1, 1, 1, 1));
    // Writes the row to offline_zones.json at once. The hasOfflineData value in the constructor's
    // message is about the file in the root, not about rows still in memory, so without this step
    // it could read false.
    db()->flushDirtyTables();
    TesseraQmlBridge bridge;
    QCOMPARE(bridge.storageRoot(), m_root->filePath("store"));
    QCOMPARE(db()->storageRoot(), m_root->filePath("store"));
    // Both places in the message take the same path, since the bridge takes over the root the
    // store already has instead of choosing its own.
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] ctor storageRoot= \"%1\" quobbaDbExistingRoot= \"%1\" "
                                           "hasOfflineData= true")
                                .arg(m_root->filePath("store"))));
    // Filled before QML can first read them.
    QCOMPARE(bridge.maps().size(), 34);
    QCOMPARE(bridge.offlineZones().size(), 1);
    QVERIFY(bridge.activeDownloads().isEmpty());
}

// The bridge's list has to mirror the catalogue of MapDatabase entry by entry and in the same
// order, each entry with exactly the keys "name" and "url".
void tst_TesseraQmlBridge::catalogue()
{
    TesseraQmlBridge bridge;
    const QList<MapDefinition> definitions = MapDatabase::instance()->maps();
    const QVariantList maps = bridge.maps();
    QCOMPARE(maps.size(), definitions.size());
    QStringList names;
    for (qsizetype i = 0; i < maps.size(); ++i) {
        const QVariantMap entry = maps.at(i).toMap();
        // keys() of a QVariantMap comes sorted, so this compares the set of keys and not the order
        // in which they were inserted.
        QCOMPARE(entry.keys(), QStringList({"name", "url"}));
        QCOMPARE(entry.value("name").toString(), definitions.at(i).name);
        QCOMPARE(entry.value("url").toString(), definitions.at(i).url);
        names.append(definitions.at(i).name);
    }
    // The order by name matters beyond display, because the first entry serves as the default map.
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    QCOMPARE(bridge.defaultMapName(), names.first());
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] exposing 34 map definition(s) to QML")));
}

void tst_TesseraQmlBridge::saveMap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("saved");

    // Both name and url are trimmed, but only the name is lowered: "  MyMap " becomes "mymap",
    // while the template keeps its own letters.
    QTest::newRow("trimmed and lowered") << "  MyMap "
                                         << " https://tiles.example.org/{z}/{x}/{y}.png " << true;
    QTest::newRow("empty name") << ""
                                << "https://tiles.example.org/{z}/{x}/{y}.png" << false;
    QTest::newRow("blank name") << "  "
                                << "https://tiles.example.org/{z}/{x}/{y}.png" << false;
    // A name alone does not do; a url of blanks counts as empty.
    QTest::newRow("blank url") << "mymap"
                               << "   " << false;
    // A template that points at the local file system is refused, though name and url are both
    // filled.
    QTest::newRow("local file") << "mymap"
                                << "file:///etc/passwd" << false;
}

// A refused save has to leave no trace: no signal, no entry and still 34 maps. An accepted one
// adds one map to make 35.
void tst_TesseraQmlBridge::saveMap()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(bool, saved);

    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    QCOMPARE(bridge.saveMap(name, url), saved);
    QCOMPARE(changes.take(), saved ? QStringList {"mapsChanged"} : QStringList());
    const QVariantMap entry {{"name", "mymap"}, {"url", "https://tiles.example.org/{z}/{x}/{y}.png"}};
    QCOMPARE(bridge.maps().contains(entry), saved);
    QCOMPARE(bridge.maps().size(), saved ? 35 : 34);
    if (!saved)
        return;
    // Saving also makes the folder of the map in the tiles root, under the lowered name, before
    // any tile is stored.
    QVERIFY(QFileInfo(TileStore::tilesRoot() + QStringLiteral("/mymap")).isDir());

    // Saved again under the same name: the template is replaced.
    QVERIFY(bridge.saveMap("MYMAP", "https://other.example.org/%1/%2/%3"));
    QCOMPARE(bridge.maps().size(), 35);
    // The count stays at 35, as "MYMAP" lowers to the key already there. The numbered placeholders
    // %1/%2/%3 are taken just like {z}/{x}/{y}.
    QVERIFY(bridge.maps().contains(QVariantMap {{"name", "mymap"}, {"url", "https://other.example.org/%1/%2/%3"}}));
}

// Removal cleans the name as saving does, so " STANDARD " finds "standard". A second removal of
// the same map and a blank name both return false and announce nothing.
void tst_TesseraQmlBridge::removeMap()
{
    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    QVERIFY(bridge.removeMap(" STANDARD "));
    QCOMPARE(changes.take(), QStringList {"mapsChanged"});
    QCOMPARE(bridge.maps().size(), 33);
    // The database behind the bridge has lost the map too, not merely the list shown to QML.
    QVERIFY(MapDatabase::instance()->urlFor("standard").isEmpty());
    QVERIFY(!bridge.removeMap("standard"));
    QVERIFY(!bridge.removeMap("  "));
    QVERIFY(changes.take().isEmpty());
}

// Covers the default name when there is nothing to choose from, and the change to a real entry
// once maps are saved.
void tst_TesseraQmlBridge::emptyCatalogue()
{
    for (const MapDefinition &definition : MapDatabase::instance()->maps())
        QVERIFY(db()->remove("maps", definition.name));
    // A row with a name but no url is not usable as a map, so the catalogue still counts as empty.
    QVERIFY(db()->upsert("maps", "nameless", QJsonObject {{"name", "nameless"}}));
    TesseraQmlBridge bridge;
    QVERIFY(bridge.maps().isEmpty());
    // The fallback name is fixed and does not need to be in the catalogue; here "standard" has
    // just been removed.
    QCOMPARE(bridge.defaultMapName(), QStringLiteral("standard"));

    QVERIFY(bridge.saveMap("Zeta", "https://z.example.org/{z}/{x}/{y}.png"));
    QVERIFY(bridge.saveMap("Alpha", "https://a.example.org/{z}/{x}/{y}.png"));
    // "Zeta" was saved first, yet "alpha" is the default: the names are lowered and sorted, and
    // the first one wins.
    QCOMPARE(bridge.defaultMapName(), QStringLiteral("alpha"));
}

// Moves the table store from one root to the next and checks the return value, the signals and the
// zones read after each move.
void tst_TesseraQmlBridge::setStorageRoot()
{
    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    // Setting the root that is already in use returns false and emits nothing. False therefore
    // means "no change" here, not just an error.
    QVERIFY(!bridge.setStorageRoot(bridge.storageRoot()));
    QVERIFY(changes.take().isEmpty());

    // Another root with a zone of its own.
    const QString other = m_root->filePath("other");
    // The file is written by hand in the store's own layout, each row with "id" and "doc" and the
    // count beside the rows. It has to be in place before the move, since the bridge reads the
    // zones of the new root within setStorageRoot().
    const QJsonObject row {{"id", "elsewhere"}, {"doc", zoneDoc("standard", 2, 1, 1, 1, 1)}};
    QVERIFY(TestFiles::write(
        other + "/offline_zones.json",
        QJsonDocument(QJsonObject {{"name", "offline_zones"}, {"rows", QJsonArray {row}}, {"count", 1}}).toJson()));
    QVERIFY(bridge.setStorageRoot(other));
    // Listeners are told of the root first, then of the maps and last of the zones; a single call
    // reloads both lists.
    QCOMPARE(changes.take(), QStringList({"storageRootChanged", "mapsChanged", "offlineZonesChanged"}));
    QCOMPARE(bridge.storageRoot(), other);
    QCOMPARE(db()->storageRoot(), other);
    QCOMPARE(bridge.offlineZones().size(), 1);
    // Only the table store moved.
    QCOMPARE(TileStore::tilesRoot(), m_root->filePath("store/maps"));

    // A relative root is resolved against the current folder and reported as an absolute path.
    // That folder holds no table, so the zone of the former root has to vanish from the list.
    QVERIFY(bridge.setStorageRoot("relative"));
    QCOMPARE(bridge.storageRoot(), QDir::current().absoluteFilePath("relative"));
    QVERIFY(bridge.offlineZones().isEmpty());
    // An empty root means the current folder itself. It counts as a change, because the root was
    // the "relative" folder below it.
    QVERIFY(bridge.setStorageRoot(QString()));
    QCOMPARE(bridge.storageRoot(), QDir::currentPath());
}

// A plain refresh reports the maps before the zones and leaves storageRootChanged out, as the root
// stays the same. Both signals come although the content did not change.
void tst_TesseraQmlBridge::refreshOrder()
{
    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    bridge.refresh();
    QCOMPARE(changes.take(), QStringList({"mapsChanged", "offlineZonesChanged"}));
}

// Counts stored in a row win over the disk, and each missing one is filled in by itself. Zone
// "counted" keeps 120 tiles and 3000000 bytes though just two files exist; "sizeMissing" keeps its
// 120 tiles but gets 1000 + 234 = 1234 bytes from the files in its range.
void tst_TesseraQmlBridge::storedCountsShownAsTheyAre()
{
    QJsonObject counted = zoneDoc("standard", 3, 1, 2, 1, 2);
    counted.insert("tileCount", 120);
    counted.insert("sizeBytes", 3000000);
    addZone("counted", counted);
    QJsonObject sizeMissing = zoneDoc("standard", 3, 1, 2, 1, 2);
    sizeMissing.insert("tileCount", 120);
    addZone("sizeMissing", sizeMissing);
    QVERIFY(putTile("standard", 3, 1, 1, 1000));
    QVERIFY(putTile("standard", 3, 2, 2, 234));

    TesseraQmlBridge bridge;
    QVariantMap zone = view(bridge, "counted");
    QCOMPARE(zone.value("tileCount").toLongLong(), 120);
    QCOMPARE(zone.value("sizeBytes").toLongLong(), 3000000);
    zone = view(bridge, "sizeMissing");
    QCOMPARE(zone.value("tileCount").toLongLong(), 120);
    QCOMPARE(zone.value("sizeBytes").toLongLong(), 1234);
    // The totals add the map's own tiles and the elevation tiles. There is no elevation here, so
    // they equal the plain values.
    QCOMPARE(zone.value("tileCountTotal").toLongLong(), 120);
    QCOMPARE(zone.value("sizeBytesTotal").toLongLong(), 1234);
}

// Without stored counts the files inside the range are counted: 10 + 20 + 30 bytes make 3 tiles
// and 60 bytes. The 40-byte tile in column 3 and the 50-byte tile on level 2 stay out, and so does
// a folder that merely has a tile's name.
void tst_TesseraQmlBridge::missingCountsCountedOnDisk()
{
    // The blanks and the capital are deliberate: the name has to be cleaned before the folder is
    // looked up, or no tile of "standard" would be found.
    QJsonObject doc = zoneDoc(" Standard ", 3, 1, 2, 1, 2);
    doc.insert("complete", false);
    // The second point has latitude 95, beyond the pole, so it is dropped and the ring comes out
    // with one coordinate.
    doc.insert("ring", QJsonArray {QJsonArray {48.5, 2.0}, QJsonArray {95.0, 2.0}});
    doc.insert("levels", QJsonArray {QJsonObject {{"zoom", 3}, {"minX", 1}, {"maxX", 2}, {"minY", 1}, {"maxY", 2}}});
    addZone("z", doc);
    QVERIFY(putTile("standard", 3, 1, 1, 10));
    QVERIFY(putTile("standard", 3, 1, 2, 20));
    QVERIFY(putTile("standard", 3, 2, 2, 30));
    QVERIFY(putTile("standard", 3, 3, 2, 40));             // outside the range
    QVERIFY(putTile("standard", 2, 1, 1, 50));             // another level
    QVERIFY(QDir().mkpath(tilePath("standard", 3, 2, 1))); // a folder, not a tile

    TesseraQmlBridge bridge;
    const QVariantMap zone = view(bridge, "z");
    QCOMPARE(zone.value("map").toString(), QStringLiteral("standard"));
    QCOMPARE(zone.value("tileCount").toLongLong(), 3);
    QCOMPARE(zone.value("sizeBytes").toLongLong(), 60);
    QCOMPARE(zone.value("withElevation"), QVariant(false));
    QCOMPARE(zone.value("tileCountElevation").toLongLong(), 0);
    // The stored "complete" key is not passed on; the view has a fixed set of keys, listed below
    // in the sorted order keys() gives.
    QVERIFY(!zone.contains("complete"));
    QCOMPARE(zone.value("ring").toList(), QVariantList {QVariant::fromValue(QGeoCoordinate(48.5, 2.0, 0))});
    QCOMPARE(zone.value("levels").toList(), QVariantList {zoneLevelRange(3, {1, 2, 1, 2})});
    const QStringList keys {"east",           "id",    "levels",        "map",
                            "maxX",           "maxY",  "minX",          "minY",
                            "north",          "ring",  "sizeBytes",     "sizeBytesTotal",
                            "sizeElevation",  "south", "tileCount",     "tileCountElevation",
                            "tileCountTotal", "west",  "withElevation", "zoom"};
    QCOMPARE(zone.keys(), keys);
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] zones per map: \"standard:1\"")));
}

// An elevation tile lies on disk at the place all three zones cover, but it counts just for a zone
// that has elevation. "without" shows 0, "with" shows 1 tile of 500 bytes.
void tst_TesseraQmlBridge::elevationOnlyWhenTheZoneHasIt()
{
    addZone("without", zoneDoc("standard", 2, 1, 1, 1, 1, false));
    addZone("with", zoneDoc("satellite", 2, 1, 1, 1, 1, true));
    QJsonObject stored = zoneDoc("topo", 2, 1, 1, 1, 1, false);
    // A stored elevation count above zero makes the zone one with elevation, although its flag
    // says false. The count of 7 stays as stored, while the missing size is taken from disk, which
    // gives 500.
    stored.insert("tileCountElevation", 7);
    addZone("stored", stored);
    QVERIFY(putTile("elevation", 2, 1, 1, 500));

    TesseraQmlBridge bridge;
    QVariantMap zone = view(bridge, "without");
    QCOMPARE(zone.value("withElevation"), QVariant(false));
    QCOMPARE(zone.value("tileCountElevation").toLongLong(), 0);
    QCOMPARE(zone.value("sizeElevation").toLongLong(), 0);
    zone = view(bridge, "with");
    QCOMPARE(zone.value("withElevation"), QVariant(true));
    QCOMPARE(zone.value("tileCountElevation").toLongLong(), 1);
    QCOMPARE(zone.value("sizeElevation").toLongLong(), 500);
    // No satellite tile exists, so the total is 0 + 500, from the elevation tile alone.
    QCOMPARE(zone.value("sizeBytesTotal").toLongLong(), 500);
    zone = view(bridge, "stored");
    QCOMPARE(zone.value("withElevation"), QVariant(true));
    QCOMPARE(zone.value("tileCountElevation").toLongLong(), 7);
    QCOMPARE(zone.value("sizeElevation").toLongLong(), 500);
}

void tst_TesseraQmlBridge::boundsOfTheWorld()
{
    addZone("world", zoneDoc("standard", 0, 0, 0, 0, 0));
    addZone("paris", zoneDoc("standard", 10, 517, 519, 351, 353));
    TesseraQmlBridge bridge;
    QVariantMap zone = view(bridge, "world");
    QCOMPARE(zone.value("west").toDouble(), -180.0);
    QCOMPARE(zone.value("east").toDouble(), 180.0);
    // The Web Mercator square ends at this latitude, atan(sinh(pi)), and not at the pole.
    QCOMPARE(zone.value("north").toDouble(), 85.0511287798066);
    QCOMPARE(zone.value("south").toDouble(), -85.0511287798066);

    // Latitude of the upper edge of a row at zoom 10, where the world has 1024 rows. Row 0 gives
    // about 85.05, row 512 the equator.
    const auto latitude = [](int row) { return std::atan(std::sinh(M_PI - row * 2 * M_PI / 1024)) * 180 / M_PI; };
    zone = view(bridge, "paris");
    QCOMPARE(zone.value("west").toDouble(), 517.0 / 1024 * 360 - 180);
    QCOMPARE(zone.value("east").toDouble(), 520.0 / 1024 * 360 - 180);
    QCOMPARE(zone.value("north").toDouble(), latitude(351));
    QCOMPARE(zone.value("south").toDouble(), latitude(354));
    // A check that does not lean on the formula above: rows 351 to 353 reach from about 49.15 down
    // to about 48.46 degrees.
    QVERIFY(zone.value("north").toDouble() > 49.0 && zone.value("south").toDouble() < 48.5);
}

// Counting is given up above a limit on the tiles in the range. 1000 columns by 400 rows are
// 400000 positions and still counted; one more row makes 401000, and the count stays 0 although a
// tile of the range is on disk.
void tst_TesseraQmlBridge::countingStopsAtHugeRanges()
{
    addZone("counted", zoneDoc("standard", 10, 0, 999, 0, 399));
    addZone("huge", zoneDoc("standard", 10, 0, 999, 0, 400));
    QVERIFY(putTile("standard", 10, 5, 5));
    TesseraQmlBridge bridge;
    QCOMPARE(view(bridge, "counted").value("tileCount").toLongLong(), 1);
    QCOMPARE(view(bridge, "huge").value("tileCount").toLongLong(), 0);
    // The message has to come exactly once, for "huge"; a second one would mean that the range at
    // the limit was skipped too.
    QCOMPARE(m_log->count(QStringLiteral("[TesseraPlugin] computeExistingTileStats skipped huge bbox tiles= 401000 "
                                         "map= \"standard\" z= 10")),
             1);
}

// A blank map name and the zooms -1 and 31 make a row unusable. Such rows are left out of the list
// but stay in the table, so the first message counts 4 rows read and the second 1 zone shown.
void tst_TesseraQmlBridge::unusableRowsNotShown()
{
    addZone("noMap", zoneDoc("  ", 3, 0, 0, 0, 0));
    addZone("negative", zoneDoc("standard", -1, 0, 0, 0, 0));
    addZone("tooDeep", zoneDoc("standard", 31, 0, 0, 0, 0));
    addZone("fine", zoneDoc("standard", 3, 0, 0, 0, 0));
    TesseraQmlBridge bridge;
    QCOMPARE(bridge.offlineZones().size(), 1);
    QCOMPARE(bridge.offlineZones().first().toMap().value("id").toString(), QStringLiteral("fine"));
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] refreshOfflineZones zonesFromDb= 4 storageRoot=")));
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] exposing 1 offline zone(s) to QML")));
}

void tst_TesseraQmlBridge::offlineZonesForMap()
{
    addZone("a", zoneDoc("standard", 3, 0, 0, 0, 0));
    addZone("b", zoneDoc("satellite", 3, 0, 0, 0, 0));
    addZone("c", zoneDoc("standard", 4, 0, 0, 0, 0));
    // If the text were built by chained arg() calls, the "%2" in this name could be replaced by a
    // later argument. The check below looks for it unchanged.
    addZone("e", zoneDoc("a%2", 3, 0, 0, 0, 0));
    TesseraQmlBridge bridge;
    // A map name is logged as it is, never read as a placeholder.
    QVERIFY(m_log->contains(QStringLiteral("a%2:1")));
    // Reduces a list of zones to their ids and keeps the order, so the comparisons check the order
    // as well.
    const auto ids = [](const QVariantList &zones) {
        QStringList list;
        for (const QVariant &zone : zones)
            list.append(zone.toMap().value("id").toString());
        return list;
    };
    // A blank name means no filter and gives the whole list; any other name is trimmed and lowered
    // before it is compared.
    QCOMPARE(ids(bridge.offlineZonesForMap("  ")), QStringList({"a", "b", "c", "e"}));
    QCOMPARE(ids(bridge.offlineZonesForMap(" STANDARD ")), QStringList({"a", "c"}));
    QCOMPARE(ids(bridge.offlineZonesForMap("topo")), QStringList());
    // The list of the last refresh, not the table.
    addZone("d", zoneDoc("satellite", 3, 0, 0, 0, 0));
    // Zone "d" is in the table by now but was added after the bridge had read it, so it is not
    // found.
    QCOMPARE(ids(bridge.offlineZonesForMap("satellite")), QStringList({"b"}));
}

// The given list replaces the whole table and is not merged into it. "old" goes because it is not
// in the list, and "b" goes as well, since its new entry has no map and the former row is not kept
// in its place.
void tst_TesseraQmlBridge::setOfflineZones()
{
    addZone("old", zoneDoc("standard", 3, 0, 0, 0, 0));
    addZone("b", zoneDoc("standard", 3, 0, 0, 0, 0));
    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);

    // Six entries, of which just the first can be stored. The others fail in turn: no id, a blank
    // id, no map, zoom 31, and a value that is not a map at all. Unusable entries are skipped
    // without failing the call.
    const QVariantList zones {
        QVariantMap {{"id", " a "},
                     {"map", " Standard "},
                     {"zoom", 3},
                     {"minX", 1},
                     {"maxX", 2},
                     {"minY", 3},
                     {"maxY", 4},
                     {"tileCountElevation", 2},
                     {"levels", QVariantList {QVariantMap {{"zoom", 3}, {"minX", 1}, {"maxX", 2}, {"tiles", 8}}}},
                     {"ring", QVariantList {QVariantMap {{"latitude", 48.1}, {"longitude", 11.5}}}},
                     {"north", 10.0}},
        QVariantMap {{"map", "standard"}, {"zoom", 3}},
        QVariantMap {{"id", "   "}, {"map", "standard"}, {"zoom", 3}},
        QVariantMap {{"id", "b"}, {"zoom", 3}},
        QVariantMap {{"id", "c"}, {"map", "standard"}, {"zoom", 31}},
        QStringLiteral("not a zone"),
    };
    QVERIFY(bridge.setOfflineZones(zones));
    QCOMPARE(changes.take(), QStringList {"offlineZonesChanged"});
    const QList<QuobbaRow> rows = db()->rows(zonesTable);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, QStringLiteral("a"));
    const QJsonObject doc = rows.first().doc;
    QCOMPARE(doc.value("map").toString(), QStringLiteral("standard"));
    // The entry had no flag; its tileCountElevation of 2 is enough to store the zone as one with
    // elevation.
    QCOMPARE(doc.value("withElevation"), QJsonValue(true));
    // A level is stored with five fixed keys. The bounds left out are filled with 0, and the
    // unknown key "tiles" is dropped.
    const QJsonObject level {{"zoom", 3}, {"minX", 1}, {"maxX", 2}, {"minY", 0}, {"maxY", 0}};
    QCOMPARE(doc.value("levels").toArray(), QJsonArray({level}));
    // The point comes in as a map with latitude and longitude and is stored as an array of
    // latitude, longitude and altitude, with 0 for the missing altitude.
    QCOMPARE(doc.value("ring").toArray(), QJsonArray({QJsonArray({48.1, 11.5, 0})}));
    // The bounds in degrees are worked out from the tile range for display, so a given "north" is
    // not stored.
    QVERIFY(!doc.contains("north"));
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] setOfflineZones requested= 6 stored= 1 ok= true")));
    QCOMPARE(bridge.offlineZones().size(), 1);

    // An empty list is a valid request that clears the table: it returns true and is announced
    // like any other change.
    QVERIFY(bridge.setOfflineZones({}));
    QVERIFY(db()->rows(zonesTable).isEmpty());
    QVERIFY(bridge.offlineZones().isEmpty());
    QCOMPARE(changes.take(), QStringList {"offlineZonesChanged"});
}

// The file counts as offline data when it has both rows and a count above zero. Either one alone
// is not enough, and content that cannot be read as such a table gives false.
void tst_TesseraQmlBridge::hasOfflineData_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("expected");

    QTest::newRow("one zone") << QByteArray(R"({"name": "offline_zones", "rows": [{"id": "a"}], "count": 1})") << true;
    QTest::newRow("empty table") << QByteArray(R"({"name": "offline_zones", "rows": [], "count": 0})") << false;
    QTest::newRow("count without rows") << QByteArray(R"({"rows": [], "count": 3})") << false;
    QTest::newRow("rows without count") << QByteArray(R"({"rows": [{"id": "a"}]})") << false;
    QTest::newRow("not JSON") << QByteArray("{rows") << false;
    QTest::newRow("an array") << QByteArray("[1]") << false;
    // Empty content stands for a missing file, since the test writes nothing in that case.
    QTest::newRow("no file") << QByteArray() << false;
}

void tst_TesseraQmlBridge::hasOfflineData()
{
    QFETCH(QByteArray, content);
    const QString dir = m_root->filePath("elsewhere");
    QVERIFY(QDir().mkpath(dir));
    if (!content.isEmpty())
        QVERIFY(TestFiles::write(dir + "/offline_zones.json", content));
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    QTEST(::hasOfflineData(dir), "expected");
}

// Removing a zone deletes its tiles at its own level and at the levels above, less what another
// zone still needs. Halving the bounds gives the range one level up: A, 2 to 3 at level 3, is 1 to
// 1 at level 2; B, 3 to 4, is 1 to 2. Both share 3/3/3, 2/1/1, 1/0/0 and 0/0/0, which therefore
// stay until B goes too.
void tst_TesseraQmlBridge::removalKeepsTilesOfOverlappingZone()
{
    addZone("a", zoneDoc("standard", 3, 2, 3, 2, 3));
    addZone("b", zoneDoc("standard", 3, 3, 4, 3, 4));
    for (int x = 2; x <= 4; ++x) {
        for (int y = 2; y <= 4; ++y)
            QVERIFY(putTile("standard", 3, x, y));
    }
    // A tile outside both zones, for instance one stored while browsing; no removal may touch it.
    QVERIFY(putTile("standard", 3, 7, 7));
    for (int x = 1; x <= 2; ++x) {
        for (int y = 1; y <= 2; ++y)
            QVERIFY(putTile("standard", 2, x, y));
    }
    QVERIFY(putTile("standard", 1, 0, 0));
    QVERIFY(putTile("standard", 1, 1, 1));
    QVERIFY(putTile("standard", 0, 0, 0));
    QVERIFY(putTile("satellite", 3, 2, 2));

    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    QVERIFY(bridge.removeOfflineZone("a"));
    QCOMPARE(changes.take(), QStringList {"offlineZonesChanged"});
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] removeOfflineZone id= \"a\" ok= true")));
    QCOMPARE(bridge.offlineZones().size(), 1);

    // A's own tiles go, the shared one and B's stay at every level.
    QVERIFY(!hasTile("standard", 3, 2, 2));
    QVERIFY(!hasTile("standard", 3, 2, 3));
    QVERIFY(!hasTile("standard", 3, 3, 2));
    QVERIFY(hasTile("standard", 3, 3, 3));
    QVERIFY(hasTile("standard", 3, 4, 4));
    QVERIFY(hasTile("standard", 3, 2, 4)); // in neither zone
    QVERIFY(hasTile("standard", 3, 7, 7));
    QVERIFY(hasTile("standard", 2, 1, 1)); // A and B at level 2
    QVERIFY(hasTile("standard", 2, 2, 2)); // B only
    QVERIFY(hasTile("standard", 2, 1, 2)); // B's only at level 2
    QVERIFY(hasTile("standard", 1, 0, 0));
    QVERIFY(hasTile("standard", 1, 1, 1));
    QVERIFY(hasTile("standard", 0, 0, 0));
    QVERIFY(hasTile("satellite", 3, 2, 2));
    // The folder of column 2 is still there, as it holds the tile in row 4.
    QVERIFY(QFileInfo(QFileInfo(tilePath("standard", 3, 2, 2)).path()).isDir());

    // With no zone left to share them, the tiles kept before go now. The two tiles outside both
    // ranges survive this removal as well.
    QVERIFY(bridge.removeOfflineZone("b"));
    QVERIFY(!hasTile("standard", 3, 3, 3));
    QVERIFY(!hasTile("standard", 3, 4, 4));
    QVERIFY(!hasTile("standard", 2, 1, 1));
    QVERIFY(!hasTile("standard", 2, 2, 2));
    QVERIFY(!hasTile("standard", 1, 0, 0));
    QVERIFY(!hasTile("standard", 0, 0, 0));
    QVERIFY(!hasTile("standard", 1, 1, 1));
    QVERIFY(!hasTile("standard", 2, 1, 2));
    QVERIFY(hasTile("standard", 3, 7, 7));
    QVERIFY(hasTile("standard", 3, 2, 4));
    QVERIFY(bridge.offlineZones().isEmpty());
}

// Elevation tiles form one layer shared by the zones of different maps. After "a" is removed, "b"
// on another map still needs them, while the "standard" tiles have no other user and go. Zone "c"
// covers the same place but has no elevation, so it does not hold them back once "b" is removed.
void tst_TesseraQmlBridge::removalKeepsElevationOfAnyZoneWithIt()
{
    addZone("a", zoneDoc("standard", 2, 1, 1, 1, 1, true));
    addZone("b", zoneDoc("satellite", 2, 1, 1, 1, 1, true));
    addZone("c", zoneDoc("topo", 2, 1, 1, 1, 1, false));
    // Level 2 tile 1/1 and its parents 1/0/0 and 0/0/0, once for each layer.
    for (const QString &layer : {QStringLiteral("standard"), QStringLiteral("elevation")}) {
        QVERIFY(putTile(layer, 2, 1, 1));
        QVERIFY(putTile(layer, 1, 0, 0));
        QVERIFY(putTile(layer, 0, 0, 0));
    }
    TesseraQmlBridge bridge;
    QVERIFY(bridge.removeOfflineZone("a"));
    QVERIFY(!hasTile("standard", 2, 1, 1));
    QVERIFY(!hasTile("standard", 0, 0, 0));
    QVERIFY(hasTile("elevation", 2, 1, 1));
    QVERIFY(hasTile("elevation", 0, 0, 0));

    QVERIFY(bridge.removeOfflineZone("b"));
    QVERIFY(!hasTile("elevation", 2, 1, 1));
    QVERIFY(!hasTile("elevation", 1, 0, 0));
    QVERIFY(!hasTile("elevation", 0, 0, 0));
}

// Here "elevation" is the map of the zones themselves, with the flag off. The tiles are then
// needed through the map name, so the check for other users cannot rely on withElevation: tile
// 2/1/1 has to outlive "a" because "b" covers columns 1 to 2.
void tst_TesseraQmlBridge::removalOfTerrainMapZoneKeepsOtherTerrainZone()
{
    addZone("a", zoneDoc("elevation", 2, 1, 1, 1, 1));
    addZone("b", zoneDoc("elevation", 2, 1, 2, 1, 1));
    QVERIFY(putTile("elevation", 2, 1, 1));
    QVERIFY(putTile("elevation", 2, 2, 1));
    TesseraQmlBridge bridge;
    QVERIFY(bridge.removeOfflineZone("a"));
    QVERIFY(hasTile("elevation", 2, 1, 1));
    QVERIFY(bridge.removeOfflineZone("b"));
    QVERIFY(!hasTile("elevation", 2, 1, 1));
    QVERIFY(!hasTile("elevation", 2, 2, 1));
}

// Removing by map and zoom takes the matching zones as one group. Their shared tile 3/3/3 goes,
// since neither of the two counts as a remaining user of the other. The zone one level deeper
// stays and keeps its parents: 4/8/8 lies under 3/4/4, 2/2/2 and 0/0/0.
void tst_TesseraQmlBridge::removeZonesForTakesSharedTiles()
{
    addZone("a", zoneDoc("standard", 3, 2, 3, 2, 3));
    addZone("b", zoneDoc("standard", 3, 3, 4, 3, 4));
    addZone("deeper", zoneDoc("standard", 4, 8, 8, 8, 8)); // under tile 3/4/4 at level 3
    for (int x = 2; x <= 4; ++x) {
        for (int y = 2; y <= 4; ++y)
            QVERIFY(putTile("standard", 3, x, y));
    }
    QVERIFY(putTile("standard", 2, 1, 1));
    QVERIFY(putTile("standard", 2, 2, 2));
    QVERIFY(putTile("standard", 0, 0, 0));

    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    // No zone on that map, none at that zoom, an empty name and a negative zoom all give 0 and no
    // signal.
    QCOMPARE(bridge.removeOfflineZonesFor("satellite", 3), 0);
    QCOMPARE(bridge.removeOfflineZonesFor(" STANDARD ", 5), 0);
    QCOMPARE(bridge.removeOfflineZonesFor("", 3), 0);
    QCOMPARE(bridge.removeOfflineZonesFor("standard", -1), 0);
    QVERIFY(changes.take().isEmpty());

    QCOMPARE(bridge.removeOfflineZonesFor(" STANDARD ", 3), 2);
    // One signal for the whole group, not one for each zone removed.
    QCOMPARE(changes.take(), QStringList {"offlineZonesChanged"});
    QVERIFY(
        m_log->contains(QStringLiteral("[TesseraPlugin] removeOfflineZonesFor map= \"standard\" zoom= 3 removed= 2")));
    QVERIFY(!hasTile("standard", 3, 3, 3)); // shared by the two removed zones
    QVERIFY(!hasTile("standard", 3, 2, 2));
    // Level 2 tile 1/1 was needed by the two removed zones; the deeper zone needs 2/2 there, so
    // nothing holds it back.
    QVERIFY(!hasTile("standard", 2, 1, 1));
    QVERIFY(hasTile("standard", 3, 4, 4)); // the deeper zone's
    QVERIFY(hasTile("standard", 2, 2, 2)); // likewise
    QVERIFY(hasTile("standard", 0, 0, 0));
    QCOMPARE(bridge.offlineZones().size(), 1);
}

// A refused removal returns false, leaves the rows in the table and emits nothing. The cases
// differ in what they log.
void tst_TesseraQmlBridge::removalRefusals()
{
    addZone("noMap", zoneDoc("", 3, 0, 0, 0, 0));
    addZone("tooDeep", zoneDoc("standard", 31, 0, 0, 0, 0));
    TesseraQmlBridge bridge;
    ChangeSignals changes(&bridge);
    // Drops the messages the bridge wrote while it was made; otherwise the check for an empty log
    // after the first call would fail.
    m_log->clear();
    // An empty id is turned down without a message, an unknown one with a message that is no
    // warning: the list of warnings below holds just the two rows with unusable data.
    QVERIFY(!bridge.removeOfflineZone(QString()));
    QVERIFY(m_log->messages().isEmpty());
    QVERIFY(!bridge.removeOfflineZone("unknown"));
    QVERIFY(m_log->contains(QStringLiteral("[TesseraPlugin] removeOfflineZone: unknown id= \"unknown\"")));
    QVERIFY(!bridge.removeOfflineZone("noMap"));
    QVERIFY(!bridge.removeOfflineZone("tooDeep"));
    QCOMPARE(m_log->messages(QtWarningMsg),
             QStringList({"[TesseraPlugin] removeOfflineZone: invalid metadata id= \"noMap\"",
                          "[TesseraPlugin] removeOfflineZone: invalid metadata id= \"tooDeep\""}));
    QCOMPARE(db()->rows(zonesTable).size(), 2);
    QVERIFY(changes.take().isEmpty());
}

// Neither counting nor deleting may follow a link out of the store. The zone covers columns 9 to
// 10 and rows 11 to 12, four positions, yet just 9/12 is a real tile.
void tst_TesseraQmlBridge::removalStaysInsideTheTilesRoot()
{
    QTemporaryDir outside;
    QVERIFY(TestFiles::write(outside.filePath("11.png"), "keep"));
    QVERIFY(TestFiles::write(outside.filePath("12.png"), "keep"));
    QVERIFY(TestFiles::write(outside.filePath("other.png"), "keep"));
    // Column 10 is a link to a folder elsewhere; tile 9/11 a link to a file
    // elsewhere; tile 9/12 a tile of the store.
    const QString column = QFileInfo(tilePath("standard", 5, 10, 11)).path();
    // The parent folder has to exist before the link is made. The column folder itself must not,
    // as the link takes its name.
    QVERIFY(QDir().mkpath(QFileInfo(column).path()));
    QVERIFY(QFile::link(outside.path(), column));
    QVERIFY(QDir().mkpath(QFileInfo(tilePath("standard", 5, 9, 11)).path()));
    QVERIFY(QFile::link(outside.filePath("other.png"), tilePath("standard", 5, 9, 11)));
    QVERIFY(putTile("standard", 5, 9, 12));
    addZone("z", zoneDoc("standard", 5, 9, 10, 11, 12));
    // A map name that climbs out names a folder inside the store all the same.
    const QString escaped = QDir(TileStore::tilesRoot()).filePath("../escape/2/1/1.png");
    QVERIFY(TestFiles::write(escaped, "keep"));
    addZone("climbing", zoneDoc("../escape", 2, 1, 1, 1, 1));

    TesseraQmlBridge bridge;
    // The tiles reached through the linked column and the linked tile 9/11 are not counted.
    QCOMPARE(view(bridge, "z").value("tileCount").toLongLong(), 1);
    QVERIFY(bridge.removeOfflineZone("z"));
    QVERIFY(!hasTile("standard", 5, 9, 12));
    QVERIFY(QFileInfo::exists(outside.filePath("11.png")));
    QVERIFY(QFileInfo::exists(outside.filePath("12.png")));
    QVERIFY(QFileInfo::exists(outside.filePath("other.png")));
    // The link itself is left in place, not only the file it points to.
    QVERIFY(QFileInfo(tilePath("standard", 5, 9, 11)).isSymLink());
    QVERIFY(bridge.removeOfflineZone("climbing"));
    QVERIFY(QFileInfo::exists(escaped));
}

// Each spelling has to end at the folder "standard" inside the tiles root, even the ones with
// "..", which would lead elsewhere if taken literally.
void tst_TesseraQmlBridge::removalKnowsAFolderByAnyOfItsNames_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("trailing slash") << "standard/";
    QTest::newRow("dot") << "./standard";
    QTest::newRow("climbing") << "../standard";
    QTest::newRow("climbing back") << "standard/..";
}

// A zone whose map is another spelling of the folder "standard" shares its
// tiles with the zones of "standard": removing it keeps theirs.
void tst_TesseraQmlBridge::removalKnowsAFolderByAnyOfItsNames()
{
    QFETCH(QString, spelling);
    addZone("kept", zoneDoc("standard", 2, 1, 1, 1, 1));
    // Covers columns 1 to 2, so it shares 2/1/1 and the parent 0/0/0 with "kept" and has 2/2/1 for
    // itself. If the two names were compared as text, the shared tiles would be deleted.
    addZone("hostile", zoneDoc(spelling, 2, 1, 2, 1, 1));
    QVERIFY(putTile("standard", 2, 1, 1));
    QVERIFY(putTile("standard", 2, 2, 1));
    QVERIFY(putTile("standard", 0, 0, 0));

    TesseraQmlBridge bridge;
    QVERIFY(bridge.removeOfflineZone("hostile"));
    QVERIFY(hasTile("standard", 2, 1, 1));
    QVERIFY(hasTile("standard", 0, 0, 0));
    QVERIFY(!hasTile("standard", 2, 2, 1));
    QCOMPARE(bridge.offlineZones().size(), 1);
}

// Trying each position of the range would never end in useful time, so the removal has to go by
// the files that exist.
void tst_TesseraQmlBridge::removalOfAWorldWideZoneWalksOnlyTheFiles()
{
    // 2^40 tile positions at level 20 alone.
    const int last = (1 << 20) - 1;
    addZone("world", zoneDoc("standard", 20, 0, last, 0, last, true));
    // Holds the last tile of level 20 and its parents. At level 12 its parent is 4095/4095, so
    // tile 100/200 there is free to go; at level 0 it is 0/0/0, which has to stay. It has no
    // elevation, so the elevation tile goes too.
    addZone("corner", zoneDoc("standard", 20, last, last, last, last));
    QVERIFY(putTile("standard", 20, 5, 6));
    QVERIFY(putTile("standard", 20, last, last));
    QVERIFY(putTile("standard", 12, 100, 200));
    QVERIFY(putTile("elevation", 15, 1, 2));
    QVERIFY(putTile("standard", 0, 0, 0));

    TesseraQmlBridge bridge;
    QVERIFY(bridge.removeOfflineZone("world"));
    QVERIFY(!hasTile("standard", 20, 5, 6));
    QVERIFY(!hasTile("standard", 12, 100, 200));
    QVERIFY(!hasTile("elevation", 15, 1, 2));
    QVERIFY(hasTile("standard", 20, last, last));
    QVERIFY(hasTile("standard", 0, 0, 0));
}

// On a full disk the zones are still listed and removed; the table reaches
// its file once the released tiles have made room for it.
void tst_TesseraQmlBridge::fullDiskListsAndRemoves()
{
    // A small disk of 512 KiB that can be filled quickly. Where it cannot be set up, the test is
    // skipped with the reason instead of failing.
    ScratchDisk disk(512 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString storeRoot = disk.path() + QStringLiteral("/store");
    QVERIFY(db()->setStorageRoot(storeRoot));
    TileStore::setTilesRoot(storeRoot + QStringLiteral("/maps"));
    addZone("a", zoneDoc("standard", 2, 1, 1, 1, 1));
    addZone("b", zoneDoc("standard", 2, 2, 2, 1, 1));
    QVERIFY(putTile("standard", 2, 1, 1));
    QVERIFY(putTile("standard", 2, 2, 1));
    // Both rows have to be in the file before the disk is filled; afterwards there would be no
    // room for the first write.
    db()->flushDirtyTables();
    const QString tableFile = storeRoot + QStringLiteral("/offline_zones.json");
    // Reads the ids from the file itself and not through the store, whose rows in memory are ahead
    // of the file. "unreadable" tells a file that cannot be opened from a table without rows.
    const auto storedIds = [&tableFile] {
        QFile file(tableFile);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList {QStringLiteral("unreadable")};
        QStringList ids;
        const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value("rows").toArray();
        for (const QJsonValue &row : rows)
            ids.append(row.toObject().value("id").toString());
        return ids;
    };
    QCOMPARE(storedIds(), QStringList({"a", "b"}));
    QVERIFY(disk.fill());

    // Made only now, with the disk already full, so that reading and counting are shown to need no
    // free space.
    TesseraQmlBridge bridge;
    QCOMPARE(bridge.offlineZones().size(), 2);
    QCOMPARE(view(bridge, "a").value("tileCount").toLongLong(), 1);
    QCOMPARE(view(bridge, "a").value("sizeBytes").toLongLong(), 100);

    QVERIFY(bridge.removeOfflineZone("a"));
    QVERIFY(!hasTile("standard", 2, 1, 1));
    QVERIFY(hasTile("standard", 2, 2, 1));
    QCOMPARE(bridge.offlineZones().size(), 1);
    // The file is written some time after the call returns, so the check repeats for up to 10
    // seconds while events are handled. A plain comparison could still see the old rows.
    QTRY_COMPARE_WITH_TIMEOUT(storedIds(), QStringList {"b"}, 10000);

    // The store leaves the scratch disk before it goes.
    useFreshRoots();
}

// Runs with a QCoreApplication and no GUI, so the bridge has to work without one. The application
// object also provides the event loop that the delayed table write above is waited for with.
QTEST_GUILESS_MAIN(tst_TesseraQmlBridge)
#include "tst_tesseraqmlbridge.moc"
