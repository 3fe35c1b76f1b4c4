#pragma once

#include <QtGlobal>

// What the single-instance guard needs to know about, and do to, the process
// that holds its lock, and about the peers of its local server.
class ProcessControl
{
public:
    // Whether `pid` names a process that has not ended yet.
    static bool isRunning(qint64 pid);

    // Whether `pid` runs this very program (the same executable file) on
    // behalf of the user who runs this process.
    static bool isThisProgramOfThisUser(qint64 pid);

    // Ends `pid` at once, provided it still is this program of this user,
    // and waits up to `timeoutMs` for it to be gone. True once it has ended.
    static bool terminate(qint64 pid, int timeoutMs);

    // Whether the peer at the other end of a connected local socket runs on
    // behalf of the user who runs this process.
    static bool peerIsThisUser(qintptr socketDescriptor);
};
