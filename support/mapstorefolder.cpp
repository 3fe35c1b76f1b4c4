#include "mapstorefolder.h"

#include "atomicfile.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool holdsSomething(const QString &folder)
{
    return !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Tiles and tables are small: each is read whole and written with every
// byte checked (a copy that seems to succeed on a full disk would put a cut
// store in place).
bool copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    return in.open(QIODevice::ReadOnly) && AtomicFile::write(to, in.readAll());
}

// Copies the files and folders below FROM into TO. Links are not followed:
// what a link in the store points at elsewhere is not the store's.
bool copyTree(const QString &from, const QString &to, QString *failed)
{
    if (!QDir().mkpath(to)) {
        *failed = to;
        return false;
    }
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (entry.isSymLink())
            continue;
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (!(entry.isDir() ? QDir().mkpath(target) : copyFile(entry.filePath(), target))) {
            *failed = entry.filePath();
            return false;
        }
    }
    return true;
}

} // namespace

QString MapStoreFolder::path()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir::cleanPath(base + QStringLiteral("/quobbadb"));
}

QString MapStoreFolder::takeOver(const QString &former)
{
    const QString target = path();
    const QString source = former.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(former).absoluteFilePath());
    if (source.isEmpty() || source == target || QFileInfo::exists(target) || !QFileInfo(source).isDir()
        || !holdsSomething(source))
        return target;

    QDir().mkpath(QFileInfo(target).absolutePath());
    if (QDir().rename(source, target)) {
        qInfo().noquote() << "[MapStoreFolder] map store moved from" << source << "to" << target;
        return target;
    }
    const QString aside = target + QStringLiteral(".incoming");
    QDir(aside).removeRecursively();
    QString failed;
    if (copyTree(source, aside, &failed) && QDir().rename(aside, target)) {
        qInfo().noquote() << "[MapStoreFolder] map store copied from" << source << "to" << target;
        return target;
    }
    QDir(aside).removeRecursively();
    qWarning().noquote() << "[MapStoreFolder] the map store in" << source << "could not be taken over into" << target
                         << (failed.isEmpty() ? QString() : QStringLiteral("(stopped at %1)").arg(failed))
                         << "- it stays in use where it is, and is taken over at the next start";
    return source;
}
