#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QIODevice>
#include <QString>

class QUdpSocket;

// The UDP transport of a payload link, which outlives the payload's absence.
//
// A connected UDP socket is dropped by the system at the first ICMP "port
// unreachable" (a payload still booting, or restarting) and stays dead while
// it still looks open. This device keeps its socket bound but unconnected:
// every write leaves as one datagram to the payload, and only the datagrams
// that come from the payload's address and port are read. The local port is
// kept all along, so the link talks again as soon as the payload listens.
class UdpPeerDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit UdpPeerDevice(QObject *parent = nullptr);
    ~UdpPeerDevice() override;

    // A device bound to port on every IPv4 address that talks to address at
    // that same port, as a payload link does; null when the port cannot be
    // bound, with the socket's reason in error.
    static UdpPeerDevice *bindTo(const QString &address, quint16 port, QString *error);

    // Binds port on every IPv4 address, shared with address reuse, and opens
    // the device for reading and writing. socketErrorString() says why not.
    bool bind(quint16 port);
    QString socketErrorString() const;
    quint16 localPort() const;

    // The payload: an IP address, or a host name that is looked up without
    // blocking (writes fail until it is known), at port.
    void setPeer(const QString &address, quint16 port);
    QHostAddress peerAddress() const { return m_peerAddress; }
    quint16 peerPort() const { return m_peerPort; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void takeDatagrams();

    QUdpSocket *m_socket = nullptr;
    QHostAddress m_peerAddress;
    quint16 m_peerPort = 0;
    int m_lookupId = -1;
    // What the payload sent and nobody has read yet.
    QByteArray m_received;
};
