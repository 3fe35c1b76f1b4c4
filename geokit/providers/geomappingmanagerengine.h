#pragma once

#include "geocameracapabilities.h"
#include "geomaptype.h"
#include <geokit/geokit_global.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace geokit {

class GeoMap;

// A provider's mapping service: the map types it offers, what their cameras
// may do, and the maps it draws.
class GEOKIT_EXPORT GeoMappingManagerEngine : public QObject
{
    Q_OBJECT

public:
    explicit GeoMappingManagerEngine(QObject *parent = nullptr);
    ~GeoMappingManagerEngine() override;

    // A new map drawn by this engine, owned by the caller; none by default.
    virtual GeoMap *createMap();

    QString managerName() const { return m_managerName; }
    int managerVersion() const { return m_managerVersion; }

    QList<GeoMapType> supportedMapTypes() const { return m_supportedMapTypes; }
    // The capabilities of the map type with that map id when it has its own,
    // otherwise those of the engine.
    GeoCameraCapabilities cameraCapabilities(int mapId = -1) const;

    bool isInitialized() const { return m_initialized; }

Q_SIGNALS:
    void initialized();
    void supportedMapTypesChanged();

protected:
    // Replaces the map types and emits supportedMapTypesChanged().
    void setSupportedMapTypes(const QList<GeoMapType> &supportedMapTypes);
    void setCameraCapabilities(const GeoCameraCapabilities &capabilities);
    // Announces that the engine is ready: maps start fetching their tiles.
    void engineInitialized();

private:
    friend class GeoServiceProvider;
    void setManagerName(const QString &name) { m_managerName = name; }
    void setManagerVersion(int version) { m_managerVersion = version; }

    QString m_managerName;
    int m_managerVersion = -1;
    QList<GeoMapType> m_supportedMapTypes;
    GeoCameraCapabilities m_cameraCapabilities;
    bool m_initialized = false;
};

} // namespace geokit
