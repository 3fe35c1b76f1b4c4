/*
 * Turns announced device information into one stream per camera name. collect() walks the
 * announcement: a device with a "video" list goes through parseVideoEntry(), one without falls
 * back to its node lists through collectNodes(). Both routes end in addOrKeep(), which settles
 * what happens when a name turns up twice. Scheme scores rank the competing streams, and an empty
 * url marks an entry that must not be listed.
 */
#include "videosources.h"

#include <support/jsonnumber.h>

#include <QHostAddress>
#include <QRegularExpression>

namespace {

constexpr int highestPort = 65535;

QString urlHost(const QString &host)
{
    // Brackets keep the colons of an IPv6 address apart from the one before the port: "::1"
    // becomes "[::1]". Names and IPv4 addresses pass unchanged.
    const QHostAddress address(host);
    if (!address.isNull() && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QLatin1Char('[') + host + QLatin1Char(']');
    return host;
}

int portOf(const QJsonValue &value)
{
    // A value that gives no integer becomes 0, which isUsablePort() refuses, so callers need no
    // separate check.
    return JsonNumber::toInt(value).value_or(0);
}

bool isUsablePort(int port)
{
    return port >= 1 && port <= highestPort;
}

void addOrKeep(VideoSourceList &list, const VideoSourceEntry &entry, int replaceBelowScore)
{
    // The name is appended only on first sight, so a later replacement keeps the camera's place in
    // the order. The comparison is strict: with a limit of 300, a known rtp entry (150) is
    // replaced, while a known rtsp entry (300) stays. A limit of 0 replaces nothing, as no score
    // is below 0.
    const auto known = list.cameras.find(entry.name);
    if (known == list.cameras.end()) {
        list.names.append(entry.name);
        list.cameras.insert(entry.name, entry);
    } else if (known->score < replaceBelowScore) {
        *known = entry;
    }
}

// A server node of the device ("rtsp_nodes", "http_nodes"): its stream is at
// "/video" on the device's address.
void collectNodes(VideoSourceList &list, const QJsonArray &nodes, const QString &address, const QString &scheme,
                  int score, bool replaceLower)
{
    for (const QJsonValue &element : nodes) {
        // An element that is not an object becomes an empty one, has no port and is skipped below.
        const QJsonObject node = element.toObject();
        const int port = portOf(node.value(QLatin1String("port")));
        if (!isUsablePort(port))
            continue;
        VideoSourceEntry entry;
        entry.name = node.value(QLatin1String("name")).toString().trimmed();
        // Nameless nodes of one scheme share this name, so the first of them is the one kept.
        if (entry.name.isEmpty())
            entry.name = QStringLiteral("camera_%1").arg(scheme);
        entry.scheme = scheme;
        entry.score = score;
        entry.url = QStringLiteral("%1://%2:%3/video").arg(scheme, urlHost(address)).arg(port);
        addOrKeep(list, entry, replaceLower ? score : 0);
    }
}

} // namespace

QStringList VideoSourceList::urls() const
{
    QStringList result;
    for (const QString &name : names)
        result.append(cameras.value(name).url);
    return result;
}

int VideoSources::schemeScore(const QString &scheme)
{
    // collect() passes 300 and 200 for node streams as literals; they have to stay equal to the
    // rtsp and http scores here.
    static const QHash<QString, int> scores {{QStringLiteral("rtsp"), 300},
                                             {QStringLiteral("https"), 220},
                                             {QStringLiteral("http"), 200},
                                             {QStringLiteral("rtp"), 150},
                                             {QStringLiteral("udp"), 140}};
    return scores.value(scheme.toLower(), 0);
}

bool VideoSources::isLoopbackAddress(const QString &address)
{
    const QString a = address.trimmed().toLower();
    return a == QLatin1String("localhost") || a == QLatin1String("127.0.0.1") || a == QLatin1String("::1");
}

bool VideoSources::isUsableHost(const QString &host)
{
    // 253 characters is the limit for a whole DNS name. The pattern below limits each label to 63:
    // a first character, up to 61 inner ones and a last.
    if (host.isEmpty() || host.size() > 253)
        return false;
    if (!QHostAddress(host).isNull())
        return true;
    // A plain DNS name: dot-separated labels of letters, digits and inner
    // hyphens. Anything else (user info, a port, percent signs, blanks) would
    // change what the URL means.
    static const QRegularExpression name(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return name.match(host).hasMatch();
}

bool VideoSources::isCleanPath(const QString &path)
{
    if (path.isEmpty())
        return true;
    // "?" and "#" are not in the set, so a path cannot start a query or a fragment, and a percent
    // sign needs two hex digits after it.
    static const QRegularExpression characters(
        QStringLiteral("^(?:/(?:[A-Za-z0-9._~!$&'()*+,;=:@-]|%[0-9A-Fa-f]{2})*)+$"));
    if (!characters.match(path).hasMatch())
        return false;
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

VideoSourceEntry VideoSources::parseVideoEntry(const QJsonObject &stream, const QString &srcAddress)
{
    VideoSourceEntry entry;
    entry.name = stream.value(QLatin1String("name")).toString().trimmed();
    entry.scheme = stream.value(QLatin1String("protocol")).toString().trimmed().toLower();
    const int port = portOf(stream.value(QLatin1String("port")));
    QString host = stream.value(QLatin1String("address")).toString().trimmed();
    // Wildcard and loopback addresses only make sense on the device itself; used here they would
    // not lead to it. The address the announcement came with takes their place.
    if (host.isEmpty() || host == QLatin1String("0.0.0.0") || host == QLatin1String("::") || isLoopbackAddress(host))
        host = srcAddress.trimmed();
    QString path = stream.value(QLatin1String("video_path")).toString().trimmed();
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    entry.score = schemeScore(entry.scheme);
    if (entry.name.isEmpty())
        entry.name = QStringLiteral("camera_%1").arg(entry.scheme);

    // Name, scheme and score are already filled in, but the url stays empty, which makes collect()
    // drop the entry.
    if (!isUsablePort(port) || entry.scheme.isEmpty() || !isUsableHost(host))
        return entry;
    const QString scheme = entry.scheme;
    if (scheme == QLatin1String("rtsp") || scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // The path goes in last: a percent escape in it, such as "%20", would be taken for a place
        // marker by a later arg().
        if (isCleanPath(path))
            entry.url = QStringLiteral("%1://%2:%3%4").arg(scheme, urlHost(host)).arg(port).arg(path);
    } else if (scheme == QLatin1String("rtp") || scheme == QLatin1String("udp")) {
        entry.url = QStringLiteral("%1://@%2:%3").arg(scheme, urlHost(host)).arg(port);
    }
    return entry;
}

VideoSourceList VideoSources::collect(const QJsonArray &infos)
{
    VideoSourceList list;
    QStringList takenUrls;
    for (const QJsonValue &value : infos) {
        if (!value.isObject())
            continue;
        const QJsonObject info = value.toObject();
        const QString address = info.value(QLatin1String("srcAddress")).toString().trimmed();
        if (address.isEmpty())
            continue;
        if (list.boardAddress.isEmpty())
            list.boardAddress = address;
        const QJsonObject prop = info.value(QLatin1String("deviceProp")).toObject();
        const QJsonArray video = prop.value(QLatin1String("video")).toArray();
        // A "video" list that is not empty rules out the node lists, even when none of its entries
        // proves usable.
        if (!video.isEmpty()) {
            for (const QJsonValue &element : video) {
                if (!element.isObject())
                    continue;
                const VideoSourceEntry entry = parseVideoEntry(element.toObject(), address);
                if (entry.url.isEmpty() || takenUrls.contains(entry.url))
                    continue;
                takenUrls.append(entry.url);
                // A known camera gives way only to a better scheme.
                addOrKeep(list, entry, entry.score);
            }
            continue;
        }
        // Node streams are built on the device's own address.
        if (!isUsableHost(address))
            continue;
        // Rtsp nodes never displace a known name. Http nodes displace one scored below 200: a
        // camera known as rtp (150) gives way, one just added as rtsp (300) stays.
        collectNodes(list, prop.value(QLatin1String("rtsp_nodes")).toArray(), address, QStringLiteral("rtsp"), 300,
                     false);
        collectNodes(list, prop.value(QLatin1String("http_nodes")).toArray(), address, QStringLiteral("http"), 200,
                     true);
    }
    return list;
}

bool VideoSources::isNightUrl(const QString &url)
{
    // Lower case first, since the pattern below only knows a to z: "IR1" becomes "ir1" and
    // matches.
    const QString lower = url.toLower();
    if (lower.contains(QLatin1String("night")) || lower.contains(QLatin1String("infra"))
        || lower.contains(QLatin1String("camera1")))
        return true;
    // "ir" only as a word of its own ("/ir/", "_ir", "ir1"), never inside
    // another word such as "first".
    static const QRegularExpression irToken(QStringLiteral("(?<![a-z])ir(?![a-z])"));
    return irToken.match(lower).hasMatch();
}
