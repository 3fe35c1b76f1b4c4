#pragma once

#include "discoverylab.h"
#include "videofixtures.h"

// The multicast sender peer (tests/peers/multicastsender) in the payload's
// network namespace: small datagrams from the payload's address `from` to
// group:port every 50 ms. Null unless it has started sending, so that a
// resolver that listens next finds the datagrams flowing.
inline VideoFixtures::Peer startMulticastSender(const QString &from, const QString &group, quint16 port)
{
    VideoFixtures::Peer sender = VideoFixtures::startPeer(
        DiscoveryLab::ipProgram(),
        DiscoveryLab::inPayloadNamespace(
            {QStringLiteral("/usr/bin/python3"),
             QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/multicastsender/multicastsender.py"), from, group,
             QString::number(port)}));
    if (!sender || VideoFixtures::readyLine(sender.get()) != "sending")
        return nullptr;
    return sender;
}
