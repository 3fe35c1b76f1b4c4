#pragma once

#include <QString>
#include <QStringList>

// The onboard computer's IPv4 settings of its wired interface: the command
// that reads them, what its answer says, and the check of what the operator
// typed before any of it is sent to the board.
struct NetworkInfo
{
    QString device;
    QString connection;
    QString address;
    QString gateway;
    QStringList dns;

    // Reads NetworkManager's terse answer or the tools' fallback lines
    // (KEY:VALUE); "--" and empty values count as absent, and of several
    // addresses only the first is kept.
    static NetworkInfo parse(const QString &text);

    // The shell command line that prints DEVICE's settings, finding the
    // wired interface itself when DEVICE does not exist. DEVICE goes in as a
    // positional parameter, never as script text.
    static QString command(const QString &device);
};

// What the network form accepts: a dotted IPv4 address with a prefix of 1 to
// 32, a dotted IPv4 gateway, and DNS servers as dotted IPv4 addresses
// separated by commas or spaces. Empty means "leave as it is".
namespace NetworkInput {

bool isIpv4(const QString &text);
bool isAddressWithPrefix(const QString &text);
bool isDnsList(const QString &text);
// The address of "ADDRESS/PREFIX", or TEXT itself when it has no prefix.
QString addressPart(const QString &text);

} // namespace NetworkInput
