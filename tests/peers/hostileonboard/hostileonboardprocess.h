#pragma once

#include "reportingpeer.h"

#include <QStringList>
#include <QUrl>

// The hostile onboard computer (hostileonboard.py) run by a test, on a free
// port of 127.0.0.1; its options say how it misbehaves.
class HostileOnboardProcess : public ReportingPeer
{
    Q_OBJECT

public:
    explicit HostileOnboardProcess(const QStringList &options, QObject *parent = nullptr);
    ~HostileOnboardProcess() override;

    bool start(int timeoutMs = 20000);
    QUrl baseUrl() const;
    // The body bytes it sent for PATH, over the answers that have ended.
    qint64 bytesSent(const QString &path) const;
};
