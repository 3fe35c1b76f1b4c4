/*
 * Saves through QSaveFile: write() and copy() open the temporary file, fill it and hand it to
 * commit(), which flushes before it renames. Failures go through fail(), which has describe() turn
 * errno into the message and returns false. A failed write or flush cancels the file, so the
 * target keeps its old content.
 */
#include "atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

QString describe(const QString &path, int error, const QString &fallback)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString file = QDir::toNativeSeparators(path);
    // Zero, or a code with no case here, falls to the default, which shows Qt's own text. A spent
    // quota (EDQUOT) reads as a full disk.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("AtomicFile", "The disk is full: %1 could not be saved.").arg(file);
    case EROFS:
        return QCoreApplication::translate("AtomicFile", "The folder %1 is read-only: %2 could not be saved.")
            .arg(folder, file);
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("AtomicFile", "Access to the folder %1 is denied: %2 could not be saved.")
            .arg(folder, file);
    default:
        return QCoreApplication::translate("AtomicFile", "%1 could not be saved: %2").arg(file, fallback);
    }
}

bool fail(QString *error, const QString &path, int savedErrno, const QString &fallback)
{
    if (error)
        *error = describe(path, savedErrno, fallback);
    return false;
}

// A buffered write that fails shows only at flush: it is checked before the
// commit may rename the temporary file over the good one.
bool commit(QSaveFile &file, const QString &path, QString *error)
{
    // Cleared so that a flush that fails without setting errno is not described by an older error.
    errno = 0;
    if (!file.flush()) {
        const int saved = errno;
        // Taken before cancelWriting(), which sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, path, saved, reason);
    }
    errno = 0;
    if (!file.commit())
        return fail(error, path, errno, file.errorString());
    return true;
}

} // namespace

bool AtomicFile::write(const QString &path, const QByteArray &bytes, QString *error,
                       QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, errno, file.errorString());
    // Set while the file is still empty, so the content never sits in it under another mode.
    if (permissions && !file.setPermissions(permissions)) {
        const int saved = errno;
        file.cancelWriting();
        return fail(error, path, saved, file.errorString());
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int saved = errno;
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, path, saved, reason);
    }
    return commit(file, path, error);
}

bool AtomicFile::copy(const QString &source, const QString &path, QString *error)
{
    QFile input(source);
    // ENOENT has no case in describe(), so the message carries the source's own error text.
    if (!input.open(QIODevice::ReadOnly))
        return fail(error, path, ENOENT, input.errorString());
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, errno, file.errorString());
    constexpr qint64 pieceBytes = 1024 * 1024;
    while (!input.atEnd()) {
        const QByteArray piece = input.read(pieceBytes);
        errno = 0;
        // An empty piece before the end means the read failed; errno was cleared after that read,
        // so the message uses the input's text. An empty source skips the loop and is committed as
        // an empty file.
        if (piece.isEmpty() || file.write(piece) != piece.size()) {
            const int saved = errno;
            const QString reason = piece.isEmpty() ? input.errorString() : file.errorString();
            file.cancelWriting();
            return fail(error, path, saved, reason);
        }
    }
    return commit(file, path, error);
}
