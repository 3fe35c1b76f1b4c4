/*
 * Builds the map engine from different parameters and checks the map types, folders, URLs and tile
 * paths it derives from them. Without a server the engine offers its built-in maps at once; in
 * remote mode it starts with the default map alone and replaces the list when the catalogue
 * arrives, so those cases run the event loop against a local HTTP server. The storage root, the
 * tiles root, the current folder and the environment belong to the whole process, and each engine
 * built sets the two roots anew. For that reason the cases build their engines through one helper
 * that points the store at a temporary folder, except the case that checks the engine's own
 * default.
 */
#include <geoservices/accesstoken.h>
#include <geoservices/mapdatabase.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tileservermappingmanagerengine.h>
#include <geoservices/tilestore.h>
#include <support/mapstorefolder.h>

#include "logcapture.h"
#include "tileserverpeer.h"

#include <geokit/mapping/geotilefetcher.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using geokit::GeoMapType;
using geokit::GeoServiceProvider;

namespace {

// Keeps the order of the list, since the position of a map is part of what the cases check.
QStringList names(const QList<GeoMapType> &types)
{
    QStringList list;
    for (const GeoMapType &type : types)
        list.append(type.name());
    return list;
}

// The style is the id the engine looks maps up by, in lower case, while the name keeps the
// spelling of its source: a catalogue's "STANDARD" has the style "standard".
QStringList styles(const QList<GeoMapType> &types)
{
    QStringList list;
    for (const GeoMapType &type : types)
        list.append(type.metadata().value(QStringLiteral("style")).toString());
    return list;
}

} // namespace

// The current folder, the served folder and the server last for the whole run; the storage folder
// is new for each case and each data row.
class tst_TileServerMappingManagerEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void noParameters();
    void mapTypes();
    void defaultMap_data();
    void defaultMap();
    void storageRoots_data();
    void storageRoots();
    void embeddedModeIgnoresRemoteParameters();
    void terrainTokenReachesTheMapPageOnly();
    void normalizeServerUrl_data();
    void normalizeServerUrl();
    void normalizeEndpointPath_data();
    void normalizeEndpointPath();
    void remoteMode_data();
    void remoteMode();
    void remoteTilePath_data();
    void remoteTilePath();
    void remoteCatalogue();
    void remoteCatalogueWithoutDefaultMap();
    void remoteCatalogueFailures_data();
    void remoteCatalogueFailures();

private:
    std::unique_ptr<TileServerMappingManagerEngine> engine(QVariantMap parameters);

    // Made the current folder, so that relative storage roots resolve to a known place.
    QTemporaryDir m_cwd;
    QTemporaryDir m_served;
    TileServerPeer m_server;
    // A pointer, because a QTemporaryDir cannot be assigned anew; replacing it deletes the folder
    // of the case before.
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_TileServerMappingManagerEngine::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    // A token set on the tester's machine would otherwise find its way into the source URLs the
    // cases compare.
    qunsetenv(AccessToken::environmentVariable);
    // The catalogues: usable entries, a duplicate in other case, entries
    // without name or with a URL that is not a web address, elements that are
    // not objects; one without the default map; and unusable answers.
    const QDir catalogues(QStringLiteral(TEST_DATA_DIR "/catalogues"));
    for (const QString &name : catalogues.entryList(QDir::Files))
        QVERIFY(QFile::copy(catalogues.filePath(name), m_served.filePath(name)));
    QVERIFY(m_server.start(m_served.path()));
}

// Qt Test calls this before each data row too, but after the _data function has run, so a row
// cannot name the folder it will get.
void tst_TileServerMappingManagerEngine::init()
{
    m_root = std::make_unique<QTemporaryDir>();
}

// Returns null unless the constructor reported success in both the error code and the error
// string, so callers check the pointer before they use it.
std::unique_ptr<TileServerMappingManagerEngine> tst_TileServerMappingManagerEngine::engine(QVariantMap parameters)
{
    // A case that names its own storage root keeps it. For the others the default would be the
    // operator's store, which a test must not fill.
    if (!parameters.contains(QStringLiteral("storageRoot")))
        parameters.insert(QStringLiteral("storageRoot"), m_root->path());
    // Both start with values that mean failure, so a constructor that forgets to set them on
    // success is caught.
    GeoServiceProvider::Error error = GeoServiceProvider::LoaderError;
    QString errorString = QStringLiteral("not cleared");
    auto made = std::make_unique<TileServerMappingManagerEngine>(parameters, &error, &errorString);
    if (error != GeoServiceProvider::NoError || !errorString.isEmpty())
        return nullptr;
    return made;
}

void tst_TileServerMappingManagerEngine::noParameters()
{
    // The operator's store, never a folder beside the program.
    const QString userStore = MapStoreFolder::path();
    {
        GeoServiceProvider::Error error = GeoServiceProvider::LoaderError;
        // Built directly, because the helper would add a storage root. The error string is left
        // out, which the constructor has to accept.
        TileServerMappingManagerEngine made({}, &error, nullptr);
        QCOMPARE(error, GeoServiceProvider::NoError);
        QVERIFY(!made.remoteMode());
        QCOMPARE(made.defaultMap(), QStringLiteral("standard"));
        QCOMPARE(QuobbaDb::instance()->storageRoot(), userStore);
        QCOMPARE(TileStore::tilesRoot(), userStore + QStringLiteral("/maps"));
        QVERIFY(made.isInitialized());

        const QList<GeoMapType> types = made.supportedMapTypes();
        // The number of built-in maps; it changes with every map added or removed.
        QCOMPARE(types.size(), 34);
        QCOMPARE(types.first().name(), QStringLiteral("standard"));
        QCOMPARE(types.first().mapId(), 1);
        // The default map comes first whatever its name, and the others follow sorted by name. The
        // comparison is by character code, so capitals sort before small letters.
        QStringList rest = names(types).mid(1);
        QStringList sorted = rest;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(rest, sorted);
        QCOMPARE(types.at(1).mapId(), 2);
        QVERIFY(qobject_cast<geokit::GeoTileFetcher *>(made.tileFetcher()));
    }
    // The database object outlives the engine, so it is moved to this case's folder before the
    // store it was using is deleted.
    QuobbaDb::instance()->setStorageRoot(m_root->path());
    QDir(userStore).removeRecursively();
}

void tst_TileServerMappingManagerEngine::mapTypes()
{
    const auto made = engine({});
    QVERIFY(made);
    const GeoMapType first = made->supportedMapTypes().first();
    QCOMPARE(first.style(), GeoMapType::CustomMap);
    QCOMPARE(first.description(), QStringLiteral("Proxying https://tile.openstreetmap.org"));
    QCOMPARE(first.pluginName(), QByteArray("tessera"));
    QVERIFY(!first.mobile());
    QVERIFY(!first.night());
    // Compares the whole map, so a key that belongs to remote mode, such as tilesEndpoint, would
    // fail here.
    QCOMPARE(first.metadata(), QVariantMap({{"style", "standard"}, {"sourceUrl", "https://tile.openstreetmap.org"}}));

    const geokit::GeoCameraCapabilities capabilities = first.cameraCapabilities();
    QCOMPARE(capabilities.minimumZoomLevel(), 0.0);
    QCOMPARE(capabilities.maximumZoomLevel(), 19.0);
    QCOMPARE(capabilities.tileSize(), 256);
    QVERIFY(capabilities.supportsBearing());
    QVERIFY(!capabilities.supportsTilting());
    QVERIFY(!capabilities.supportsRolling());
    // The engine as a whole reports the same capabilities as its first map type.
    QCOMPARE(made->cameraCapabilities(), capabilities);
    QCOMPARE(made->tileSize(), QSize(256, 256));

    // An id that no map has falls back to the default map instead of giving an empty name.
    QCOMPARE(made->mapNameForId(999), QStringLiteral("standard"));
    // Ids count from 1 in list order, so id 2 is the map at index 1.
    QCOMPARE(made->mapNameForId(2), styles(made->supportedMapTypes()).at(1));
    // Lookup by name ignores blanks around it and the case of its letters.
    QCOMPARE(made->sourceUrlForMap(QStringLiteral(" Standard ")), QStringLiteral("https://tile.openstreetmap.org"));
    // Unlike an unknown id, a blank name does not stand for the default map.
    QVERIFY(made->sourceUrlForMap(QStringLiteral("  ")).isEmpty());
}

void tst_TileServerMappingManagerEngine::defaultMap_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("firstStyle");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QVariantMap>("metadata");

    // The parameter is trimmed and put in lower case before the lookup, so " OpenTopoMap " finds
    // the built-in opentopomap with its source URL.
    QTest::newRow("blanks and capitals") << " OpenTopoMap "
                                         << "opentopomap"
                                         << "Proxying https://tile.opentopomap.org/{z}/{x}/{y}.png"
                                         << QVariantMap {{"style", "opentopomap"},
                                                         {"sourceUrl", "https://tile.opentopomap.org/{z}/{x}/{y}.png"}};
    // An unknown map is still put first, so tiles already stored under that name can be shown.
    // Having no source, it gets the other description and no sourceUrl key.
    QTest::newRow("no such map") << "NoSuchMap"
                                 << "nosuchmap"
                                 << "Tiles served locally for nosuchmap" << QVariantMap {{"style", "nosuchmap"}};
    QTest::newRow("blank") << "   "
                           << "standard"
                           << "Proxying https://tile.openstreetmap.org"
                           << QVariantMap {{"style", "standard"}, {"sourceUrl", "https://tile.openstreetmap.org"}};
}

void tst_TileServerMappingManagerEngine::defaultMap()
{
    QFETCH(QString, parameter);
    QFETCH(QString, firstStyle);
    QFETCH(QString, description);
    QFETCH(QVariantMap, metadata);

    const auto made = engine({{"defaultMap", parameter}});
    QVERIFY(made);
    const QList<GeoMapType> types = made->supportedMapTypes();
    QCOMPARE(types.first().mapId(), 1);
    QCOMPARE(styles(types).first(), firstStyle);
    QCOMPARE(types.first().description(), description);
    QCOMPARE(types.first().metadata(), metadata);
    // A built-in map chosen as the default moves to the front; it must not stay in its sorted
    // place as well.
    QCOMPARE(styles(types).count(firstStyle), 1);
    // The fallback for unknown ids follows the chosen default and is not fixed to "standard".
    QCOMPARE(made->mapNameForId(12345), firstStyle);
}

// The rows stand in for folders with marks, "@" for the storage folder of the case and "~" for the
// current folder, because the storage folder is made only after the rows are.
void tst_TileServerMappingManagerEngine::storageRoots_data()
{
    QTest::addColumn<QString>("storageRoot");
    QTest::addColumn<QString>("cacheRoot");
    QTest::addColumn<QString>("expectedStore");
    QTest::addColumn<QString>("expectedTiles");

    // With no cache root the tiles go to "maps" inside the store.
    QTest::newRow("absolute store") << "@/store"
                                    << ""
                                    << "@/store"
                                    << "@/store/maps";
    // A cache root moves the tiles alone; the database stays in the store, and no "maps" is added
    // to the path.
    QTest::newRow("cache root wins") << "@/store"
                                     << "@/tiles"
                                     << "@/store"
                                     << "@/tiles";
    // Blanks around a path are dropped before it is made absolute: " rel/store " becomes rel/store
    // under the current folder.
    QTest::newRow("relative, from the current folder") << " rel/store "
                                                       << "rel/tiles"
                                                       << "~/rel/store"
                                                       << "~/rel/tiles";
}

void tst_TileServerMappingManagerEngine::storageRoots()
{
    QFETCH(QString, storageRoot);
    QFETCH(QString, cacheRoot);
    QFETCH(QString, expectedStore);
    QFETCH(QString, expectedTiles);
    // Takes the path by value because replace() changes the string it is called on.
    const auto place = [this](QString path) {
        return path.replace(QLatin1Char('@'), m_root->path()).replace(QLatin1Char('~'), m_cwd.path());
    };

    const auto made = engine({{"storageRoot", place(storageRoot)}, {"cacheRoot", place(cacheRoot)}});
    QVERIFY(made);
    QCOMPARE(QuobbaDb::instance()->storageRoot(), place(expectedStore));
    QCOMPARE(TileStore::tilesRoot(), place(expectedTiles));
    // The engine has to create the tiles folder itself; nothing in this case does.
    QVERIFY(QFileInfo(place(expectedTiles)).isDir());
}

// These parameters shape requests to a server but do not ask for one. Remote mode needs serverUrl
// or useRemoteServer, and without it they must leave no trace in the getters or the metadata.
void tst_TileServerMappingManagerEngine::embeddedModeIgnoresRemoteParameters()
{
    const auto made = engine({{"forceDefaultStyleSegment", true}, {"tilePath", "/tiles"}, {"mapsEndpoint", "/c"}});
    QVERIFY(made);
    QVERIFY(!made->remoteMode());
    QVERIFY(!made->forceDefaultStyleSegment());
    QVERIFY(made->tilePath().isEmpty());
    QVERIFY(made->remoteTileUrl(QStringLiteral("standard"), 1, 2, 3).isEmpty());
    QVERIFY(!made->supportedMapTypes().first().metadata().contains(QStringLiteral("tilesEndpoint")));
    QVERIFY(!made->supportedMapTypes().first().metadata().contains(QStringLiteral("serverUrl")));
}

void tst_TileServerMappingManagerEngine::terrainTokenReachesTheMapPageOnly()
{
    const QString token = QStringLiteral("pk.enginetoken.0123456789");
    // Set before the engine is built, so that it is there when the map list is made.
    qputenv(AccessToken::environmentVariable, token.toUtf8());
    // Starts before the engine, so lines logged during construction are checked too.
    LogCapture log;
    const auto made = engine({{"defaultMap", "elevation"}});
    QVERIFY(made);
    const GeoMapType elevation = made->supportedMapTypes().first();
    // The metadata carries the whole token, since the map page cannot load the terrain without it.
    QVERIFY(elevation.metadata().value(QStringLiteral("sourceUrl")).toString().endsWith(token));
    QCOMPARE(made->sourceUrlForMap(QStringLiteral("elevation")), elevation.metadata().value("sourceUrl").toString());
    // Shown to the operator: masked.
    QVERIFY(elevation.description().endsWith(QStringLiteral("access_token=***")));
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(token), qPrintable(line));
    // The environment is shared by the whole process, so the cases that follow would see the token
    // too.
    qunsetenv(AccessToken::environmentVariable);
}

void tst_TileServerMappingManagerEngine::normalizeServerUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Text without a scheme is taken as http, and the slash at the end goes, so that a path can be
    // appended without doubling it.
    QTest::newRow("IPv4, port, slash, no scheme") << "127.0.0.1:8085/"
                                                  << "http://127.0.0.1:8085";
    QTest::newRow("empty") << "  "
                           << "http://localhost:8085";
    // Read as a plain URL, "localhost:9000" would have the scheme "localhost"; it has to be seen
    // as a host with a port.
    QTest::newRow("host and port") << "localhost:9000"
                                   << "http://localhost:9000";
    // User name, password, query and fragment are dropped; scheme, host, port and path are kept.
    QTest::newRow("full") << " https://user:pw@tiles.example.org:8443/base/?q=1#f "
                          << "https://tiles.example.org:8443/base";
    // A scheme other than http or https gives the default address; the host is not carried over to
    // http.
    QTest::newRow("other scheme") << "ftp://tiles.example.org"
                                  << "http://localhost:8085";
    QTest::newRow("file") << "file:///srv/tiles"
                          << "http://localhost:8085";
}

void tst_TileServerMappingManagerEngine::normalizeServerUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TileServerMappingManagerEngine::normalizeServerUrl(text), expected);
}

void tst_TileServerMappingManagerEngine::normalizeEndpointPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no leading, trailing slashes") << "tiles//"
                                                  << "/tiles";
    // Empty text takes the fallback the caller passes, here "/map".
    QTest::newRow("empty") << ""
                           << "/map";
    // A slash alone is a real choice, the root of the server, and must not turn into the fallback.
    QTest::newRow("slash alone") << "/"
                                 << "/";
    // Trailing slashes are removed, but one is left when there is nothing else.
    QTest::newRow("slashes alone") << "///"
                                   << "/";
    QTest::newRow("blanks") << "  /a/b/ "
                            << "/a/b";
}

void tst_TileServerMappingManagerEngine::normalizeEndpointPath()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TileServerMappingManagerEngine::normalizeEndpointPath(text, QStringLiteral("/map")), expected);
}

void tst_TileServerMappingManagerEngine::remoteMode_data()
{
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QString>("serverUrl");
    // A server URL is enough to switch to remote mode. The row does not depend on an answer from
    // that address, as the case looks at the engine before any catalogue could arrive.
    QTest::newRow("server given") << QVariantMap {{"serverUrl", "127.0.0.1:1/"}, {"mapsEndpoint", "/none"}}
                                  << "http://127.0.0.1:1";
    // Remote mode without an address uses the same default as an empty server URL.
    QTest::newRow("remote asked without a server")
        << QVariantMap {{"useRemoteServer", true}} << "http://localhost:8085";
}

void tst_TileServerMappingManagerEngine::remoteMode()
{
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, serverUrl);
    const auto made = engine(parameters);
    QVERIFY(made);
    QVERIFY(made->remoteMode());
    QCOMPARE(made->serverUrl(), serverUrl);
    QCOMPARE(made->tilePath(), QStringLiteral("/map"));
    // Until the catalogue arrives: the default map alone.
    const QList<GeoMapType> types = made->supportedMapTypes();
    QCOMPARE(types.size(), 1);
    // Even "standard" has no source URL here: in remote mode the built-in sources are not used,
    // and the tiles come from the server.
    QCOMPARE(types.first().description(), QStringLiteral("Tiles served locally for standard"));
    QCOMPARE(types.first().metadata(),
             QVariantMap({{"style", "standard"}, {"tilesEndpoint", "/map"}, {"serverUrl", serverUrl}}));
    QVERIFY(made->isInitialized());
}

void tst_TileServerMappingManagerEngine::remoteTilePath_data()
{
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("path");

    // The rows share these parameters and change one at a time. The path is computed from them
    // alone, so no server has to answer.
    const QVariantMap base {{"serverUrl", "127.0.0.1:1"}, {"tilePath", "/map"}, {"mapsEndpoint", "/none"}};
    QVariantMap forced = base;
    forced.insert("forceDefaultStyleSegment", true);
    QVariantMap bare = base;
    bare.insert("tilePath", "/");

    // The default map has no style segment: zoom 5, column 16 and row 11 follow the tile path
    // directly.
    QTest::newRow("default map") << base << "standard"
                                 << "/map/5/16/11.png";
    // An empty name counts as the default map.
    QTest::newRow("empty map name") << base << ""
                                    << "/map/5/16/11.png";
    QTest::newRow("other map") << base << "satellite"
                               << "/map/satellite/5/16/11.png";
    QTest::newRow("capitals") << base << "Satellite"
                              << "/map/satellite/5/16/11.png";
    // With the segment forced, the default map is addressed like any other.
    QTest::newRow("forced style segment") << forced << "standard"
                                          << "/map/standard/5/16/11.png";
    // A tile path of "/" must not give "//satellite/5/16/11.png", which many servers treat as a
    // different path.
    QTest::newRow("root tile path") << bare << "satellite"
                                    << "/satellite/5/16/11.png";
    QTest::newRow("blank in the id") << base << "my map"
                                     << "/map/my%20map/5/16/11.png";
    // The slash is encoded so that the id stays one segment; left as it is, "a/b" would add a
    // level and shift the numbers after it.
    QTest::newRow("slash in the id") << base << "a/b"
                                     << "/map/a%2Fb/5/16/11.png";
}

void tst_TileServerMappingManagerEngine::remoteTilePath()
{
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, map);
    QFETCH(QString, path);
    const auto made = engine(parameters);
    QVERIFY(made);
    QCOMPARE(made->remoteTilePath(map, 5, 16, 11), path);
    QCOMPARE(made->remoteTileUrl(map, 5, 16, 11), QStringLiteral("http://127.0.0.1:1") + path);
}

void tst_TileServerMappingManagerEngine::remoteCatalogue()
{
    // Empties the record of earlier requests, so the list compared below holds this engine's
    // alone.
    m_server.takeRequests();
    // The server URL's own path is not kept: the catalogue and the tiles sit
    // directly under its host and port.
    const auto made = engine({{"serverUrl", m_server.url("/some/base/")}, {"mapsEndpoint", "catalog.json"}});
    QVERIFY(made);
    QCOMPARE(made->supportedMapTypes().size(), 1);
    // No event loop has run since the engine was built, so the catalogue cannot have arrived
    // before the spy is connected.
    QSignalSpy changed(made.get(), &geokit::GeoMappingManagerEngine::supportedMapTypesChanged);
    QVERIFY(changed.wait(10000));

    // Exactly one request, with the plugin's user agent and no referer. "catalog.json" was given
    // its leading slash, and "/some/base" is not part of the path.
    QCOMPARE(m_server.takeRequests(), QStringList {QStringLiteral("GET /catalog.json UA=TesseraPlugin/1.0 REFERER=")});
    const QList<GeoMapType> types = made->supportedMapTypes();
    // Four entries are left once the unusable ones are dropped. The default map is first, and the
    // others are not sorted by name as the built-in ones are.
    QCOMPARE(names(types), QStringList({"STANDARD", "Satellite", "Local Only", "Topo"}));
    QCOMPARE(styles(types), QStringList({"standard", "satellite", "local only", "topo"}));
    QCOMPARE(types.at(0).mapId(), 1);
    QCOMPARE(types.at(3).mapId(), 4);
    QCOMPARE(types.at(0).metadata().value("sourceUrl").toString(),
             QStringLiteral("https://std.example.org/{z}/{x}/{y}.png"));
    QCOMPARE(types.at(1).metadata().value("sourceUrl").toString(),
             QStringLiteral("https://sat.example.org/{z}/{x}/{y}.png"));
    // An entry without a source URL is kept, since the server can still deliver its tiles.
    QCOMPARE(types.at(2).description(), QStringLiteral("Tiles served locally for Local Only"));
    QVERIFY(!types.at(2).metadata().contains("sourceUrl"));
    // The server URL in the metadata keeps its path, though requests are sent without it.
    QCOMPARE(types.at(1).metadata().value("serverUrl").toString(), m_server.url("/some/base"));
    QCOMPARE(made->mapNameForId(3), QStringLiteral("local only"));
    // The style, not the shown name, goes into the tile URL, with its blank encoded.
    QCOMPARE(made->remoteTileUrl(QStringLiteral("local only"), 2, 1, 0), m_server.url("/map/local%20only/2/1/0.png"));
}

void tst_TileServerMappingManagerEngine::remoteCatalogueWithoutDefaultMap()
{
    const auto made = engine({{"serverUrl", m_server.url()}, {"mapsEndpoint", "/nodefault.json"}});
    QVERIFY(made);
    QSignalSpy changed(made.get(), &geokit::GeoMappingManagerEngine::supportedMapTypesChanged);
    QVERIFY(changed.wait(10000));
    const QList<GeoMapType> types = made->supportedMapTypes();
    // A catalogue that lacks the default map gets it added in front, named by its style and
    // without a source URL.
    QCOMPARE(names(types), QStringList({"standard", "Topo"}));
    QVERIFY(!types.first().metadata().contains("sourceUrl"));
}

void tst_TileServerMappingManagerEngine::remoteCatalogueFailures_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QStringList>("warnings");

    // The warnings are listed in the order they must be logged. A failed request gives two, a
    // payload that cannot be used gives the parse warning and then the one about no entries, and a
    // valid catalogue with nothing usable gives the last one alone.
    QTest::newRow("not found") << "/missing.json"
                               << QStringList {"[TesseraPlugin] map catalog network error:",
                                               "[TesseraPlugin] map catalog fetch failed:"};
    QTest::newRow("object, not array") << "/object.json"
                                       << QStringList {"[TesseraPlugin] failed to parse catalog payload:",
                                                       "[TesseraPlugin] map catalog returned no entries"};
    QTest::newRow("not JSON") << "/garbage.json"
                              << QStringList {"[TesseraPlugin] failed to parse catalog payload:",
                                              "[TesseraPlugin] map catalog returned no entries"};
    QTest::newRow("no usable entry") << "/empty.json"
                                     << QStringList {"[TesseraPlugin] map catalog returned no entries"};
}

void tst_TileServerMappingManagerEngine::remoteCatalogueFailures()
{
    QFETCH(QString, endpoint);
    QFETCH(QStringList, warnings);
    LogCapture log;
    const auto made = engine({{"serverUrl", m_server.url()}, {"mapsEndpoint", endpoint}});
    QVERIFY(made);
    // Waiting for the last expected warning means the earlier ones are in the log by the time they
    // are compared.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(warnings.last()), 10000);
    QStringList seen;
    // Keeps the plugin's own warnings, so that one from Qt or another part cannot upset the count.
    for (const QString &line : log.messages(QtWarningMsg)) {
        if (line.startsWith(QLatin1String("[TesseraPlugin]")))
            seen.append(line);
    }
    // Checked before the loop, which reads both lists by the same index; it also catches a warning
    // that is logged twice.
    QCOMPARE(seen.size(), warnings.size());
    for (qsizetype i = 0; i < warnings.size(); ++i)
        QVERIFY2(seen.at(i).startsWith(warnings.at(i)), qPrintable(seen.at(i)));
    // A failed catalogue leaves the list as it was, so the default map can still be used.
    QCOMPARE(names(made->supportedMapTypes()), QStringList {QStringLiteral("standard")});
}

// Needs no display, but does create the application object that the network replies and timed
// waits depend on.
QTEST_GUILESS_MAIN(tst_TileServerMappingManagerEngine)
#include "tst_tileservermappingmanagerengine.moc"
