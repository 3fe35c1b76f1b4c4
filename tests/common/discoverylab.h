#pragma once

#include <QNetworkInterface>
#include <QString>
#include <QStringList>

// The two network namespaces that tools/netns-run.sh gives a discovery test:
// the test's own, and the payload's at the other end of a veth pair. Discovery
// multicasts on every interface it finds, so a test starts it only once
// refusal() is empty, that is once it knows it runs inside the namespace made
// for it.
namespace DiscoveryLab {

// Why discovery must not start here; empty inside the namespace made by
// netns-run.sh.
QString refusal();

QString hostNamespace();
QString payloadNamespace();
QString hostInterface();    // this side of the pair (ovh0)
QString hostAddress();      // 10.77.0.1
QString payloadInterface(); // the payload's side (ovp0)
QString payloadAddress();   // 10.77.0.2

QNetworkInterface hostNetworkInterface();

// The ip program, and its arguments that run `command` in the payload's
// namespace: a peer started with them plays the payload.
QString ipProgram();
QStringList inPayloadNamespace(const QStringList &command);

// Runs `ip ARGS` in the test's namespace, or in the payload's; logs ip's
// message and answers false when it fails.
bool ip(const QStringList &args);
bool payloadIp(const QStringList &args);

// Takes the test's end of the pair down or up again; up puts back the
// multicast route that going down removed.
bool setHostLink(bool up);

// Kinds of interface the discovery sockets must or must not join, made in the
// test's namespace as one end of a veth pair whose other end stays in it.
enum class InterfaceKind { UpNotRunning, LinkLocalOnly, Ipv6Only, Down };
bool addInterface(const QString &name, InterfaceKind kind);
bool removeInterface(const QString &name);

// The IPv4 groups this namespace has joined on an interface, as the kernel
// lists them (/proc/net/igmp): where the sockets' memberships can be seen.
QStringList joinedGroups(const QString &interfaceName);

// The discovery peer script to run in the payload's namespace.
QString peerScript();
// The arguments of ipProgram() that run the UDP flooder
// (tests/peers/udpflood.py) with ARGUMENTS in the payload's namespace.
QStringList floodCommand(const QStringList &arguments);

} // namespace DiscoveryLab
