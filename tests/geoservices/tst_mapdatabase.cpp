/*
 * Checks how map definitions are seeded, stored, listed and looked up, both through MapDatabase
 * and in the "maps" table beneath it. The database and the tiles root are shared by the whole
 * process, so init() points both at a new temporary folder before each test and each data row.
 * Definitions enter through seedBuiltinMaps() or upsertMap() and are read back through maps(),
 * urlFor() or the raw row. Tests that look at maps.json on disk call flushDirtyTables() first.
 */
#include <geoservices/accesstoken.h>
#include <geoservices/mapdatabase.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tilestore.h>
#include <geoservices/urlpolicy.h>

#include "tileserverpeer.h"

#include <testfiles.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

// Keeps the order of the list, so callers can check sorting as well as membership.
QStringList ids(const QList<MapDefinition> &maps)
{
    QStringList list;
    for (const MapDefinition &map : maps)
        list.append(map.name);
    return list;
}

// A table file holding the built-in catalogue, in compact JSON (the store
// writes indented JSON, so a rewrite shows).
QByteArray builtinTable(const QString &changedId = QString(), const QString &changedUrl = QString())
{
    // Rows follow catalogue order, with one foreign row at the end.
    QJsonArray rows;
    const auto catalog = builtinMapCatalog();
    for (const auto &[id, url] : catalog) {
        // With the default arguments changedId is null and equals no catalogue id, so every row
        // keeps its built-in URL.
        const QString stored = id == changedId ? changedUrl : url;
        rows.append(QJsonObject {{"id", id}, {"doc", QJsonObject {{"name", id}, {"url", stored}}}});
    }
    // An id the catalogue doesn't have, to show that seeding leaves such rows alone. It brings the
    // table to 34 + 1 = 35 rows.
    rows.append(QJsonObject {{"id", "mine"}, {"doc", QJsonObject {{"name", "mine"}, {"url", "https://a.b/{z}"}}}});
    return QJsonDocument(QJsonObject {{"name", "maps"}, {"rows", rows}, {"count", rows.size()}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class tst_MapDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void builtinCatalogue();
    void seedIntoEmptyRoot();
    void seedingRewritesOnlyWhatDiffers();
    void upsertMap_data();
    void upsertMap();
    void urlFor();
    void tokenStaysOutOfTheCatalogue();
    void folderThatCannotBeMade();

private:
    void useFreshRoots();
    QuobbaDb *db() const { return QuobbaDb::instance(); }

    // Holds the storage root and, below it, the tiles root. Replacing the pointer deletes the
    // previous test's folder with its contents.
    std::unique_ptr<QTemporaryDir> m_root;
    // Lives as long as the test object, because it stays the current directory for the whole run.
    QTemporaryDir m_cwd;
};

void tst_MapDatabase::initTestCase()
{
    // Must come before the first use of the database, which happens in init(), so that relative
    // paths resolve inside a temporary folder.
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    // A token set in the caller's shell would otherwise be appended to the elevation URL that
    // urlFor() returns.
    qunsetenv(AccessToken::environmentVariable);
}

void tst_MapDatabase::init()
{
    useFreshRoots();
    // The result is dropped: the call makes sure the instance exists, and comes after the roots
    // are set so that whatever its creation touches is in the temporary folder.
    MapDatabase::instance();
}

void tst_MapDatabase::useFreshRoots()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(db()->setStorageRoot(m_root->path()));
    // The tile folders go in "maps", next to the table file "maps.json" in the same root.
    TileStore::setTilesRoot(m_root->filePath(QStringLiteral("maps")));
}

void tst_MapDatabase::builtinCatalogue()
{
    // Map id and what follows the host, exactly; the hosts are the services'.
    const QList<QPair<QString, QString>> expected = {
        {"standard", ""},
        {"elevation", "/v4/mapbox.terrain-rgb/%1/%2/%3.pngraw?access_token="},
        {"voyage", "/rastertiles/voyager/{z}/{x}/{y}.png"},
        {"satellite", "/ArcGIS/rest/services/World_Imagery/MapServer/tile/{z}/{y}/{x}"},
        {"worldstreet", "/ArcGIS/rest/services/World_Street_Map/MapServer/tile/{z}/{y}/{x}"},
        {"worldtopo", "/ArcGIS/rest/services/World_Topo_Map/MapServer/tile/{z}/{y}/{x}"},
        {"worldterrain", "/ArcGIS/rest/services/World_Terrain_Base/MapServer/tile/{z}/{y}/{x}"},
        {"oceanworld", "/ArcGIS/rest/services/Ocean/World_Ocean_Base/MapServer/tile/{z}/{y}/{x}"},
        {"physicalworld", "/ArcGIS/rest/services/World_Physical_Map/MapServer/tile/{z}/{y}/{x}"},
        {"natgeoworld", "/ArcGIS/rest/services/NatGeo_World_Map/MapServer/tile/{z}/{y}/{x}"},
        {"graybase", "/ArcGIS/rest/services/Canvas/World_Light_Gray_Base/MapServer/tile/{z}/{y}/{x}"},
        {"drakgraybase", "/ArcGIS/rest/services/Canvas/World_Dark_Gray_Base/MapServer/tile/{z}/{y}/{x}"},
        {"boundaries_and_places_overlays",
         "/ArcGIS/rest/services/Reference/World_Boundaries_and_Places/MapServer/tile/{z}/{y}/{x}"},
        {"transport_overlays", "/ArcGIS/rest/services/Reference/World_Transportation/MapServer/tile/{z}/{y}/{x}"},
        {"standard_xyz", "/{z}/{x}/{y}.png"},
        {"cyclosm", "/cyclosm/{z}/{x}/{y}.png"},
        {"hikebike", "/hikebike/{z}/{x}/{y}.png"},
        {"waymarkedtrails_hiking", "/hiking/{z}/{x}/{y}.png"},
        {"openrailway_standard", "/standard/{z}/{x}/{y}.png"},
        {"openpt_transport", "/tiles/{z}/{x}/{y}.png"},
        {"openseamap_seamarks", "/seamark/{z}/{x}/{y}.png"},
        {"opentopomap", "/{z}/{x}/{y}.png"},
        {"hillshading", "/hillshading/{z}/{x}/{y}.png"},
        {"openmaps_opentopomap", "/opentopomap/{z}/{x}/{y}.png"},
        {"openmaps_hiking", "/openhikingmap/{z}/{x}/{y}.png"},
        {"usgs_imagery_only", "/arcgis/rest/services/USGSImageryOnly/MapServer/tile/{z}/{y}/{x}"},
        {"usgs_imagery_topo", "/arcgis/rest/services/USGSImageryTopo/MapServer/tile/{z}/{y}/{x}"},
        {"usgs_topo", "/arcgis/rest/services/USGSTopo/MapServer/tile/{z}/{y}/{x}"},
        {"nasa_viirs_earth_at_night_2012",
         "/wmts-webmerc/VIIRS_CityLights_2012/default//GoogleMapsCompatible_Level8/{z}/{y}/{x}.jpg"},
        {"cartodb_positron", "/light_all/{z}/{x}/{y}.png"},
        {"cartodb_positron_nolabels", "/light_nolabels/{z}/{x}/{y}.png"},
        {"cartodb_positron_labels", "/light_only_labels/{z}/{x}/{y}.png"},
        {"cartodb_darkmatter_nolabels", "/dark_nolabels/{z}/{x}/{y}.png"},
        {"fr_drone_restrictions_geopf",
         "/wmts?service=WMTS&request=GetTile&version=1.0.0&tilematrixset=PM&tilematrix={z}&tilecol={x}&tilerow={y}"
         "&layer=TRANSPORTS.DRONES.RESTRICTIONS&format=image/png&style=normal"},
    };
    const QList<QPair<QString, QString>> catalog = builtinMapCatalog();
    // Also guards the loop: expected has 34 entries, so a longer catalogue would index past its
    // end.
    QCOMPARE(catalog.size(), 34);
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const auto &[id, url] = catalog.at(i);
        QCOMPARE(id, expected.at(i).first);
        // Parsed just to find scheme and host. The path is compared on the raw string, since QUrl
        // may re-encode placeholders such as {z} or %1.
        const QUrl parsed(url, QUrl::TolerantMode);
        QCOMPARE(parsed.scheme(), QStringLiteral("https"));
        QVERIFY2(!parsed.host().isEmpty(), qPrintable(url));
        const QString prefix = QStringLiteral("https://") + parsed.host();
        QVERIFY2(url.startsWith(prefix), qPrintable(url));
        QCOMPARE(url.mid(prefix.size()), expected.at(i).second);
    }
}

void tst_MapDatabase::seedIntoEmptyRoot()
{
    MapDatabase::instance()->seedBuiltinMaps();
    const QList<MapDefinition> maps = MapDatabase::instance()->maps();
    QCOMPARE(maps.size(), 34);
    // The catalogue itself begins with "standard", so these three names show that maps() sorts by
    // id and doesn't return insertion order.
    QCOMPARE(ids(maps).mid(0, 3),
             QStringList({"boundaries_and_places_overlays", "cartodb_darkmatter_nolabels", "cartodb_positron"}));
    QStringList sorted = ids(maps);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ids(maps), sorted);

    // Seeding makes one folder per map. Without NoDotAndDotDot the list would also hold "." and
    // "..", giving 36.
    const QStringList folders = QDir(TileStore::tilesRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 34);
    QVERIFY(folders.contains(QStringLiteral("nasa_viirs_earth_at_night_2012")));

    // Changed rows may still be only in memory; the file is read after this call. A missing or
    // unreadable file would parse to an empty object and a count of 0.
    db()->flushDirtyTables();
    const QJsonObject table = QJsonDocument::fromJson(TestFiles::read(m_root->filePath("maps.json"))).object();
    QCOMPARE(table.value("count").toInt(), 34);
}

void tst_MapDatabase::seedingRewritesOnlyWhatDiffers()
{
    // Identical rows: nothing is written.
    QTemporaryDir same;
    const QByteArray identical = builtinTable();
    QVERIFY(TestFiles::write(same.filePath("maps.json"), identical));
    // The table file is in place before the root is switched, so the database finds it there. The
    // tiles root stays under m_root.
    QVERIFY(db()->setStorageRoot(same.path()));
    MapDatabase::instance()->seedBuiltinMaps();
    db()->flushDirtyTables();
    QCOMPARE(TestFiles::read(same.filePath("maps.json")), identical);

    // A changed built-in row gets the built-in URL back; other rows stay.
    QTemporaryDir changed;
    QVERIFY(
        TestFiles::write(changed.filePath("maps.json"), builtinTable("standard", "https://my.server/{z}/{x}/{y}.png")));
    QVERIFY(db()->setStorageRoot(changed.path()));
    MapDatabase::instance()->seedBuiltinMaps();
    QCOMPARE(MapDatabase::instance()->urlFor("standard"), QStringLiteral("https://tile.openstreetmap.org"));
    QCOMPARE(MapDatabase::instance()->urlFor("mine"), QStringLiteral("https://a.b/{z}"));
    // 34 built-in rows plus "mine": the changed row was replaced, not added a second time.
    QCOMPARE(MapDatabase::instance()->maps().size(), 35);
}

// For rejected rows, id is the key under which the test makes sure nothing was stored.
void tst_MapDatabase::upsertMap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("id");

    QTest::newRow("mixed case") << "MyMap"
                                << "https://t.example.org/{z}/{x}/{y}.png" << true << "mymap";
    // Plain http and the numbered placeholders are both accepted. The "file url" row uses the same
    // name, so there it is the URL that causes the rejection.
    QTest::newRow("http") << "local"
                          << "http://127.0.0.1:8080/%1/%2/%3.png" << true << "local";
    QTest::newRow("empty url") << "nourl"
                               << "" << false << "nourl";
    QTest::newRow("empty name") << ""
                                << "https://t.example.org" << false << "";
    QTest::newRow("blank name") << "   "
                                << "https://t.example.org" << false << "";
    QTest::newRow("file url") << "local"
                              << "file:///etc/passwd" << false << "local";
    QTest::newRow("ftp url") << "remote"
                             << "ftp://t.example.org/{z}/{x}/{y}.png" << false << "remote";
}

void tst_MapDatabase::upsertMap()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(bool, stored);
    QFETCH(QString, id);

    QCOMPARE(MapDatabase::instance()->upsertMap(name, url), stored);
    // Read from the table directly, so the check doesn't depend on how MapDatabase filters or
    // looks up rows. An empty id in the result means there is no such row.
    const QuobbaRow row = db()->row(QStringLiteral("maps"), id);
    if (!stored) {
        QVERIFY(row.id.isEmpty());
        return;
    }
    QCOMPARE(row.id, id);
    // Compares the whole document: the name is stored as the lower-case id ("MyMap" becomes
    // "mymap"), the URL unchanged, and no other key is allowed.
    QCOMPARE(row.doc, QJsonObject({{"name", id}, {"url", url}}));
    QVERIFY(QFileInfo(QDir(TileStore::tilesRoot()).filePath(id)).isDir());
}

void tst_MapDatabase::urlFor()
{
    MapDatabase::instance()->seedBuiltinMaps();
    // Lookup ignores case but, as the next check shows, doesn't trim spaces.
    QCOMPARE(MapDatabase::instance()->urlFor(QStringLiteral("Standard")),
             QStringLiteral("https://tile.openstreetmap.org"));
    QVERIFY(MapDatabase::instance()->urlFor(QStringLiteral(" standard")).isEmpty());
    QVERIFY(MapDatabase::instance()->urlFor(QStringLiteral("nosuchmap")).isEmpty());
    QVERIFY(MapDatabase::instance()->urlFor(QString()).isEmpty());

    // A row without a usable URL is listed nowhere.
    QVERIFY(db()->upsert(QStringLiteral("maps"), QStringLiteral("broken"), {{"name", "broken"}, {"url", 5}}));
    // The row was written straight to the table, past the checks of upsertMap(), with the number 5
    // as its URL. It then looks the same as an unknown map.
    QVERIFY(MapDatabase::instance()->urlFor(QStringLiteral("broken")).isEmpty());
    QVERIFY(!ids(MapDatabase::instance()->maps()).contains(QStringLiteral("broken")));
}

void tst_MapDatabase::tokenStaysOutOfTheCatalogue()
{
    const QByteArray token = "pk.deploymenttoken.abcdefghij";
    // Set before seeding, so the token is available at the moment the elevation row is written and
    // could leak into it.
    qputenv(AccessToken::environmentVariable, token);
    MapDatabase::instance()->seedBuiltinMaps();
    db()->flushDirtyTables();
    QVERIFY(!TestFiles::read(m_root->filePath("maps.json")).contains(token));
    const QString stored = db()->row(QStringLiteral("maps"), QStringLiteral("elevation")).doc.value("url").toString();
    QVERIFY(stored.endsWith(QStringLiteral("access_token=")));

    // What fetches use carries it; what the catalogue shows does not.
    QCOMPARE(MapDatabase::instance()->urlFor(QStringLiteral("elevation")), stored + QString::fromLatin1(token));
    for (const MapDefinition &map : MapDatabase::instance()->maps())
        QVERIFY(!map.url.contains(QString::fromLatin1(token)));
    // The environment belongs to the process and init() doesn't reset it, so later tests would see
    // the token.
    qunsetenv(AccessToken::environmentVariable);
}

void tst_MapDatabase::folderThatCannotBeMade()
{
    // A file where the tiles root should be: no folder can go under it.
    const QString blocker = m_root->filePath(QStringLiteral("blocked"));
    QVERIFY(TestFiles::write(blocker, "not a folder"));
    TileStore::setTilesRoot(blocker);

    QTemporaryFile captured;
    QVERIFY(captured.open());
    // Text still buffered belongs to the real stderr and has to leave before the descriptor is
    // redirected.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(captured.handle(), STDERR_FILENO);
    // Kept in a variable and checked after stderr is restored: a failing QVERIFY returns at once
    // and would leave stderr pointing at the temporary file.
    const bool stored = MapDatabase::instance()->upsertMap(QStringLiteral("m"),
                                                           QStringLiteral("https://t.example.org"));
    // Pushes the message into the captured file; flushed after the restore, it would go to the
    // real stderr.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    // The definition is kept; the folder's failure is told on stderr.
    QVERIFY(stored);
    QVERIFY(!db()->row(QStringLiteral("maps"), QStringLiteral("m")).id.isEmpty());
    // An exact match, so the failure must be reported once and nothing else may be written to
    // stderr during the call.
    QCOMPARE(TestFiles::read(captured.fileName()),
             QByteArray("[MapDatabase] Failed to ensure cache directory ") + blocker.toUtf8() + "/m\n");
}

QTEST_GUILESS_MAIN(tst_MapDatabase)
#include "tst_mapdatabase.moc"
