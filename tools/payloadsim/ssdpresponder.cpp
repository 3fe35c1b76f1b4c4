/*
 * Two sockets share the SSDP port here, one hearing the group and one speaking for the payload.
 * start() keeps the USN and location that go into outgoing messages, binds both sockets, joins the
 * group and sends a first notice. From then on the event loop drives it: a readyRead leads through
 * answerSearch() to a reply and the searched signal, while the timer leads to notifyAlive(), which
 * refreshes the memberships before it speaks. The message builders and the search parser are
 * static and depend on their arguments alone.
 */
#include "ssdpresponder.h"

#include <support/waitingdatagrams.h>

#include <QNetworkDatagram>
#include <QVariant>

#include <limits>

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 ssdpPort = 1900;
// What the station searches for; "ssdp:all" is answered too.
const QString serviceType = QStringLiteral("ssdp:digitalsecuritycamera");
// The station keeps only answers whose banner names the maker.
const QByteArray banner = "Linux/5.10 UPnP/1.0 TALVEK SOFT/2.4.1";
// A search is a few hundred bytes; anything larger is not one.
constexpr qsizetype maxDatagramBytes = 8192;

QByteArray fullUsn(const QString &usn)
{
    return "uuid:" + usn.toUtf8() + "::" + serviceType.toUtf8();
}

} // namespace

SsdpResponder::SsdpResponder(QObject *parent)
    : QObject(parent)
    , m_memberships({
          [this](const QNetworkInterface &iface, const QString &error) {
              Q_EMIT membershipFailed(iface.name(), error);
          },
          [this](const QNetworkInterface &iface, const QString &error) {
              Q_EMIT membershipFailed(iface.name(), error);
          },
          [this](const Discovery::MulticastCandidate &candidate) {
              Q_EMIT joined(candidate.iface.name(), candidate.address.toString());
          },
      })
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &SsdpResponder::onReadyRead);
    connect(&m_notifyTimer, &QTimer::timeout, this, &SsdpResponder::notifyAlive);
}

QByteArray SsdpResponder::searchResponse(const QString &usn, const QString &location)
{
    return "HTTP/1.1 200 OK\r\n"
           "CACHE-CONTROL: max-age=1800\r\n"
           "EXT:\r\n"
           "LOCATION: "
           + location.toUtf8() + "\r\nSERVER: " + banner + "\r\nST: " + serviceType.toUtf8()
           + "\r\nUSN: " + fullUsn(usn) + "\r\n\r\n";
}

QByteArray SsdpResponder::aliveNotice(const QString &usn, const QString &location)
{
    return "NOTIFY * HTTP/1.1\r\n"
           "HOST: 239.255.255.250:1900\r\n"
           "CACHE-CONTROL: max-age=1800\r\n"
           "LOCATION: "
           + location.toUtf8() + "\r\nNT: " + serviceType.toUtf8() + "\r\nNTS: ssdp:alive\r\nSERVER: " + banner
           + "\r\nUSN: " + fullUsn(usn) + "\r\n\r\n";
}

QString SsdpResponder::searchTarget(const QByteArray &datagram)
{
    if (!datagram.startsWith("M-SEARCH * "))
        return QString();
    // Only the first colon splits a line, as targets hold colons themselves: "ST: ssdp:all\r" has
    // its colon at index 2, and trimming what follows gives "ssdp:all". The trim also drops the
    // carriage return that splitting at '\n' leaves behind.
    for (const QByteArray &line : datagram.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon >= 0 && line.first(colon).trimmed().toUpper() == "ST")
            return QString::fromLatin1(line.sliced(colon + 1).trimmed());
    }
    return QString();
}

bool SsdpResponder::answers(const QString &target)
{
    return target.compare(serviceType, Qt::CaseInsensitive) == 0
           || target.compare(QLatin1String("ssdp:all"), Qt::CaseInsensitive) == 0;
}

bool SsdpResponder::start(const QString &usn, const QString &location, int notifyPeriodMs, const QHostAddress &from)
{
    m_usn = usn;
    m_location = location;
    const auto shared = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
    // Both sockets take the same port, and other SSDP programs on the host may hold it too, so
    // each bind has to share it.
    if (!m_socket.bind(QHostAddress::AnyIPv4, ssdpPort, shared) || !m_sender.bind(from, ssdpPort, shared))
        return false;
    // Comes after the bind, since Qt drops socket options set before the native socket exists.
    m_sender.setSocketOption(QAbstractSocket::MulticastTtlOption, 2);
    m_memberships.refresh(&m_socket, ssdpGroup, false);
    // Interfaces that come up later are joined at the next notice.
    m_notifyTimer.start(notifyPeriodMs);
    notifyAlive();
    return true;
}

void SsdpResponder::onReadyRead()
{
    // One byte above the limit is asked for, so answerSearch() can tell an oversized datagram from
    // one of exactly 8192 bytes.
    WaitingDatagrams::take(&m_socket, std::numeric_limits<int>::max(), maxDatagramBytes + 1,
                           [this](const QNetworkDatagram &datagram) {
                               answerSearch(datagram);
                               return true;
                           });
}

void SsdpResponder::answerSearch(const QNetworkDatagram &datagram)
{
    const QByteArray data = datagram.data();
    if (data.size() > maxDatagramBytes || !data.startsWith("M-SEARCH * "))
        return;
    const QString target = searchTarget(data);
    // senderPort() is -1 when the sender is unknown, which leaves nobody to answer.
    const bool answer = answers(target) && datagram.senderPort() > 0;
    if (answer)
        m_sender.writeDatagram(searchResponse(m_usn, m_location), datagram.senderAddress(),
                               quint16(datagram.senderPort()));
    Q_EMIT searched(datagram.senderAddress(), quint16(datagram.senderPort()), target, answer);
}

void SsdpResponder::notifyAlive()
{
    m_memberships.refresh(&m_socket, ssdpGroup, false);
    const QByteArray notice = aliveNotice(m_usn, m_location);
    for (const Discovery::MulticastCandidate &joined : m_memberships.joined()) {
        // A group datagram leaves through one interface, so the notice is sent again for each
        // joined one.
        m_sender.setMulticastInterface(joined.iface);
        m_sender.writeDatagram(notice, ssdpGroup, ssdpPort);
    }
}
