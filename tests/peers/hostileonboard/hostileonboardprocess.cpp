/*
 * Runs a Python script as a child process and turns the JSON events it reports into the address
 * and the byte counts a test asks for.
 */
#include "hostileonboardprocess.h"

// The peer ends once its standard input closes.
HostileOnboardProcess::HostileOnboardProcess(const QStringList &options, QObject *parent)
    : ReportingPeer(5000, parent)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(QStringList {QStringLiteral(HOSTILE_ONBOARD_SCRIPT)} + options);
}

HostileOnboardProcess::~HostileOnboardProcess() = default;

bool HostileOnboardProcess::start(int timeoutMs)
{
    return startAndWaitUntilListening(timeoutMs);
}

QUrl HostileOnboardProcess::baseUrl() const
{
    // Depends on the port the script has reported; without one, toInt() gives 0.
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listening().value(QStringLiteral("port")).toInt()));
}

qint64 HostileOnboardProcess::bytesSent(const QString &path) const
{
    qint64 total = 0;
    // Several answers for one path add up.
    for (const QJsonObject &event : events(QStringLiteral("sent"))) {
        if (event.value(QStringLiteral("path")).toString() == path)
            total += event.value(QStringLiteral("bytes")).toInteger();
    }
    return total;
}
