/*
 * Drives a Python script that plays the payload in the other namespace, with one JSON object per
 * line: commands go to its standard input and events come back on its standard output.
 * readEvents() appends each event to m_events with its arrival time, and waitFor() searches that
 * list while the event loop keeps running. Nothing here removes events, so an index into the list
 * stays valid and serves as a mark for "from here on". start() has to succeed before commands are
 * sent.
 */
#include "discoverypeer.h"

#include "discoverylab.h"

#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

DiscoveryPeer::DiscoveryPeer(QObject *parent)
    : QObject(parent)
{
    // Event times count from the creation of this object, not from start().
    m_clock.start();
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &DiscoveryPeer::readEvents);
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] {
        qWarning().noquote() << "[discoverypeer]" << QString::fromLocal8Bit(m_process.readAllStandardError());
    });
}

DiscoveryPeer::~DiscoveryPeer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The peer is asked to quit and killed only if it has not ended within 3 seconds.
    // waitForFinished() also sends out the command that write() has only buffered.
    command({{QStringLiteral("cmd"), QStringLiteral("quit")}});
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

namespace {

// How long the peer may take to start or to confirm a command on a busy
// machine; it goes on as soon as the peer has.
constexpr int readyMs = 30000;

} // namespace

bool DiscoveryPeer::start()
{
    const QString ip = QStandardPaths::findExecutable(
        QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
    // `ip netns exec` execs the script in the payload's namespace: the process
    // QProcess knows is the peer itself.
    m_process.start(ip, {QStringLiteral("netns"), QStringLiteral("exec"), DiscoveryLab::payloadNamespace(),
                         QStringLiteral("/usr/bin/python3"), DiscoveryLab::peerScript(), QStringLiteral("--ip"),
                         DiscoveryLab::payloadAddress()});
    // This only tells that the process was launched. The "ready" event tells that the script
    // itself is up.
    if (!m_process.waitForStarted(readyMs))
        return false;
    return waitFor([](const QJsonObject &e) { return e.value(QLatin1String("event")) == QLatin1String("ready"); },
                   readyMs)
           >= 0;
}

void DiscoveryPeer::command(const QJsonObject &command)
{
    // Compact JSON contains no line break, so the newline marks the end of the command.
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

bool DiscoveryPeer::join(const QString &address)
{
    // The answer must repeat the address, so a confirmation for another group does not count.
    return commandAndWaitForEvent({{QStringLiteral("cmd"), QStringLiteral("join")}, {QStringLiteral("ip"), address}},
                                  QLatin1String("joined"), QLatin1String("ip"), address);
}

// An empty text is sent as a JSON null, and the answer awaited then has "on" false instead of
// true. Latin-1 maps each byte to one character, so bytes above 127 keep their value. A missing
// answer is not reported to the caller.
void DiscoveryPeer::respond(const QByteArray &text)
{
    (void)commandAndWaitForEvent(
        {{QStringLiteral("cmd"), QStringLiteral("respond")},
         {QStringLiteral("text"), text.isEmpty() ? QJsonValue() : QJsonValue(QString::fromLatin1(text))}},
        QLatin1String("responding"), QLatin1String("on"), !text.isEmpty());
}

// Returns without waiting for the peer. The interval and the source address are put in the command
// only when given, and `data` has to be valid UTF-8 to arrive unchanged.
void DiscoveryPeer::send(const QString &id, const QString &to, int port, const QByteArray &data, int everyMs,
                         const QString &from)
{
    QJsonObject cmd {{QStringLiteral("cmd"), QStringLiteral("send")},
                     {QStringLiteral("id"), id},
                     {QStringLiteral("to"), to},
                     {QStringLiteral("port"), port},
                     {QStringLiteral("data"), QString::fromUtf8(data)}};
    if (everyMs > 0)
        cmd.insert(QStringLiteral("every_ms"), everyMs);
    if (!from.isEmpty())
        cmd.insert(QStringLiteral("from"), from);
    command(cmd);
}

bool DiscoveryPeer::sendCorrupt(const QString &id, const QString &to, int port, const QByteArray &data)
{
    // Unlike send(), this waits until the peer reports "sent" with the same id.
    return commandAndWaitForEvent({{QStringLiteral("cmd"), QStringLiteral("send")},
                                   {QStringLiteral("id"), id},
                                   {QStringLiteral("to"), to},
                                   {QStringLiteral("port"), port},
                                   {QStringLiteral("data"), QString::fromUtf8(data)},
                                   {QStringLiteral("bad_checksum"), true}},
                                  QLatin1String("sent"), QLatin1String("id"), id);
}

bool DiscoveryPeer::cancel(const QString &id)
{
    return commandAndWaitForEvent({{QStringLiteral("cmd"), QStringLiteral("cancel")}, {QStringLiteral("id"), id}},
                                  QLatin1String("cancelled"), QLatin1String("id"), id);
}

// The event's name and one of its fields must both match: cancel("a") waits for "cancelled" with
// "id" equal to "a".
bool DiscoveryPeer::commandAndWaitForEvent(const QJsonObject &cmd, QLatin1String event, QLatin1String key,
                                           const QJsonValue &value)
{
    // Only what the peer says after this command can confirm it.
    const int from = m_events.size();
    command(cmd);
    return waitFor(
               [event, key, value](const QJsonObject &e) {
                   return e.value(QLatin1String("event")) == event && e.value(key) == value;
               },
               readyMs, from)
           >= 0;
}

// Answers the index of the first matching event at or after `from`, or -1 when the time runs out.
// An event already in the list is found without waiting.
int DiscoveryPeer::waitFor(const std::function<bool(const QJsonObject &)> &matches, int timeoutMs, int from)
{
    int found = -1;
    auto scan = [&] {
        for (int i = from; i < m_events.size(); ++i) {
            if (matches(m_events.at(i).body)) {
                found = i;
                return true;
            }
        }
        // The events seen so far did not match, so the next poll tests only those that came in
        // since.
        from = m_events.size();
        return false;
    };
    (void)QTest::qWaitFor(scan, timeoutMs);
    return found;
}

// Gives the sender and the raw bytes of each "ssdp" event from index `from` on. The peer sends the
// bytes as hex because a datagram need not be valid text.
QList<QPair<QString, QByteArray>> DiscoveryPeer::ssdpDatagrams(int from) const
{
    QList<QPair<QString, QByteArray>> out;
    for (int i = from; i < m_events.size(); ++i) {
        const QJsonObject &e = m_events.at(i).body;
        if (e.value(QLatin1String("event")) == QLatin1String("ssdp")) {
            out.append({e.value(QLatin1String("from")).toString(),
                        QByteArray::fromHex(e.value(QLatin1String("hex")).toString().toLatin1())});
        }
    }
    return out;
}

void DiscoveryPeer::readEvents()
{
    m_buffer += m_process.readAllStandardOutput();
    qsizetype end;
    // A read may end in the middle of a line or bring several. If {"event":"rea comes first, it
    // stays in the buffer until the rest and its newline arrive.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        const QJsonObject body = QJsonDocument::fromJson(line).object();
        // A line that is not a JSON object parses to an empty one and is dropped, so stray output
        // of the script does not become an event.
        if (!body.isEmpty())
            m_events.append({body, m_clock.elapsed()});
    }
}
