/*
 * Runs the payload simulator and sorts its reports into lists a test can compare. This class
 * builds the command line; ReportingPeer starts the process, waits for it and parses its output.
 * The query methods filter the reports gathered so far, across restarts, until clearEvents()
 * empties them. They do not wait, so a test that expects something still on its way calls them
 * inside waitFor().
 */
#include "payloadsimprocess.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QUdpSocket>

quint16 PayloadSimProcess::freeUdpPort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose. It is asked for on all IPv4 addresses because link and
    // payload use the same number on two of them. The probe lets go of the port on return, so bind
    // it soon; 0 means none was found.
    if (!probe.bind(QHostAddress::AnyIPv4, 0))
        return 0;
    return probe.localPort();
}

// The simulator ends as soon as its standard input closes.
PayloadSimProcess::PayloadSimProcess(QObject *parent)
    : ReportingPeer(3000, parent)
{
}

PayloadSimProcess::~PayloadSimProcess() = default;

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
        // The result reads: ip netns exec NAME SIMULATOR, then the simulator's own arguments.
        m_process.setArguments(
            QStringList {QStringLiteral("netns"), QStringLiteral("exec"), m_namespace, QStringLiteral(PAYLOADSIM_PATH)}
            + arguments);
    }
    return startAndWaitUntilListening(timeoutMs);
}

bool PayloadSimProcess::startUdp(quint16 port, const QStringList &moreArguments)
{
    return start(QStringList {QStringLiteral("--address"), payloadAddress().toString(), QStringLiteral("--port"),
                              QString::number(port), QStringLiteral("--peer"), QStringLiteral("127.0.0.1:%1").arg(port)}
                 + moreArguments);
}

// Unlike the destructor it does not close the input first, so the simulator gets no chance to end
// by itself. The wait leaves the object ready for another start(), and the reports gathered so far
// stay.
void PayloadSimProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(3000);
}

// LINE must hold no line break: the base class adds one and expects a single answer.
bool PayloadSimProcess::command(const QString &line, int timeoutMs)
{
    return commandLine(line.toUtf8(), timeoutMs);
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

// One message can carry several blocs, and each match adds an entry: a message with A and B
// followed by one with A gives two entries for A.
QList<QJsonObject> PayloadSimProcess::receivedBlocs(const QString &bloc) const
{
    QList<QJsonObject> values;
    for (const QJsonObject &message : events(QStringLiteral("message"))) {
        for (const QJsonValue &b : message.value(QStringLiteral("blocs")).toArray()) {
            if (b.toObject().value(QStringLiteral("blocName")).toString() == bloc)
                values.append(b.toObject().value(QStringLiteral("values")).toObject());
        }
    }
    return values;
}

QList<QJsonObject> PayloadSimProcess::appliedChanges(const QString &bloc) const
{
    QList<QJsonObject> changes;
    for (const QJsonObject &event : events(QStringLiteral("applied"))) {
        if (event.value(QStringLiteral("bloc")).toString() == bloc)
            changes.append(event.value(QStringLiteral("changes")).toObject());
    }
    return changes;
}

// The list of identifiers must be exactly this one: [128] matches 128, [128, 129] does not. A
// matching request left unanswered is passed over and the search goes on.
bool PayloadSimProcess::answeredRequest(int id) const
{
    for (const QJsonObject &request : events(QStringLiteral("request"))) {
        if (request.value(QStringLiteral("ids")).toArray() == QJsonArray {id}
            && request.value(QStringLiteral("answered")).toBool())
            return true;
    }
    return false;
}
