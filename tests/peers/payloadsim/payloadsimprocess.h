#pragma once

#include "reportingpeer.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The payload simulator (tools/payloadsim) run as a separate process by a
// test: started with its options, given commands on its standard input, its
// JSON report lines collected as they come.
class PayloadSimProcess : public ReportingPeer
{
    Q_OBJECT

public:
    // Where the simulated payload listens: a loopback address of its own, so
    // that it and the device link can both bind the same port.
    static QHostAddress payloadAddress() { return QHostAddress(QStringLiteral("127.0.0.2")); }
    // A UDP port that nothing holds right now.
    static quint16 freeUdpPort();

    explicit PayloadSimProcess(QObject *parent = nullptr);
    ~PayloadSimProcess() override;

    // Runs the simulator in another network namespace (through ip netns
    // exec), as a payload at the far end of a discovery test's veth pair.
    // Takes effect at the next start.
    void setNetworkNamespace(const QString &name);

    // Starts the simulator and waits until it listens.
    bool start(const QStringList &arguments, int timeoutMs = 60000);
    // The usual UDP payload for a link bound to port: on payloadAddress(),
    // sending to the link at 127.0.0.1.
    bool startUdp(quint16 port, const QStringList &moreArguments = {});

    // Ends the simulator at once, as a payload that loses power would.
    void kill();

    // Runs one command line and waits for the simulator to confirm it.
    bool command(const QString &line, int timeoutMs = 30000);

    // The payloads (hex) of the messages the simulator received.
    QStringList receivedPayloads() const;
    // The raw datagrams (hex) it received.
    QStringList receivedDatagrams() const;
    // The decoded values of each bloc named BLOC that the simulator
    // received, oldest first.
    QList<QJsonObject> receivedBlocs(const QString &bloc) const;
    // What the simulator made of its commands of BLOC: the status items each
    // one changed, oldest first.
    QList<QJsonObject> appliedChanges(const QString &bloc) const;
    // Whether the simulator answered a request for the identifier `id` alone
    // (128: what the payload is, the link's first question).
    bool answeredRequest(int id) const;

private:
    QString m_namespace;
};
