/*
 * Turns a discovered device, or the JSON object saved from it, into stream entries, a link
 * address, versions and a reachability verdict. Functions that take both a live device, which may
 * be null, and saved information prefer the live side where it has something to say.
 * deviceInfoObject writes keys that the readers further down look up, so a key renamed there must
 * be renamed in them too. The two store functions change the object they are given and tell
 * whether it changed. The set of link ports already warned about is kept between calls.
 */
#include "deviceinfo.h"

#include <device/discovery/discoveryrules.h>
#include <device/discovery/ssdpdevice.h>
#include <device/link/linkports.h>
#include <support/devicevideoprotocols.h>
#include <support/jsonnumber.h>
#include <support/truthword.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace DeviceInfo {

namespace {

const QString controlStationNode = QStringLiteral("controlStation_NetworkLayer");
constexpr int highestPort = 65535;

// Strings as they are, numbers as written ("version": 2.4 is a version too).
QString jsonText(const QJsonValue &value)
{
    // QJsonValue::toString gives an empty text for a number, hence the way through QVariant. A
    // number loses its trailing zeros: 2.10 comes out as "2.1", so such a version has to be sent
    // as a string.
    if (value.isDouble())
        return value.toVariant().toString();
    return value.toString();
}

QString hostAddressFor(const SsdpDevice *live, const QJsonObject &info)
{
    // A null address has an empty text, so a live device without one falls back to the saved
    // address.
    const QString address = live ? live->srcAddress().toString() : QString();
    return address.isEmpty() ? info.value(QLatin1String("srcAddress")).toString() : address;
}

QJsonObject devicePropFor(const SsdpDevice *live, const QJsonObject &info)
{
    const QJsonObject prop = live ? live->deviceProp() : QJsonObject();
    // One of the two objects is taken whole; members missing from a live object are not filled in
    // from the saved one.
    return prop.isEmpty() ? info.value(QLatin1String("deviceProp")).toObject() : prop;
}

// The path is expected empty or with its leading slash, because it is joined straight to the port.
// For rtp and udp it is left out.
QString streamAddress(const QString &protocol, const QString &address, int port, const QString &path)
{
    const QString host = Discovery::urlHost(address);
    if (protocol == QLatin1String("rtsp"))
        return QStringLiteral("rtsp://%1:%2%3").arg(host).arg(port).arg(path);
    if (protocol == QLatin1String("rtp"))
        return QStringLiteral("rtp://@%1:%2").arg(host).arg(port);
    if (protocol == QLatin1String("udp"))
        return QStringLiteral("udp://@%1:%2").arg(host).arg(port);
    return QStringLiteral("%1://%2:%3%4").arg(protocol, host).arg(port).arg(path);
}

// The card splits an entry at its first bar: a bar inside the label would
// hand the rest of the label to the player as the stream's address.
QString entryLabel(const QString &name, const QString &protocol, const QString &path)
{
    // Without a name, "rtsp" and "/main" give "RTSP /main", and an empty path gives "RTSP". Both
    // texts go into one arg call, so a percent sign in the path is not taken for a placeholder.
    QString label = name.isEmpty() ? QStringLiteral("%1 %2").arg(protocol.toUpper(), path).trimmed() : name;
    return label.replace(QLatin1Char('|'), QChar(0x00A6));
}

std::optional<bool> firstBoolOf(const QJsonObject &object)
{
    static const QLatin1String names[] = {QLatin1String("user.OfficialVersion"), QLatin1String("OfficialVersion"),
                                          QLatin1String("officialVersion")};
    // The names are tried in this order, and a value that cannot be read as a truth value lets the
    // next name answer.
    for (const QLatin1String name : names) {
        if (const std::optional<bool> flag = parseJsonBool(object.value(name)))
            return flag;
    }
    return std::nullopt;
}

QString versionFromProp(const QJsonObject &prop)
{
    return prop.isEmpty() ? QString() : extractVersion(jsonText(prop.value(QLatin1String("version"))));
}

} // namespace

QJsonObject deviceInfoObject(const SsdpDevice &device)
{
    QJsonObject info;
    info.insert(QStringLiteral("srcAddress"), device.srcAddress().toString());
    info.insert(QStringLiteral("location"), device.location());
    info.insert(QStringLiteral("server"), device.server());
    info.insert(QStringLiteral("usn"), device.usn());
    // isReachableFromInfo parses this text with the same format; the two must change together.
    info.insert(QStringLiteral("updateDateTime"), device.updateDateTime().toString(Qt::ISODateWithMs));
    info.insert(QStringLiteral("boardModel"), device.boardModel());
    info.insert(QStringLiteral("modelType"), device.modelType());
    info.insert(QStringLiteral("name"), device.name());
    info.insert(QStringLiteral("deviceProp"), device.deviceProp());
    info.insert(QStringLiteral("interfaceName"), device.interfaceName());
    info.insert(QStringLiteral("interfaceIndex"), device.interfaceIndex());
    info.insert(QStringLiteral("interfaceAddress"), device.interfaceAddress().toString());
    // Written even when false: isReachableFromInfo takes a missing member as no information and a
    // false one as another subnet.
    info.insert(QStringLiteral("hostSameSubnet"), device.hostSameSubnet());
    return info;
}

QByteArray deviceInfoJson(const SsdpDevice &device)
{
    return QJsonDocument(deviceInfoObject(device)).toJson(QJsonDocument::Compact);
}

QStringList videoInterfacesFrom(const QString &hostAddress, const QJsonObject &deviceProp)
{
    QStringList entries;
    const QJsonValue video = deviceProp.value(QLatin1String("video"));
    if (!video.isArray())
        return entries;
    for (const QJsonValue &element : video.toArray()) {
        const QJsonObject stream = element.toObject();
        const QString name = stream.value(QLatin1String("name")).toString().trimmed();
        const QString protocol = stream.value(QLatin1String("protocol")).toString().trimmed().toLower();
        // A port that is missing or not readable as an integer becomes 0, which the range test
        // below rejects.
        const int port = JsonNumber::toInt(stream.value(QLatin1String("port"))).value_or(0);
        QString path = stream.value(QLatin1String("video_path")).toString().trimmed();
        QString address = stream.value(QLatin1String("address")).toString().trimmed();

        // An unusable stream is left out without a warning and does not stop the ones after it.
        if (protocol.isEmpty() || port < 1 || port > highestPort || !DeviceVideoProtocols::accepts(protocol))
            continue;
        if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
            path.prepend(QLatin1Char('/'));
        // Servers on the device announce where they listen, often a wildcard
        // or loopback address (any spelling of it): they are reached at the
        // device's address.
        const bool servedByDevice = protocol == QLatin1String("rtsp") || protocol == QLatin1String("rtsps")
                                    || protocol == QLatin1String("http") || protocol == QLatin1String("https");
        // For other protocols the address stays as announced, even when it is empty.
        if (servedByDevice && (address.isEmpty() || Discovery::isLocalHost(address)))
            address = hostAddress;

        const QString entry = entryLabel(name, protocol, path) + QLatin1Char('|')
                              + streamAddress(protocol, address, port, path);
        // Label and address are compared together: the same stream under two names gives two
        // entries. The order of the announcement is kept.
        if (!entries.contains(entry))
            entries.append(entry);
    }
    return entries;
}

QStringList videoInterfacesFor(const SsdpDevice *live, const QJsonObject &info)
{
    return videoInterfacesFrom(hostAddressFor(live, info), devicePropFor(live, info));
}

QString connectionStringFor(const SsdpDevice *live, const QJsonObject &info)
{
    const QString host = hostAddressFor(live, info);
    int port = 0;
    for (const QJsonValue &element : devicePropFor(live, info).value(QLatin1String("ground_nodes")).toArray()) {
        const QJsonObject node = element.toObject();
        // The last node of this name with a readable port wins; an unreadable port keeps the one
        // found before it.
        if (node.value(QLatin1String("name")).toString() == controlStationNode)
            port = JsonNumber::toInt(node.value(QLatin1String("port"))).value_or(port);
    }
    // The link splits its connection text at every colon: an IPv6 host
    // would come out as a wrong address, so no connection is attempted.
    if (host.isEmpty() || host.contains(QLatin1Char(':')) || port < 1 || port > highestPort)
        return QString();
    // The link binds this port here and may offer to end its holder: a port
    // of the system or of a discovery service is never used.
    if (!LinkPorts::isAllowed(port)) {
        // Lives as long as the process, so that repeated calls for the same port warn once,
        // whichever device names it.
        static QSet<int> told;
        if (!told.contains(port)) {
            told.insert(port);
            qWarning().noquote() << "[LinkerDeviceModel] link port" << port << "named by" << host
                                 << "refused: not a port a payload link uses";
        }
        return QString();
    }
    return QStringLiteral("udp:%1:%2").arg(host).arg(port);
}

// Gives the first dotted number in the text, else the whole trimmed text without its leading "v":
// "v2.4.1-beta" becomes "2.4.1" and "v7" becomes "7".
QString extractVersion(const QString &text)
{
    static const QRegularExpression dotted(QStringLiteral("(\\d+(?:\\.\\d+)+)"));
    QString version = text.trimmed();
    if (version.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        version.remove(0, 1);
    const QRegularExpressionMatch match = dotted.match(version);
    return match.hasMatch() ? match.captured(1) : version;
}

// Asks the live properties, the saved properties, the live server text and the saved server text
// in turn. The properties come first because the server text may name other software as well.
QString deviceVersionFor(const SsdpDevice *live, const QJsonObject &info)
{
    QString version = live ? versionFromProp(live->deviceProp()) : QString();
    if (version.isEmpty())
        version = versionFromProp(info.value(QLatin1String("deviceProp")).toObject());
    if (!version.isEmpty())
        return version;

    QString server = live ? live->server() : QString();
    if (server.isEmpty())
        server = info.value(QLatin1String("server")).toString();
    if (server.isEmpty())
        return QString();
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    // Skips the product name before the first slash: "Linux/5.4 UPnP/1.0" leaves "5.4 UPnP/1.0",
    // of which extractVersion returns "5.4".
    return extractVersion(slash < 0 ? server : server.mid(slash + 1));
}

// An empty result means that the value says nothing, which callers keep apart from false:
// undefined, null, arrays and objects all give it.
std::optional<bool> parseJsonBool(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    // A number counts as true unless it lies within 1e-12 of zero.
    if (value.isDouble())
        return std::abs(value.toDouble()) > 1e-12;
    if (!value.isString())
        return std::nullopt;
    return TruthWord::parse(value.toString().trimmed().toLower());
}

std::optional<bool> officialVersionFrom(const QJsonObject &deviceProp)
{
    if (deviceProp.isEmpty())
        return std::nullopt;
    const QJsonObject attributes = deviceProp.value(QLatin1String("attributes")).toObject();
    // A readable flag among the attributes outranks one at the top level, even when it is false.
    if (!attributes.isEmpty()) {
        if (const std::optional<bool> flag = firstBoolOf(attributes))
            return flag;
    }
    return firstBoolOf(deviceProp);
}

std::optional<bool> officialVersionForRow(const SsdpDevice *live, const QJsonObject &info)
{
    if (live) {
        // A live false is an answer too and ends the search. When the live properties carry no
        // flag, the saved ones are asked, even if the live object is not empty.
        if (const std::optional<bool> flag = officialVersionFrom(live->deviceProp()))
            return flag;
    }
    return officialVersionFrom(info.value(QLatin1String("deviceProp")).toObject());
}

bool storeDeviceVersion(QJsonObject &stored, const QString &version)
{
    const QLatin1String key("deviceVersion");
    // An empty version never erases a stored one, and an equal one returns false, so a caller can
    // save only after a real change.
    if (version.isEmpty() || stored.value(key).toString() == version)
        return false;
    stored.insert(key, version);
    return true;
}

bool storeOfficialVersion(QJsonObject &stored, bool official)
{
    const QLatin1String key("officialVersion");
    // An empty optional equals neither true nor false, so a missing flag is stored even when
    // OFFICIAL is false. A stored value of another type that reads the same is left as it is.
    if (parseJsonBool(stored.value(key)) == official)
        return false;
    stored.insert(key, official);
    return true;
}

// Judges from saved information alone and leans towards reachable: the answer is no for an empty
// object, for this host itself, and for a recent announcement that was heard on a known interface
// of another subnet.
bool isReachableFromInfo(const QJsonObject &info, const QDateTime &now)
{
    if (info.isEmpty())
        return false;
    const QJsonValue sameSubnet = info.value(QLatin1String("hostSameSubnet"));
    if (sameSubnet.isUndefined())
        return true;
    const QString interfaceAddress = info.value(QLatin1String("interfaceAddress")).toString();
    // toBool gives false for a value that is not a JSON boolean, so such a value is judged as
    // another subnet.
    if (sameSubnet.toBool()) {
        // A payload announcing this host's own address is this host.
        const QString srcAddress = info.value(QLatin1String("srcAddress")).toString();
        return interfaceAddress.isEmpty() || interfaceAddress != srcAddress;
    }
    // Information that is absent or too old to judge lets the operator try;
    // so does a time still to come, saved before the clock was set back: it
    // would otherwise keep the payload out of reach until that time.
    const QDateTime heard = QDateTime::fromString(info.value(QLatin1String("updateDateTime")).toString(),
                                                  Qt::ISODateWithMs);
    if (!Discovery::heardWithin(heard, Discovery::livenessMs, now) || heard > now)
        return true;
    // The announcement is recent and the subnets differ: only a missing interface address still
    // lets the operator try.
    return interfaceAddress.isEmpty();
}

} // namespace DeviceInfo
