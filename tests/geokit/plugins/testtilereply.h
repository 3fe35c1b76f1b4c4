#pragma once

#include <geokit/mapping/geotiledmapreply.h>

// A tile reply the test fetcher finishes itself, at once or when the test
// says so.
class TestTileReply : public geokit::GeoTiledMapReply
{
    Q_OBJECT

public:
    explicit TestTileReply(const geokit::GeoTileSpec &spec, QObject *parent = nullptr);

    void deliver(const QByteArray &image, const QString &format);
    void fail(const QString &errorString);
    void abort() override;
};
