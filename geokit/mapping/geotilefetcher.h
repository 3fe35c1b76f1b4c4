#pragma once

#include "geotilespec.h"
#include <geokit/geokit_global.h>

#include <QBasicTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

namespace geokit {

class GeoTiledMapReply;

// Turns tile requests into provider replies. Requests are queued and started
// from the event loop in the order they came, one provider call per tile, a
// few milliseconds' worth in each turn of the loop; a reply finished when
// getTileImage() returns is handled at once, any other one from the event
// loop after it emits finished(). A tile taken out of the requests is dropped
// from the queue, and its pending reply is aborted.
class GEOKIT_EXPORT GeoTileFetcher : public QObject
{
    Q_OBJECT

public:
    explicit GeoTileFetcher(QObject *parent = nullptr);
    ~GeoTileFetcher() override;

    // The tiles to add are asked for in the order given, after those queued
    // already.
    void requestTiles(const QList<GeoTileSpec> &tilesAdded, const QSet<GeoTileSpec> &tilesRemoved);

public Q_SLOTS:
    // The same, in no particular order.
    void updateTileRequests(const QSet<geokit::GeoTileSpec> &tilesAdded, const QSet<geokit::GeoTileSpec> &tilesRemoved);

Q_SIGNALS:
    void tileFinished(const geokit::GeoTileSpec &spec, const QByteArray &bytes, const QString &format);
    void tileError(const geokit::GeoTileSpec &spec, const QString &errorString);

protected:
    // While either answers false, queued requests wait.
    virtual bool initialized() const;
    virtual bool fetchingEnabled() const;
    // The provider's answer for one tile; never null.
    virtual GeoTiledMapReply *getTileImage(const GeoTileSpec &spec) = 0;
    // Hands a finished reply's tile or error on and releases the reply.
    virtual void handleReply(GeoTiledMapReply *reply, const GeoTileSpec &spec);

    void timerEvent(QTimerEvent *event) override;

private:
    void startQueued();
    void replyFinished(GeoTiledMapReply *reply, const GeoTileSpec &spec);

    QList<GeoTileSpec> m_queue;
    QSet<GeoTileSpec> m_queued;
    QHash<GeoTileSpec, GeoTiledMapReply *> m_pending;
    QBasicTimer m_timer;
};

} // namespace geokit
