#include "unreadablefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

QString UnreadableFile::moveAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".unreadable-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, aside) ? aside : QString();
}
