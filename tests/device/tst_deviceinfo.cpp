/*
 * Checks how device data is written to and read back from JSON, with no window and no network. One
 * path turns a discovered SsdpDevice into a record; the others start from such a record, or from
 * its deviceProp, and derive stream entries, a UDP connection string, a version, an official flag
 * and a reachability verdict. The functions that take both a live device and a saved record are
 * also tested for which of the two counts. Most checks are tables: a slot ending in _data fills
 * rows, and Qt Test runs the slot of the same name once for each row, handing the columns over by
 * name through QFETCH.
 */
#include <device/devicelist/deviceinfo.h>
#include <device/discovery/ssdpdevice.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include <limits>

namespace {

// Parses fixture text that must be valid. qFatal ends the whole run, so a typo in a fixture cannot
// pass on as an empty object and be taken for a device that states nothing. Text whose top level
// is an array would still give an empty object.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test table: %s", text);
    return document.object();
}

// -1 when nothing is stated, else 0 or 1.
int tri(const std::optional<bool> &flag)
{
    // An int column can hold the third state and prints readably when a comparison fails. The
    // optional is dereferenced after it was found to hold a value.
    return flag ? int(*flag) : -1;
}

// Address handed to videoInterfacesFrom as the device's own. It shows up in an expected entry
// wherever an rtsp or http stream announces no address, the wildcard or a loopback address.
const QString host = QStringLiteral("192.168.1.20");
// An age that stands for a time that does not read.
constexpr int noTime = std::numeric_limits<int>::min();

// Sets the three fields that the tests of live devices read; the other fields keep the defaults of
// SsdpDevice. An empty prop models a device whose JSON has not arrived.
SsdpDevice liveDevice(const QString &address, const QJsonObject &prop, const QString &server = QString())
{
    SsdpDevice device;
    device.setSrcAddress(QHostAddress(address));
    device.setDeviceProp(prop);
    device.setServer(server);
    return device;
}

} // namespace

// The slots share no members and there is no init or cleanup, so each can be run alone or moved
// without touching the others.
class tst_DeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void informationRecord();
    void videoInterfaces_data();
    void videoInterfaces();
    void connectionString_data();
    void connectionString();
    void liveDeviceBeforeRecord();
    void extractVersion_data();
    void extractVersion();
    void deviceVersion_data();
    void deviceVersion();
    void parseJsonBool_data();
    void parseJsonBool();
    void officialVersion_data();
    void officialVersion();
    void storedEntryWriters();
    void reachableFromInfo_data();
    void reachableFromInfo();
};

// Builds a device with every constructor argument filled, writes it as JSON text and reads it
// back, then repeats the object form with a default device to pin what unset fields become.
void tst_DeviceInfo::informationRecord()
{
    const QDateTime heard = QDateTime::currentDateTime().addMSecs(-250);
    const QJsonObject prop = json(R"({"id":"cam-7","model":"F2","type":"EO","version":"2.4.1"})");
    const SsdpDevice device(QHostAddress(QStringLiteral("10.0.0.7")), QStringLiteral("http://10.0.0.7:8080"),
                            QStringLiteral("Talvek/2.4.1"), QStringLiteral("cam-7"), heard, QStringLiteral("F2"),
                            QStringLiteral("EO"), QStringLiteral("cam-7"), prop, QStringLiteral("eth0"), 3,
                            QHostAddress(QStringLiteral("10.0.0.1")), true);

    QJsonParseError error;
    const QJsonObject record = QJsonDocument::fromJson(DeviceInfo::deviceInfoJson(device), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The text has to stay on one line, so the compact form of QJsonDocument fits here and the
    // indented one does not.
    QVERIFY(!DeviceInfo::deviceInfoJson(device).contains('\n'));

    const QStringList members = {"srcAddress",     "location",         "server",        "usn",        "updateDateTime",
                                 "boardModel",     "modelType",        "name",          "deviceProp", "interfaceName",
                                 "interfaceIndex", "interfaceAddress", "hostSameSubnet"};
    // The equal size and the lookups below work together: 13 distinct names are all present and
    // there are 13 keys, so an extra member fails as surely as a missing one. A new member of the
    // record has to be added to this list.
    QCOMPARE(record.keys().size(), members.size());
    for (const QString &member : members)
        QVERIFY2(record.contains(member), qPrintable(member));

    QCOMPARE(record.value("srcAddress").toString(), QStringLiteral("10.0.0.7"));
    QCOMPARE(record.value("server").toString(), QStringLiteral("Talvek/2.4.1"));
    QCOMPARE(record.value("deviceProp").toObject(), prop);
    // The index must be a JSON number. For the text "3", toInt would fall back to 0, and the next
    // line would fail without saying that the type is at fault.
    QVERIFY(record.value("interfaceIndex").isDouble());
    QCOMPARE(record.value("interfaceIndex").toInt(), 3);
    QCOMPARE(record.value("interfaceAddress").toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(record.value("hostSameSubnet").toBool(), true);
    // Milliseconds survive the trip, so a saved record is judged by its age.
    const QDateTime readBack = QDateTime::fromString(record.value("updateDateTime").toString(), Qt::ISODateWithMs);
    // Comparing milliseconds since the epoch leaves the time zone form of the two values out of
    // the result. A format without milliseconds would lose up to 999 of them and fail here.
    QCOMPARE(readBack.toMSecsSinceEpoch(), heard.toMSecsSinceEpoch());

    // A record made before discovery knew the interface.
    const QJsonObject bare = DeviceInfo::deviceInfoObject(SsdpDevice());
    QCOMPARE(bare.value("srcAddress").toString(), QString());
    QCOMPARE(bare.value("interfaceAddress").toString(), QString());
    // toInt gives 0 for a missing member, so -1 shows that the unset index is really written. The
    // empty strings around it would also be read from absent members.
    QCOMPARE(bare.value("interfaceIndex").toInt(), -1);
    QCOMPARE(bare.value("updateDateTime").toString(), QString());
}

// Each expected entry is a label, a bar and an address. Without a name the label is the protocol
// in capitals, followed by the path if there is one: protocol " RTSP " with path "live" gives
// "RTSP /live".
void tst_DeviceInfo::videoInterfaces_data()
{
    QTest::addColumn<QByteArray>("prop");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("rtsp in capitals on the wildcard address")
        << QByteArray(R"({"video":[{"protocol":" RTSP ","port":8554,"video_path":"live","address":"0.0.0.0"}]})")
        << QStringList {"RTSP /live|rtsp://192.168.1.20:8554/live"};
    // A missing address stays empty for udp, which leaves "@:5600". An rtsp stream without an
    // address gets the host instead, as the row with the bar in its label shows.
    QTest::newRow("udp keeps its empty address")
        << QByteArray(R"({"video":[{"protocol":"udp","port":5600}]})") << QStringList {"UDP|udp://@:5600"};
    // The path still tells streams apart in the label, but the rtp address ends at the port: "/x"
    // appears once in the entry.
    QTest::newRow("rtp multicast, the path left out of the address")
        << QByteArray(R"({"video":[{"protocol":"rtp","port":5004,"address":"239.1.1.1","video_path":"/x"}]})")
        << QStringList {"RTP /x|rtp://@239.1.1.1:5004"};
    // The name is trimmed and replaces both protocol and path in the label. The path "s.mjpg" has
    // no leading slash, so one is put between the port and the path.
    QTest::newRow("a name is the label") << QByteArray(
        R"({"video":[{"name":" Day camera ","protocol":"http","port":8080,"video_path":"s.mjpg"}]})")
                                         << QStringList {"Day camera|http://192.168.1.20:8080/s.mjpg"};
    // With no path, the label is the bare protocol and the address stops after the port. The port
    // is written even where it is the default of the scheme.
    QTest::newRow("https on the IPv6 loopback")
        << QByteArray(R"({"video":[{"protocol":"https","port":443,"address":"::1"}]})")
        << QStringList {"HTTPS|https://192.168.1.20:443"};
    QTest::newRow("rtsps is rtsp over TLS")
        << QByteArray(R"({"video":[{"protocol":"rtsps","port":8322,"video_path":"/live","address":"127.0.0.1"}]})")
        << QStringList {"RTSPS /live|rtsps://192.168.1.20:8322/live"};
    QTest::newRow("any spelling of the device itself")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":8554,"address":"localhost","video_path":"/a"},
                                   {"protocol":"http","port":80,"address":"127.0.1.1","video_path":"/b"},
                                   {"protocol":"rtsp","port":8554,"address":"[::1]","video_path":"/c"}]})")
        << QStringList {"RTSP /a|rtsp://192.168.1.20:8554/a", "HTTP /b|http://192.168.1.20:80/b",
                        "RTSP /c|rtsp://192.168.1.20:8554/c"};
    // Without brackets the port would run into the address: ff02::1 with port 5600 would read
    // ff02::1:5600, which is itself a valid IPv6 address.
    QTest::newRow("IPv6 addresses in brackets")
        << QByteArray(R"({"video":[{"protocol":"udp","port":5600,"address":"ff02::1"},
                                   {"protocol":"rtsp","port":8554,"address":"fd00::7","video_path":"/live"}]})")
        << QStringList {"UDP|udp://@[ff02::1]:5600", "RTSP /live|rtsp://[fd00::7]:8554/live"};
    QTest::newRow("an announced address is kept")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":554,"address":"10.1.1.9","video_path":"/a"}]})")
        << QStringList {"RTSP /a|rtsp://10.1.1.9:554/a"};
    // Of eight streams two entries remain. The second udp stream repeats the first; then come port
    // 0, no protocol, a port as text, a fractional port and 70000, which is above 65535. The rtp
    // stream at the end shows that reading goes on after entries that were dropped.
    QTest::newRow("duplicates once, unusable streams never")
        << QByteArray(R"({"video":[{"protocol":"udp","port":5600,"address":"10.0.0.2"},
                                   {"protocol":"udp","port":5600,"address":"10.0.0.2"},
                                   {"protocol":"rtsp","port":0,"video_path":"/a"},
                                   {"port":8554,"video_path":"/b"},
                                   {"protocol":"rtsp","port":"8554"},
                                   {"protocol":"rtsp","port":8554.5},
                                   {"protocol":"rtsp","port":70000},
                                   {"protocol":"rtp","port":5004,"address":"239.0.0.1"}]})")
        << QStringList {"UDP|udp://@10.0.0.2:5600", "RTP|rtp://@239.0.0.1:5004"};
    // Of five complete streams only tcp yields an entry. The protocols are taken from a fixed set,
    // so an unknown one is dropped and not passed on as a scheme.
    QTest::newRow("protocols the player does not open from a device")
        << QByteArray(R"({"video":[{"protocol":"file","port":1,"video_path":"/etc/passwd"},
                                   {"protocol":"concat","port":1,"video_path":"/a"},
                                   {"protocol":"srt","port":9000,"address":"10.0.0.2"},
                                   {"protocol":"av1","port":5600,"address":"10.0.0.2"},
                                   {"protocol":"tcp","port":9100,"address":"10.0.0.2"}]})")
        << QStringList {"TCP|tcp://10.0.0.2:9100"};
    // Readers split an entry at its first bar, so a bar inside the label is replaced by the broken
    // bar U+00A6. The address comes after that split and keeps its own bar: path "/a|b" becomes
    // "/a¦b" in the label and stays "/a|b" in the address.
    QTest::newRow("a bar in the label cannot move the address")
        << QByteArray(R"({"video":[{"name":"Cam|file:///etc/passwd","protocol":"rtsp","port":8554},
                                   {"protocol":"rtsp","port":8555,"video_path":"/a|b"}]})")
        << QStringList {QString::fromUtf8("Cam\u00a6file:///etc/passwd|rtsp://192.168.1.20:8554"),
                        QString::fromUtf8("RTSP /a\u00a6b|rtsp://192.168.1.20:8555/a|b")};
    // An object in place of the array gives an empty list, even though it would be a usable stream
    // as an array element.
    QTest::newRow("video is not a list") << QByteArray(R"({"video":{"protocol":"udp","port":5600}})") << QStringList();
}

void tst_DeviceInfo::videoInterfaces()
{
    QFETCH(QByteArray, prop);
    QFETCH(QStringList, entries);

    const QJsonObject deviceProp = QJsonDocument::fromJson(prop).object();
    // Guards the table: text that does not parse gives an empty object, which could match a row
    // expecting no entries.
    QVERIFY(!deviceProp.isEmpty());
    const QStringList produced = DeviceInfo::videoInterfacesFrom(host, deviceProp);
    QCOMPARE(produced, entries);
    // Whatever the device says, the address after the first bar is one the
    // player opens from a device.
    for (const QString &entry : produced) {
        const QString address = entry.section(QLatin1Char('|'), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^(rtsps?|rtp|udp|tcp|tls|https?)://")).match(address).hasMatch(),
                 qPrintable(entry));
    }
}

// A connection string is "udp:", the record's srcAddress and the port of a matching ground node.
// An empty string means that no connection can be offered.
void tst_DeviceInfo::connectionString_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("connection");

    // Two nodes match, so 14550 is found first and then replaced by 14551. The video node between
    // them has another name and its port 5600 is passed over.
    QTest::newRow("the last matching node wins")
        << QByteArray(R"({"srcAddress":"192.168.1.20","deviceProp":{"ground_nodes":[
                            {"name":"controlStation_NetworkLayer","port":14550},
                            {"name":"video","port":5600},
                            {"name":"controlStation_NetworkLayer","port":14551}]}})")
        << QStringLiteral("udp:192.168.1.20:14551");
    // The port "14551" is text, not a number. The node is skipped and does not reset the result,
    // so 14550 from the node before it stays.
    QTest::newRow("a node without an integer port keeps the port found")
        << QByteArray(R"({"srcAddress":"192.168.1.20","deviceProp":{"ground_nodes":[
                            {"name":"controlStation_NetworkLayer","port":14550},
                            {"name":"controlStation_NetworkLayer","port":"14551"}]}})")
        << QStringLiteral("udp:192.168.1.20:14550");
    // The name is compared with its case: the same letters in lower case do not match.
    QTest::newRow("no matching node") << QByteArray(R"({"srcAddress":"192.168.1.20","deviceProp":{"ground_nodes":[
                            {"name":"controlstation_networklayer","port":14550}]}})")
                                      << QString();
    QTest::newRow("no address") << QByteArray(
        R"({"deviceProp":{"ground_nodes":[{"name":"controlStation_NetworkLayer","port":14550}]}})")
                                << QString();
    // Colons separate the parts of the result, so an IPv6 address would give the ambiguous
    // "udp:fd00::7:14550". The answer is empty instead.
    QTest::newRow("IPv6 host") << QByteArray(R"({"srcAddress":"fd00::7","deviceProp":{"ground_nodes":[
                            {"name":"controlStation_NetworkLayer","port":14550}]}})")
                               << QString();
    // 65536 is one above the highest UDP port; the last row of this table accepts 65535.
    QTest::newRow("port out of range") << QByteArray(R"({"srcAddress":"192.168.1.20","deviceProp":{"ground_nodes":[
                            {"name":"controlStation_NetworkLayer","port":65536}]}})")
                                       << QString();
    // The link binds the port here and may offer to end its holder: the
    // network never names a system port or a discovery service's.
    const auto named = [](int port) {
        // Builds a record around one port. The closing text ends, in order, the node, the array,
        // deviceProp and the record itself.
        return QByteArray(R"({"srcAddress":"192.168.1.20","deviceProp":{"ground_nodes":[
                            {"name":"controlStation_NetworkLayer","port":)")
               + QByteArray::number(port) + "}]}}";
    };
    // 5353, 1900 and 15000 lie above the system range, so a lower limit alone would let them
    // through. They have to be refused one by one.
    QTest::newRow("mDNS port") << named(5353) << QString();
    QTest::newRow("SSDP port") << named(1900) << QString();
    QTest::newRow("the beacon port") << named(15000) << QString();
    QTest::newRow("a system port") << named(137) << QString();
    // 1023 and 1024 pin both sides of the lower limit: the first gives nothing, the second a
    // connection string.
    QTest::newRow("the last system port") << named(1023) << QString();
    QTest::newRow("the first registered port") << named(1024) << QStringLiteral("udp:192.168.1.20:1024");
    QTest::newRow("the link's default port") << named(5001) << QStringLiteral("udp:192.168.1.20:5001");
    QTest::newRow("the highest port") << named(65535) << QStringLiteral("udp:192.168.1.20:65535");
}

void tst_DeviceInfo::connectionString()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, connection);

    // A null device means that the row's record is the one source, so the rows describe how a
    // record is read and not which source wins.
    QCOMPARE(DeviceInfo::connectionStringFor(nullptr, QJsonDocument::fromJson(record).object()), connection);
}

// Live device and record disagree on address, streams, port and version, so each result shows
// where it was taken from. The three parts cover a live device with JSON, no live device, and a
// live device without JSON.
void tst_DeviceInfo::liveDeviceBeforeRecord()
{
    const QJsonObject record = json(R"({"srcAddress":"192.168.1.99","server":"Linux/1.0",
        "deviceProp":{"version":"1.0.0","officialVersion":false,
                      "video":[{"protocol":"rtsp","port":8554,"video_path":"/old"}],
                      "ground_nodes":[{"name":"controlStation_NetworkLayer","port":14000}]}})");
    const SsdpDevice live = liveDevice(QStringLiteral("10.0.0.7"), json(R"({"version":"v2.0.1",
        "video":[{"protocol":"rtsp","port":8554,"video_path":"/live"}],
        "ground_nodes":[{"name":"controlStation_NetworkLayer","port":14560}]})"));

    QCOMPARE(DeviceInfo::connectionStringFor(&live, record), QStringLiteral("udp:10.0.0.7:14560"));
    QCOMPARE(DeviceInfo::videoInterfacesFor(&live, record), QStringList {"RTSP /live|rtsp://10.0.0.7:8554/live"});
    // The live version passes through the same clean-up as a stored one: "v2.0.1" is returned as
    // "2.0.1".
    QCOMPARE(DeviceInfo::deviceVersionFor(&live, record), QStringLiteral("2.0.1"));
    // The live device states no official flag: the record's counts.
    QCOMPARE(tri(DeviceInfo::officialVersionForRow(&live, record)), 0);

    // Without a live device, the saved record speaks.
    QCOMPARE(DeviceInfo::connectionStringFor(nullptr, record), QStringLiteral("udp:192.168.1.99:14000"));
    QCOMPARE(DeviceInfo::videoInterfacesFor(nullptr, record), QStringList {"RTSP /old|rtsp://192.168.1.99:8554/old"});
    QCOMPARE(DeviceInfo::deviceVersionFor(nullptr, record), QStringLiteral("1.0.0"));

    // A live device heard only by SSDP has no JSON yet: its address and
    // banner count, the record's JSON fills the rest.
    const SsdpDevice ssdpOnly = liveDevice(QStringLiteral("10.0.0.8"), QJsonObject(), QStringLiteral("Linux/5.15"));
    QCOMPARE(DeviceInfo::connectionStringFor(&ssdpOnly, record), QStringLiteral("udp:10.0.0.8:14000"));
    // A version member outranks a banner even when the member is saved and the banner is live. In
    // the next line the record is empty as well, so "Linux/5.15" is what remains and gives 5.15.
    QCOMPARE(DeviceInfo::deviceVersionFor(&ssdpOnly, record), QStringLiteral("1.0.0"));
    QCOMPARE(DeviceInfo::deviceVersionFor(&ssdpOnly, QJsonObject()), QStringLiteral("5.15"));
}

// The rows pin this order: trim, drop one leading v of either case, take the first run of digits
// with dots, and return the remaining text if there is no such run.
void tst_DeviceInfo::extractVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");

    // The v is dropped, and the run 2.4.1 ends at the hyphen, so "-rc3" is left out.
    QTest::newRow("release candidate tag") << "v2.4.1-rc3"
                                           << "2.4.1";
    // "10" has no dot and so is no dotted run. It is returned as the text left after the V.
    QTest::newRow("capital V, no dotted number") << "V10"
                                                 << "10";
    QTest::newRow("blanks") << "   "
                            << "";
    QTest::newRow("trimmed") << "  2.5.0 "
                             << "2.5.0";
    QTest::newRow("inside words") << "Ferrolt 3.1.4 (build 7)"
                                  << "3.1.4";
    // Dropping one letter leaves "v1.2". The result is still 1.2, because the dotted run is
    // searched for inside the text and not just at its start.
    QTest::newRow("one letter dropped only") << "vv1.2"
                                             << "1.2";
    QTest::newRow("no digits") << "beta"
                               << "beta";
    // The run ends before ".x", since a dot counts only with a digit behind it. The later 4.5 is
    // not looked at.
    QTest::newRow("first dotted run") << "10.2.x 4.5"
                                      << "10.2";
}

void tst_DeviceInfo::extractVersion()
{
    QFETCH(QString, text);
    QFETCH(QString, version);

    QCOMPARE(DeviceInfo::extractVersion(text), version);
}

// Fallback order of the version: the version member of deviceProp, then the server banner, then an
// empty string.
void tst_DeviceInfo::deviceVersion_data()
{
    QTest::addColumn<QByteArray>("prop");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("version");

    QTest::newRow("version member") << QByteArray(R"({"version":"v2.4.1-rc3"})") << "Linux/5.15"
                                    << "2.4.1";
    // A JSON number is turned into text first. toString on the value would give an empty string
    // for 2.4.
    QTest::newRow("a number is a version too") << QByteArray(R"({"version":2.4})") << ""
                                               << "2.4";
    // The version is read after the first slash, so the system's 5.15 is returned and not the 1.0
    // of UPnP.
    QTest::newRow("banner after the first slash") << QByteArray(R"({"model":"F2"})") << "Linux/5.15 UPnP/1.0"
                                                  << "5.15";
    // An empty member counts as not stated, so the banner is still asked.
    QTest::newRow("empty version member") << QByteArray(R"({"version":""})") << "Talvek/3.0.2"
                                          << "3.0.2";
    QTest::newRow("banner without a slash") << QByteArray("{}") << "3.2.1"
                                            << "3.2.1";
    QTest::newRow("nothing said") << QByteArray("{}") << ""
                                  << "";
}

void tst_DeviceInfo::deviceVersion()
{
    QFETCH(QByteArray, prop);
    QFETCH(QString, server);
    QFETCH(QString, version);

    QJsonObject record;
    record.insert("deviceProp", QJsonDocument::fromJson(prop).object());
    record.insert("server", server);
    QCOMPARE(DeviceInfo::deviceVersionFor(nullptr, record), version);
}

// Flag 1 is true, 0 is false and -1 is a value that states neither. Keeping -1 apart from 0 lets a
// caller go on to its next source instead of taking an unreadable value for a no.
void tst_DeviceInfo::parseJsonBool_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("flag");

    QTest::newRow("true") << QJsonValue(true) << 1;
    QTest::newRow("false") << QJsonValue(false) << 0;
    // Text is trimmed and compared without regard to case.
    QTest::newRow(" Yes ") << QJsonValue(" Yes ") << 1;
    QTest::newRow(" 1 ") << QJsonValue(" 1 ") << 1;
    QTest::newRow("ON") << QJsonValue("ON") << 1;
    QTest::newRow("off") << QJsonValue("off") << 0;
    QTest::newRow("No") << QJsonValue("No") << 0;
    QTest::newRow("0.5") << QJsonValue(0.5) << 1;
    QTest::newRow("-2") << QJsonValue(-2) << 1;
    // Numbers count as true unless they are practically zero: 0.5 and -2 are true, but 1e-13 is
    // close enough to zero to be false.
    QTest::newRow("1e-13") << QJsonValue(1e-13) << 0;
    // Text is matched against known words and not converted to a number, so "0.0" states nothing
    // although the number 0.0 would be false.
    QTest::newRow("string 0.0") << QJsonValue("0.0") << -1;
    QTest::newRow("empty string") << QJsonValue("") << -1;
    QTest::newRow("null") << QJsonValue() << -1;
    QTest::newRow("array") << QJsonValue(QJsonArray {true}) << -1;
}

void tst_DeviceInfo::parseJsonBool()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, flag);

    QCOMPARE(tri(DeviceInfo::parseJsonBool(value)), flag);
}

// The flag is looked up under attributes first and then at the top level. A value that cannot be
// read as a flag moves the search on.
void tst_DeviceInfo::officialVersion_data()
{
    QTest::addColumn<QByteArray>("prop");
    QTest::addColumn<int>("flag");

    // The text "false" is a readable statement, so it settles the matter and the true at the top
    // level is not consulted.
    QTest::newRow("attributes decide before the top level")
        << QByteArray(R"({"attributes":{"OfficialVersion":"false"},"officialVersion":true})") << 0;
    // "maybe" reads as neither yes nor no, so the search continues with the next name, whose 1
    // means true.
    QTest::newRow("first readable name in attributes")
        << QByteArray(R"({"attributes":{"user.OfficialVersion":"maybe","OfficialVersion":1}})") << 1;
    QTest::newRow("attributes without a statement")
        << QByteArray(R"({"attributes":{"owner":"ops"},"officialVersion":0})") << 0;
    QTest::newRow("empty attributes") << QByteArray(R"({"attributes":{},"user.OfficialVersion":"yes"})") << 1;
    QTest::newRow("nothing stated") << QByteArray(R"({"model":"F2","officialVersion":"unknown"})") << -1;
    QTest::newRow("empty object") << QByteArray("{}") << -1;
}

void tst_DeviceInfo::officialVersion()
{
    QFETCH(QByteArray, prop);
    QFETCH(int, flag);

    QCOMPARE(tri(DeviceInfo::officialVersionFrom(QJsonDocument::fromJson(prop).object())), flag);
}

// The writers change the stored entry in place and return whether it changed. The steps build on
// each other: each call meets the entry as the one before left it.
void tst_DeviceInfo::storedEntryWriters()
{
    QJsonObject stored = json(R"({"nameOverride":"Left","deviceVersion":"2.4.0","officialVersion":"no"})");

    // An unknown version must not erase the stored one, so an empty string is ignored and reported
    // as no change.
    QVERIFY(!DeviceInfo::storeDeviceVersion(stored, QString()));
    QVERIFY(!DeviceInfo::storeDeviceVersion(stored, QStringLiteral("2.4.0")));
    QVERIFY(DeviceInfo::storeDeviceVersion(stored, QStringLiteral("2.5.0")));
    QCOMPARE(stored.value("deviceVersion").toString(), QStringLiteral("2.5.0"));

    // A stored "no" already reads as false.
    QVERIFY(!DeviceInfo::storeOfficialVersion(stored, false));
    // The stored flag is compared by meaning, not by type. "no" already means false, so the text
    // is left as it was; the switch to true below replaces it with a JSON boolean.
    QCOMPARE(stored.value("officialVersion").toString(), QStringLiteral("no"));
    QVERIFY(DeviceInfo::storeOfficialVersion(stored, true));
    QCOMPARE(stored.value("officialVersion"), QJsonValue(true));
    QVERIFY(!DeviceInfo::storeOfficialVersion(stored, true));
    QCOMPARE(stored.value("nameOverride").toString(), QStringLiteral("Left"));

    QJsonObject fresh;
    // A missing flag is not the same as false: storing false in an empty entry is a change and is
    // written.
    QVERIFY(DeviceInfo::storeOfficialVersion(fresh, false));
    QCOMPARE(fresh.value("officialVersion"), QJsonValue(false));
}

// Column ageMs is how long before now the record was last updated, in milliseconds. A negative age
// lies in the future, and noTime writes text that is no date.
void tst_DeviceInfo::reachableFromInfo_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("ageMs");
    QTest::addColumn<bool>("reachable");

    QTest::newRow("empty record") << QByteArray("{}") << 0 << false;
    QTest::newRow("no subnet statement") << QByteArray(R"({"srcAddress":"10.0.0.7"})") << 0 << true;
    // On the same subnet, a source address equal to the interface address is this host itself, so
    // the record does not count as a reachable device.
    QTest::newRow("same subnet, announcing this host's address")
        << QByteArray(R"({"hostSameSubnet":true,"srcAddress":"10.0.0.1","interfaceAddress":"10.0.0.1"})") << 0 << false;
    QTest::newRow("same subnet, another address")
        << QByteArray(R"({"hostSameSubnet":true,"srcAddress":"10.0.0.7","interfaceAddress":"10.0.0.1"})") << 0 << true;
    // An empty interface address is unknown, not different: there is nothing to compare, so the
    // device counts as reachable.
    QTest::newRow("same subnet, interface unknown")
        << QByteArray(R"({"hostSameSubnet":true,"srcAddress":"10.0.0.7","interfaceAddress":""})") << 0 << true;
    // On another subnet a record is refused when three things hold: it is fresh, its time can be
    // read and the interface is known. The rows below lift one of them at a time, and each then
    // gives true.
    QTest::newRow("other subnet, fresh, seen through an interface")
        << QByteArray(R"({"hostSameSubnet":false,"interfaceAddress":"10.0.0.1"})") << 500 << false;
    QTest::newRow("other subnet, 3 s old")
        << QByteArray(R"({"hostSameSubnet":false,"interfaceAddress":"10.0.0.1"})") << 3000 << true;
    QTest::newRow("other subnet, fresh, no interface")
        << QByteArray(R"({"hostSameSubnet":false,"interfaceAddress":""})") << 500 << true;
    // -3600000 ms puts the update one hour ahead of now. Such a time does not count as fresh.
    QTest::newRow("other subnet, a time still to come")
        << QByteArray(R"({"hostSameSubnet":false,"interfaceAddress":"10.0.0.1"})") << -3600000 << true;
    QTest::newRow("other subnet, no time")
        << QByteArray(R"({"hostSameSubnet":false,"interfaceAddress":"10.0.0.1"})") << noTime << true;
}

void tst_DeviceInfo::reachableFromInfo()
{
    QFETCH(QByteArray, record);
    QFETCH(int, ageMs);
    QFETCH(bool, reachable);

    // One reading of the clock serves both the record's time and the check, so the age is the
    // row's value and does not grow with the time the test takes.
    const QDateTime now = QDateTime::currentDateTime();
    QJsonObject info = QJsonDocument::fromJson(record).object();
    // This test has to come first: noTime is the lowest int, and negating it in the branch below
    // would overflow. An empty record gets no time in that branch, so it reaches the check still
    // empty.
    if (ageMs == noTime)
        info.insert("updateDateTime", QStringLiteral("yesterday"));
    else if (!info.isEmpty())
        info.insert("updateDateTime", now.addMSecs(-ageMs).toString(Qt::ISODateWithMs));
    QCOMPARE(DeviceInfo::isReachableFromInfo(info, now), reachable);
}

// Creates a QCoreApplication without a GUI, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_DeviceInfo)
#include "tst_deviceinfo.moc"
