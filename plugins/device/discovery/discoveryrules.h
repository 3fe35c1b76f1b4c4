#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

class SsdpDevice;

// The rules by which the registry turns SSDP answers and JSON beacons into
// device records: unique service names, locations, banners and the device
// JSON. None of them keeps state, so each can be checked on its own.
namespace Discovery {

// A payload is alive while it has been heard from within this period, and a
// record found by its USN may move to a new address only once its old address
// has been silent for longer.
inline constexpr int livenessMs = 2000;
// How long a new address must go on claiming a quiet record's USN before the
// record moves there.
inline constexpr int moveConfirmMs = 1000;

// The beacon port: a location on it is the beacon channel, never a place where
// the payload serves anything.
inline constexpr int beaconPort = 15000;

// A real beacon is under 2 KB; a datagram larger than this is dropped after
// reading its first bytes only.
inline constexpr qsizetype maxBeaconBytes = 8 * 1024;
// How many beacon datagrams one turn of the event loop takes, and for how
// long at most: a flood from any host of the network leaves the rest of the
// program its turns (real payloads send a beacon a second or so each).
inline constexpr int beaconsPerTurn = 64;
inline constexpr qint64 beaconTurnBudgetNs = 5'000'000;

// What discovery keeps of a device's JSON, whatever a sender puts in it: a
// few keys that no rule reads, a bounded set of attributes, no value larger
// than a beacon needs, and a bounded whole. Keys the rules read always get
// their place.
inline constexpr int maxExtraKeys = 32;
inline constexpr int maxAttributes = 64;
inline constexpr qsizetype maxValueBytes = 8 * 1024;
inline constexpr qsizetype maxDeviceJsonBytes = 32 * 1024;

// Whether last is valid and at most periodMs before now.
bool heardWithin(const QDateTime &last, qint64 periodMs, const QDateTime &now);

// "uuid:ID::service-type" in any case of the prefix gives "ID".
QString normalizeUsn(const QString &usn);

// A location as written by a payload ("10.0.0.5:8080/desc.xml", a full URL...)
// as a URL, http when no scheme is given; invalid when unusable.
QUrl toLocationUrl(const QString &text);
// "localhost", a loopback or a wildcard address, in any spelling.
bool isLocalHost(const QString &host);
// A host as it goes into a URL: an IPv6 address in brackets.
QString urlHost(const QString &host);
bool isUnusableLocation(const QString &location);
int locationPort(const QString &location);
QString makeUrl(const QString &scheme, const QString &host, int port);

// "http://host[:port]" from an SSDP LOCATION, the sender standing in for a
// missing or local host.
QString baseUrlFromLocation(const QString &location, const QHostAddress &sender);
// The first web, else RTSP, RTP, UDP output of the device JSON's video list,
// else its HTTP server node.
QString locationFromVideo(const QJsonObject &deviceJson, const QHostAddress &sender);
QString chooseLocation(const QString &current, const QString &proposed, const QJsonObject &deviceJson,
                       const QHostAddress &sender, int reservedPort);

// The device's banner: the SSDP SERVER header, else "vendor/version" of the
// device JSON.
QString bannerFor(const QString &server, const QJsonObject &deviceJson);

// Older payloads list RTSP server nodes instead of video outputs.
QJsonObject beaconToDeviceJson(const QJsonObject &beacon);
// Some payloads write their addresses with commas (10,0,0,5).
QJsonArray normalizeVideoAddresses(const QJsonArray &video);

// The size a JSON value takes, written compactly (about: scalars count 8).
qsizetype jsonBytes(const QJsonValue &value);
// Inserts incoming's keys into stored, later values replacing earlier ones,
// within the bounds above: what would exceed them is left out.
void mergeBounded(QJsonObject &stored, const QJsonObject &incoming);
// incoming within the bounds above.
QJsonObject boundedDeviceJson(const QJsonObject &incoming);

// The record's device JSON with what a newer message adds to it.
QJsonObject mergeDeviceJson(const SsdpDevice &record, const QJsonObject &incoming);
void fillIfMissing(QJsonObject &stored, const QJsonObject &incoming, const QString &key);
void mergeArrayKey(QJsonObject &stored, const QString &key, const QJsonValue &incoming);

} // namespace Discovery
