/*
 * Turns SSDP answers and JSON beacons into the values a device record holds: a service name, a
 * location, a banner and a JSON object of limited size. beaconToDeviceJson brings node lists into
 * the form of video outputs, and mergeDeviceJson cuts a message to the bounds before merging it
 * key by key into a copy of the record's JSON. chooseLocation weighs a URL built from the video
 * outputs against one built from the SSDP location. An empty string stands for "no location" along
 * that path. mergeBounded, fillIfMissing and mergeArrayKey edit the object they are given, while
 * the other rules return new values.
 */
#include "discoveryrules.h"

#include "ssdpdevice.h"

#include <QJsonDocument>
#include <QSet>
#include <QVariant>

namespace Discovery {

namespace {

// Stream addresses that mean "the payload itself": the stream is reached at the
// address the payload spoke from.
bool standsForSender(const QString &address)
{
    // isLocalHost is false for an empty text, so a missing address needs its own test.
    return address.isEmpty() || isLocalHost(address);
}

bool isHttpScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The keys of the device JSON that some rule reads.
bool isReadKey(const QString &key)
{
    // mergeBounded does not count these keys against maxExtraKeys. A rule that starts to read
    // another key needs it listed here, or a message with many unknown keys could crowd it out.
    static const QSet<QString> keys {
        QStringLiteral("usn"),        QStringLiteral("id"),         QStringLiteral("host"),
        QStringLiteral("vendor"),     QStringLiteral("model"),      QStringLiteral("type"),
        QStringLiteral("version"),    QStringLiteral("payload"),    QStringLiteral("video"),
        QStringLiteral("rtsp_nodes"), QStringLiteral("http_nodes"), QStringLiteral("ground_nodes"),
        QStringLiteral("attributes"),
    };
    return keys.contains(key);
}

// Adds incoming's attributes to stored ones, later values winning, as long
// as the set stays within its bounds; the stored set when it would not.
QJsonObject mergeAttributes(QJsonObject stored, const QJsonObject &incoming)
{
    // Running size of the set, corrected after each insert so that the whole set is serialized
    // only once.
    qsizetype bytes = jsonBytes(stored);
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        const bool present = stored.contains(it.key());
        // The count limits new names only: with 64 attributes stored, a 65th name is skipped while
        // a known one can still get a new value.
        if (!present && stored.size() >= maxAttributes)
            continue;
        const qsizetype before = present ? it.key().size() + jsonBytes(stored.value(it.key())) : 0;
        const qsizetype after = it.key().size() + jsonBytes(it.value());
        // A replaced attribute gives its old size back before the new one is counted. One that
        // does not fit is skipped alone, and smaller ones after it may still go in.
        if (bytes - before + after > maxValueBytes)
            continue;
        stored.insert(it.key(), it.value());
        bytes += after - before;
    }
    return stored;
}

} // namespace

bool heardWithin(const QDateTime &last, qint64 periodMs, const QDateTime &now)
{
    // The limit is inclusive: with a period of 2000, a gap of 2000 ms still counts and 2001 does
    // not. A last that lies after now gives a negative gap and counts as heard.
    return last.isValid() && last.msecsTo(now) <= periodMs;
}

QString normalizeUsn(const QString &usn)
{
    QString out = usn;
    if (out.startsWith(QLatin1String("uuid:"), Qt::CaseInsensitive))
        out.remove(0, 5);
    const qsizetype cut = out.indexOf(QLatin1String("::"));
    // Only a "::" with something before it ends the name; a text that starts with "::" is kept
    // rather than cut down to nothing.
    if (cut > 0)
        out.truncate(cut);
    return out.trimmed();
}

// Parsed strictly: a location that is not a well-formed URL with a valid host
// and port (an unclosed IPv6 bracket, a port above 65535, a text such as
// "javascript:..." that only looks like a host and a port) is refused rather
// than guessed at.
QUrl toLocationUrl(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return QUrl();
    if (!t.contains(QLatin1String("://")))
        t.prepend(QLatin1String("http://"));
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return QUrl();
    return url;
}

// The loopback addresses in every spelling (127.0.0.0/8, ::1, the IPv4-mapped
// loopback, "localhost" with or without its final dot), and the any-address:
// none of them reaches the payload from here.
QString urlHost(const QString &host)
{
    // The colons of a bare IPv6 address would run into the port separator: "fe80::1" becomes
    // "[fe80::1]". A host already in brackets, or one without a colon, passes unchanged.
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        return QLatin1Char('[') + host + QLatin1Char(']');
    return host;
}

bool isLocalHost(const QString &host)
{
    QString h = host.trimmed().toLower();
    // QHostAddress parses the bare address, so URL brackets and a final dot are removed first.
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h.endsWith(QLatin1Char('.')))
        h.chop(1);
    if (h == QLatin1String("localhost"))
        return true;
    // Nothing is resolved here: a host name other than "localhost" gives a null address and counts
    // as not local.
    const QHostAddress address(h);
    return !address.isNull()
           && (address.isLoopback() || address == QHostAddress(QHostAddress::AnyIPv4)
               || address == QHostAddress(QHostAddress::AnyIPv6));
}

bool isUnusableLocation(const QString &location)
{
    if (location.isEmpty())
        return true;
    const QUrl url = toLocationUrl(location);
    if (!url.isValid() || url.scheme().isEmpty())
        return true;
    // The scheme plays no part, so an rtsp or udp URL made by locationFromVideo is as usable as an
    // http one.
    return isLocalHost(url.host());
}

int locationPort(const QString &location)
{
    const QUrl url = toLocationUrl(location);
    // An invalid location and one that names no port both give -1; the default port of the scheme
    // is not filled in.
    return url.isValid() ? url.port() : -1;
}

QString makeUrl(const QString &scheme, const QString &host, int port)
{
    if (host.isEmpty())
        return QString();
    // A port below 1 means none was given, which fits the -1 that QUrl::port() returns, and the
    // URL is then written without one.
    if (port < 1)
        return QStringLiteral("%1://%2").arg(scheme, urlHost(host));
    return QStringLiteral("%1://%2:%3").arg(scheme, urlHost(host)).arg(port);
}

// An SSDP LOCATION names the payload's description, served over HTTP: any
// other scheme is no location of it.
QString baseUrlFromLocation(const QString &location, const QHostAddress &sender)
{
    const QUrl url = toLocationUrl(location);
    if (!url.isValid() || !isHttpScheme(url.scheme()))
        return QString();
    QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty() || isLocalHost(host))
        host = sender.toString();
    return makeUrl(QStringLiteral("http"), host, url.port());
}

QString locationFromVideo(const QJsonObject &deviceJson, const QHostAddress &sender)
{
    QString web, rtsp, rtp, udp;
    const QJsonArray video = deviceJson.value(QLatin1String("video")).toArray();
    for (const QJsonValue &element : video) {
        const QJsonObject entry = element.toObject();
        const QString protocol = entry.value(QLatin1String("protocol")).toString().trimmed().toLower();
        // A port that is missing, or written as a string, reads as 0, and the entry is skipped
        // below.
        const int port = entry.value(QLatin1String("port")).toInt();
        QString address = entry.value(QLatin1String("address")).toString().trimmed();
        if (standsForSender(address))
            address = sender.toString();
        if (protocol.isEmpty() || port < 1)
            continue;

        QString *slot = nullptr;
        if (protocol == QLatin1String("http") || protocol == QLatin1String("https"))
            slot = &web;
        else if (protocol == QLatin1String("rtsp"))
            slot = &rtsp;
        else if (protocol == QLatin1String("rtp"))
            slot = &rtp;
        else if (protocol == QLatin1String("udp"))
            slot = &udp;
        // The first usable entry of each kind fills its slot. The slots are then tried in a fixed
        // order, so an http entry wins even when an rtsp entry stands before it in the list.
        if (slot && slot->isEmpty())
            *slot = makeUrl(protocol, address, port);
    }
    for (const QString *candidate : {&web, &rtsp, &rtp, &udp}) {
        if (!candidate->isEmpty())
            return *candidate;
    }

    const QJsonArray nodes = deviceJson.value(QLatin1String("http_nodes")).toArray();
    if (nodes.isEmpty())
        return QString();
    // The first node serves as the fallback, and a node with the name tested below takes
    // precedence wherever it stands.
    QJsonObject node = nodes.first().toObject();
    for (const QJsonValue &element : nodes) {
        const QJsonObject candidate = element.toObject();
        if (candidate.value(QLatin1String("name")).toString() == QLatin1String("camera0_HttpServer")) {
            node = candidate;
            break;
        }
    }
    const int port = node.value(QLatin1String("port")).toInt(-1);
    if (port <= 0)
        return QString();
    return makeUrl(QStringLiteral("http"), sender.toString(), port);
}

QString chooseLocation(const QString &current, const QString &proposed, const QJsonObject &deviceJson,
                       const QHostAddress &sender, int reservedPort)
{
    const QString fromVideo = locationFromVideo(deviceJson, sender);
    const QString fromHttp = baseUrlFromLocation(proposed, sender);
    if (fromVideo.isEmpty() && fromHttp.isEmpty())
        return current;
    // A usable location is kept for good; one on the reserved port is no
    // location at all.
    if (!isUnusableLocation(current) && locationPort(current) != reservedPort)
        return current;
    return !fromVideo.isEmpty() ? fromVideo : fromHttp;
}

QString bannerFor(const QString &server, const QJsonObject &deviceJson)
{
    const QString trimmed = server.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    const QString vendor = deviceJson.value(QLatin1String("vendor")).toString().trimmed();
    const QString version = deviceJson.value(QLatin1String("version")).toString().trimmed();
    if (!vendor.isEmpty() && !version.isEmpty())
        return vendor + QLatin1Char('/') + version;
    // A version without a vendor is not shown: the result is then empty.
    return vendor;
}

QJsonObject beaconToDeviceJson(const QJsonObject &beacon)
{
    // A video list that has entries takes precedence, and the node lists are then left as they
    // are.
    if (!beacon.value(QLatin1String("video")).toArray().isEmpty())
        return beacon;
    const QJsonValue nodesValue = beacon.value(QLatin1String("rtsp_nodes"));
    if (!nodesValue.isArray() || nodesValue.toArray().isEmpty())
        return beacon;

    static const QLatin1String rtspSuffix("_RtspServer");
    QJsonArray video;
    for (const QJsonValue &element : nodesValue.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject node = element.toObject();
        const int port = node.value(QLatin1String("port")).toInt();
        if (port <= 0)
            continue;
        // "cam0_RtspServer" is shown as "cam0". A name made of the suffix alone would leave
        // nothing, so it is kept whole.
        const QString rawName = node.value(QLatin1String("name")).toString().trimmed();
        QString label = rawName;
        if (label.endsWith(rtspSuffix, Qt::CaseInsensitive)) {
            label.chop(rtspSuffix.size());
            label = label.trimmed();
        }
        if (label.isEmpty())
            label = rawName;

        QJsonObject entry;
        if (!label.isEmpty())
            entry.insert(QLatin1String("name"), label);
        entry.insert(QLatin1String("protocol"), QStringLiteral("rtsp"));
        entry.insert(QLatin1String("port"), port);
        // The wildcard address stands for the sender: locationFromVideo puts the address the
        // message came from in its place.
        entry.insert(QLatin1String("address"), QStringLiteral("0.0.0.0"));
        entry.insert(QLatin1String("video_path"), QStringLiteral("/video"));
        video.append(entry);
    }
    // When no node has a usable port, the beacon goes back unchanged, node lists included.
    if (video.isEmpty())
        return beacon;

    QJsonObject out = beacon;
    out.insert(QLatin1String("video"), video);
    out.remove(QLatin1String("http_nodes"));
    out.remove(QLatin1String("rtsp_nodes"));
    return out;
}

QJsonArray normalizeVideoAddresses(const QJsonArray &video)
{
    QJsonArray out;
    for (const QJsonValue &element : video) {
        // Elements that are not objects are passed through, so the list keeps its length and
        // order.
        if (!element.isObject()) {
            out.append(element);
            continue;
        }
        QJsonObject entry = element.toObject();
        const QJsonValue address = entry.value(QLatin1String("address"));
        if (address.isString() && address.toString().contains(QLatin1Char(','))) {
            QString fixed = address.toString();
            fixed.replace(QLatin1Char(','), QLatin1Char('.'));
            entry.insert(QLatin1String("address"), fixed);
        }
        out.append(entry);
    }
    return out;
}

void fillIfMissing(QJsonObject &stored, const QJsonObject &incoming, const QString &key)
{
    const QJsonValue current = stored.value(key);
    // Null and an empty string count as missing and may be filled later; 0 and false become the
    // texts "0" and "false" and so count as present.
    const bool present = stored.contains(key) && !current.isNull() && !current.isUndefined()
                         && !current.toVariant().toString().isEmpty();
    if (present)
        return;
    const QJsonValue value = incoming.value(key);
    if (value.isNull() || value.isUndefined())
        return;
    stored.insert(key, value);
}

void mergeArrayKey(QJsonObject &stored, const QString &key, const QJsonValue &incoming)
{
    // An empty or malformed list says nothing new and must not wipe the stored one. Any other list
    // replaces it as a whole; elements are not merged.
    if (!incoming.isArray() || incoming.toArray().isEmpty())
        return;
    const QJsonValue current = stored.value(key);
    if (!stored.contains(key) || !current.isArray() || current.toArray() != incoming.toArray())
        stored.insert(key, incoming);
}

qsizetype jsonBytes(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        // Two for the quotes; escapes are not counted, so "abc" counts 5.
        return value.toString().size() + 2;
    case QJsonValue::Array:
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).size();
    case QJsonValue::Object:
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).size();
    default:
        return 8;
    }
}

void mergeBounded(QJsonObject &stored, const QJsonObject &incoming)
{
    // What is already stored counts against the limits too, so the first pass measures it before
    // anything is added.
    qsizetype total = 0;
    int extraKeys = 0;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        total += it.key().size() + jsonBytes(it.value());
        if (!isReadKey(it.key()))
            ++extraKeys;
    }
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        const QString &key = it.key();
        const bool present = stored.contains(key);
        const bool readKey = isReadKey(key);
        if (!present && !readKey && extraKeys >= maxExtraKeys)
            continue;
        QJsonValue value = it.value();
        // Attributes are trimmed one by one first, so that a single oversized attribute does not
        // cost the device all the others.
        if (key == QLatin1String("attributes") && value.isObject())
            value = mergeAttributes(QJsonObject(), value.toObject());
        const qsizetype size = key.size() + jsonBytes(value);
        if (size > maxValueBytes)
            continue;
        // Replacing a value frees its old size: going from 100 to 40 lowers the total by 60. When
        // the new value does not fit, the stored one stays.
        const qsizetype before = present ? key.size() + jsonBytes(stored.value(key)) : 0;
        if (total - before + size > maxDeviceJsonBytes)
            continue;
        stored.insert(key, value);
        total += size - before;
        if (!present && !readKey)
            ++extraKeys;
    }
}

QJsonObject boundedDeviceJson(const QJsonObject &incoming)
{
    QJsonObject bounded;
    mergeBounded(bounded, incoming);
    return bounded;
}

QJsonObject mergeDeviceJson(const SsdpDevice &record, const QJsonObject &incomingJson)
{
    // Cutting to the bounds comes first, so that every later step reads limited data. The record
    // itself is not changed; the caller gets a merged copy. Only the keys named in this function
    // are carried over from the message.
    QJsonObject incoming = boundedDeviceJson(incomingJson);
    if (incoming.contains(QLatin1String("usn")))
        incoming.insert(QLatin1String("usn"), normalizeUsn(incoming.value(QLatin1String("usn")).toString()));

    QJsonObject merged = record.deviceProp();
    // These describe which device it is, so the first value that is not empty stays.
    for (const char *key : {"id", "host", "vendor", "model", "type"})
        fillIfMissing(merged, incoming, QLatin1String(key));

    // Unlike the keys above, the version follows the newest message, since a device can be
    // updated; an empty one leaves the stored version alone.
    const QString version = incoming.value(QLatin1String("version")).toString().trimmed();
    if (!version.isEmpty() && version != merged.value(QLatin1String("version")).toString().trimmed())
        merged.insert(QLatin1String("version"), version);

    fillIfMissing(merged, incoming, QStringLiteral("usn"));
    fillIfMissing(merged, incoming, QStringLiteral("payload"));

    const QJsonValue video = incoming.value(QLatin1String("video"));
    mergeArrayKey(merged, QStringLiteral("video"),
                  video.isArray() ? QJsonValue(normalizeVideoAddresses(video.toArray())) : video);
    mergeArrayKey(merged, QStringLiteral("ground_nodes"), incoming.value(QLatin1String("ground_nodes")));

    const QJsonValue attributes = incoming.value(QLatin1String("attributes"));
    if (attributes.isObject() && !attributes.toObject().isEmpty()) {
        const QJsonObject combined = mergeAttributes(merged.value(QLatin1String("attributes")).toObject(),
                                                     attributes.toObject());
        if (QJsonValue(combined) != merged.value(QLatin1String("attributes")))
            merged.insert(QLatin1String("attributes"), combined);
    }
    return merged;
}

} // namespace Discovery
