#pragma once

#include "udpportrelease.h"

#include <QList>
#include <QObject>
#include <QString>

class UdpPeerDevice;

// What a UDP link does when another program holds the payload's port: it
// finds the processes whose sockets stand in the way, asks the operator
// whether to end them, ends them, and binds again 150 ms later. One release
// per failed bind, owned by the link: a link that goes away while the
// operator thinks takes its question's outcome with it.
class BusyPortRelease : public QObject
{
    Q_OBJECT

public:
    BusyPortRelease(const QString &address, int port, QObject *link);

    // Takes up the bind that failed with socketError. Ends with givenUp or
    // bound, then the release deletes itself.
    void start(const QString &socketError);

Q_SIGNALS:
    void bindStateChanged(bool ok, const QString &reason);
    void declined();
    void givenUp();
    // A new transport on the port, which the link takes over.
    void bound(UdpPeerDevice *device);

private:
    void report(const QString &reason);
    void giveUp();
    void onAnswer(int result);
    void bindAgain(bool killFailed);

    QString m_address;
    int m_port = 0;
    QList<PortOwner> m_owners;
};
