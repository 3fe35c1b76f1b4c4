#pragma once

#include <geokit/geokit_global.h>

#include <QGeoLocation>
#include <QGeoShape>
#include <QList>
#include <QObject>
#include <QString>

namespace geokit {

// The answer to one geocoding request: the locations found, or an error.
class GEOKIT_EXPORT GeoCodeReply : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError,
        EngineNotSetError,
        CommunicationError,
        ParseError,
        UnsupportedOptionError,
        CombinationError,
        UnknownError
    };
    Q_ENUM(Error)

    explicit GeoCodeReply(QObject *parent = nullptr);
    GeoCodeReply(Error error, const QString &errorString, QObject *parent = nullptr);
    ~GeoCodeReply() override;

    bool isFinished() const { return m_finished; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    QGeoShape viewport() const { return m_viewport; }
    QList<QGeoLocation> locations() const { return m_locations; }
    int limit() const { return m_limit; }
    int offset() const { return m_offset; }

    // Cancels the request: the reply ends finished, then emits aborted().
    virtual void abort();

Q_SIGNALS:
    void finished();
    void aborted();
    void errorOccurred(geokit::GeoCodeReply::Error error, const QString &errorString = QString());

protected:
    // Records the error, emits errorOccurred() and then finishes the reply.
    void setError(Error error, const QString &errorString);
    // Marking the reply finished emits finished().
    void setFinished(bool finished);
    void setViewport(const QGeoShape &viewport);
    void setLocations(const QList<QGeoLocation> &locations);
    void setLimit(int limit);
    void setOffset(int offset);

private:
    Error m_error = NoError;
    QString m_errorString;
    bool m_finished = false;
    QGeoShape m_viewport;
    QList<QGeoLocation> m_locations;
    int m_limit = -1;
    int m_offset = 0;
};

} // namespace geokit
