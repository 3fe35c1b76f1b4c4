#include "geocodingmanagerengine.h"

#include "geocodereply.h"

#include <QMetaObject>

namespace geokit {

namespace {

// A reply that fails from the event loop, as every reply must finish after
// the request returns.
class FailedGeoCodeReply : public GeoCodeReply
{
public:
    FailedGeoCodeReply(Error error, const QString &errorString, QObject *parent)
        : GeoCodeReply(parent)
    {
        QMetaObject::invokeMethod(
            this, [this, error, errorString] { setError(error, errorString); }, Qt::QueuedConnection);
    }
};

} // namespace

GeoCodingManagerEngine::GeoCodingManagerEngine(QObject *parent)
    : QObject(parent)
{
}

GeoCodingManagerEngine::~GeoCodingManagerEngine() = default;

GeoCodeReply *GeoCodingManagerEngine::geocode(const QString &address, int limit, int offset, const QGeoShape &bounds)
{
    Q_UNUSED(address)
    Q_UNUSED(limit)
    Q_UNUSED(offset)
    Q_UNUSED(bounds)
    return new FailedGeoCodeReply(GeoCodeReply::UnsupportedOptionError,
                                  tr("Geocoding is not supported by this service provider."), this);
}

} // namespace geokit
