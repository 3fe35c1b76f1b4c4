/*
 * Checks how a service provider is found among the plug-ins by name, which version is taken, and
 * what its error state says before and after services are asked for. Each test first puts copies
 * of chosen test plug-ins on the library path and only then creates providers, because the lookup
 * happens in the constructor. The engine obtained from a provider is then examined for its
 * variant, version and limits to see which plug-in answered and whether the parameters arrived.
 */
#include "testplugins.h"

#include <geokit/geocoding/geocodingmanager.h>
#include <geokit/providers/geomappingmanagerengine.h>
#include <geokit/providers/geoserviceprovider.h>

#include <QTest>

using geokit::GeoServiceProvider;

// The plug-in folder is a local object in each test and is declared before the providers. It is
// therefore destroyed after them, and the library path stays in place while they live.
class tst_GeoServiceProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discovery_data();
    void discovery();
    void availableServiceProviders();
    void servicesNotOffered();
    void parametersReachTheEngine();
};

void tst_GeoServiceProvider::discovery_data()
{
    QTest::addColumn<QStringList>("libraries");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<bool>("allowExperimental");
    QTest::addColumn<GeoServiceProvider::Error>("error");
    QTest::addColumn<QString>("variant");

    // Two versions of one provider, an experimental one and one with another interface identifier,
    // all in the same folder, so that each row has to pick among them.
    const QStringList all {"geokittestprovider1", "geokittestprovider2", "geokitexperimentalprovider",
                           "geokitotheriid"};
    QTest::newRow("one version") << QStringList {"geokittestprovider1"} << "geokittest" << false
                                 << GeoServiceProvider::NoError << "v1";
    QTest::newRow("highest version wins") << all << "geokittest" << false << GeoServiceProvider::NoError << "v2";
    // An experimental provider that is not allowed fails just like an unknown name, with a loader
    // error.
    QTest::newRow("experimental not allowed")
        << all << "geokitexperimental" << false << GeoServiceProvider::LoaderError << "";
    QTest::newRow("experimental allowed")
        << all << "geokitexperimental" << true << GeoServiceProvider::NoError << "experimental";
    QTest::newRow("unknown provider") << all << "nosuchprovider" << false << GeoServiceProvider::LoaderError << "";
    QTest::newRow("other interface identifier") << all << "otheriid" << false << GeoServiceProvider::LoaderError << "";
    // The folder is created even for an empty list, so here the search finds a "geoservices"
    // folder with nothing in it.
    QTest::newRow("no plug-in folder") << QStringList() << "geokittest" << false << GeoServiceProvider::LoaderError
                                       << "";
}

void tst_GeoServiceProvider::discovery()
{
    QFETCH(QStringList, libraries);
    QFETCH(QString, provider);
    QFETCH(bool, allowExperimental);
    QFETCH(GeoServiceProvider::Error, error);
    QFETCH(QString, variant);

    const GeoPluginFolder folder(libraries);
    GeoServiceProvider service(provider, {}, allowExperimental);
    // The error is known as soon as the provider exists, before any service
    // is asked for.
    QCOMPARE(service.error(), error);
    if (error != GeoServiceProvider::NoError) {
        QVERIFY(service.errorString().contains(provider));
        // Asking a failed provider for services gives null, and the loader error stays. It is not
        // replaced by NotSupportedError.
        QVERIFY(!service.mappingEngine());
        QVERIFY(!service.geocodingManager());
        QCOMPARE(service.error(), error);
        return;
    }
    QVERIFY(service.errorString().isEmpty());
    geokit::GeoMappingManagerEngine *engine = service.mappingEngine();
    QVERIFY(engine);
    QCOMPARE(engine->property("variant").toString(), variant);
    QCOMPARE(engine->managerName(), provider);
    // The experimental plug-in and the first test plug-in both report version 1. Only the variant
    // "v2" reports 2.
    QCOMPARE(engine->managerVersion(), variant == "v2" ? 2 : 1);
    // Asking again returns the same engine instead of creating a second one.
    QCOMPARE(service.mappingEngine(), engine);
}

void tst_GeoServiceProvider::availableServiceProviders()
{
    const GeoPluginFolder folder(
        {"geokittestprovider1", "geokittestprovider2", "geokitexperimentalprovider", "geokitotheriid"});
    // The list is sorted, names geokittest once although two plug-ins offer it, includes the
    // experimental provider and the built-in osm, and leaves out the plug-in with the other
    // interface identifier.
    QCOMPARE(GeoServiceProvider::availableServiceProviders(), QStringList({"geokitexperimental", "geokittest", "osm"}));
}

// A provider that was found starts without an error. The error appears only when a service it
// lacks is asked for, and it does not keep the provider's other services from being handed out
// afterwards.
void tst_GeoServiceProvider::servicesNotOffered()
{
    const GeoPluginFolder folder({"geokittestprovider1"});
    GeoServiceProvider tiles(QStringLiteral("geokittest"));
    QVERIFY(!tiles.geocodingManager());
    QCOMPARE(tiles.error(), GeoServiceProvider::NotSupportedError);
    QVERIFY(!tiles.errorString().isEmpty());

    // The built-in "osm" provider needs no plug-in and offers geocoding only.
    GeoServiceProvider osm(QStringLiteral("osm"));
    QCOMPARE(osm.error(), GeoServiceProvider::NoError);
    QVERIFY(!osm.mappingEngine());
    QCOMPARE(osm.error(), GeoServiceProvider::NotSupportedError);
    geokit::GeoCodingManager *manager = osm.geocodingManager();
    QVERIFY(manager);
    QCOMPARE(manager->managerName(), QStringLiteral("osm"));
}

void tst_GeoServiceProvider::parametersReachTheEngine()
{
    const GeoPluginFolder folder({"geokittestprovider1"});
    // Both providers use the same plug-in and live at the same time, so a limit kept in shared
    // state would show up in the other one's engine.
    GeoServiceProvider narrow(QStringLiteral("geokittest"), {{"maximumZoomLevel", 12}, {"maximumTilt", 45}});
    GeoServiceProvider wide(QStringLiteral("geokittest"));
    QCOMPARE(narrow.parameters().value("maximumZoomLevel").toInt(), 12);
    QCOMPARE(narrow.mappingEngine()->cameraCapabilities().maximumZoomLevel(), 12.0);
    QCOMPARE(narrow.mappingEngine()->cameraCapabilities().maximumTilt(), 45.0);
    QVERIFY(narrow.mappingEngine()->cameraCapabilities().supportsTilting());
    // Each provider has its own engine.
    QCOMPARE(wide.mappingEngine()->cameraCapabilities().maximumZoomLevel(), 19.0);
    QVERIFY(wide.mappingEngine() != narrow.mappingEngine());
    const QList<geokit::GeoMapType> types = wide.mappingEngine()->supportedMapTypes();
    QCOMPARE(types.size(), 2);
    QCOMPARE(types.at(1).metadata().value("style").toString(), QStringLiteral("plain"));
    QCOMPARE(types.at(1).style(), geokit::GeoMapType::CustomMap);
    // Pins the number behind the enumerator, so that a change of its value does not go unnoticed.
    QCOMPARE(int(geokit::GeoMapType::CustomMap), 100);
}

QTEST_GUILESS_MAIN(tst_GeoServiceProvider)
#include "tst_geoserviceprovider.moc"
