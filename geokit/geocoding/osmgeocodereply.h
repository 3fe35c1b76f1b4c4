#pragma once

#include "geocodereply.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QNetworkReply;
QT_END_NAMESPACE

namespace geokit {

// A Nominatim search answer: a JSON array of places, read into locations.
class OsmGeoCodeReply : public GeoCodeReply
{
    Q_OBJECT

public:
    OsmGeoCodeReply(QNetworkReply *reply, int limit, int offset, const QGeoShape &bounds, QObject *parent = nullptr);
    ~OsmGeoCodeReply() override;

    // Replies that end from the event loop without asking the service.
    static GeoCodeReply *failed(Error error, const QString &errorString, QObject *parent);
    static GeoCodeReply *empty(const QGeoShape &bounds, QObject *parent);

    void abort() override;

private:
    explicit OsmGeoCodeReply(QObject *parent);
    void networkFinished();
    void parse(const QByteArray &data);

    QPointer<QNetworkReply> m_reply;
};

} // namespace geokit
