#include "tilebatchwriter.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

TileBatchWriter::TileBatchWriter(int batchSize)
    : m_batchSize(qMax(1, batchSize))
{
}

TileBatchWriter::~TileBatchWriter()
{
    for (const Staged &staged : std::as_const(m_staged))
        QFile::remove(staged.temporary);
}

bool TileBatchWriter::stage(const QString &layer, const QString &path, const QByteArray &bytes, QString *error)
{
    // A plain exclusive create under a name of our own: far fewer system
    // calls a tile than an anonymous file linked in afterwards, and this
    // runs once a tile on the one thread that writes them.
    const QByteArray target = QFile::encodeName(path);
    for (int attempt = 0;; ++attempt) {
        const QByteArray temporary = target + '.' + randomName() + ".part";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST && attempt < maxNameAttempts)
                continue;
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        int failure = writeAll(fd, bytes) ? 0 : errno;
        if (failure == 0) {
            // The disk starts writing the tile now, so that the batch's flush
            // finds little left to wait for. Only a hint: the flush still
            // makes sure.
            (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        }
        if (::close(fd) != 0 && failure == 0)
            failure = errno;
        if (failure != 0) {
            ::unlink(temporary.constData());
            *error = QString::fromLocal8Bit(std::strerror(failure));
            return false;
        }
        m_staged.append({{layer, path, bytes.size()}, QFile::decodeName(temporary)});
        return true;
    }
}

QByteArray TileBatchWriter::randomName()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(6, Qt::Uninitialized);
    for (char &letter : name)
        letter = letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return name;
}

bool TileBatchWriter::writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

TileBatchWriter::Outcome TileBatchWriter::commit()
{
    Outcome outcome;
    if (m_staged.isEmpty())
        return outcome;
    const QList<Staged> batch = std::exchange(m_staged, {});
    QStringList temporaries;
    temporaries.reserve(batch.size());
    for (const Staged &staged : batch)
        temporaries.append(staged.temporary);
    // The folders of the tiles renamed since the last flush go with it.
    const bool flushed = flushToDisk(temporaries + m_unsettled);
    if (flushed)
        m_unsettled.clear();
    for (const Staged &staged : batch) {
        // Over an older file of the same tile, as a re-download does.
        if (flushed
            && std::rename(QFile::encodeName(staged.temporary).constData(),
                           QFile::encodeName(staged.tile.path).constData())
                   == 0) {
            outcome.stored.append(staged.tile);
            const QString folder = QFileInfo(staged.tile.path).absolutePath();
            if (!m_unsettled.contains(folder))
                m_unsettled.append(folder);
            continue;
        }
        if (outcome.error.isEmpty()) {
            outcome.error = QStringLiteral("Cannot write tile to disk");
            outcome.reason = flushed ? QString::fromLocal8Bit(std::strerror(errno))
                                     : QStringLiteral("the disk could not be flushed");
        }
        QFile::remove(staged.temporary);
        outcome.failed.append(staged.tile);
    }
    return outcome;
}

bool TileBatchWriter::settle()
{
    if (m_unsettled.isEmpty())
        return true;
    const bool flushed = flushToDisk(m_unsettled);
    if (flushed)
        m_unsettled.clear();
    return flushed;
}

void TileBatchWriter::sweepStale(const QString &folder, int staleAfterSeconds)
{
    // Exactly the names stage() gives: a tile's name, six random letters or
    // digits, ".part". Links are never followed nor removed.
    static const QRegularExpression temporaryName(QStringLiteral("^[0-9]+\\.[a-z]+\\.[A-Za-z0-9]{6}\\.part$"));
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-staleAfterSeconds);
    QDirIterator files(folder, {QStringLiteral("*.part")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (files.hasNext()) {
        files.next();
        const QFileInfo file = files.fileInfo();
        if (temporaryName.match(file.fileName()).hasMatch() && file.lastModified() < staleBefore)
            QFile::remove(file.filePath());
    }
}

bool TileBatchWriter::flushToDisk(const QStringList &paths)
{
    // Side by side, the file systems' journals take the flushes of a whole
    // batch in one commit: one wait on the disk a batch, not one a tile.
    // Unlike a flush of the whole file system, only the batch's own data is
    // written out, whatever else the machine has pending.
    static QThreadPool pool;
    pool.setMaxThreadCount(flushThreads);
    std::atomic_bool ok = true;
    QtConcurrent::blockingMap(&pool, paths, [&ok](const QString &path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // A tile removed meanwhile (its zone deleted) has nothing to flush.
            if (errno != ENOENT)
                ok = false;
            return;
        }
        if (::fsync(fd) != 0)
            ok = false;
        ::close(fd);
    });
    return ok;
}
