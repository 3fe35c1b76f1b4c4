#pragma once

#include <QByteArray>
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
    // device link reaches it; every PERIODMS a beacon goes out.
    void start(const QString &usn, const QString &name, quint16 linkPort, int periodMs);

    static QByteArray beacon(const QString &usn, const QString &name, quint16 linkPort);

private:
    void announce();

    QUdpSocket m_socket;
    QTimer m_timer;
    QByteArray m_beacon;
};
