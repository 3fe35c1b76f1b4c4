#pragma once

#include "geocodereply.h"
#include <geokit/geokit_global.h>

#include <QGeoShape>
#include <QObject>
#include <QString>

namespace geokit {

class GeoCodingManagerEngine;

// The geocoding service of a provider, as its users see it; the provider owns
// it. Each reply's end is also announced here.
class GEOKIT_EXPORT GeoCodingManager : public QObject
{
    Q_OBJECT

public:
    ~GeoCodingManager() override;

    QString managerName() const;
    int managerVersion() const;

    // The caller owns the reply; it may delete it (deleteLater) once finished.
    GeoCodeReply *geocode(const QString &searchString, int limit = -1, int offset = 0,
                          const QGeoShape &bounds = QGeoShape());

Q_SIGNALS:
    void finished(geokit::GeoCodeReply *reply);
    void errorOccurred(geokit::GeoCodeReply *reply, geokit::GeoCodeReply::Error error,
                       const QString &errorString = QString());

private:
    friend class GeoServiceProvider;
    explicit GeoCodingManager(GeoCodingManagerEngine *engine, QObject *parent = nullptr);

    GeoCodingManagerEngine *m_engine;
};

} // namespace geokit
