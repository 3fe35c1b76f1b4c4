#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

class SsdpDevice;

// The device information record and the facts the device list reads out of
// it. A row of the list knows its payload either live (an SsdpDevice that
// discovery still holds) or only from the record it saved, so every reading
// takes the live device when there is one (null otherwise) and the row's
// record, and falls back from the first to the second. None of them keeps
// state.
namespace DeviceInfo {

// The record of a live device, members in the order the host hashes them:
// srcAddress, location, server, usn, updateDateTime, boardModel, modelType,
// name, deviceProp, interfaceName, interfaceIndex, interfaceAddress,
// hostSameSubnet.
QJsonObject deviceInfoObject(const SsdpDevice &device);
// The same record as compact JSON text, as it travels to the host.
QByteArray deviceInfoJson(const SsdpDevice &device);

// The streams of a device JSON's "video" list as "label|address" entries,
// duplicates dropped. A stream announced on a local or wildcard address is
// reached at HOST_ADDRESS. Streams whose protocol the video pipeline does not
// open from a device address give no entry.
QStringList videoInterfacesFrom(const QString &hostAddress, const QJsonObject &deviceProp);
// The same for a row: the live device's address and JSON, else the record's.
QStringList videoInterfacesFor(const SsdpDevice *live, const QJsonObject &info);

// "udp:HOST:PORT" of the payload's control-station network layer, or empty
// when the row has no IPv4 address or the payload announces no such node.
QString connectionStringFor(const SsdpDevice *live, const QJsonObject &info);

// The dotted version number in a version text ("v2.4.1-rc3" gives "2.4.1"),
// else the text itself, trimmed and without a leading "v".
QString extractVersion(const QString &text);
// The payload's software version: its JSON's "version", else the version in
// its banner ("Linux/5.15 UPnP/1.0" gives "5.15"); empty when neither says.
QString deviceVersionFor(const SsdpDevice *live, const QJsonObject &info);

// A JSON boolean, a number (non-zero is true) or one of the words true, 1,
// yes, on, false, 0, no, off; nothing for any other value.
std::optional<bool> parseJsonBool(const QJsonValue &value);
// Whether a device JSON says its version is an official one: its
// "attributes" object decides when it has one, else its top level.
std::optional<bool> officialVersionFrom(const QJsonObject &deviceProp);
std::optional<bool> officialVersionForRow(const SsdpDevice *live, const QJsonObject &info);

// Write into a row's stored entry; true when the entry changed.
bool storeDeviceVersion(QJsonObject &stored, const QString &version);
bool storeOfficialVersion(QJsonObject &stored, bool official);

// Whether a payload known only from its saved record may be selected. A
// record too old to judge counts as reachable.
bool isReachableFromInfo(const QJsonObject &info, const QDateTime &now = QDateTime::currentDateTime());

} // namespace DeviceInfo
