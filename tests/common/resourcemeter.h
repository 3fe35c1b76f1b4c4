#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// What a hostile peer costs the process under test, as bounded figures: the
// peak of its resident memory over a stretch of the test, and the longest its
// event loop went without turning. Both are printed for the record.

// The process's resident memory from its construction on: the kernel's peak
// is brought back to the present size first, so that peakGrowth() is the
// most the stretch added, however short the peak was.
class PeakMemory
{
public:
    PeakMemory();

    // Resident bytes now, and the kernel's peak since the start.
    static qint64 residentBytes();
    qint64 peakBytes() const;
    // The peak above the resident size at the start.
    qint64 peakGrowth() const { return peakBytes() - m_start; }
    QString report(const QString &what) const;

private:
    qint64 m_start = 0;
    bool m_peakReset = false;
};

// Turns with the event loop of its thread every few milliseconds and keeps
// the longest gap between two turns: how long the loop was held by one piece
// of work. The hold is counted in the thread's own processor time, which a
// machine busy with other builds and tests does not stretch; the wall-clock
// gap, which it does, is only reported.
class StallMeter : public QObject
{
    Q_OBJECT

public:
    explicit StallMeter(QObject *parent = nullptr);

    void start();
    void stop();
    qint64 longestHoldMs() const { return m_longestCpuNs / 1'000'000; }
    qint64 longestWallGapMs() const { return m_longestWallNs / 1'000'000; }
    QString report(const QString &what) const;

private:
    void tick();
    static qint64 threadCpuNs();

    static constexpr int intervalMs = 5;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastWall = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestWallNs = 0;
    qint64 m_longestCpuNs = 0;
};
