/*
 * Sends one JSON description of the payload as a UDP datagram to a multicast group, at once and
 * then on every timer tick. start builds the text a single time and keeps it, so later ticks
 * repeat the same bytes.
 */
#include "beaconannouncer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QHostAddress beaconGroup(QStringLiteral("239.255.255.251"));
constexpr quint16 beaconPort = 15000;
} // namespace

BeaconAnnouncer::BeaconAnnouncer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &BeaconAnnouncer::announce);
}

QByteArray BeaconAnnouncer::beacon(const QString &usn, const QString &name, quint16 linkPort)
{
    const QJsonObject video {
        {"protocol", "rtsp"}, {"port", 8554}, {"address", "0.0.0.0"}, {"name", "day"}, {"video_path", "/video"}};
    const QJsonObject link {{"name", "controlStation_NetworkLayer"}, {"port", linkPort}};
    const QJsonObject object {
        {"usn", usn},    {"id", name},    {"vendor", "Talvek"},          {"version", "2.4.1"},
        {"model", "M7"}, {"type", "day"}, {"video", QJsonArray {video}}, {"ground_nodes", QJsonArray {link}}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool BeaconAnnouncer::start(const QString &usn, const QString &name, quint16 linkPort, int periodMs,
                            const QHostAddress &from)
{
    // Port 0 lets the system pick the source port. Binding comes first, so that on failure nothing
    // is sent and the timer stays as it was.
    if (!m_socket.bind(from, 0))
        return false;
    m_beacon = beacon(usn, name, linkPort);
    m_timer.start(periodMs);
    // The timer first fires after a full period; this call spares listeners that wait.
    announce();
    return true;
}

void BeaconAnnouncer::announce()
{
    m_socket.writeDatagram(m_beacon, beaconGroup, beaconPort);
}
