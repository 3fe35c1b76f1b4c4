#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QString>

#include <memory>

// A downloaded package on its way to disk: written chunk by chunk as it
// arrives, hashed on the way, and put at its path only when its size and
// SHA-256 digest are the ones the release manifest published. Until then an
// earlier file at that path stays as it was, and a package that is not the
// published one never replaces it.
class PackageFile
{
public:
    enum class Result { Committed, WriteFailed, SizeMismatch, DigestMismatch };

    // What a package may weigh when the manifest gives no size: a release of
    // the onboard software is a few hundred megabytes at most. The digest
    // decides only once every byte is in: without a bound, a server could
    // fill the disk before it refuses them.
    static constexpr qint64 maxUnannouncedBytes = 2LL * 1024 * 1024 * 1024;

    // EXPECTEDSIZE 0: the manifest gave none, the digest alone decides (the
    // package held to UNANNOUNCEDLIMIT).
    PackageFile(const QString &path, qint64 expectedSize, const QString &expectedSha256,
                qint64 unannouncedLimit = maxUnannouncedBytes);
    ~PackageFile();

    // A digest of 64 hexadecimal digits, the only kind a package is checked
    // against.
    static bool isSha256(const QString &digest);

    bool open();
    // False when the disk did not take every byte, or when more bytes came
    // than the manifest announced (or than maxUnannouncedBytes without a
    // size).
    bool append(const QByteArray &bytes);
    Result commit();
    void discard();

    QString path() const { return m_path; }
    qint64 written() const { return m_written; }
    qint64 expectedSize() const { return m_expectedSize; }
    // The most the package may weigh: the announced size, else the bound.
    qint64 sizeLimit() const { return m_expectedSize > 0 ? m_expectedSize : m_unannouncedLimit; }
    bool tooLong() const { return m_written > sizeLimit(); }

private:
    QString m_path;
    qint64 m_expectedSize = 0;
    qint64 m_unannouncedLimit = maxUnannouncedBytes;
    QByteArray m_expectedDigest;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_hash {QCryptographicHash::Sha256};
    qint64 m_written = 0;
    bool m_failed = false;
};
