#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

// The system's side of joining a payload's network: adding one IPv4 address
// to a local interface. The command is a program with an argument list, never
// a shell line, so nothing the operator typed or a payload announced is ever
// interpreted. An unprivileged process asks for the right through the
// system's elevation tool, which runs the same command.
namespace NetworkJoinTool {

struct Invocation
{
    QString program;
    QStringList arguments;
};

// Whether this process may change the interfaces' addresses itself.
bool isPrivileged();

// Whether an interface of that system name exists.
bool interfaceExists(const QString &interfaceName);

// Whether the interface already has ADDRESS with that prefix length.
bool hasAddress(const QString &interfaceName, const QHostAddress &address, int prefixLength);

// The command that adds ADDRESS/PREFIXLENGTH to the interface, run as is by a
// privileged process and through the elevation tool otherwise.
Invocation addAddress(const QString &interfaceName, const QHostAddress &address, int prefixLength, bool privileged);

} // namespace NetworkJoinTool
