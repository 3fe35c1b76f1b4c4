#pragma once

#include <QString>

// A small tmpfs of the test's own, in a mount namespace of the test process,
// for the faults of a real disk: full (fill()) or read-only (makeReadOnly()).
// Needs root; isValid() is false elsewhere and the test skips.
class ScratchDisk
{
public:
    explicit ScratchDisk(qint64 bytes);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk &) = delete;
    ScratchDisk &operator=(const ScratchDisk &) = delete;

    bool isValid() const { return m_mounted; }
    QString path() const { return m_path; }
    QString why() const { return m_why; }

    // Writes a filler file until the disk refuses another byte.
    bool fill();
    bool makeReadOnly();

private:
    QString m_path;
    QString m_why;
    bool m_mounted = false;
};
