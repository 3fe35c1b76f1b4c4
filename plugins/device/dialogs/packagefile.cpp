/*
 * Streams bytes into a QSaveFile while hashing them, and lets the file take its final name only
 * after the checks in commit(). The order is open(), append() per chunk, then commit(); discard(),
 * also run by the destructor, drops an unfinished file.
 */
#include "packagefile.h"

#include <QRegularExpression>

PackageFile::PackageFile(const QString &path, qint64 expectedSize, const QString &expectedSha256,
                         qint64 unannouncedLimit)
    : m_path(path)
    , m_expectedSize(expectedSize)
    , m_unannouncedLimit(unannouncedLimit)
    , m_expectedDigest(QByteArray::fromHex(expectedSha256.trimmed().toLatin1()))
{
}

PackageFile::~PackageFile()
{
    discard();
}

bool PackageFile::isSha256(const QString &digest)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(digest.trimmed()).hasMatch();
}

bool PackageFile::open()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    // Starting from zero lets the same object take a second download.
    m_hash.reset();
    m_written = 0;
    m_failed = false;
    if (m_file->open(QIODevice::WriteOnly))
        return true;
    m_file.reset();
    return false;
}

bool PackageFile::append(const QByteArray &bytes)
{
    if (!m_file || m_failed)
        return false;
    // Counted before the check, so the total stays over the limit and later chunks are refused
    // too: 90 bytes plus 20 against a limit of 100 leaves 110.
    m_written += bytes.size();
    if (tooLong())
        return false;
    // A short write is a failure of its own: the save file would still
    // commit what it has.
    if (m_file->write(bytes) != bytes.size()) {
        m_failed = true;
        return false;
    }
    m_hash.addData(bytes);
    return true;
}

PackageFile::Result PackageFile::commit()
{
    // Flushing first brings out write errors still hidden in the buffer.
    if (!m_file || m_failed || !m_file->flush()) {
        discard();
        return Result::WriteFailed;
    }
    if (m_expectedSize > 0 && m_written != m_expectedSize) {
        discard();
        return Result::SizeMismatch;
    }
    if (m_expectedDigest.size() != 32 || m_hash.result() != m_expectedDigest) {
        discard();
        return Result::DigestMismatch;
    }
    const bool committed = m_file->commit();
    m_file.reset();
    return committed ? Result::Committed : Result::WriteFailed;
}

void PackageFile::discard()
{
    if (!m_file)
        return;
    if (m_file->isOpen())
        m_file->cancelWriting();
    m_file.reset();
}
