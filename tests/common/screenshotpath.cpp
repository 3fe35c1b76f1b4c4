/*
 * Picks the folder and creates it on each call; saving the picture is left to the caller.
 */
#include "screenshotpath.h"

#include <QDir>

QString screenshotPath(const QString &name)
{
    const QString folder = qEnvironmentVariableIsSet("ORVANTA_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR")
                               : QStringLiteral(ORVANTA_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}
