#pragma once

#include <geokit/providers/geoserviceproviderfactory.h>

#include <QObject>

// The root object of the test geo-service plug-ins. The same class is built
// under three sets of metadata: "geokittest" version 1 and version 2, and the
// experimental "geokitexperimental".
class TestProviderFactory
    : public QObject
    , public geokit::GeoServiceProviderFactory
{
    Q_OBJECT
#if defined(TEST_PROVIDER_V2)
    Q_PLUGIN_METADATA(IID GeoServiceProviderFactory_iid FILE "geokittest_v2.json")
#elif defined(TEST_PROVIDER_EXPERIMENTAL)
    Q_PLUGIN_METADATA(IID GeoServiceProviderFactory_iid FILE "geokitexperimental.json")
#else
    Q_PLUGIN_METADATA(IID GeoServiceProviderFactory_iid FILE "geokittest_v1.json")
#endif
    Q_INTERFACES(geokit::GeoServiceProviderFactory)

public:
    geokit::GeoMappingManagerEngine *createMappingManagerEngine(const QVariantMap &parameters,
                                                                geokit::GeoServiceProvider::Error *error,
                                                                QString *errorString) const override;
    void setQmlEngine(QQmlEngine *engine) override;
};
