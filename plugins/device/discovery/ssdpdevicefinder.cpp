#include "ssdpdevicefinder.h"

#include <support/waitingdatagrams.h>

#include "networkinterfaces.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QPointer>
#include <QThread>
#include <QUdpSocket>

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));

constexpr int minimumSearchPeriodMs = 500;
constexpr int passiveRefreshMs = 2000;
constexpr int receiveBufferBytes = 524288;

// An SSDP message fits a few hundred bytes; anything much larger is not one,
// and reading it would only cost the event loop time.
constexpr qsizetype maxDatagramBytes = 8192;
constexpr qsizetype maxLineBytes = 1024;
// How many datagrams one turn of the event loop takes: a flood leaves the
// rest of the program its turns, the socket telling again on the next one.
constexpr int datagramsPerTurn = 64;

// Calls visit(name, value) for each header line after the first one, split at
// the line's first colon, name and value trimmed (the value keeps any further
// colons). Lines longer than maxLineBytes, and lines without a name or a
// value, are skipped. Linear in the datagram's size.
template<typename Visit>
void forEachHeaderLine(QByteArrayView datagram, Visit visit)
{
    qsizetype start = datagram.indexOf('\n');
    while (start >= 0 && start < datagram.size()) {
        ++start;
        qsizetype end = datagram.indexOf('\n', start);
        if (end < 0)
            end = datagram.size();
        const QByteArrayView line = datagram.sliced(start, end - start);
        start = end;
        if (line.size() > maxLineBytes)
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView name = line.first(colon).trimmed();
        const QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (!name.isEmpty() && !value.isEmpty())
            visit(name, value);
    }
}

} // namespace

SSDPDeviceFinder::SSDPDeviceFinder(const QString &filterHeader, const QString &filterValue, QObject *parent)
    : QObject(parent)
    , m_group(ssdpGroup)
    , m_memberships({
          [this](const QNetworkInterface &iface, const QString &error) {
              Q_EMIT debug(tr("[SSDP] leaveMulticastGroup FAIL on '%1' : %2").arg(iface.humanReadableName(), error));
          },
          [this](const QNetworkInterface &iface, const QString &error) {
              Q_EMIT debug(tr("[SSDP] joinMulticastGroup FAIL on '%1' : %2").arg(iface.humanReadableName(), error));
          },
          [this](const Discovery::MulticastCandidate &candidate) {
              Q_EMIT debug(
                  tr("[SSDP] joined %1 on iface '%2' ip %3")
                      .arg(m_group.toString(), candidate.iface.humanReadableName(), candidate.address.toString()));
          },
      })
    , m_filterHeader(filterHeader.trimmed().toUpper())
    , m_filterValue(filterValue)
    , m_filterHeaderBytes(m_filterHeader.toLatin1())
{
    connect(&m_searchTimer, &QTimer::timeout, this, &SSDPDeviceFinder::onSearchTimer);
    connect(&m_interfaceTimer, &QTimer::timeout, this, &SSDPDeviceFinder::onInterfaceTimer);
}

SSDPDeviceFinder::~SSDPDeviceFinder()
{
    stop();
}

bool SSDPDeviceFinder::start(bool periodic, int periodMs, const QString &searchTarget, int mx)
{
    stop();

    m_periodic = periodic;
    m_searchPeriodMs = periodMs;
    if (!searchTarget.trimmed().isEmpty())
        m_searchTarget = searchTarget.trimmed();
    if (mx >= 1)
        m_mx = mx;

    if (!openSocket()) {
        stop();
        return false;
    }

    m_memberships.clear();
    refreshInterfaces();
    if (m_memberships.isEmpty()) {
        Q_EMIT errorOccurred(
            tr("[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.").arg(m_group.toString()));
        stop();
        return false;
    }

    Q_EMIT debug(tr("[SSDP] listening on %1 multicast %2 (thread %3)")
                     .arg(m_port)
                     .arg(m_group.toString())
                     .arg(quint64(quintptr(QThread::currentThreadId()))));

    if (m_periodic) {
        m_searchPeriodMs = qMax(m_searchPeriodMs, minimumSearchPeriodMs);
        m_searchTimer.start(m_searchPeriodMs);
        QTimer::singleShot(0, this, [this] {
            if (!m_socket)
                return;
            refreshInterfaces();
            sendSearch(m_searchTarget, m_mx);
        });
        m_interfaceTimer.stop();
    } else {
        m_interfaceTimer.start(passiveRefreshMs);
    }
    return true;
}

void SSDPDeviceFinder::stop()
{
    m_searchTimer.stop();
    m_interfaceTimer.stop();
    if (!m_socket)
        return;
    if (m_socket->state() == QAbstractSocket::BoundState)
        m_memberships.leaveAll(m_socket, m_group);
    m_socket->close();
    m_socket->deleteLater();
    m_socket = nullptr;
    m_memberships.clear();
}

void SSDPDeviceFinder::searchOnce(const QString &searchTarget, int mx)
{
    if (!m_socket)
        return;
    const QString target = searchTarget.trimmed().isEmpty() ? m_searchTarget : searchTarget.trimmed();
    sendSearch(target, mx < 1 ? m_mx : mx);
}

bool SSDPDeviceFinder::openSocket()
{
    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBufferBytes);
    connect(m_socket, &QUdpSocket::readyRead, this, &SSDPDeviceFinder::onReadyRead);

    if (!m_socket->bind(QHostAddress::AnyIPv4, m_port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        Q_EMIT errorOccurred(tr("[SSDP] bind(%1) a échoué: %2").arg(m_port).arg(m_socket->errorString()));
        return false;
    }
    m_socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 2);
    // With loopback on the finder hears its own searches; having no SERVER
    // header they never pass the filter.
    m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    return true;
}

bool SSDPDeviceFinder::refreshInterfaces()
{
    if (!m_socket)
        return false;
    return m_memberships.refresh(m_socket, m_group, true);
}

void SSDPDeviceFinder::sendSearch(const QString &searchTarget, int mx)
{
    if (!m_socket)
        return;

    // The HOST line is the well-known SSDP endpoint whatever the group and
    // port: payloads answer only that text.
    QByteArray datagram;
    datagram += "M-SEARCH * HTTP/1.1\r\n";
    datagram += "HOST: 239.255.255.250:1900\r\n";
    datagram += "MAN: \"ssdp:discover\"\r\n";
    datagram += "MX: " + QByteArray::number(qBound(1, mx, 5)) + "\r\n";
    datagram += "ST: " + searchTarget.toUtf8() + "\r\n";
    datagram += "USER-AGENT: Orvanta\r\n";
    datagram += "\r\n";

    bool sent = false;
    for (const auto &joined : m_memberships.joined()) {
        m_socket->setMulticastInterface(joined.iface);
        if (m_socket->writeDatagram(datagram, m_group, m_port) == datagram.size()) {
            sent = true;
            Q_EMIT debug(tr("[SSDP] M-SEARCH sent via '%1' (ST=%2 MX=%3)")
                             .arg(joined.iface.humanReadableName(), searchTarget)
                             .arg(mx));
        }
    }
    if (!sent)
        Q_EMIT debug(tr("[SSDP] M-SEARCH envoi échoué: %1").arg(m_socket->errorString()));
}

// What fails the filter is dropped before anything else is made of it: a
// flood of foreign or hostile datagrams costs one pass over each.
void SSDPDeviceFinder::onReadyRead()
{
    if (!m_socket)
        return;
    const QPointer<QUdpSocket> socket = m_socket;
    WaitingDatagrams::take(
        m_socket, datagramsPerTurn, maxDatagramBytes + 1, [this, &socket](const QNetworkDatagram &datagram) {
            const QByteArray data = datagram.data();
            if (data.size() <= maxDatagramBytes && passesFilter(data)) {
                QMap<QString, QString> headers = parseHeaders(data);
                headers.insert(QStringLiteral("SENDER"), datagram.senderAddress().toString());
                headers.insert(QStringLiteral("SPORT"), QString::number(datagram.senderPort()));
                Q_EMIT deviceFound(datagram.senderAddress(), headers, int(datagram.interfaceIndex()));
            }
            // A receiver may have stopped the finder.
            return socket == m_socket;
        });
}

// The last line of the filter header must hold the filter value (any case);
// as in the parsed message, a later line of a header replaces an earlier one.
bool SSDPDeviceFinder::passesFilter(QByteArrayView datagram) const
{
    if (m_filterHeader.isEmpty())
        return true;
    QByteArrayView value;
    forEachHeaderLine(datagram, [&](QByteArrayView name, QByteArrayView lineValue) {
        if (name.size() == m_filterHeaderBytes.size() && name.toByteArray().toUpper() == m_filterHeaderBytes)
            value = lineValue;
    });
    if (value.isEmpty())
        return false;
    return m_filterValue.isEmpty() || QString::fromLatin1(value).contains(m_filterValue, Qt::CaseInsensitive);
}

void SSDPDeviceFinder::onSearchTimer()
{
    if (!m_socket)
        return;
    refreshInterfaces();
    sendSearch(m_searchTarget, m_mx);
}

void SSDPDeviceFinder::onInterfaceTimer()
{
    if (m_socket)
        refreshInterfaces();
}

QMap<QString, QString> SSDPDeviceFinder::parseHeaders(QByteArrayView datagram)
{
    QMap<QString, QString> headers;
    const qsizetype firstEnd = datagram.indexOf('\n');
    const QByteArrayView first = datagram.first(firstEnd < 0 ? datagram.size() : firstEnd);
    const QString firstLine = first.size() > maxLineBytes ? QString()
                                                          : QString::fromLatin1(first.data(), first.size()).trimmed();
    headers.insert(QStringLiteral("FIRST-LINE"), firstLine);

    forEachHeaderLine(datagram, [&headers](QByteArrayView name, QByteArrayView value) {
        headers.insert(QString::fromLatin1(name.data(), name.size()).toUpper(),
                       QString::fromLatin1(value.data(), value.size()));
    });

    QString type = QStringLiteral("UNKNOWN");
    if (firstLine.startsWith(QLatin1String("HTTP/1.1"), Qt::CaseInsensitive))
        type = QStringLiteral("RESPONSE");
    else if (firstLine.startsWith(QLatin1String("NOTIFY *"), Qt::CaseInsensitive))
        type = QStringLiteral("NOTIFY");
    else if (firstLine.startsWith(QLatin1String("M-SEARCH *"), Qt::CaseInsensitive))
        type = QStringLiteral("M-SEARCH");
    headers.insert(QStringLiteral("TYPE"), type);
    return headers;
}
