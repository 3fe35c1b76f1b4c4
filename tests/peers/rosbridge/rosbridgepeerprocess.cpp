/*
 * Drives a Python rosbridge peer through one-line JSON commands. The command line is kept in
 * m_process itself: the constructor fills it and the setters extend it, so they take effect only
 * when called before start(). The control methods all go through command(), which waits for the
 * peer's confirmation and returns whether it succeeded.
 */
#include "rosbridgepeerprocess.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Upper limit in milliseconds for the answer to one command.
constexpr int commandMs = 30000;

} // namespace

RosBridgePeerProcess::RosBridgePeerProcess(const QString &tablePath, QObject *parent)
    : ReportingPeer(5000, parent)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({QStringLiteral(ROSBRIDGEPEER_SCRIPT), QStringLiteral("--table"), tablePath});
}

// Appends to the arguments already set, so a second call adds a second "--services" and does not
// replace the first.
void RosBridgePeerProcess::setServicesFile(const QString &path)
{
    m_process.setArguments(m_process.arguments() << QStringLiteral("--services") << path);
}

void RosBridgePeerProcess::setListenAddress(const QString &address)
{
    m_process.setArguments(m_process.arguments() << QStringLiteral("--host") << address);
}

void RosBridgePeerProcess::setLauncher(const QString &program, const QStringList &arguments)
{
    // The old program moves into the arguments, so it must be read before setProgram() replaces
    // it. With "ip" and {"netns", "exec", "x"} the result is: ip netns exec x /usr/bin/python3
    // SCRIPT --table and so on. The launcher has to pass the standard streams on, as commands and
    // reports travel through them.
    m_process.setArguments(arguments + QStringList {m_process.program()} + m_process.arguments());
    m_process.setProgram(program);
}

bool RosBridgePeerProcess::start(int timeoutMs)
{
    return startAndWaitUntilListening(timeoutMs);
}

QString RosBridgePeerProcess::host() const
{
    return listening().value(QStringLiteral("host")).toString();
}

bool RosBridgePeerProcess::command(const QJsonObject &command)
{
    return commandLine(QJsonDocument(command).toJson(QJsonDocument::Compact), commandMs);
}

bool RosBridgePeerProcess::hold(const QString &service)
{
    return command({{QStringLiteral("cmd"), QStringLiteral("hold")}, {QStringLiteral("service"), service}});
}

bool RosBridgePeerProcess::release(bool reverse)
{
    return command({{QStringLiteral("cmd"), QStringLiteral("release")}, {QStringLiteral("reverse"), reverse}});
}

// TEXT may contain line breaks: JSON escapes them, so the command stays on one line.
bool RosBridgePeerProcess::send(const QString &text, int repeat)
{
    return command({{QStringLiteral("cmd"), QStringLiteral("send")},
                    {QStringLiteral("text"), text},
                    {QStringLiteral("repeat"), repeat}});
}

bool RosBridgePeerProcess::drop()
{
    return command({{QStringLiteral("cmd"), QStringLiteral("drop")}});
}

bool RosBridgePeerProcess::stopListening()
{
    return command({{QStringLiteral("cmd"), QStringLiteral("stop")}});
}

// Returns on the "command" report that answers it and does not wait for a new "listening" report.
bool RosBridgePeerProcess::startListening()
{
    return command({{QStringLiteral("cmd"), QStringLiteral("start")}});
}

bool RosBridgePeerProcess::refuse(const QString &service)
{
    return command({{QStringLiteral("cmd"), QStringLiteral("refuse")}, {QStringLiteral("service"), service}});
}

bool RosBridgePeerProcess::accept(const QString &service)
{
    return command({{QStringLiteral("cmd"), QStringLiteral("accept")}, {QStringLiteral("service"), service}});
}

// For node "/camera" it looks at calls of "/camera/set_parameters". All requests are gone through
// without stopping, so the latest value wins: 0.5 followed by 0.8 gives 0.8. The result is -1 when
// the parameter was not set.
double RosBridgePeerProcess::lastDoubleSet(const QString &node, const QString &name) const
{
    double value = -1;
    for (const QJsonObject &request : requests()) {
        if (request.value(QStringLiteral("service")).toString() != node + QStringLiteral("/set_parameters"))
            continue;
        for (const QJsonValue &parameter :
             request.value(QStringLiteral("args")).toObject().value(QStringLiteral("parameters")).toArray()) {
            if (parameter[QStringLiteral("name")].toString() == name)
                value = parameter[QStringLiteral("value")][QStringLiteral("double_value")].toDouble();
        }
    }
    return value;
}
