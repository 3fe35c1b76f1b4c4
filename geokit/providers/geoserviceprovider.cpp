/*
 * Turns a provider name into working engines in two stages. The constructor lists the built-in and
 * plug-in candidates, picks one and keeps its library path, version and built-in factory. The
 * service getters then obtain the factory through factory() and ask it for an engine at most once,
 * remembering a failure instead of repeating the attempt. They are const, so their results and the
 * last error are mutable. setQmlEngine() has to come before the first getter, as the factory
 * receives the QML engine only when it is first obtained.
 */
#include "geoserviceprovider.h"

#include "geomappingmanagerengine.h"
#include "geoserviceproviderfactory.h"
#include "osmserviceproviderfactory.h"
#include <geokit/geocoding/geocodingmanager.h>
#include <geokit/geocoding/geocodingmanagerengine.h>
#include <geokit/geokitlog.h>
#include <geokit/mapping/geotiledmappingmanagerengine.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QQmlEngine>

#include <algorithm>

namespace geokit {

namespace {

struct ProviderEntry
{
    QString name;
    int version = 0;
    bool experimental = false;
    // Empty for a built-in, just as the factory pointer below is null for a plug-in; factory()
    // tells the two kinds apart by them.
    QString libraryPath;
    GeoServiceProviderFactory *builtin = nullptr;
};

QList<ProviderEntry> builtinProviders()
{
    // Static because the entries, and the providers made from them, keep its address beyond this
    // call.
    static OsmServiceProviderFactory osm;
    return {{QStringLiteral("osm"), 1, false, QString(), &osm}};
}

// Reads every plug-in's metadata without loading its code.
QList<ProviderEntry> discoverProviders()
{
    QList<ProviderEntry> entries = builtinProviders();
    QStringList seen;
    const QStringList roots = QCoreApplication::libraryPaths();
    for (const QString &root : roots) {
        const QDir dir(root + QStringLiteral("/geoservices"));
        if (!dir.exists())
            continue;
        const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &file : files) {
            const QString path = dir.absoluteFilePath(file);
            // isLibrary() judges by the file name alone. A root listed twice would otherwise add
            // its plug-ins twice.
            if (!QLibrary::isLibrary(path) || seen.contains(path))
                continue;
            seen.append(path);
            const QJsonObject data = QPluginLoader(path).metaData();
            // Plug-ins of other interfaces and files without plug-in metadata stop here, as a
            // missing key reads as an empty string.
            if (data.value(QStringLiteral("IID")).toString() != QLatin1String(GeoServiceProviderFactory_iid))
                continue;
            const QJsonObject meta = data.value(QStringLiteral("MetaData")).toObject();
            const QString name = meta.value(QStringLiteral("Provider")).toString();
            if (name.isEmpty())
                continue;
            // A missing version counts as 0, a missing flag as not experimental.
            entries.append({name, meta.value(QStringLiteral("Version")).toInt(),
                            meta.value(QStringLiteral("Experimental")).toBool(), path, nullptr});
        }
    }
    return entries;
}

} // namespace

GeoServiceProvider::GeoServiceProvider(const QString &providerName, const QVariantMap &parameters,
                                       bool allowExperimental)
    : m_providerName(providerName)
    , m_parameters(parameters)
    , m_allowExperimental(allowExperimental)
{
    const QList<ProviderEntry> entries = discoverProviders();
    const ProviderEntry *best = nullptr;
    for (const ProviderEntry &entry : entries) {
        if (entry.name != providerName || (entry.experimental && !allowExperimental))
            continue;
        // Strictly greater, so a tie keeps the earlier entry, and built-ins come first: a plug-in
        // named "osm" replaces the built-in at version 2 but not at version 1.
        if (!best || entry.version > best->version)
            best = &entry;
    }
    if (!best) {
        setError(LoaderError, tr("The geo-service provider \"%1\" was not found.").arg(providerName));
        return;
    }
    m_libraryPath = best->libraryPath;
    m_version = best->version;
    m_builtinFactory = best->builtin;
}

GeoServiceProvider::~GeoServiceProvider()
{
    // The pointers handed out by the getters end with the provider, so callers must not use them
    // afterwards.
    delete m_geocodingManager;
    delete m_mappingEngine;
}

QStringList GeoServiceProvider::availableServiceProviders()
{
    QStringList names;
    // Experimental providers are listed too, although the constructor passes over them unless they
    // are allowed.
    for (const ProviderEntry &entry : discoverProviders()) {
        if (!names.contains(entry.name))
            names.append(entry.name);
    }
    names.sort();
    return names;
}

void GeoServiceProvider::setQmlEngine(QQmlEngine *engine)
{
    m_qmlEngine = engine;
}

void GeoServiceProvider::setError(Error error, const QString &errorString) const
{
    m_error = error;
    m_errorString = errorString;
    if (error != NoError)
        qCWarning(geokitLog) << "[GeoServiceProvider]" << m_providerName << errorString;
}

GeoServiceProviderFactory *GeoServiceProvider::factory() const
{
    if (m_factoryTried)
        return m_factory;
    m_factoryTried = true;
    if (m_builtinFactory) {
        m_factory = m_builtinFactory;
    } else if (!m_libraryPath.isEmpty()) {
        // The library stays loaded for the life of the process, as the
        // engines it made may outlive any one provider.
        QPluginLoader loader(m_libraryPath);
        m_factory = qobject_cast<GeoServiceProviderFactory *>(loader.instance());
        if (!m_factory) {
            setError(LoaderError, tr("The plug-in of the geo-service provider \"%1\" could not be loaded: %2")
                                      .arg(m_providerName, loader.errorString()));
            return nullptr;
        }
        qCDebug(geokitLog) << "[GeoServiceProvider] loaded" << m_providerName << "version" << m_version << "from"
                           << m_libraryPath;
    }
    // The factory is still null here when the constructor found no provider; no new error is set,
    // so its LoaderError stands. The QPointer reads null once the QML engine has been destroyed.
    if (m_factory && m_qmlEngine)
        m_factory->setQmlEngine(m_qmlEngine);
    return m_factory;
}

GeoMappingManagerEngine *GeoServiceProvider::mappingEngine() const
{
    if (m_mappingTried)
        return m_mappingEngine;
    GeoServiceProviderFactory *maker = factory();
    if (!maker)
        return nullptr;
    m_mappingTried = true;
    Error error = NoError;
    QString errorString;
    m_mappingEngine = maker->createMappingManagerEngine(m_parameters, &error, &errorString);
    if (!m_mappingEngine) {
        // A factory that returns null without naming an error is reported as NotSupportedError, so
        // this failure does not leave NoError behind. The factory's own text is preferred when it
        // gives one.
        setError(error == NoError ? NotSupportedError : error,
                 errorString.isEmpty() ? tr("The provider \"%1\" offers no maps.").arg(m_providerName) : errorString);
        return nullptr;
    }
    m_mappingEngine->setManagerName(m_providerName);
    m_mappingEngine->setManagerVersion(m_version);
    if (auto *tiled = qobject_cast<GeoTiledMappingManagerEngine *>(m_mappingEngine)) {
        bool ok = false;
        // The text "67108864" converts as well as a number does; "64 MB" fails the conversion, and
        // 0 or less is ignored, so the engine's own limit stays.
        const qint64 bytes = m_parameters.value(QStringLiteral("memoryCacheBytes")).toLongLong(&ok);
        if (ok && bytes > 0)
            tiled->setCacheByteLimit(bytes);
    }
    return m_mappingEngine;
}

GeoCodingManager *GeoServiceProvider::geocodingManager() const
{
    if (m_geocodingTried)
        return m_geocodingManager;
    GeoServiceProviderFactory *maker = factory();
    if (!maker)
        return nullptr;
    // Separate from the flag for maps, so a provider without maps can still be asked for
    // geocoding, and the reverse.
    m_geocodingTried = true;
    Error error = NoError;
    QString errorString;
    GeoCodingManagerEngine *engine = maker->createGeocodingManagerEngine(m_parameters, &error, &errorString);
    if (!engine) {
        setError(error == NoError ? NotSupportedError : error,
                 errorString.isEmpty() ? tr("The provider \"%1\" offers no geocoding.").arg(m_providerName)
                                       : errorString);
        return nullptr;
    }
    engine->setManagerName(m_providerName);
    engine->setManagerVersion(m_version);
    m_geocodingManager = new GeoCodingManager(engine);
    return m_geocodingManager;
}

} // namespace geokit
