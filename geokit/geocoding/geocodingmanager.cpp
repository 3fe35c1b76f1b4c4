/*
 * Passes geocoding requests on to the provider's engine and repeats each reply's signals with the
 * reply as an argument, so a user can listen in one place for all requests.
 */
#include "geocodingmanager.h"

#include "geocodingmanagerengine.h"

namespace geokit {

GeoCodingManager::GeoCodingManager(GeoCodingManagerEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    // The manager becomes the engine's owner; the engine must not be null.
    engine->setParent(this);
}

GeoCodingManager::~GeoCodingManager() = default;

QString GeoCodingManager::managerName() const
{
    return m_engine->managerName();
}

int GeoCodingManager::managerVersion() const
{
    return m_engine->managerVersion();
}

GeoCodeReply *GeoCodingManager::geocode(const QString &searchString, int limit, int offset, const QGeoShape &bounds)
{
    GeoCodeReply *reply = m_engine->geocode(searchString, limit, offset, bounds);
    if (!reply)
        return nullptr;
    // Connecting after the engine has returned loses no signal, because replies end from the event
    // loop. After a failure errorOccurred() comes first, then finished().
    connect(reply, &GeoCodeReply::errorOccurred, this, [this, reply](GeoCodeReply::Error error, const QString &text) {
        Q_EMIT errorOccurred(reply, error, text);
    });
    connect(reply, &GeoCodeReply::finished, this, [this, reply] { Q_EMIT finished(reply); });
    return reply;
}

} // namespace geokit
