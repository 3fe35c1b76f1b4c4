/*
 * Holds the state of a geocoding request and announces its end. Subclasses store their results
 * first and then call setFinished(true) or setError(), because listeners read the reply from
 * within those signals.
 */
#include "geocodereply.h"

namespace geokit {

GeoCodeReply::GeoCodeReply(QObject *parent)
    : QObject(parent)
{
}

// Starts out finished without emitting anything, so whoever receives it has to ask isFinished().
GeoCodeReply::GeoCodeReply(Error error, const QString &errorString, QObject *parent)
    : QObject(parent)
    , m_error(error)
    , m_errorString(errorString)
    , m_finished(true)
{
}

GeoCodeReply::~GeoCodeReply() = default;

void GeoCodeReply::abort()
{
    // A reply that had already finished emits only aborted(), not a second finished().
    if (!m_finished)
        setFinished(true);
    Q_EMIT aborted();
}

void GeoCodeReply::setError(Error error, const QString &errorString)
{
    m_error = error;
    m_errorString = errorString;
    Q_EMIT errorOccurred(error, errorString);
    setFinished(true);
}

void GeoCodeReply::setFinished(bool finished)
{
    m_finished = finished;
    // The parameter hides the signal of the same name, hence this->.
    if (finished)
        Q_EMIT this->finished();
}

void GeoCodeReply::setViewport(const QGeoShape &viewport)
{
    m_viewport = viewport;
}

void GeoCodeReply::setLocations(const QList<QGeoLocation> &locations)
{
    m_locations = locations;
}

void GeoCodeReply::setLimit(int limit)
{
    m_limit = limit;
}

void GeoCodeReply::setOffset(int offset)
{
    m_offset = offset;
}

} // namespace geokit
