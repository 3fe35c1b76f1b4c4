/*
 * Runs a child process and turns each line of its standard output into a JSON event. A derived
 * class sets program and arguments, then calls startAndWaitUntilListening(). readReports() fills
 * m_events from the process's signals, so the waits run the event loop instead of blocking. Starts
 * and commands are matched to their reports by counting, so send one command at a time.
 */
#include "reportingpeer.h"

#include <QJsonDocument>
#include <QTest>

namespace {

const QString listeningKind = QStringLiteral("listening");
const QString commandKind = QStringLiteral("command");

} // namespace

ReportingPeer::ReportingPeer(int stopMs, QObject *parent)
    : QObject(parent)
    , m_stopMs(stopMs)
{
    // Kept apart, error text cannot break up the JSON lines.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ReportingPeer::readReports);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_error += QString::fromLocal8Bit(m_process.readAllStandardError()); });
}

// Closing the input asks the peer to end. This must happen here, while m_pending and m_events
// still exist: output that arrives during the wait goes into them, and they are destroyed before
// m_process.
ReportingPeer::~ReportingPeer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(m_stopMs)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QList<QJsonObject> ReportingPeer::events(const QString &kind) const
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

// Drops the "listening" reports too, so listening() is empty until the next start.
void ReportingPeer::clearEvents()
{
    m_events.clear();
}

bool ReportingPeer::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// COUNT includes the events already there when the wait begins.
bool ReportingPeer::waitForEvents(const QString &kind, int count, int timeoutMs)
{
    return waitFor([this, kind, count] { return events(kind).size() >= count; }, timeoutMs);
}

bool ReportingPeer::startAndWaitUntilListening(int timeoutMs)
{
    // A peer started again is listening once it says so again.
    const qsizetype before = events(listeningKind).size();
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    // A peer that ends early stops the wait, so the count is compared once more below.
    waitFor(
        [this, before] { return events(listeningKind).size() > before || m_process.state() == QProcess::NotRunning; },
        timeoutMs);
    return events(listeningKind).size() > before;
}

bool ReportingPeer::commandLine(const QByteArray &line, int timeoutMs)
{
    // The number of answers so far is also the index of the next one: after two commands, wait for
    // a third answer and read at(2).
    const qsizetype before = events(commandKind).size();
    m_process.write(line + '\n');
    if (!waitForEvents(commandKind, int(before) + 1, timeoutMs))
        return false;
    return events(commandKind).at(before).value(QStringLiteral("ok")).toBool();
}

QJsonObject ReportingPeer::listening() const
{
    const QList<QJsonObject> found = events(listeningKind);
    return found.isEmpty() ? QJsonObject() : found.last();
}

void ReportingPeer::readReports()
{
    // Output comes in pieces of any size. A piece that ends in the middle of a line stays in
    // m_pending until the rest arrives.
    m_pending += m_process.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonObject event = QJsonDocument::fromJson(m_pending.left(end)).object();
        // The line is removed before the signal goes out, so a slot that leads back here does not
        // read it twice.
        m_pending.remove(0, end + 1);
        if (event.isEmpty())
            continue;
        m_events.append(event);
        Q_EMIT eventReported(event);
    }
}
