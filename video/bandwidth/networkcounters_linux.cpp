#include "networkcounters.h"

#include <QFile>

NetworkCounters::~NetworkCounters() = default;

void NetworkCounters::read()
{
    // A read of procfs does not wait on anything.
    quint64 received = 0;
    quint64 sent = 0;
    QFile file(QStringLiteral("/proc/net/dev"));
    const bool ok = file.open(QIODevice::ReadOnly) && parseProcNetDev(file.readAll(), &received, &sent);
    Q_EMIT countersRead(ok, received, sent);
}
