#pragma once

#include "geoserviceprovider.h"
#include <geokit/geokit_global.h>

#include <QObject>
#include <QString>
#include <QVariantMap>

QT_BEGIN_NAMESPACE
class QQmlEngine;
QT_END_NAMESPACE

namespace geokit {

class GeoCodingManagerEngine;
class GeoMappingManagerEngine;
// No provider of ours offers routing or places: their engines stay opaque
// types, which keeps the factory's interface whole for those who would.
class GeoRoutingManagerEngine;
class PlaceManagerEngine;

// The root object of a geo-service plug-in. Each create operation returns a
// new engine owned by the provider, or null and, through the pointers when
// they are given, the error and its text. The defaults offer nothing.
class GEOKIT_EXPORT GeoServiceProviderFactory
{
public:
    virtual ~GeoServiceProviderFactory();

    virtual GeoCodingManagerEngine *createGeocodingManagerEngine(const QVariantMap &parameters,
                                                                 GeoServiceProvider::Error *error,
                                                                 QString *errorString) const;
    virtual GeoMappingManagerEngine *createMappingManagerEngine(const QVariantMap &parameters,
                                                                GeoServiceProvider::Error *error,
                                                                QString *errorString) const;
    virtual GeoRoutingManagerEngine *createRoutingManagerEngine(const QVariantMap &parameters,
                                                                GeoServiceProvider::Error *error,
                                                                QString *errorString) const;
    virtual PlaceManagerEngine *createPlaceManagerEngine(const QVariantMap &parameters,
                                                         GeoServiceProvider::Error *error, QString *errorString) const;
    // The QML engine of the Plugin element that made the provider, given
    // before any engine is created.
    virtual void setQmlEngine(QQmlEngine *engine);
};

} // namespace geokit

// Our own identifier, not Qt Location's, so that neither ever loads the
// other's plug-ins.
#define GeoServiceProviderFactory_iid "fr.talvek.geokit.GeoServiceProviderFactory/1.0"
Q_DECLARE_INTERFACE(geokit::GeoServiceProviderFactory, GeoServiceProviderFactory_iid)
