#include "tilebatchwriter.h"

#include <QFile>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    QTemporaryFile file(path + QStringLiteral(".XXXXXX.part"));
    file.setAutoRemove(false);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    // A buffered write that fails shows only at flush: both are checked.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.remove();
        return false;
    }
    file.close();
    m_staged.append({{layer, path, bytes.size()}, file.fileName()});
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
    const bool flushed = flushFileSystems(temporaries);
    for (const Staged &staged : batch) {
        // Over an older file of the same tile, as a re-download does.
        if (flushed
            && std::rename(QFile::encodeName(staged.temporary).constData(),
                           QFile::encodeName(staged.tile.path).constData())
                   == 0) {
            outcome.stored.append(staged.tile);
            m_unsettled.append(staged.tile.path);
            continue;
        }
        if (outcome.error.isEmpty())
            outcome.error = flushed ? QString::fromLocal8Bit(std::strerror(errno))
                                    : QStringLiteral("the disk could not be flushed");
        QFile::remove(staged.temporary);
        outcome.failed.append(staged.tile);
    }
    return outcome;
}

bool TileBatchWriter::settle()
{
    if (m_unsettled.isEmpty())
        return true;
    const bool flushed = flushFileSystems(m_unsettled);
    if (flushed)
        m_unsettled.clear();
    return flushed;
}

bool TileBatchWriter::flushFileSystems(const QStringList &paths)
{
    // syncfs writes out a whole file system at once: one call per file system
    // the batch touches, not one per file.
    QSet<dev_t> flushed;
    bool ok = true;
    for (const QString &path : paths) {
        const QByteArray name = QFile::encodeName(path);
        struct stat info
        {};
        if (::stat(name.constData(), &info) != 0) {
            // A tile removed meanwhile (its zone deleted) has nothing to flush.
            if (errno != ENOENT)
                ok = false;
            continue;
        }
        if (flushed.contains(info.st_dev))
            continue;
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            continue;
        }
        if (::syncfs(fd) == 0)
            flushed.insert(info.st_dev);
        else
            ok = false;
        ::close(fd);
    }
    return ok;
}
