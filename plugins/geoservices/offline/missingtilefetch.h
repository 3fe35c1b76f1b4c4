#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
QT_END_NAMESPACE

// The tiles a zone export lacks in the store, fetched from their layers'
// servers a few at a time while the caller waits in a nested event loop (the
// thread's other events go on meanwhile). Every request is held to a tile's
// size and to a deadline, and the whole fetch can be cancelled from an event
// handled meanwhile.
class MissingTileFetch : public QObject
{
    Q_OBJECT

public:
    struct Tile
    {
        QString layer;
        int z = 0;
        int x = 0;
        int y = 0;
    };

    MissingTileFetch(int transferTimeoutMs, int deadlineMs, QObject *parent = nullptr);
    ~MissingTileFetch() override;

    // Queues TILE; returns its index for bytes().
    int add(const Tile &tile);
    int count() const { return int(m_tiles.size()); }

    // Fetches every queued tile; returns once each is answered, false when
    // cancel() came first.
    bool run();
    // Ends a running fetch: its requests are aborted and run() returns false.
    void cancel();

    // The tile image of the tile at INDEX; empty when it could not be had.
    QByteArray bytes(int index) const;

Q_SIGNALS:
    void progress(int done, int total);

private:
    void sendMore();
    void onFinished(QNetworkReply *reply);

    // Tile servers ask their clients for few connections at once.
    static constexpr int maxInFlight = 4;

    int m_transferTimeoutMs;
    int m_deadlineMs;
    QNetworkAccessManager *m_network;
    QList<Tile> m_tiles;
    QList<QByteArray> m_bytes;
    QHash<QNetworkReply *, int> m_pending;
    int m_next = 0;
    int m_done = 0;
    bool m_cancelled = false;
    QPointer<QEventLoop> m_loop;
};
