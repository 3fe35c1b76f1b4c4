#include "onboardsimprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

// The simulator ends, and removes its folder, once its standard input closes.
OnboardSimProcess::OnboardSimProcess(QObject *parent)
    : ReportingPeer(5000, parent)
{
}

OnboardSimProcess::~OnboardSimProcess() = default;

// Only stored here; start() builds the command line from it. An empty name means the test's own
// namespace, and ADDRESS counts there too.
void OnboardSimProcess::setNetworkNamespace(const QString &name, const QString &address)
{
    m_namespace = name;
    m_address = address;
}

bool OnboardSimProcess::start(int timeoutMs)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QStringList arguments {QStringLiteral(ONBOARDSIM_SCRIPT),
                           QStringLiteral("--email"),
                           email,
                           QStringLiteral("--password"),
                           password,
                           QStringLiteral("--sudo-password"),
                           sudoPassword};
    if (!m_address.isEmpty())
        arguments += {QStringLiteral("--host"), m_address};
    if (m_namespace.isEmpty()) {
        m_process.setProgram(python);
        m_process.setArguments(arguments);
    } else {
        // ip execs the simulator itself: closing its input still ends it.
        m_process.setProgram(QStandardPaths::findExecutable(
            QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")}));
        // The result reads: ip netns exec NAME /usr/bin/python3 SCRIPT --email and so on. The
        // simulator's own arguments must stay last.
        m_process.setArguments(QStringList {QStringLiteral("netns"), QStringLiteral("exec"), m_namespace, python}
                               + arguments);
    }
    if (startAndWaitUntilListening(timeoutMs))
        return true;
    // After a mere time-out the process still runs and has no exit code yet, so unavailable() is
    // settled only once it has ended.
    if (m_process.state() == QProcess::NotRunning) {
        m_unavailable = m_process.exitCode() == 77;
        // These messages are added to whatever the base class has already collected from the error
        // output.
        for (const QJsonObject &event : events(QStringLiteral("error")))
            m_error += event.value(QStringLiteral("message")).toString() + QLatin1Char('\n');
    }
    return false;
}

// This overload hides the one of the base class, hence the qualified call. A missing report or
// field gives an empty string.
QString OnboardSimProcess::listening(const QString &field) const
{
    return ReportingPeer::listening().value(field).toString();
}

QString OnboardSimProcess::host() const
{
    return listening(QStringLiteral("host"));
}

QUrl OnboardSimProcess::baseUrl() const
{
    return QUrl(QStringLiteral("http://%1:3000").arg(host()));
}

QString OnboardSimProcess::mediaRoot() const
{
    return listening(QStringLiteral("mediaRoot"));
}

QString OnboardSimProcess::workFolder() const
{
    return listening(QStringLiteral("workFolder"));
}

QString OnboardSimProcess::remoteWorkFolder() const
{
    return listening(QStringLiteral("remoteWorkFolder"));
}

QString OnboardSimProcess::simDir() const
{
    return listening(QStringLiteral("simDir"));
}

// Compact JSON holds no line break, which matters because the peer reads one command per line.
bool OnboardSimProcess::command(const QString &name, int timeoutMs)
{
    return commandLine(QJsonDocument(QJsonObject {{QStringLiteral("cmd"), name}}).toJson(QJsonDocument::Compact),
                       timeoutMs);
}

// Looks only at the reports kept in memory, so clearEvents() also sets logins() back to zero.
QList<QJsonObject> OnboardSimProcess::requests(const QString &path) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject &event : events(QStringLiteral("request"))) {
        if (path.isEmpty() || event.value(QStringLiteral("path")).toString() == path)
            matching.append(event);
    }
    return matching;
}

QList<QJsonObject> OnboardSimProcess::toolCalls(const QString &tool) const
{
    QFile file(simDir() + QStringLiteral("/calls.jsonl"));
    QList<QJsonObject> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject call = QJsonDocument::fromJson(line).object();
        if (!call.isEmpty() && (tool.isEmpty() || call.value(QStringLiteral("tool")).toString() == tool))
            calls.append(call);
    }
    return calls;
}

QJsonObject OnboardSimProcess::stubState() const
{
    QFile file(simDir() + QStringLiteral("/state.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Replaces the whole state: to change one entry, take stubState(), alter it and pass it back.
bool OnboardSimProcess::setStubState(const QJsonObject &state)
{
    QSaveFile file(simDir() + QStringLiteral("/state.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(state).toJson();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    return QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                      | QFileDevice::ReadOther | QFileDevice::WriteOther);
}
