#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

// Announces the simulated payload the way a payload does on its network: its
// device description as a JSON beacon to the beacon group, again and again,
// naming the port its control-station link listens on.
class BeaconAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit BeaconAnnouncer(QObject *parent = nullptr);

    // USN and NAME identify the payload; LINKPORT is where the station's
    // device link reaches it; every PERIODMS a beacon goes out, sent FROM
    // the payload's own address: the station takes a beacon's sender for the
    // payload, so a second payload on a second address of the same interface
    // must not speak from the interface's first one.
    bool start(const QString &usn, const QString &name, quint16 linkPort, int periodMs, const QHostAddress &from);

    static QByteArray beacon(const QString &usn, const QString &name, quint16 linkPort);

private:
    void announce();

    QUdpSocket m_socket;
    QTimer m_timer;
    QByteArray m_beacon;
};
