/*
 * Mounts a size-limited tmpfs in a private mount namespace and provokes disk faults on it. The
 * constructor reports failure through isValid() and why() rather than throwing. fill() and
 * makeReadOnly() need a valid disk.
 */
#include "scratchdisk.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

ScratchDisk::ScratchDisk(qint64 bytes)
{
    if (geteuid() != 0) {
        m_why = QStringLiteral("needs root to mount a tmpfs");
        return;
    }
    // Mounts made in a namespace of our own vanish with the process, even
    // when a crash skips the destructor.
    static const bool unshared = [] {
        // Done once per process, and later disks share the result. The private flag comes after
        // the unshare, so it changes only the new namespace and keeps mounts from spreading back.
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    if (!unshared) {
        m_why = QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    m_path = QDir::temp().filePath(QStringLiteral("scratch-%1-%2").arg(getpid()).arg(quintptr(this), 0, 16));
    QDir().mkpath(m_path);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (mount("tmpfs", m_path.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0) {
        m_why = QStringLiteral("mount: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    m_mounted = true;
}

ScratchDisk::~ScratchDisk()
{
    // Detaching works even while files are open, and must come before the folder can be removed.
    if (m_mounted)
        umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
    if (!m_path.isEmpty())
        QDir().rmdir(m_path);
}

bool ScratchDisk::fill()
{
    const QByteArray filler = QDir(m_path).filePath(QStringLiteral(".filler")).toLocal8Bit();
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    // A short write still counts as progress; only a refused one ends the loop.
    while (::write(fd, block.constData(), block.size()) > 0) {}
    // The last pages: byte by byte until nothing fits.
    while (::write(fd, "x", 1) == 1) {}
    // Read before close(), which could change errno.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

bool ScratchDisk::makeReadOnly()
{
    return mount(nullptr, m_path.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
