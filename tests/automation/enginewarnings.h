#pragma once

#include <logcapture.h>

// The warnings the engine logged itself, leaving out Qt's own (an invocation
// that fails is also reported by Qt).
inline int engineWarnings(const LogCapture &log)
{
    int count = 0;
    for (const QString &message : log.messages(QtWarningMsg)) {
        if (message.startsWith(QLatin1String("[ActionManager]")))
            ++count;
    }
    return count;
}
