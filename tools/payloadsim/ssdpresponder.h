#pragma once

#include <device/discovery/multicastmemberships.h>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

class QNetworkDatagram;

// The payload's SSDP side: it listens in the SSDP group on every interface
// it can join, answers the station's searches for its service type (or for
// everything) to the searcher alone, and says it is alive to the group now
// and then, as a payload on the network does.
class SsdpResponder : public QObject
{
    Q_OBJECT

public:
    explicit SsdpResponder(QObject *parent = nullptr);

    // USN identifies the payload; LOCATION is where it describes itself;
    // every NOTIFYPERIODMS an alive notice goes to the group. Answers and
    // notices leave FROM the payload's own address (the station takes their
    // sender for the payload), while searches are heard on every address.
    bool start(const QString &usn, const QString &location, int notifyPeriodMs, const QHostAddress &from);

Q_SIGNALS:
    // A search was heard; answered says whether it got a response.
    void searched(const QHostAddress &from, quint16 port, const QString &target, bool answered);
    // The group was joined on an interface, or joining or leaving it failed.
    void joined(const QString &iface, const QString &address);
    void membershipFailed(const QString &iface, const QString &error);

private:
    static QByteArray searchResponse(const QString &usn, const QString &location);
    static QByteArray aliveNotice(const QString &usn, const QString &location);
    // The search target of an M-SEARCH, empty when the datagram is none.
    static QString searchTarget(const QByteArray &datagram);
    // Whether a search for target asks for this payload's kind of device.
    static bool answers(const QString &target);

    void onReadyRead();
    void answerSearch(const QNetworkDatagram &datagram);
    void notifyAlive();

    // Hears the group's searches: bound to every address, as a socket bound
    // to one unicast address never receives the group's datagrams.
    QUdpSocket m_socket;
    // Speaks: bound to the payload's address and the SSDP port.
    QUdpSocket m_sender;
    MulticastMemberships m_memberships;
    QTimer m_notifyTimer;
    QString m_usn;
    QString m_location;
};
