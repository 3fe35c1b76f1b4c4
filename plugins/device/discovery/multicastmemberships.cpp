/*
 * Keeps a socket's multicast memberships in line with the network interfaces. refresh compares the
 * joined list with the current candidates by interface index, leaving before it joins, and
 * leaveAll empties the list. All three report callbacks are called without a check, so each must
 * be set.
 */
#include "multicastmemberships.h"

#include <QSet>
#include <QUdpSocket>

#include <algorithm>

MulticastMemberships::MulticastMemberships(Reports reports)
    : m_reports(std::move(reports))
{
}

bool MulticastMemberships::refresh(QUdpSocket *socket, const QHostAddress &group, bool requireRunning)
{
    const QList<Discovery::MulticastCandidate> candidates = Discovery::multicastCandidates(requireRunning);
    QSet<int> candidateIndexes;
    for (const Discovery::MulticastCandidate &candidate : candidates)
        candidateIndexes.insert(candidate.iface.index());

    for (auto it = m_joined.begin(); it != m_joined.end();) {
        if (candidateIndexes.contains(it->iface.index())) {
            ++it;
            continue;
        }
        // A failed leave is reported, but the entry goes anyway, since the interface is no longer
        // a candidate.
        if (!socket->leaveMulticastGroup(group, it->iface))
            m_reports.leaveFailed(it->iface, socket->errorString());
        it = m_joined.erase(it);
    }

    for (const auto &candidate : std::as_const(candidates)) {
        const bool alreadyJoined = std::any_of(m_joined.cbegin(), m_joined.cend(), [&](const auto &joined) {
            return joined.iface.index() == candidate.iface.index();
        });
        if (alreadyJoined)
            continue;
        // An interface that fails is not recorded as joined, so the next refresh tries it again.
        if (!socket->joinMulticastGroup(group, candidate.iface)) {
            m_reports.joinFailed(candidate.iface, socket->errorString());
            continue;
        }
        m_joined.append(candidate);
        m_reports.joined(candidate);
    }
    return !m_joined.isEmpty();
}

void MulticastMemberships::leaveAll(QUdpSocket *socket, const QHostAddress &group)
{
    for (const auto &joined : std::as_const(m_joined)) {
        if (!socket->leaveMulticastGroup(group, joined.iface))
            m_reports.leaveFailed(joined.iface, socket->errorString());
    }
    m_joined.clear();
}
