#pragma once

#include "reportingpeer.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The rosbridge stand-in (rosbridgepeer.py) run by a test: it serves port
// 5010 of a loopback address it picks, answers the nodes and parameters of
// the table it is given, and answers late, out of order or with any frame
// when told to.
class RosBridgePeerProcess : public ReportingPeer
{
    Q_OBJECT

public:
    explicit RosBridgePeerProcess(const QString &tablePath, QObject *parent = nullptr);

    // The algorithm managers served, from a JSON file {"/NODE/MANAGER":
    // {CLASS: {"schema": {...}, "config": {...}}}}, and the address listened
    // on in place of a free loopback one. Both take effect at the next start.
    void setServicesFile(const QString &path);
    void setListenAddress(const QString &address);
    // Runs the stand-in through PROGRAM and ARGUMENTS (the stand-in's own
    // command line follows them), as `ip netns exec NAMESPACE` to play the
    // onboard computer of a payload's namespace. Takes effect at the next
    // start.
    void setLauncher(const QString &program, const QStringList &arguments);

    bool start(int timeoutMs = 20000);
    QString host() const;

    // Keeps the responses to SERVICE until release(); REVERSE sends the last
    // kept first.
    bool hold(const QString &service);
    bool release(bool reverse = false);
    // Sends TEXT, REPEAT times over, as one frame to every client.
    bool send(const QString &text, int repeat = 1);
    bool drop();
    bool stopListening();
    bool startListening();
    // Answers SERVICE with a failure until accept().
    bool refuse(const QString &service);
    bool accept(const QString &service);

    // The call_service requests received: {"raw", "id", "service", "args"}.
    QList<QJsonObject> requests() const { return events(QStringLiteral("request")); }
    // The value the board's parameters took from an export: the last double
    // NODE's set_parameters requests gave NAME, or -1.
    double lastDoubleSet(const QString &node, const QString &name) const;
    int connections() const { return int(events(QStringLiteral("connection")).size()); }
    // The configurations the managers were given: {"service", "algo_class",
    // "config"}, the configuration parsed.
    QList<QJsonObject> registered() const { return events(QStringLiteral("registered")); }

private:
    bool command(const QJsonObject &command);
};
