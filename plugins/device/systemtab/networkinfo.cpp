/*
 * Queries the settings of one network device and checks addresses given as text. The script made
 * by command falls back from the named device to that of the default route, then to the first one
 * other than lo with an address; it asks nmcli and, failing that, ip, resolvectl and
 * /etc/resolv.conf. Both ways print the same key names, so parse reads either. The NetworkInput
 * checks do not depend on the query.
 */
#include "networkinfo.h"

#include <administration/shellquote.h>

#include <QRegularExpression>

namespace {

// One line, for the shell: the terminal refuses a command with control
// characters, a line feed included.
const QStringList infoScript {
    QStringLiteral("D=\"$1\""),
    QStringLiteral("if ! ip link show \"$D\" >/dev/null 2>&1; then"
                   " D=$(ip -o -4 route show default 2>/dev/null"
                   " | awk '{for (i = 1; i < NF; i++) if ($i == \"dev\") { print $(i + 1); exit }}');"
                   " if [ -z \"$D\" ]; then"
                   " D=$(ip -o -4 addr show 2>/dev/null | awk '$2 != \"lo\" { print $2; exit }'); fi; fi"),
    QStringLiteral("if [ -n \"$D\" ] && nmcli -t -f GENERAL.DEVICE,GENERAL.CONNECTION,IP4.ADDRESS,IP4.GATEWAY,IP4.DNS"
                   " device show \"$D\" 2>/dev/null; then exit 0; fi"),
    QStringLiteral("A=$(ip -o -4 addr show dev \"$D\" 2>/dev/null | awk 'NR == 1 { print $4 }')"),
    QStringLiteral("G=$(ip route show default dev \"$D\" 2>/dev/null | awk 'NR == 1 { print $3 }')"),
    QStringLiteral("S=''"),
    QStringLiteral("if command -v resolvectl >/dev/null 2>&1; then"
                   " S=$(resolvectl dns \"$D\" 2>/dev/null | grep -oE '([0-9]{1,3}\\.){3}[0-9]{1,3}' | paste -sd, -);"
                   " fi"),
    QStringLiteral("if [ -z \"$S\" ]; then S=$(awk '$1 == \"nameserver\" { print $2 }' /etc/resolv.conf 2>/dev/null"
                   " | grep -oE '^([0-9]{1,3}\\.){3}[0-9]{1,3}$' | paste -sd, -); fi"),
    QStringLiteral(
        "printf 'GENERAL.DEVICE:%s\\nGENERAL.CONNECTION:%s\\nIP4.ADDRESS:%s\\nIP4.GATEWAY:%s\\nIP4.DNS:%s\\n'"
        " \"$D\" \"$D\" \"$A\" \"$G\" \"$S\""),
};

} // namespace

NetworkInfo NetworkInfo::parse(const QString &text)
{
    NetworkInfo info;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // The first colon separates key from value, so a value may hold colons itself; lines
        // without a colon or with nothing before it are skipped.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString key = line.left(colon);
        const QString value = line.mid(colon + 1).trimmed();
        if (value.isEmpty() || value == QStringLiteral("--"))
            continue;
        // Prefixes are compared because nmcli numbers repeated keys, as in "IP4.ADDRESS[1]". The
        // first address is kept, while each DNS line adds an entry; the script's fallback prints
        // its servers joined by commas, and they arrive as one entry.
        if (key.startsWith(QStringLiteral("GENERAL.DEVICE")))
            info.device = value;
        else if (key.startsWith(QStringLiteral("GENERAL.CONNECTION")))
            info.connection = value;
        else if (key.startsWith(QStringLiteral("IP4.ADDRESS")) && info.address.isEmpty())
            info.address = value;
        else if (key.startsWith(QStringLiteral("IP4.GATEWAY")))
            info.gateway = value;
        else if (key.startsWith(QStringLiteral("IP4.DNS")))
            info.dns.append(value);
    }
    return info;
}

QString NetworkInfo::command(const QString &device)
{
    // Each piece is a complete shell statement, which joining with "; " relies on. The device goes
    // in as an argument, read by the script as $1.
    return shellScriptCommand(infoScript.join(QStringLiteral("; ")), {device});
}

namespace NetworkInput {

bool isIpv4(const QString &text)
{
    static const QRegularExpression dotted(
        QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return false;
    // The pattern allows three digits a part, so 300 passes it and is refused here.
    for (int part = 1; part <= 4; ++part) {
        if (match.captured(part).toInt() > 255)
            return false;
    }
    return true;
}

bool isAddressWithPrefix(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    static const QRegularExpression prefix(QStringLiteral("^[0-9]{1,2}$"));
    const QString bits = text.mid(slash + 1);
    // The pattern comes before the conversion so that "+24" is refused, and the range leaves out 0
    // and 33.
    return isIpv4(text.left(slash)) && prefix.match(bits).hasMatch() && bits.toInt() >= 1 && bits.toInt() <= 32;
}

bool isDnsList(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // Blank text and a trailing comma both yield an empty piece, which isIpv4 refuses, while a
    // comma and a space between two servers count as one separator.
    const QStringList servers = text.trimmed().split(separators);
    if (servers.isEmpty())
        return false;
    for (const QString &server : servers) {
        if (!isIpv4(server))
            return false;
    }
    return true;
}

QString addressPart(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // A slash at the very start leaves no address to cut out, so "/24" comes back whole.
    return slash >= 1 ? text.left(slash) : text;
}

} // namespace NetworkInput
