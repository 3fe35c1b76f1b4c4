#pragma once

#include "multicastmemberships.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QPair>
#include <QTimer>

class QNetworkDatagram;
class QUdpSocket;

// Listens for the JSON beacons that payloads send on their own. With a
// multicast group it joins the group on every usable IPv4 interface and keeps
// the memberships in step with the interfaces; otherwise it is a plain unicast
// and broadcast listener. Each datagram's text from its first "{" to its last
// "}" that parses as one JSON object is handed on; what the beacon means is the
// registry's business. A datagram larger than a beacon is dropped, and each
// turn of the event loop takes a bounded share of the datagrams waiting.
class UdpBeaconScanner : public QObject
{
    Q_OBJECT

public:
    UdpBeaconScanner(QObject *parent, quint16 port, const QHostAddress &group);
    ~UdpBeaconScanner() override;

    bool start();
    void stop();
    bool isRunning() const { return m_socket != nullptr; }

Q_SIGNALS:
    void beaconReceived(const QHostAddress &sender, const QJsonObject &obj, int ifaceIndex);

public Q_SLOTS:
    void onReadyRead();
    void onInterfaceTimer();

private:
    bool isMulticast() const;
    bool refreshInterfaces();
    void handleDatagram(const QNetworkDatagram &datagram);

    quint16 m_port;
    QHostAddress m_group;
    MulticastMemberships m_memberships;
    QUdpSocket *m_socket = nullptr;
    QTimer m_interfaceTimer;
};
