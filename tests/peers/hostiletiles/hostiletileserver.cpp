#include "hostiletileserver.h"

#include <QDeadlineTimer>

HostileTileServer::~HostileTileServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString HostileTileServer::bombFile()
{
    return QStringLiteral(HOSTILE_TILE_BOMB);
}

bool HostileTileServer::start(double trickleSeconds)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(HOSTILE_TILE_SERVER_SCRIPT), QStringLiteral("--trickle-seconds"),
                     QString::number(trickleSeconds)});
    if (!m_process.waitForStarted(10000))
        return false;
    const QDeadlineTimer deadline(20000);
    while (m_port == 0 && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        readLines();
    }
    return m_port != 0;
}

QString HostileTileServer::base(const QString &mode) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(mode);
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
        if (path.startsWith(QLatin1Char('/') + mode + QLatin1Char('/')))
            total += bytes;
    }
    return total;
}

void HostileTileServer::readLines()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 2 && words.first() == QLatin1String("PORT"))
            m_port = words.at(1).toInt();
        else if (words.size() == 2 && words.first() == QLatin1String("GET"))
            m_requests.append(words.at(1));
        else if (words.size() == 3 && words.first() == QLatin1String("SENT"))
            m_sent.append({words.at(1), words.at(2).toLongLong()});
    }
}
