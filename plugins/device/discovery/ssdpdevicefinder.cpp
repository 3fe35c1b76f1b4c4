#include "ssdpdevicefinder.h"

#include "networkinterfaces.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QThread>
#include <QUdpSocket>

namespace {

const QHostAddress ssdpGroup(QStringLiteral("239.255.255.250"));

constexpr int minimumSearchPeriodMs = 500;
constexpr int passiveRefreshMs = 2000;
constexpr int receiveBufferBytes = 524288;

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

void SSDPDeviceFinder::onReadyRead()
{
    if (!m_socket)
        return;
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (!datagram.isValid())
            continue;

        QMap<QString, QString> headers = parseHeaders(datagram.data());
        headers.insert(QStringLiteral("SENDER"), datagram.senderAddress().toString());
        headers.insert(QStringLiteral("SPORT"), QString::number(datagram.senderPort()));

        if (!m_filterHeader.isEmpty()) {
            const QString value = headers.value(m_filterHeader);
            if (value.isEmpty())
                continue;
            if (!m_filterValue.isEmpty() && !value.contains(m_filterValue, Qt::CaseInsensitive))
                continue;
        }
        Q_EMIT deviceFound(datagram.senderAddress(), headers, int(datagram.interfaceIndex()));
    }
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

QMap<QString, QString> SSDPDeviceFinder::parseHeaders(const QByteArray &datagram)
{
    static const QRegularExpression headerLine(QStringLiteral("^\\s*([^:]+)\\s*:\\s*(.+?)\\s*$"));

    QMap<QString, QString> headers;
    const QList<QByteArray> lines = datagram.split('\n');
    const QString firstLine = QString::fromLatin1(lines.value(0)).trimmed();
    headers.insert(QStringLiteral("FIRST-LINE"), firstLine);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines.at(i)).trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch match = headerLine.match(line);
        if (!match.hasMatch())
            continue;
        headers.insert(match.captured(1).trimmed().toUpper(), match.captured(2).trimmed());
    }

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
