#include "testtileengine.h"

#include "testtilefetcher.h"

TestTileEngine::TestTileEngine(const QVariantMap &parameters, QObject *parent)
    : GeoTiledMappingManagerEngine(parent)
{
    geokit::GeoCameraCapabilities capabilities;
    capabilities.setMinimumZoomLevel(0);
    capabilities.setMaximumZoomLevel(parameters.value(QStringLiteral("maximumZoomLevel"), 19).toDouble());
    capabilities.setSupportsBearing(true);
    const double maximumTilt = parameters.value(QStringLiteral("maximumTilt"), 0).toDouble();
    capabilities.setSupportsTilting(maximumTilt > 0);
    capabilities.setMaximumTilt(maximumTilt);
    capabilities.setTileSize(256);
    setCameraCapabilities(capabilities);
    setTileSize(QSize(256, 256));

    const QByteArray plugin =
        parameters.value(QStringLiteral("pluginName"), QStringLiteral("geokittest")).toByteArray();
    setSupportedMapTypes({
        geokit::GeoMapType(geokit::GeoMapType::CustomMap, QStringLiteral("Grid"), QStringLiteral("z/x/y labels"), false,
                           false, 1, plugin, capabilities, {{QStringLiteral("style"), QStringLiteral("grid")}}),
        geokit::GeoMapType(geokit::GeoMapType::CustomMap, QStringLiteral("Plain"), QStringLiteral("zoom colours"),
                           false, false, 2, plugin, capabilities, {{QStringLiteral("style"), QStringLiteral("plain")}}),
    });
    setTileFetcher(
        new TestTileFetcher(parameters.value(QStringLiteral("replies")).toString() == QLatin1String("pending"),
                            parameters.value(QStringLiteral("failures"), 0).toInt(),
                            parameters.value(QStringLiteral("store")).toString(), this));
    engineInitialized();
}
