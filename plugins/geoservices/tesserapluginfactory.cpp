/*
 * Creates the mapping engine for the provider and turns down geocoding, routing and places with
 * NotSupportedError, a translated text and a null pointer. Creating an engine also makes sure the
 * QML singleton is registered; a flag shared with the startup hook turns the second registration
 * into a no-op.
 */
#include "tesserapluginfactory.h"

#include "accesstoken.h"
#include "tesseraqmlbridge.h"
#include "tileservermappingmanagerengine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

namespace {

bool tesseraQmlRegistered = false;

// Both pointers are optional: a caller that passes null for one gets no answer through it.
void notOffered(geokit::GeoServiceProvider::Error *error, QString *errorString, const QString &text)
{
    if (error)
        *error = geokit::GeoServiceProvider::NotSupportedError;
    if (errorString)
        *errorString = text;
}

} // namespace

void registerTesseraQmlOnce()
{
    if (tesseraQmlRegistered)
        return;
    // The object is made without a parent because the QML engine takes ownership of what a
    // singleton provider returns. The provider runs once per QML engine, so two engines have two
    // bridges.
    qmlRegisterSingletonType<TesseraQmlBridge>(
        "Tessera", 1, 0, "Tessera", [](QQmlEngine *, QJSEngine *) -> QObject * { return new TesseraQmlBridge; });
    tesseraQmlRegistered = true;
    qInfo() << "[TesseraPluginFactory] registered Tessera QML singleton";
}

// Runs while the QCoreApplication is constructed, or at once when the library is loaded into an
// application that already exists.
Q_COREAPP_STARTUP_FUNCTION(registerTesseraQmlOnce)

TesseraPluginFactory::~TesseraPluginFactory() = default;

geokit::GeoCodingManagerEngine *TesseraPluginFactory::createGeocodingManagerEngine(
    const QVariantMap &parameters, geokit::GeoServiceProvider::Error *error, QString *errorString) const
{
    Q_UNUSED(parameters)
    notOffered(error, errorString, tr("Tessera plugin does not provide geocoding."));
    return nullptr;
}

geokit::GeoMappingManagerEngine *TesseraPluginFactory::createMappingManagerEngine(
    const QVariantMap &parameters, geokit::GeoServiceProvider::Error *error, QString *errorString) const
{
    qInfo().noquote() << "[TesseraPluginFactory] createMappingManagerEngine called with parameters"
                      << AccessToken::redact(parameters);
    registerTesseraQmlOnce();
    auto *engine = new TileServerMappingManagerEngine(parameters, error, errorString);
    // The constructor cannot return a failure, so it reports one through error; the half-made
    // engine is deleted here and the caller gets null.
    if (error && *error != geokit::GeoServiceProvider::NoError) {
        qWarning() << "[TesseraPluginFactory] Engine initialization failed error=" << int(*error)
                   << "string=" << (errorString ? *errorString : QString());
        delete engine;
        return nullptr;
    }
    qInfo() << "[TesseraPluginFactory] Engine created successfully";
    return engine;
}

geokit::GeoRoutingManagerEngine *TesseraPluginFactory::createRoutingManagerEngine(
    const QVariantMap &parameters, geokit::GeoServiceProvider::Error *error, QString *errorString) const
{
    Q_UNUSED(parameters)
    notOffered(error, errorString, tr("Tessera plugin does not provide routing."));
    return nullptr;
}

geokit::PlaceManagerEngine *TesseraPluginFactory::createPlaceManagerEngine(const QVariantMap &parameters,
                                                                           geokit::GeoServiceProvider::Error *error,
                                                                           QString *errorString) const
{
    Q_UNUSED(parameters)
    notOffered(error, errorString, tr("Tessera plugin does not provide places."));
    return nullptr;
}
