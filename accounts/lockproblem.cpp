/*
 * Turns a failed lock attempt into one sentence for the operator, testing causes from the most
 * specific to the vaguest and returning at the first that fits.
 */
#include "lockproblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>

namespace {

// Below this, a lock file of a few bytes may not fit: the disk counts as full.
constexpr qint64 minimumFreeBytes = 64 * 1024;

} // namespace

QString LockProblem::describe(const QLockFile &lock, const QString &lockPath)
{
    const QString folderPath = QFileInfo(lockPath).absolutePath();
    const QString folder = QDir::toNativeSeparators(folderPath);
    const QStorageInfo storage(folderPath);
    // Tested before the permission error, since a read-only volume also refuses the file and would
    // otherwise read as missing rights.
    if (storage.isValid() && storage.isReadOnly())
        return QCoreApplication::translate("LockProblem", "Le dossier %1 est en lecture seule.").arg(folder);
    if (lock.error() == QLockFile::PermissionError)
        return QCoreApplication::translate("LockProblem", "Accès refusé au dossier %1.").arg(folder);
    // An invalid volume reports -1 byte available, which would pass for a full disk without the
    // validity test.
    if (storage.isValid() && storage.bytesAvailable() < minimumFreeBytes)
        return QCoreApplication::translate("LockProblem", "Le disque du dossier %1 est plein.").arg(folder);
    return QCoreApplication::translate("LockProblem", "Le fichier %1 n'a pas pu être créé.")
        .arg(QDir::toNativeSeparators(lockPath));
}
