/*
 * Starts a Python script through a PortPeer and sorts the lines it prints into request paths and
 * byte counts. Both queries call readLines() first, which adds to the two lists, so neither loses
 * lines the other needs.
 */
#include "hostiletileserver.h"

QString HostileTileServer::bombFile()
{
    return QStringLiteral(HOSTILE_TILE_BOMB);
}

bool HostileTileServer::start(double trickleSeconds)
{
    return m_peer.startScript(QStringLiteral(HOSTILE_TILE_SERVER_SCRIPT),
                              {QStringLiteral("--trickle-seconds"), QString::number(trickleSeconds)});
}

QString HostileTileServer::base(const QString &mode) const
{
    return m_peer.url(QLatin1Char('/') + mode);
}

QString HostileTileServer::urlTemplate(const QString &mode) const
{
    return base(mode) + QStringLiteral("/{z}/{x}/{y}.png");
}

QStringList HostileTileServer::requests()
{
    readLines();
    return m_requests;
}

qint64 HostileTileServer::bytesSent(const QString &mode)
{
    readLines();
    qint64 total = 0;
    for (const auto &[path, bytes] : std::as_const(m_sent)) {
        // The closing slash keeps the mode "tile" from also counting "/tiles/3/1/2.png".
        if (path.startsWith(QLatin1Char('/') + mode + QLatin1Char('/')))
            total += bytes;
    }
    return total;
}

void HostileTileServer::readLines()
{
    for (const QString &line : m_peer.takeLines()) {
        const QStringList words = line.split(QLatin1Char(' '));
        // "GET /tile/3/1/2.png" is a request, "SENT /tile/3/1/2.png 512" a finished answer; other
        // lines are dropped.
        if (words.size() == 2 && words.first() == QLatin1String("GET"))
            m_requests.append(words.at(1));
        else if (words.size() == 3 && words.first() == QLatin1String("SENT"))
            m_sent.append({words.at(1), words.at(2).toLongLong()});
    }
}
