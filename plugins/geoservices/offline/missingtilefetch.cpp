/*
 * Fetches queued tiles over the network while run() holds its caller in a nested event loop. Tiles
 * are queued with add() first; sendMore() starts requests up to the limit, and onFinished() takes
 * in a reply and calls sendMore() again, until all are answered and the loop quits. Until a
 * cancel, m_done plus the number of pending requests equals m_next. Cancelling is final: a later
 * run() returns false at once.
 */
#include "missingtilefetch.h"

#include "tilerequest.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

MissingTileFetch::MissingTileFetch(int transferTimeoutMs, int deadlineMs, QObject *parent)
    : QObject(parent)
    , m_transferTimeoutMs(transferTimeoutMs)
    , m_deadlineMs(deadlineMs)
    , m_network(new QNetworkAccessManager(this))
{
}

MissingTileFetch::~MissingTileFetch()
{
    cancel();
}

int MissingTileFetch::add(const Tile &tile)
{
    m_tiles.append(tile);
    m_bytes.append(QByteArray());
    return int(m_tiles.size()) - 1;
}

bool MissingTileFetch::run()
{
    if (m_cancelled)
        return false;
    if (count() == 0)
        return true;
    Q_EMIT progress(m_done, count());
    sendMore();
    // sendMore() settles tiles without a URL on the spot. If that was all of them, no reply would
    // come to end the loop, so it must not be entered.
    if (m_done < count() && !m_cancelled) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
    }
    return !m_cancelled;
}

void MissingTileFetch::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    const QList<QNetworkReply *> replies = m_pending.keys();
    // abort() makes a reply emit finished(), so the table is emptied and the replies are
    // disconnected first; otherwise onFinished() would count them as answered.
    m_pending.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_loop)
        m_loop->quit();
}

QByteArray MissingTileFetch::bytes(int index) const
{
    return m_bytes.value(index);
}

void MissingTileFetch::sendMore()
{
    while (!m_cancelled && m_pending.size() < maxInFlight && m_next < count()) {
        const int index = m_next++;
        const Tile &tile = m_tiles.at(index);
        const QString url = TileRequest::tileUrlFor(tile.layer, tile.z, tile.x, tile.y);
        if (url.isEmpty()) {
            // Answered without a request: the tile's bytes stay empty and no progress is signalled
            // for it.
            ++m_done;
            continue;
        }
        QNetworkReply *reply = TileRequest::get(m_network, url, m_transferTimeoutMs, m_deadlineMs);
        m_pending.insert(reply, index);
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    }
    if (m_done >= count() && m_loop)
        m_loop->quit();
}

void MissingTileFetch::onFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const auto found = m_pending.constFind(reply);
    if (found == m_pending.cend())
        return;
    const int index = found.value();
    m_pending.erase(found);
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    // A tile that cannot be had is told once, by the export that lacks it.
    if (TileRequest::failureOf(reply, body).isEmpty())
        m_bytes[index] = body;
    ++m_done;
    Q_EMIT progress(m_done, count());
    sendMore();
}
