/*
 * Finds and ends the holders of a UDP port by running the system's console tools and reading the
 * text they print. A port query runs netstat and collects process ids; ending a process repeats
 * that query before each step while an open handle pins the id. These calls block the calling
 * thread while a tool runs, and a tool that does not start reads as empty text, thus as no holder.
 */
#include "udpportrelease.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <tlhelp32.h>
#include <windows.h>

namespace {

// All in milliseconds. One tool run waits up to 200 for the start and 1500 for the end, and a
// single killPid may make several such runs.
constexpr int kStartMs = 200;
constexpr int kRunMs = 1500;
constexpr int kTermGraceMs = 1500;
constexpr int kKillWaitMs = 1000;

// The standard output of a system tool, empty when it does not start in time.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(kStartMs))
        return {};
    // The result is not checked: if the tool overruns, what it has printed so far is still
    // returned, and the QProcess destructor kills it.
    process.waitForFinished(kRunMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Every running process with its parent.
QHash<DWORD, DWORD> parentTable()
{
    QHash<DWORD, DWORD> parents;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return parents;
    PROCESSENTRY32W entry;
    // Process32FirstW fails unless the size is filled in first.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        parents.insert(entry.th32ProcessID, entry.th32ParentProcessID);
    CloseHandle(snapshot);
    return parents;
}

bool stillHolds(HANDLE process, qint64 pid, quint16 port)
{
    // A zero wait that times out means the process still runs. It comes after the slow netstat
    // run, so an exit during that run is noticed too.
    return UdpPortRelease::pidsBlockingUdpBind(port).contains(pid) && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
}

} // namespace

namespace UdpPortRelease {

QSet<qint64> pidsUsingUdpPort(quint16 port)
{
    QSet<qint64> pids;
    const QString output = runTool(QStringLiteral("netstat"),
                                   {QStringLiteral("-ano"), QStringLiteral("-p"), QStringLiteral("udp")});
    static const QRegularExpression line(QStringLiteral("^\\s*UDP\\s+(\\S+)\\s+\\S+\\s+(\\d+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    // Anchored at the end, so the colons inside an address do not matter: "[::]:5000" gives 5000.
    static const QRegularExpression localPort(QStringLiteral(":(\\d+)$"));
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QRegularExpressionMatch portMatch = localPort.match(match.captured(1).trimmed());
        if (!portMatch.hasMatch())
            continue;
        bool portOk = false;
        const uint localNumber = portMatch.captured(1).toUInt(&portOk);
        if (!portOk || localNumber > 0xFFFF || localNumber != port)
            continue;
        bool pidOk = false;
        const qint64 pid = match.captured(2).toLongLong(&pidOk);
        if (pidOk)
            pids.insert(pid);
    }
    return pids;
}

QSet<qint64> pidsBlockingUdpBind(quint16 port)
{
    // "netstat -p udp" lists the IPv4 sockets only, the kind that stands in
    // the way of an IPv4 bind.
    return pidsUsingUdpPort(port);
}

QString processNameForPid(qint64 pid)
{
    const QString output = runTool(QStringLiteral("tasklist"),
                                   {QStringLiteral("/FI"), QStringLiteral("PID eq %1").arg(pid), QStringLiteral("/FO"),
                                    QStringLiteral("CSV"), QStringLiteral("/NH")})
                               .trimmed();
    // A CSV line begins with the quoted name. Text that does not start with a quote is a notice
    // rather than a process, and gives an empty name.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    const QStringList lines = output.split(lineBreaks, Qt::SkipEmptyParts);
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1Char('"')))
        return {};
    const QString &first = lines.first();
    // For "app.exe" in quotes the closing quote is at 8, so 7 characters are taken from 1.
    const qsizetype end = first.indexOf(QLatin1Char('"'), 1);
    return end < 0 ? QString() : first.mid(1, end - 1);
}

bool isProtectedPid(qint64 pid)
{
    // 0 is the idle process and 4 the system.
    if (pid <= 4)
        return true;
    const QHash<DWORD, DWORD> parents = parentTable();
    qint64 ancestor = QCoreApplication::applicationPid();
    // A parent's id stays recorded after the parent has ended and may have been reused, so the
    // chain could loop; the bound ends the walk. An id missing from the table gives 0, which ends
    // it too.
    for (int depth = 0; ancestor > 0 && depth < 4096; ++depth) {
        if (ancestor == pid)
            return true;
        ancestor = parents.value(DWORD(ancestor), 0);
    }
    return false;
}

bool killPid(qint64 pid, quint16 port)
{
    if (isProtectedPid(pid))
        return false;

    // While the handle is open the id cannot be given to another process.
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, DWORD(pid));
    // Without a handle nothing can be ended, so the answer is just whether pid is absent from the
    // port's holders.
    if (!process)
        return !pidsBlockingUdpBind(port).contains(pid);

    bool released = true;
    if (stillHolds(process, pid, port)) {
        // Without /F taskkill asks the process to close; without /T it leaves
        // its children alone.
        runTool(QStringLiteral("taskkill"), {QStringLiteral("/PID"), QString::number(pid)});
        const bool ended = WaitForSingleObject(process, kTermGraceMs) == WAIT_OBJECT_0;
        // A process that gave up the port during the grace period but still runs is spared, and
        // released stays true.
        if (!ended && stillHolds(process, pid, port))
            released = TerminateProcess(process, 1) && WaitForSingleObject(process, kKillWaitMs) == WAIT_OBJECT_0;
    }
    CloseHandle(process);
    return released;
}

} // namespace UdpPortRelease
