/*
 * Makes the time-stamped names of captures and finds a path for them that no existing file has.
 */
#include "capturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString CaptureFiles::stamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString CaptureFiles::freePath(const QString &folder, const QString &stem, const QString &suffix, QString *error)
{
    const QDir dir(folder);
    // An empty folder is refused before QDir can take it for the current directory; mkpath
    // succeeds if the folder already exists.
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral("."))) {
        if (error)
            *error = QCoreApplication::translate(
                         "Control",
                         "The folder %1 cannot be created. Check that its disk is connected and "
                         "writable, then try again.")
                         .arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    QString path = dir.filePath(stem + suffix);
    // With a.png and a_1.png present, the loop stops at n = 2 and yields a_2.png.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix));
    return path;
}
