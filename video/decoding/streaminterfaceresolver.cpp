/*
 * Finds the network interface on which a multicast stream arrives by listening on one after
 * another. resolve() checks the URL, binds one UDP socket and lists the candidates;
 * tryNextInterface() then joins the group on them in turn until a datagram comes in or time runs
 * out. Timers and socket signals drive the search, and m_active tells a late one that it is over.
 * A search ends by clearing m_active, calling reset() and then running a callback, which may
 * therefore call resolve() again.
 */
#include "streaminterfaceresolver.h"

#include <support/urlredaction.h>

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QUrl>

StreamInterfaceResolver::StreamInterfaceResolver(QObject *parent)
    : QObject(parent)
{
    m_perInterfaceTimer.setSingleShot(true);
    m_overallTimer.setSingleShot(true);
    connect(&m_perInterfaceTimer, &QTimer::timeout, this, &StreamInterfaceResolver::onPerInterfaceTimeout);
    connect(&m_overallTimer, &QTimer::timeout, this, &StreamInterfaceResolver::onOverallTimeout);
}

StreamInterfaceResolver::~StreamInterfaceResolver()
{
    // A search cut off here calls neither callback.
    m_active = false;
    reset();
}

QHostAddress StreamInterfaceResolver::ipv4AddressOf(const QNetworkInterface &iface)
{
    QHostAddress linkLocal;
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        const QHostAddress address = entry.ip();
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isNull() || address.isLoopback())
            continue;
        if (!address.toString().startsWith(QLatin1String("169.254.")))
            return address;
        if (linkLocal.isNull())
            linkLocal = address;
    }
    return linkLocal;
}

void StreamInterfaceResolver::resolve(const QString &url,
                                      std::function<void(const StreamInterfaceResolver::Result &)> onResolved,
                                      std::function<void(const QString &)> onError, int perInterfaceTimeoutMs,
                                      int overallTimeoutMs)
{
    // A search still running is dropped without calling its callbacks. The checks below can call
    // onError before resolve() returns.
    m_active = false;
    reset();
    m_url = url;
    m_onResolved = std::move(onResolved);
    m_onError = std::move(onError);
    m_perInterfaceTimeoutMs = perInterfaceTimeoutMs;

    const QUrl parsed(url, QUrl::TolerantMode);
    const QString host = parsed.host(QUrl::FullyDecoded);
    const int port = parsed.port(-1);
    if (host.isEmpty() || port < 1 || port > 65535) {
        fail(QStringLiteral("URL invalide (host/port). Ex attendu: rtp://@239.255.42.42:5004  |  reçu: %1")
                 .arg(UrlRedaction::withoutUserInfo(url)));
        return;
    }

    // QHostAddress parses literal addresses and looks up no names, so a host name ends up null
    // here.
    m_group = QHostAddress(host);
    m_port = quint16(port);
    if (m_group.isNull()) {
        fail(QStringLiteral("Host IP invalide: %1").arg(host));
        return;
    }
    if (!m_group.isMulticast()) {
        fail(QStringLiteral("Ce resolver est fait pour du multicast. L'adresse %1 n'est pas multicast.").arg(host));
        return;
    }

    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &StreamInterfaceResolver::onReadyRead);
    // Shared, so that the decoder can bind the same port right after us.
    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        // Read before reset(), which lets go of the socket.
        const QString reason = m_socket->errorString();
        reset();
        fail(QStringLiteral("bind(%1) failed: %2").arg(m_port).arg(reason));
        return;
    }

    m_candidates.clear();
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::CanMulticast)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !ipv4AddressOf(iface).isNull())
            m_candidates.append(iface);
    }
    if (m_candidates.isEmpty()) {
        reset();
        fail(QStringLiteral("Aucune interface multicast IPv4 disponible."));
        return;
    }

    m_active = true;
    m_nextIndex = 0;
    // Spans all candidates: with 1000 ms for each and 2500 ms overall, a silent network is given
    // up during the third.
    m_overallTimer.start(overallTimeoutMs);
    tryNextInterface();
}

void StreamInterfaceResolver::tryNextInterface()
{
    if (!m_active || !m_socket)
        return;
    // Left before the next join, so that traffic is credited to the interface now being tried.
    if (m_current.isValid()) {
        m_socket->leaveMulticastGroup(m_group, m_current);
        m_current = QNetworkInterface();
    }
    while (m_nextIndex < m_candidates.size()) {
        // The index moves on even when the join fails: a candidate is tried once, and a failed
        // join costs no waiting time.
        const QNetworkInterface candidate = m_candidates.at(m_nextIndex++);
        if (m_socket->joinMulticastGroup(m_group, candidate)) {
            m_current = candidate;
            m_perInterfaceTimer.start(m_perInterfaceTimeoutMs);
            return;
        }
    }
    m_active = false;
    const QString message = QStringLiteral("Aucune interface n'a reçu le multicast %1:%2 (ou join impossible).")
                                .arg(m_group.toString())
                                .arg(m_port);
    reset();
    fail(message);
}

void StreamInterfaceResolver::onReadyRead()
{
    if (!m_active || !m_socket || !m_current.isValid())
        return;
    // Arrival is all that counts: a size of 0 discards the payload.
    while (m_socket->hasPendingDatagrams())
        m_socket->receiveDatagram(0);

    Result result;
    result.url = m_url;
    result.group = m_group;
    result.port = m_port;
    // Copied now, since reset() clears m_current.
    result.iface = m_current;
    result.localAddress = ipv4AddressOf(m_current);
    m_active = false;
    reset();
    if (m_onResolved) {
        // The callback may start a new resolution on this very object.
        const auto callback = m_onResolved;
        callback(result);
    }
}

void StreamInterfaceResolver::onPerInterfaceTimeout()
{
    if (m_active)
        tryNextInterface();
}

void StreamInterfaceResolver::onOverallTimeout()
{
    if (!m_active)
        return;
    m_active = false;
    const QString message = QStringLiteral("Timeout global: rien reçu sur %1:%2").arg(m_group.toString()).arg(m_port);
    reset();
    fail(message);
}

void StreamInterfaceResolver::fail(const QString &message)
{
    if (m_onError) {
        // Copied because the callback may call resolve(), which replaces m_onError while it runs.
        const auto callback = m_onError;
        callback(message);
    }
}

// Can be called with no socket open. It leaves the callbacks alone, which are still needed
// afterwards, and m_active, which the callers clear themselves.
void StreamInterfaceResolver::reset()
{
    m_perInterfaceTimer.stop();
    m_overallTimer.stop();
    if (m_socket) {
        if (m_current.isValid())
            m_socket->leaveMulticastGroup(m_group, m_current);
        m_socket->close();
        m_socket->disconnect(this);
        // reset() may be running inside this socket's readyRead signal, so deletion waits for the
        // event loop; the disconnect before it keeps further signals out.
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_current = QNetworkInterface();
    m_candidates.clear();
    m_nextIndex = 0;
}
