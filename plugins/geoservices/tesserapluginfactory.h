#pragma once

#include <geokit/providers/geoserviceproviderfactory.h>

#include <QObject>

// The root object of the tile plug-in: the geo-service provider "tessera".
// It offers mapping only, one TileServerMappingManagerEngine per provider.
class TesseraPluginFactory
    : public QObject
    , public geokit::GeoServiceProviderFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GeoServiceProviderFactory_iid FILE "tessera.json")
    Q_INTERFACES(geokit::GeoServiceProviderFactory)

public:
    ~TesseraPluginFactory() override;

    geokit::GeoCodingManagerEngine *createGeocodingManagerEngine(const QVariantMap &parameters,
                                                                 geokit::GeoServiceProvider::Error *error,
                                                                 QString *errorString) const override;
    geokit::GeoMappingManagerEngine *createMappingManagerEngine(const QVariantMap &parameters,
                                                                geokit::GeoServiceProvider::Error *error,
                                                                QString *errorString) const override;
    geokit::GeoRoutingManagerEngine *createRoutingManagerEngine(const QVariantMap &parameters,
                                                                geokit::GeoServiceProvider::Error *error,
                                                                QString *errorString) const override;
    geokit::PlaceManagerEngine *createPlaceManagerEngine(const QVariantMap &parameters,
                                                         geokit::GeoServiceProvider::Error *error,
                                                         QString *errorString) const override;
};

// Registers the QML singleton "Tessera" 1.0 once per process. It runs when
// the library loads, so a page that imports Tessera only needs the library
// loaded first.
void registerTesseraQmlOnce();
