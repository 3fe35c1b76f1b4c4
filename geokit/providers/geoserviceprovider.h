#pragma once

#include <geokit/geokit_global.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

QT_BEGIN_NAMESPACE
class QQmlEngine;
QT_END_NAMESPACE

namespace geokit {

class GeoCodingManager;
class GeoMappingManagerEngine;
class GeoServiceProviderFactory;

// A named geo-service provider and the services it offers. The providers are
// the built-in "osm" (geocoding against a Nominatim service) and the plug-ins
// found in each library path's "geoservices" folder, known by their metadata
// ("Provider", "Version", "Experimental"); of several with one name the
// highest version wins, and experimental ones count only when allowed.
// The plug-in is loaded, and each service made, when first asked for. Of the
// parameters, which go to the plug-in as they are, one is the provider's own:
// "memoryCacheBytes", the size of a tiled engine's in-memory tile cache.
class GEOKIT_EXPORT GeoServiceProvider : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError,
        NotSupportedError,
        UnknownParameterError,
        MissingRequiredParameterError,
        ConnectionError,
        LoaderError
    };
    Q_ENUM(Error)

    explicit GeoServiceProvider(const QString &providerName, const QVariantMap &parameters = QVariantMap(),
                                bool allowExperimental = false);
    ~GeoServiceProvider() override;

    static QStringList availableServiceProviders();

    QString providerName() const { return m_providerName; }
    QVariantMap parameters() const { return m_parameters; }
    bool allowExperimental() const { return m_allowExperimental; }

    // Null, with error() and errorString() telling why, when the provider
    // does not offer the service or could not be loaded.
    GeoMappingManagerEngine *mappingEngine() const;
    GeoCodingManager *geocodingManager() const;

    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    // Handed to the plug-in's factory before it makes an engine.
    void setQmlEngine(QQmlEngine *engine);

private:
    GeoServiceProviderFactory *factory() const;
    void setError(Error error, const QString &errorString) const;

    QString m_providerName;
    QVariantMap m_parameters;
    bool m_allowExperimental = false;
    QString m_libraryPath;
    int m_version = -1;
    GeoServiceProviderFactory *m_builtinFactory = nullptr;
    QPointer<QQmlEngine> m_qmlEngine;

    mutable GeoServiceProviderFactory *m_factory = nullptr;
    mutable bool m_factoryTried = false;
    mutable GeoMappingManagerEngine *m_mappingEngine = nullptr;
    mutable bool m_mappingTried = false;
    mutable GeoCodingManager *m_geocodingManager = nullptr;
    mutable bool m_geocodingTried = false;
    mutable Error m_error = NoError;
    mutable QString m_errorString;
};

} // namespace geokit
