#pragma once

#include "networkinterfaces.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>

#include <functional>

class QUdpSocket;

// The memberships of a discovery socket in its multicast group, one per
// usable IPv4 interface, kept in step with the interfaces as they come and
// go. How a failed or a new membership is reported is the owner's choice.
class MulticastMemberships
{
public:
    struct Reports
    {
        std::function<void(const QNetworkInterface &iface, const QString &error)> leaveFailed;
        std::function<void(const QNetworkInterface &iface, const QString &error)> joinFailed;
        std::function<void(const Discovery::MulticastCandidate &candidate)> joined;
    };

    explicit MulticastMemberships(Reports reports);

    // Leaves the group on the interfaces that are no longer candidates and
    // joins it on the new ones (those not yet running too, unless
    // requireRunning). True while the socket is in the group somewhere.
    bool refresh(QUdpSocket *socket, const QHostAddress &group, bool requireRunning);
    // Leaves the group on every interface.
    void leaveAll(QUdpSocket *socket, const QHostAddress &group);
    // Forgets the memberships without leaving: the socket is gone or new.
    void clear() { m_joined.clear(); }

    const QList<Discovery::MulticastCandidate> &joined() const { return m_joined; }
    bool isEmpty() const { return m_joined.isEmpty(); }

private:
    Reports m_reports;
    QList<Discovery::MulticastCandidate> m_joined;
};
