#pragma once

#include <geokit/geokit_global.h>

#include <QGeoShape>
#include <QObject>
#include <QString>

namespace geokit {

class GeoCodeReply;

// A provider's geocoding service.
class GEOKIT_EXPORT GeoCodingManagerEngine : public QObject
{
    Q_OBJECT

public:
    explicit GeoCodingManagerEngine(QObject *parent = nullptr);
    ~GeoCodingManagerEngine() override;

    QString managerName() const { return m_managerName; }
    int managerVersion() const { return m_managerVersion; }

    // The places matching a free-form text: at most limit of them (-1: as
    // many as the service gives), leaving out the first offset, preferably
    // inside bounds when that is valid. The reply finishes from the event
    // loop, never before the call returns.
    virtual GeoCodeReply *geocode(const QString &address, int limit, int offset, const QGeoShape &bounds);

private:
    friend class GeoServiceProvider;
    void setManagerName(const QString &name) { m_managerName = name; }
    void setManagerVersion(int version) { m_managerVersion = version; }

    QString m_managerName;
    int m_managerVersion = -1;
};

} // namespace geokit
