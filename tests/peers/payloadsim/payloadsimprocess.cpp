#include "payloadsimprocess.h"

#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>
#include <QUdpSocket>

quint16 PayloadSimProcess::freeUdpPort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::AnyIPv4, 0))
        return 0;
    return probe.localPort();
}

PayloadSimProcess::PayloadSimProcess(QObject *parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &PayloadSimProcess::readReports);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_error += QString::fromLocal8Bit(m_process.readAllStandardError()); });
}

PayloadSimProcess::~PayloadSimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The simulator ends when its standard input closes.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void PayloadSimProcess::setNetworkNamespace(const QString &name)
{
    m_namespace = name;
}

bool PayloadSimProcess::start(const QStringList &arguments, int timeoutMs)
{
    if (m_namespace.isEmpty()) {
        m_process.setProgram(QStringLiteral(PAYLOADSIM_PATH));
        m_process.setArguments(arguments);
    } else {
        // ip execs the simulator itself: killing the process kills it.
        m_process.setProgram(QStandardPaths::findExecutable(
            QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")}));
        m_process.setArguments(
            QStringList {QStringLiteral("netns"), QStringLiteral("exec"), m_namespace, QStringLiteral(PAYLOADSIM_PATH)}
            + arguments);
    }
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    return waitFor(
               [this] {
                   return !events(QStringLiteral("listening")).isEmpty() || m_process.state() == QProcess::NotRunning;
               },
               timeoutMs)
           && !events(QStringLiteral("listening")).isEmpty();
}

bool PayloadSimProcess::startUdp(quint16 port, const QStringList &moreArguments)
{
    return start(QStringList {QStringLiteral("--address"), payloadAddress().toString(), QStringLiteral("--port"),
                              QString::number(port), QStringLiteral("--peer"), QStringLiteral("127.0.0.1:%1").arg(port)}
                 + moreArguments);
}

void PayloadSimProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(3000);
}

bool PayloadSimProcess::command(const QString &line, int timeoutMs)
{
    const qsizetype before = events(QStringLiteral("command")).size();
    m_process.write(line.toUtf8() + '\n');
    if (!waitForEvents(QStringLiteral("command"), int(before) + 1, timeoutMs))
        return false;
    return events(QStringLiteral("command")).at(before).value(QStringLiteral("ok")).toBool();
}

QList<QJsonObject> PayloadSimProcess::events(const QString &kind) const
{
    if (kind.isEmpty())
        return m_events;
    QList<QJsonObject> matching;
    for (const QJsonObject &event : m_events) {
        if (event.value(QStringLiteral("event")).toString() == kind)
            matching.append(event);
    }
    return matching;
}

QStringList PayloadSimProcess::receivedPayloads() const
{
    QStringList payloads;
    for (const QJsonObject &event : events(QStringLiteral("message")))
        payloads.append(event.value(QStringLiteral("payload")).toString());
    return payloads;
}

QStringList PayloadSimProcess::receivedDatagrams() const
{
    QStringList datagrams;
    for (const QJsonObject &event : events(QStringLiteral("datagram")))
        datagrams.append(event.value(QStringLiteral("bytes")).toString());
    return datagrams;
}

bool PayloadSimProcess::waitForEvents(const QString &kind, int count, int timeoutMs)
{
    return waitFor([this, kind, count] { return events(kind).size() >= count; }, timeoutMs);
}

bool PayloadSimProcess::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void PayloadSimProcess::clearEvents()
{
    m_events.clear();
}

void PayloadSimProcess::readReports()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.isEmpty())
            continue;
        m_events.append(event);
        Q_EMIT eventReported(event);
    }
}
