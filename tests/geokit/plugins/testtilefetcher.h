#pragma once

#include <geokit/mapping/geotilefetcher.h>
#include <geokit/mapping/geotilespec.h>

#include <QHash>
#include <QPointer>
#include <QStringList>

class TestTileReply;

// Draws each tile as an image of its own: "plain" tiles (map id 2, or 1 once
// the engine swapped its map types) are a checkerboard in a colour of their
// zoom level, other tiles show "z/x/y".
// With the parameter "store", a folder of image files, each tile is instead
// one of those files, read when asked for and handed on with its suffix as
// the format, as a tile store does. Replies finish before getTileImage()
// returns, or, with the parameter "replies" "pending", when the test calls
// finishPending(). Each tile can be made to fail a number of times first
// ("failures").
class TestTileFetcher : public geokit::GeoTileFetcher
{
    Q_OBJECT
    Q_PROPERTY(QStringList requests READ requests)
    Q_PROPERTY(QStringList aborted READ aborted)
    Q_PROPERTY(int pendingCount READ pendingCount)

public:
    TestTileFetcher(bool pending, int failures, const QString &store, QObject *parent = nullptr);

    static QColor zoomColor(int zoom, bool dark);
    QByteArray drawTile(const geokit::GeoTileSpec &spec) const;
    void setPlainMapId(int mapId) { m_plainMapId = mapId; }

    QStringList requests() const { return m_requests; }
    QStringList aborted() const { return m_aborted; }
    int pendingCount() const;

    Q_INVOKABLE int finishPending();
    void noteAborted(const geokit::GeoTileSpec &spec);

protected:
    geokit::GeoTiledMapReply *getTileImage(const geokit::GeoTileSpec &spec) override;

private:
    void deliver(TestTileReply *reply) const;

    bool m_pending;
    int m_failures;
    int m_plainMapId = 2;
    QStringList m_storeFiles;
    QHash<geokit::GeoTileSpec, int> m_failed;
    QList<QPointer<TestTileReply>> m_waiting;
    QStringList m_requests;
    QStringList m_aborted;
};
