/*
 * Gives each service a refusal as its default, so a plug-in overrides just the create operations
 * it supports. The four defaults share one helper, which reports through the caller's pointers and
 * returns null. GeoServiceProvider passes both pointers when it asks for maps or geocoding and
 * records what comes back as its own error.
 */
#include "geoserviceproviderfactory.h"

#include <QCoreApplication>

namespace geokit {

namespace {

// Engine cannot be deduced from the arguments, so each caller names it. Just a null pointer is
// made, so a type that is merely declared, such as the routing engine, will do.
template<typename Engine>
Engine *notOffered(GeoServiceProvider::Error *error, QString *errorString, const char *what)
{
    if (error)
        *error = GeoServiceProvider::NotSupportedError;
    // The text is looked up under the class's name as context and comes back unchanged when no
    // translation is found.
    if (errorString)
        *errorString = QCoreApplication::translate("geokit::GeoServiceProviderFactory", what);
    return nullptr;
}

} // namespace

GeoServiceProviderFactory::~GeoServiceProviderFactory() = default;

GeoCodingManagerEngine *GeoServiceProviderFactory::createGeocodingManagerEngine(const QVariantMap &,
                                                                                GeoServiceProvider::Error *error,
                                                                                QString *errorString) const
{
    return notOffered<GeoCodingManagerEngine>(error, errorString, "This provider does not offer geocoding.");
}

GeoMappingManagerEngine *GeoServiceProviderFactory::createMappingManagerEngine(const QVariantMap &,
                                                                               GeoServiceProvider::Error *error,
                                                                               QString *errorString) const
{
    return notOffered<GeoMappingManagerEngine>(error, errorString, "This provider does not offer maps.");
}

GeoRoutingManagerEngine *GeoServiceProviderFactory::createRoutingManagerEngine(const QVariantMap &,
                                                                               GeoServiceProvider::Error *error,
                                                                               QString *errorString) const
{
    return notOffered<GeoRoutingManagerEngine>(error, errorString, "This provider does not offer routing.");
}

PlaceManagerEngine *GeoServiceProviderFactory::createPlaceManagerEngine(const QVariantMap &,
                                                                        GeoServiceProvider::Error *error,
                                                                        QString *errorString) const
{
    return notOffered<PlaceManagerEngine>(error, errorString, "This provider does not offer places.");
}

void GeoServiceProviderFactory::setQmlEngine(QQmlEngine *engine)
{
    // A factory whose engines need no QML engine can leave this default in place.
    Q_UNUSED(engine)
}

} // namespace geokit
