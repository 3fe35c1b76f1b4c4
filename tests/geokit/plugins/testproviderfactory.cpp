/*
 * Builds a tile engine from the caller's parameters and tags it with dynamic properties; the QML
 * engine reaches it through a property of the factory, so setQmlEngine() affects only engines
 * created afterwards.
 */
#include "testproviderfactory.h"

#include "testtileengine.h"

#include <QQmlEngine>

geokit::GeoMappingManagerEngine *TestProviderFactory::createMappingManagerEngine(
    const QVariantMap &parameters, geokit::GeoServiceProvider::Error *error, QString *errorString) const
{
    if (error)
        *error = geokit::GeoServiceProvider::NoError;
    if (errorString)
        errorString->clear();
    auto *engine = new TestTileEngine(parameters);
    // Lets the tests see which variant of the plug-in made the engine.
#if defined(TEST_PROVIDER_V2)
    engine->setProperty("variant", QStringLiteral("v2"));
#elif defined(TEST_PROVIDER_EXPERIMENTAL)
    engine->setProperty("variant", QStringLiteral("experimental"));
#else
    engine->setProperty("variant", QStringLiteral("v1"));
#endif
    // If setQmlEngine() was never called, the invalid variant converts to a null pointer here.
    engine->setProperty("qmlEngine", QVariant::fromValue<QObject *>(property("qmlEngine").value<QObject *>()));
    return engine;
}

void TestProviderFactory::setQmlEngine(QQmlEngine *engine)
{
    setProperty("qmlEngine", QVariant::fromValue<QObject *>(engine));
}
