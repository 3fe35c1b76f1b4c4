#pragma once

#include "geotilespec.h"
#include <geokit/geokit_global.h>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace geokit {

// The answer to one tile request. A provider finishes it with image bytes and
// their format, or with an error; the fetcher reads it once it is finished.
class GEOKIT_EXPORT GeoTiledMapReply : public QObject
{
    Q_OBJECT

public:
    enum Error { NoError, CommunicationError, ParseError, UnknownError };
    Q_ENUM(Error)

    explicit GeoTiledMapReply(const GeoTileSpec &spec, QObject *parent = nullptr);
    GeoTiledMapReply(Error error, const QString &errorString, QObject *parent = nullptr);
    ~GeoTiledMapReply() override;

    bool isFinished() const { return m_finished; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    bool isCached() const { return m_cached; }
    GeoTileSpec tileSpec() const { return m_spec; }
    QByteArray mapImageData() const { return m_mapImageData; }
    QString mapImageFormat() const { return m_mapImageFormat; }

    // Cancels the request: the reply ends finished, then emits aborted().
    virtual void abort();

Q_SIGNALS:
    void finished();
    void aborted();
    void errorOccurred(geokit::GeoTiledMapReply::Error error, const QString &errorString = QString());

protected:
    // Records the error, emits errorOccurred() and then finishes the reply
    // (finished() follows).
    void setError(Error error, const QString &errorString);
    // Marking the reply finished emits finished().
    void setFinished(bool finished);
    void setCached(bool cached);
    void setMapImageData(const QByteArray &data);
    void setMapImageFormat(const QString &format);

private:
    GeoTileSpec m_spec;
    Error m_error = NoError;
    QString m_errorString;
    bool m_finished = false;
    bool m_cached = false;
    QByteArray m_mapImageData;
    QString m_mapImageFormat;
};

} // namespace geokit
