/*
 * Presents a UDP socket as a QIODevice that talks to one peer. bindTo binds the local port first
 * and then sets the peer; a host name is looked up without blocking, and until its address is
 * known writes fail and arriving datagrams are dropped. takeDatagrams appends what the peer sends
 * to m_received, where datagram boundaries are lost, and readData hands the bytes out from the
 * front.
 */
#include "udppeerdevice.h"

#include <support/waitingdatagrams.h>

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstring>

namespace {

// Datagrams taken from the socket per notification: a flood from elsewhere
// is read a slice per event-loop turn, and the socket tells again while
// more wait.
constexpr int kDatagramsPerTurn = 64;

} // namespace

UdpPeerDevice::UdpPeerDevice(QObject *parent)
    : QIODevice(parent)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpPeerDevice::takeDatagrams);
}

UdpPeerDevice::~UdpPeerDevice()
{
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
}

// On success the caller owns the returned device, which has no parent. On failure the result is
// null and the reason is written to error, which must not be null.
UdpPeerDevice *UdpPeerDevice::bindTo(const QString &address, quint16 port, QString *error)
{
    auto *device = new UdpPeerDevice;
    if (!device->bind(port)) {
        *error = device->socketErrorString();
        // The socket goes with the device, so its error text had to be read before this.
        delete device;
        return nullptr;
    }
    device->setPeer(address, port);
    return device;
}

bool UdpPeerDevice::bind(quint16 port)
{
    if (!m_socket->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return false;
    // Unbuffered leaves m_received as the only store of received bytes and passes a write straight
    // to writeData.
    return open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

QString UdpPeerDevice::socketErrorString() const
{
    return m_socket->errorString();
}

quint16 UdpPeerDevice::localPort() const
{
    return m_socket->localPort();
}

void UdpPeerDevice::setPeer(const QString &address, quint16 port)
{
    m_peerPort = port;
    m_peerAddress.clear();
    // A lookup still running for the former peer must end here, or its late result would replace
    // the new address.
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
    // A numeric address is set at once; a blank one leaves the peer address null, without a
    // lookup.
    if (m_peerAddress.setAddress(address) || address.trimmed().isEmpty())
        return;
    // The first IPv4 result is taken because the socket is bound for IPv4. When there is none, the
    // address stays null.
    m_lookupId = QHostInfo::lookupHost(address, this, [this](const QHostInfo &info) {
        m_lookupId = -1;
        const QList<QHostAddress> addresses = info.addresses();
        for (const QHostAddress &candidate : addresses) {
            if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
                m_peerAddress = candidate;
                return;
            }
        }
    });
}

qint64 UdpPeerDevice::bytesAvailable() const
{
    return m_received.size() + QIODevice::bytesAvailable();
}

void UdpPeerDevice::close()
{
    m_socket->close();
    m_received.clear();
    QIODevice::close();
}

qint64 UdpPeerDevice::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin<qint64>(maxSize, m_received.size());
    // Zero says that nothing waits at present, -1 that the device is closed.
    if (count <= 0)
        return isOpen() ? 0 : -1;
    std::memcpy(data, m_received.constData(), size_t(count));
    m_received.remove(0, count);
    return count;
}

// One write, one datagram to the payload; a failure is told, never hidden.
qint64 UdpPeerDevice::writeData(const char *data, qint64 size)
{
    if (m_peerAddress.isNull() || m_peerPort == 0) {
        setErrorString(tr("No payload address to send to"));
        return -1;
    }
    const qint64 written = m_socket->writeDatagram(data, size, m_peerAddress, m_peerPort);
    if (written < 0)
        setErrorString(m_socket->errorString());
    return written;
}

// Keeps what the payload sent; whatever comes from elsewhere, the link's
// own datagrams looping back on one machine included, is dropped.
void UdpPeerDevice::takeDatagrams()
{
    bool fromPeer = false;
    WaitingDatagrams::take(m_socket, kDatagramsPerTurn, -1, [this, &fromPeer](const QNetworkDatagram &datagram) {
        // Port and address must both match; the conversion lets an IPv4 sender reported in
        // IPv6-mapped form equal the plain address.
        if (m_peerPort != 0 && datagram.senderPort() == int(m_peerPort)
            && datagram.senderAddress().isEqual(m_peerAddress, QHostAddress::ConvertV4MappedToIPv4)) {
            m_received += datagram.data();
            fromPeer = true;
        }
        return true;
    });
    // One signal covers the whole batch: peer datagrams of 10, 20 and 5 bytes give a single
    // readyRead with 35 new bytes.
    if (fromPeer)
        Q_EMIT readyRead();
}
