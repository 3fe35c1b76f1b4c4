/*
 * Answers questions about other processes through Windows process handles, opened with the access
 * rights that the following calls need. Identity rests on two comparisons with the current
 * process: the path of the executable and the user SID of the token. A look-up that fails gives an
 * empty value, which counts as no match. Opened handles are held in Handle, which closes them on
 * each return path.
 */
#include "processcontrol.h"

#include <QString>

#include <windows.h>

#include <iterator>
#include <memory>
#include <vector>

namespace {

struct HandleCloser
{
    void operator()(HANDLE handle) const
    {
        if (handle)
            CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle openProcess(DWORD access, qint64 pid)
{
    // OpenProcess reports failure as null, not as INVALID_HANDLE_VALUE, so an empty Handle means
    // that the process could not be opened.
    return Handle(OpenProcess(access, FALSE, static_cast<DWORD>(pid)));
}

QString imageOf(HANDLE process)
{
    // Room for the longest extended path, 32767 characters plus the terminator; on success length
    // excludes the terminator.
    wchar_t path[32768];
    DWORD length = DWORD(std::size(path));
    if (!QueryFullProcessImageNameW(process, 0, path, &length))
        return QString();
    return QString::fromWCharArray(path, int(length));
}

// The user SID of a process's token, as bytes.
std::vector<BYTE> userOf(HANDLE process)
{
    HANDLE rawToken = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &rawToken))
        return {};
    Handle token(rawToken);
    DWORD size = 0;
    // Asked without a buffer, this call fails by design and only delivers the size, so its result
    // is ignored.
    GetTokenInformation(rawToken, TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::vector<BYTE> buffer(size);
    if (!GetTokenInformation(rawToken, TokenUser, buffer.data(), size, &size))
        return {};
    // The SID lies inside buffer, which dies on return: its bytes are copied out.
    const PSID sid = reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid;
    const DWORD sidLength = GetLengthSid(sid);
    const BYTE *bytes = static_cast<const BYTE *>(sid);
    return std::vector<BYTE>(bytes, bytes + sidLength);
}

bool sameUser(HANDLE process)
{
    const std::vector<BYTE> theirs = userOf(process);
    // Without the check for empty, two failed look-ups would compare equal.
    return !theirs.empty() && theirs == userOf(GetCurrentProcess());
}

bool sameProgramAndUser(qint64 pid)
{
    Handle process = openProcess(PROCESS_QUERY_LIMITED_INFORMATION, pid);
    if (!process)
        return false;
    const QString theirs = imageOf(process.get());
    return !theirs.isEmpty() && theirs.compare(imageOf(GetCurrentProcess()), Qt::CaseInsensitive) == 0
           && sameUser(process.get());
}

} // namespace

bool ProcessControl::isRunning(qint64 pid)
{
    Handle process = openProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, pid);
    DWORD code = 0;
    // An ended process can still be opened while somebody holds a handle to it, so the exit code
    // has to be asked as well.
    return process && GetExitCodeProcess(process.get(), &code) && code == STILL_ACTIVE;
}

bool ProcessControl::isThisProgramOfThisUser(qint64 pid)
{
    return pid > 0 && DWORD(pid) != GetCurrentProcessId() && sameProgramAndUser(pid);
}

bool ProcessControl::terminate(qint64 pid, int timeoutMs)
{
    if (pid <= 0 || DWORD(pid) == GetCurrentProcessId())
        return false;
    // The handle pins the process: its identity is checked on the very
    // process that is then ended.
    Handle process = openProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, pid);
    if (!process)
        return false;
    const QString theirs = imageOf(process.get());
    if (theirs.isEmpty() || theirs.compare(imageOf(GetCurrentProcess()), Qt::CaseInsensitive) != 0
        || !sameUser(process.get()))
        return false;
    if (!TerminateProcess(process.get(), 1))
        return false;
    // TerminateProcess returns before the process is gone, hence the wait, which needs the
    // SYNCHRONIZE right. False here can mean that the time ran out after the end was requested.
    return WaitForSingleObject(process.get(), DWORD(timeoutMs)) == WAIT_OBJECT_0;
}

bool ProcessControl::peerIsThisUser(qintptr socketDescriptor)
{
    ULONG clientPid = 0;
    // A local socket is a named pipe on Windows. The pipe handle stays the socket's own, so it is
    // not wrapped in a Handle, which would close it.
    if (!GetNamedPipeClientProcessId(reinterpret_cast<HANDLE>(socketDescriptor), &clientPid))
        return false;
    Handle client = openProcess(PROCESS_QUERY_LIMITED_INFORMATION, clientPid);
    return client && sameUser(client.get());
}
