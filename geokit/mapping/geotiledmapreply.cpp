/*
 * Holds the state of one tile request and announces its end. setFinished() is the single place
 * that emits finished(), so setError() and the abort of a running reply both pass through it.
 */
#include "geotiledmapreply.h"

namespace geokit {

GeoTiledMapReply::GeoTiledMapReply(const GeoTileSpec &spec, QObject *parent)
    : QObject(parent)
    , m_spec(spec)
{
}

// A reply that failed before it started: finished from the start, so nobody
// waits for its signals.
GeoTiledMapReply::GeoTiledMapReply(Error error, const QString &errorString, QObject *parent)
    : QObject(parent)
    , m_error(error)
    , m_errorString(errorString)
    , m_finished(true)
{
}

GeoTiledMapReply::~GeoTiledMapReply() = default;

void GeoTiledMapReply::abort()
{
    // A reply that had already finished emits only aborted(), without a second finished().
    if (!m_finished)
        setFinished(true);
    Q_EMIT aborted();
}

void GeoTiledMapReply::setError(Error error, const QString &errorString)
{
    // Stored before any signal, so that slots can read them; during errorOccurred() the reply is
    // not yet marked finished by this call.
    m_error = error;
    m_errorString = errorString;
    Q_EMIT errorOccurred(error, errorString);
    setFinished(true);
}

void GeoTiledMapReply::setFinished(bool finished)
{
    m_finished = finished;
    if (finished)
        Q_EMIT this->finished();
}

void GeoTiledMapReply::setCached(bool cached)
{
    m_cached = cached;
}

void GeoTiledMapReply::setMapImageData(const QByteArray &data)
{
    m_mapImageData = data;
}

void GeoTiledMapReply::setMapImageFormat(const QString &format)
{
    m_mapImageFormat = format;
}

} // namespace geokit
