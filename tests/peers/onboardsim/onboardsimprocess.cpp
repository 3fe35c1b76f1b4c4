#include "onboardsimprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTest>

OnboardSimProcess::OnboardSimProcess(QObject *parent)
    : QObject(parent)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({QStringLiteral(ONBOARDSIM_SCRIPT), QStringLiteral("--email"), email,
                            QStringLiteral("--password"), password, QStringLiteral("--sudo-password"), sudoPassword});
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &OnboardSimProcess::readReports);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_error += QString::fromLocal8Bit(m_process.readAllStandardError()); });
}

OnboardSimProcess::~OnboardSimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The simulator ends, and removes its folder, when its standard input closes.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool OnboardSimProcess::start(int timeoutMs)
{
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    waitFor(
        [this] { return !events(QStringLiteral("listening")).isEmpty() || m_process.state() == QProcess::NotRunning; },
        timeoutMs);
    if (m_process.state() == QProcess::NotRunning) {
        m_unavailable = m_process.exitCode() == 77;
        for (const QJsonObject &event : events(QStringLiteral("error")))
            m_error += event.value(QStringLiteral("message")).toString() + QLatin1Char('\n');
    }
    return !events(QStringLiteral("listening")).isEmpty();
}

QString OnboardSimProcess::listening(const QString &field) const
{
    const QList<QJsonObject> found = events(QStringLiteral("listening"));
    return found.isEmpty() ? QString() : found.first().value(field).toString();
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

bool OnboardSimProcess::command(const QString &name, int timeoutMs)
{
    const qsizetype before = events(QStringLiteral("command")).size();
    m_process.write(QJsonDocument(QJsonObject {{QStringLiteral("cmd"), name}}).toJson(QJsonDocument::Compact) + '\n');
    if (!waitFor([&] { return events(QStringLiteral("command")).size() > before; }, timeoutMs))
        return false;
    return events(QStringLiteral("command")).at(before).value(QStringLiteral("ok")).toBool();
}

QList<QJsonObject> OnboardSimProcess::events(const QString &kind) const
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

bool OnboardSimProcess::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void OnboardSimProcess::readReports()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonObject event = QJsonDocument::fromJson(m_pending.left(end)).object();
        m_pending.remove(0, end + 1);
        if (!event.isEmpty())
            m_events.append(event);
    }
}
