/*
 * Runs xdotool as a child process and waits for its end; an exit code other than 0, or a failed
 * start, gives false.
 */
#include "xpointer.h"

#include <QProcess>
#include <QStandardPaths>

namespace XPointer {

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool moveTo(QPoint global)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

} // namespace XPointer
