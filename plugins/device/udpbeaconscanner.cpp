/*
 * Listens on a UDP port for JSON beacons and emits each one that parses, with its sender and
 * interface index. start() binds a fresh socket and, for a multicast group, joins it on the
 * candidate interfaces; a timer then repeats refreshInterfaces() so that memberships follow
 * interfaces that come and go. m_joined records the memberships held and is what both the refresh
 * and stop() work from. Without a multicast group the socket is only bound and the timer stays
 * off.
 */
#include "udpbeaconscanner.h"

#include "networkinterfaces.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QSet>
#include <QThread>
#include <QUdpSocket>

namespace {
constexpr int interfaceRefreshMs = 2000;
}

UdpBeaconScanner::UdpBeaconScanner(QObject *parent, quint16 port, const QHostAddress &group)
    : QObject(parent)
    , m_port(port)
    , m_group(group)
{
    connect(&m_interfaceTimer, &QTimer::timeout, this, &UdpBeaconScanner::onInterfaceTimer);
}

// The socket is a child: destroying it ends the memberships.
UdpBeaconScanner::~UdpBeaconScanner() = default;

bool UdpBeaconScanner::isMulticast() const
{
    return !m_group.isNull() && m_group.isMulticast();
}

bool UdpBeaconScanner::start()
{
    // A second start() begins from nothing: the old socket, its memberships and the timer are gone
    // before the new socket is made.
    stop();

    m_socket = new QUdpSocket(this);
    // Keeps a proxy set for the whole application from being applied to this socket.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QUdpSocket::readyRead, this, &UdpBeaconScanner::onReadyRead);

    // The port is shared, so other listeners that also share it can run on the same machine.
    // Binding comes before the joins because Qt joins a group only on a bound socket.
    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qWarning().noquote() << "[UDP] bind IPv4 failed port" << m_port << ":" << m_socket->errorString();
        stop();
        return false;
    }

    if (isMulticast()) {
        m_socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
        m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
        m_joined.clear();
        // At the start at least one interface must have joined, or the scanner stops again and
        // reports failure. Later refreshes ignore the result, so a machine that loses its last
        // interface keeps listening and rejoins when one returns.
        if (!refreshInterfaces()) {
            qWarning().noquote() << "[UDP] failed to join multicast group" << m_group.toString();
            stop();
            return false;
        }
        qInfo().noquote() << "[UDP] listening MULTICAST" << m_group.toString() << "on port" << m_port << "thread:"
                          << QThread::currentThread();
        m_interfaceTimer.start(interfaceRefreshMs);
        return true;
    }

    qInfo().noquote() << "[UDP] listening (unicast/broadcast) on port" << m_port << "thread:"
                      << QThread::currentThread();
    m_interfaceTimer.stop();
    return true;
}

void UdpBeaconScanner::stop()
{
    m_interfaceTimer.stop();
    if (!m_socket)
        return;
    // The group can only be left while the socket is still bound, so this comes before close().
    if (m_socket->state() == QAbstractSocket::BoundState && isMulticast()) {
        for (const auto &joined : std::as_const(m_joined)) {
            if (!m_socket->leaveMulticastGroup(m_group, joined.iface)) {
                qWarning().noquote() << "[UDP] leaveMulticastGroup failed on" << joined.iface.humanReadableName()
                                     << ":" << m_socket->errorString();
            }
        }
    }
    m_socket->close();
    // deleteLater() and not delete, because a receiver of beaconReceived may call stop() while
    // onReadyRead() is still running on this socket. Clearing m_socket then ends that loop.
    m_socket->deleteLater();
    m_socket = nullptr;
    m_joined.clear();
}

void UdpBeaconScanner::onInterfaceTimer()
{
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
    const QList<Discovery::MulticastCandidate> candidates = Discovery::multicastCandidates(false);
    QSet<int> candidateIndexes;
    for (const Discovery::MulticastCandidate &candidate : candidates)
        candidateIndexes.insert(candidate.iface.index());

    // Interfaces are matched by index. With 2 and 3 joined and 3 and 5 as candidates, this loop
    // leaves 2, the next one joins 5, and 3 is not touched. An entry is dropped even when leaving
    // fails, since its interface is no longer a candidate.
    for (auto it = m_joined.begin(); it != m_joined.end();) {
        if (candidateIndexes.contains(it->iface.index())) {
            ++it;
            continue;
        }
        if (!m_socket->leaveMulticastGroup(m_group, it->iface)) {
            qWarning().noquote() << "[UDP] leaveMulticastGroup failed on" << it->iface.humanReadableName() << ":"
                                 << m_socket->errorString();
        }
        it = m_joined.erase(it);
    }

    for (const auto &candidate : std::as_const(candidates)) {
        const bool alreadyJoined = std::any_of(m_joined.cbegin(), m_joined.cend(), [&](const auto &joined) {
            return joined.iface.index() == candidate.iface.index();
        });
        if (alreadyJoined)
            continue;
        if (!m_socket->joinMulticastGroup(m_group, candidate.iface)) {
            qWarning().noquote() << "[UDP] joinMulticastGroup failed on" << candidate.iface.humanReadableName()
                                 << ":" << m_socket->errorString();
            // A failed join is not recorded, so the next timer round tries that interface again.
            continue;
        }
        m_joined.append(candidate);
        qInfo().noquote() << "[UDP] joined" << m_group.toString() << "on iface"
                          << candidate.iface.humanReadableName() << "ip" << candidate.address.toString();
    }
    return !m_joined.isEmpty();
}

void UdpBeaconScanner::onReadyRead()
{
    // m_socket is tested on every round because a slot connected to beaconReceived may have
    // stopped the scanner.
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (!datagram.isValid())
            continue;
        const QByteArray data = datagram.data();
        // Bytes around the JSON object are tolerated: in xx{"a":1}yy the braces are at 2 and 8, so
        // 7 bytes are parsed. Two objects in one datagram are taken as a single span, which does
        // not parse, and the datagram is skipped.
        const qsizetype first = data.indexOf('{');
        const qsizetype last = data.lastIndexOf('}');
        if (first < 0 || last < 0 || last <= first)
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(data.mid(first, last - first + 1), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            continue;
        emit beaconReceived(datagram.senderAddress(), document.object(), int(datagram.interfaceIndex()));
    }
}
