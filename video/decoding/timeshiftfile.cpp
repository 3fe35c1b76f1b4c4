/*
 * Gives a recording a unique path and guards it with a QLockFile beside it. The constructor only
 * chooses the path; claim() prepares the folder, takes the lock and clears the path, and
 * release(), which the destructor also runs, deletes the file and then unlocks. removeLeftovers()
 * needs no object: it tries the same kind of lock on each file it finds, and success means that
 * the owner is gone.
 */
#include "timeshiftfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QLatin1String lockSuffix(".lock");

std::unique_ptr<QLockFile> lockFor(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path + lockSuffix);
    // A lock is stale only when its owner is gone, however old it is: a
    // live session can last for days.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

// Touches nothing on disk. Without a cache folder the path stays empty, and claim() then fails.
TimeshiftFile::TimeshiftFile()
{
    const QString base = folder();
    if (!base.isEmpty())
        m_path = base + QStringLiteral("/vw_%1.ts").arg(QUuid::createUuid().toString(QUuid::Id128));
}

TimeshiftFile::~TimeshiftFile()
{
    release();
}

QString TimeshiftFile::path() const
{
    return m_path;
}

QString TimeshiftFile::folder()
{
    // Per user: the temporary folder is shared between the users of a machine.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/OrvantaTimeshift");
}

bool TimeshiftFile::claim()
{
    if (m_path.isEmpty())
        return false;
    // A repeated claim() keeps the lock it already holds and only clears the old content.
    if (!m_lock) {
        const QString base = QFileInfo(m_path).absolutePath();
        if (!QDir().mkpath(base))
            return false;
        // Also narrows a folder that was already there, since mkpath() succeeds for it too.
        QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto lock = lockFor(m_path);
        // Does not wait. m_lock is set only on success, so release() cannot delete a file that
        // this object never claimed.
        if (!lock->tryLock(0))
            return false;
        m_lock = std::move(lock);
    }
    QFile::remove(m_path);
    return true;
}

void TimeshiftFile::release()
{
    if (!m_lock)
        return;
    // Deleted while the lock is still held: once unlocked, the path could be claimed by someone
    // else.
    QFile::remove(m_path);
    m_lock->unlock();
    m_lock.reset();
}

int TimeshiftFile::removeLeftovers(const QString &folder)
{
    static const QRegularExpression name(QStringLiteral("^vw_[0-9a-f]{32}\\.ts$"));
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    QSet<QString> files;
    for (QString entry : dir.entryList({QStringLiteral("vw_*")}, QDir::Files | QDir::Hidden)) {
        // A lock file left without its recording counts too: "vw_X.ts.lock" becomes "vw_X.ts", and
        // the set merges the pair into one entry.
        if (entry.endsWith(lockSuffix))
            entry.chop(lockSuffix.size());
        if (name.match(entry).hasMatch())
            files.insert(entry);
    }

    int removed = 0;
    for (const QString &entry : std::as_const(files)) {
        const QString path = dir.filePath(entry);
        const std::unique_ptr<QLockFile> lock = lockFor(path);
        // Taken only when nobody holds it: no lock file, or one whose
        // process has ended.
        if (!lock->tryLock(0))
            continue;
        // Only recordings are counted; a lone lock file disappears through the lock and unlock
        // around this test.
        if (QFile::exists(path) && QFile::remove(path)) {
            ++removed;
            qDebug().noquote() << "[DecoderThread] removed the timeshift file of an ended session:" << path;
        }
        lock->unlock();
    }
    return removed;
}
