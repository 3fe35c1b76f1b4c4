#pragma once

#include "networkcounters.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The machine's total network throughput, received and sent, once a second,
// in MiB per second.
class NetworkMonitor : public QObject
{
    Q_OBJECT

public:
    explicit NetworkMonitor(QObject *parent = nullptr);

    // One reading of the counters, taken at nowMs on the monitor's clock:
    // from the second one on, the rates since the previous one are emitted.
    void addSample(qint64 nowMs, quint64 received, quint64 sent);

public Q_SLOTS:
    void updateStats();

Q_SIGNALS:
    void bandwidthUpdated(double rxMiBps, double txMiBps);

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastSampleMs = -1;
    quint64 m_lastReceived = 0;
    quint64 m_lastSent = 0;
    NetworkCounters m_counters;
};
