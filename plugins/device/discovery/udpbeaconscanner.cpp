/*
 * Runs one UDP socket from bind to close and turns what it receives into beaconReceived signals.
 * With a group, start() binds, joins and starts a timer that refreshes the memberships; readyRead
 * leads through onReadyRead to handleDatagram, which parses and emits. A non-null m_socket is what
 * running means, so a failed start goes back through stop() to clear it.
 */
#include "udpbeaconscanner.h"

#include <support/waitingdatagrams.h>

#include "discoveryrules.h"
#include "networkinterfaces.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QPointer>
#include <QThread>
#include <QUdpSocket>

namespace {
constexpr int interfaceRefreshMs = 2000;
}

UdpBeaconScanner::UdpBeaconScanner(QObject *parent, quint16 port, const QHostAddress &group)
    : QObject(parent)
    , m_port(port)
    , m_group(group)
    , m_memberships({
          [](const QNetworkInterface &iface, const QString &error) {
              qWarning().noquote() << "[UDP] leaveMulticastGroup failed on" << iface.humanReadableName() << ":"
                                   << error;
          },
          [](const QNetworkInterface &iface, const QString &error) {
              qWarning().noquote() << "[UDP] joinMulticastGroup failed on" << iface.humanReadableName() << ":" << error;
          },
          [this](const Discovery::MulticastCandidate &candidate) {
              qInfo().noquote() << "[UDP] joined" << m_group.toString() << "on iface"
                                << candidate.iface.humanReadableName() << "ip" << candidate.address.toString();
          },
      })
{
    connect(&m_interfaceTimer, &QTimer::timeout, this, &UdpBeaconScanner::onInterfaceTimer);
}

// The socket is a child: destroying it ends the memberships.
UdpBeaconScanner::~UdpBeaconScanner() = default;

bool UdpBeaconScanner::isMulticast() const
{
    return !m_group.isNull() && m_group.isMulticast();
}

// Begins with stop(), so a call while running reopens the socket. Binding comes before joining,
// which needs a bound socket.
bool UdpBeaconScanner::start()
{
    stop();

    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpBeaconScanner::onReadyRead);

    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qWarning().noquote() << "[UDP] bind IPv4 failed port" << m_port << ":" << m_socket->errorString();
        stop();
        return false;
    }

    if (isMulticast()) {
        m_socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
        m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
        // Memberships belong to a socket, so none noted for an earlier one may carry over.
        m_memberships.clear();
        if (!refreshInterfaces()) {
            qWarning().noquote() << "[UDP] failed to join multicast group" << m_group.toString();
            stop();
            return false;
        }
        qInfo().noquote() << "[UDP] listening MULTICAST" << m_group.toString() << "on port" << m_port
                          << "thread:" << QThread::currentThread();
        // Only group listening needs the timer; a plain listener has no memberships to renew.
        m_interfaceTimer.start(interfaceRefreshMs);
        return true;
    }

    qInfo().noquote() << "[UDP] listening (unicast/broadcast) on port" << m_port
                      << "thread:" << QThread::currentThread();
    m_interfaceTimer.stop();
    return true;
}

void UdpBeaconScanner::stop()
{
    m_interfaceTimer.stop();
    if (!m_socket)
        return;
    // Leaving needs a socket that is still bound, hence before close().
    if (m_socket->state() == QAbstractSocket::BoundState && isMulticast())
        m_memberships.leaveAll(m_socket, m_group);
    m_socket->close();
    // Deferred, since a receiver of beaconReceived may call stop() while this socket's readyRead
    // is still being handled.
    m_socket->deleteLater();
    m_socket = nullptr;
    m_memberships.clear();
}

void UdpBeaconScanner::onInterfaceTimer()
{
    // The result is dropped: a refresh that fails here leaves the scanner running for the next
    // tick.
    if (m_socket)
        refreshInterfaces();
}

bool UdpBeaconScanner::refreshInterfaces()
{
    if (!m_socket)
        return false;
    if (!isMulticast())
        return true;

    // Unlike SSDP, an interface need not be running yet: its membership is in
    // place by the time its link comes up.
    return m_memberships.refresh(m_socket, m_group, false);
}

// A bounded share of the datagrams waiting is taken per turn: the socket
// tells again on the next turn while some are left.
void UdpBeaconScanner::onReadyRead()
{
    if (!m_socket)
        return;
    QElapsedTimer turn;
    turn.start();
    // After a stop() m_socket is null, and after a restart it is another socket; both differ from
    // the one kept here and end the turn.
    const QPointer<QUdpSocket> socket = m_socket;
    // The extra byte tells the sizes apart: a datagram of exactly maxBeaconBytes is handled, while
    // a longer one shows as too large and is dropped.
    WaitingDatagrams::take(m_socket, Discovery::beaconsPerTurn, Discovery::maxBeaconBytes + 1,
                           [this, &turn, &socket](const QNetworkDatagram &datagram) {
                               handleDatagram(datagram);
                               // A receiver may have stopped the scanner.
                               return socket == m_socket && turn.nsecsElapsed() < Discovery::beaconTurnBudgetNs;
                           });
}

void UdpBeaconScanner::handleDatagram(const QNetworkDatagram &datagram)
{
    const QByteArray data = datagram.data();
    if (data.size() > Discovery::maxBeaconBytes)
        return;
    // In xx{"a":1}yy the braces are at 2 and 8, so 7 bytes from position 2 are parsed; in }{ the
    // closing brace comes first and the datagram is dropped.
    const qsizetype first = data.indexOf('{');
    const qsizetype last = data.lastIndexOf('}');
    if (first < 0 || last < 0 || last <= first)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.mid(first, last - first + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    // Qt gives index 0 when the interface is unknown; the registry treats values below 1 that way.
    Q_EMIT beaconReceived(datagram.senderAddress(), document.object(), int(datagram.interfaceIndex()));
}
