/*
 * Runs the flooder as a child process and gathers its standard output in one buffer. start returns
 * once "flooding" stands in it, and waitUntilDone reads the count after "sent " from the same
 * buffer.
 */
#include "udpflood.h"

#include "discoverylab.h"

#include <QTest>

UdpFlood::~UdpFlood()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool UdpFlood::start(const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                     [this] { m_said += m_process.readAllStandardOutput(); });
    m_process.start(DiscoveryLab::ipProgram(), DiscoveryLab::floodCommand(arguments));
    if (!m_process.waitForStarted(10000))
        return false;
    // An early exit ends the wait too, so the word is looked for once more.
    return QTest::qWaitFor([this] { return m_said.contains("flooding") || m_process.state() == QProcess::NotRunning; },
                           20000)
           && m_said.contains("flooding");
}

qint64 UdpFlood::waitUntilDone(int timeoutMs)
{
    if (!QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs))
        return -1;
    m_said += m_process.readAllStandardOutput();
    const qsizetype at = m_said.indexOf("sent ");
    // Skips the five characters of "sent ": "sent 1200" gives 1200.
    return at < 0 ? -1 : m_said.mid(at + 5).trimmed().toLongLong();
}
