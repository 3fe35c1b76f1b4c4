/*
 * Turns plug-in parameters into camera limits, two map types and a tile fetcher, then reports the
 * engine ready. Capabilities and plug-in name stay in members because publishMapTypes() reads
 * them, at construction and again on a swap.
 */
#include "testtileengine.h"

#include "testtilefetcher.h"

#include <algorithm>

TestTileEngine::TestTileEngine(const QVariantMap &parameters, QObject *parent)
    : GeoTiledMappingManagerEngine(parent)
{
    geokit::GeoCameraCapabilities capabilities;
    capabilities.setMinimumZoomLevel(0);
    capabilities.setMaximumZoomLevel(parameters.value(QStringLiteral("maximumZoomLevel"), 19).toDouble());
    capabilities.setSupportsBearing(true);
    // Tilt defaults to 0, which leaves tilting unsupported; a parameter of 60 turns it on with 60
    // as its limit.
    const double maximumTilt = parameters.value(QStringLiteral("maximumTilt"), 0).toDouble();
    capabilities.setSupportsTilting(maximumTilt > 0);
    capabilities.setMaximumTilt(maximumTilt);
    capabilities.setTileSize(256);
    setCameraCapabilities(capabilities);
    setTileSize(QSize(256, 256));

    m_capabilities = capabilities;
    m_plugin = parameters.value(QStringLiteral("pluginName"), QStringLiteral("geokittest")).toByteArray();
    publishMapTypes(1, 2);
    m_fetcher = new TestTileFetcher(parameters.value(QStringLiteral("replies")).toString() == QLatin1String("pending"),
                                    parameters.value(QStringLiteral("failures"), 0).toInt(),
                                    parameters.value(QStringLiteral("store")).toString(), this);
    setTileFetcher(m_fetcher);
    engineInitialized();
}

void TestTileEngine::swapMapTypes()
{
    // Switched before publishing, so that a tile requested on seeing the new list is already drawn
    // in the style its id now means.
    m_fetcher->setPlainMapId(1);
    publishMapTypes(2, 1);
}

void TestTileEngine::publishMapTypes(int gridId, int plainId)
{
    QList<geokit::GeoMapType> types {
        geokit::GeoMapType(geokit::GeoMapType::CustomMap, QStringLiteral("Grid"), QStringLiteral("z/x/y labels"), false,
                           false, gridId, m_plugin, m_capabilities,
                           {{QStringLiteral("style"), QStringLiteral("grid")}}),
        geokit::GeoMapType(geokit::GeoMapType::CustomMap, QStringLiteral("Plain"), QStringLiteral("zoom colours"),
                           false, false, plainId, m_plugin, m_capabilities,
                           {{QStringLiteral("style"), QStringLiteral("plain")}}),
    };
    // Sorting by id puts Grid first with ids 1 and 2, but Plain first after a swap.
    std::sort(types.begin(), types.end(), [](const auto &a, const auto &b) { return a.mapId() < b.mapId(); });
    setSupportedMapTypes(types);
}
