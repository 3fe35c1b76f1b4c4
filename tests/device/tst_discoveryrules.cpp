/*
 * Checks the discovery rules as plain functions, from raw text and JSON to a usable device record,
 * without sockets or real devices. Each rule has a table of inputs with expected results and a
 * short body that runs once per row, so most new cases need just a new row. The rules build on one
 * another: text is parsed into a location, local hosts give way to the sender's address, and a
 * video list or header yields the final location. JSON cases travel as text, are parsed on the way
 * in and, where the result is an object, printed again for comparison.
 */
#include <device/discovery/discoveryrules.h>
#include <device/discovery/ssdpdevice.h>

#include <QJsonDocument>
#include <QTest>

namespace {

// Turns a table cell into the object the rules take. Text that parses but holds an array would
// come back as an empty object, so cells must have an object at the top.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // Stops the whole run on a typo. Otherwise broken text would become an empty object, and rows
    // that expect an empty result would pass without testing their case.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test table: %s", text);
    return document.object();
}

// Makes objects comparable as text. QJsonObject keeps its keys sorted, so the order in which a
// rule inserts them doesn't matter, but the expected cells must list keys alphabetically and
// without spaces.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QHostAddress payloadAddress(QStringLiteral("192.168.1.30"));

} // namespace

// Qt Test finds the private slots through the meta-object and pairs them by name: foo_data() fills
// the table, then foo() runs once for each row. A renamed test therefore needs its _data slot
// renamed too, or QFETCH finds no data.
class tst_DiscoveryRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heardWithin_data();
    void heardWithin();
    void normalizeUsn_data();
    void normalizeUsn();
    void locationText_data();
    void locationText();
    void makeUrl_data();
    void makeUrl();
    void baseUrlFromLocation_data();
    void baseUrlFromLocation();
    void locationFromVideo_data();
    void locationFromVideo();
    void chooseLocation_data();
    void chooseLocation();
    void banner_data();
    void banner();
    void beaconToDeviceJson_data();
    void beaconToDeviceJson();
    void mergeDeviceJson_data();
    void mergeDeviceJson();
};

void tst_DiscoveryRules::heardWithin_data()
{
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("alive");

    QTest::newRow("just heard") << qint64(0) << true;
    // The limit itself still counts as alive; together with the next row this pins the boundary to
    // the millisecond.
    QTest::newRow("2000 ms is still alive") << qint64(2000) << true;
    QTest::newRow("2001 ms is not") << qint64(2001) << false;
    // A negative age puts the last contact 500 ms after now. That must not make a device look lost
    // when the clock is set back.
    QTest::newRow("a clock that went back") << qint64(-500) << true;
}

void tst_DiscoveryRules::heardWithin()
{
    QFETCH(qint64, ageMs);
    QFETCH(bool, alive);

    // The time is read once and handed to the rule. A second clock reading inside it could turn an
    // age of 2000 ms into 2001 and make the boundary row fail at random.
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(Discovery::heardWithin(now.addMSecs(-ageMs), Discovery::livenessMs, now), alive);
    // A null time means the device was never heard. It doesn't depend on the row, so it is simply
    // repeated with each one.
    QVERIFY(!Discovery::heardWithin(QDateTime(), Discovery::livenessMs, now));
}

void tst_DiscoveryRules::normalizeUsn_data()
{
    QTest::addColumn<QString>("usn");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("uuid prefix") << "uuid:abc"
                                 << "abc";
    // The prefix is matched without regard to case, while the case of the remaining id isn't
    // touched by any row here.
    QTest::newRow("prefix in capitals") << "UUID:abc"
                                        << "abc";
    QTest::newRow("service suffix") << "abc::upnp:rootdevice"
                                    << "abc";
    // Both ends are cut: dropping the prefix leaves "cam-7::urn:schemas-upnp-org:device:x:1", and
    // the text before "::" is the id. The single colons further on play no part.
    QTest::newRow("prefix and suffix") << "Uuid:cam-7::urn:schemas-upnp-org:device:x:1"
                                       << "cam-7";
    QTest::newRow("padded") << "  abc  "
                            << "abc";
    // Cutting at a "::" in first place would leave an empty id, so such text stays whole.
    QTest::newRow("leading :: kept") << "::abc"
                                     << "::abc";
    // A single colon is not a separator; only the double one ends the id.
    QTest::newRow("suffix separator is case-sensitive text") << "abc:def"
                                                             << "abc:def";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_DiscoveryRules::normalizeUsn()
{
    QFETCH(QString, usn);
    QFETCH(QString, normalized);
    QCOMPARE(Discovery::normalizeUsn(usn), normalized);
}

void tst_DiscoveryRules::locationText_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("valid");
    // Scheme and host are compared for valid rows alone; in the others these cells are just
    // fillers.
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");
    // -1 is what QUrl reports when no port is given, and it is also expected for text that yields
    // no URL.
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("unusable");

    QTest::newRow("bare host, port and path") << "10.0.0.5:8080/desc.xml" << true << "http"
                                              << "10.0.0.5" << 8080 << false;
    QTest::newRow("rtsp with port") << "rtsp://10.0.0.5:8554" << true << "rtsp"
                                    << "10.0.0.5" << 8554 << false;
    // The missing port stays -1 and isn't filled in with 80, so callers can tell an explicit port
    // from an absent one.
    QTest::newRow("padded http without port") << "  http://10.0.0.7/x " << true << "http"
                                              << "10.0.0.7" << -1 << false;
    QTest::newRow("empty") << "" << false << ""
                           << "" << -1 << true;
    QTest::newRow("blank") << "   " << false << ""
                           << "" << -1 << true;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:80/d.xml" << true << "http"
                                       << "127.0.0.1" << 80 << true;
    // Two steps show here: http is added to the bare name, and the host comes back in lower case,
    // which makes the local check independent of spelling.
    QTest::newRow("bare LOCALHOST") << "LOCALHOST" << true << "http"
                                    << "localhost" << -1 << true;
    QTest::newRow("IPv6 loopback") << "http://[::1]:80" << true << "http"
                                   << "::1" << 80 << true;
    // This check knows nothing of the beacon port. Turning such a location down is left to
    // chooseLocation(), which gets the port as an argument.
    QTest::newRow("beacon port is a port like another here") << "http://10.0.0.5:15000" << true << "http"
                                                             << "10.0.0.5" << 15000 << false;
    // What a hostile or broken responder may send: refused, never guessed at.
    QTest::newRow("unclosed IPv6 bracket") << "http://[::1" << false << ""
                                           << "" << -1 << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false << ""
                                << "" << -1 << true;
    QTest::newRow("port above 65535") << "http://10.0.0.5:70000/d.xml" << false << ""
                                      << "" << -1 << true;
    QTest::newRow("blank in the host") << "http://10 0.0.5/" << false << ""
                                       << "" << -1 << true;
    // Every spelling of this very host is local.
    QTest::newRow("IPv4-mapped loopback") << "http://[::ffff:127.0.0.1]:80/" << true << "http"
                                          << "::ffff:127.0.0.1" << 80 << true;
    // The final dot survives in host(), so comparing with "localhost" alone would miss this
    // spelling.
    QTest::newRow("localhost with its final dot") << "http://localhost.:80/" << true << "http"
                                                  << "localhost." << 80 << true;
    QTest::newRow("any-address") << "http://0.0.0.0:80/" << true << "http"
                                 << "0.0.0.0" << 80 << true;
    // The whole 127.x.x.x range is loopback, not just 127.0.0.1.
    QTest::newRow("loopback range") << "http://127.0.1.1:80/" << true << "http"
                                    << "127.0.1.1" << 80 << true;
    // Counterpart to the loopback rows: a bracketed IPv6 host is usable as long as it isn't local.
    // host() returns it without the brackets.
    QTest::newRow("IPv6 host") << "http://[fd00::7]:80/" << true << "http"
                               << "fd00::7" << 80 << false;
}

void tst_DiscoveryRules::locationText()
{
    QFETCH(QString, location);
    QFETCH(bool, valid);
    QFETCH(QString, scheme);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, unusable);

    // The same text goes through three functions that each take it raw, so a row also proves that
    // they agree on what is valid, which port it has and whether it can be used.
    const QUrl url = Discovery::toLocationUrl(location);
    QCOMPARE(url.isValid(), valid);
    if (valid) {
        QCOMPARE(url.scheme(), scheme);
        QCOMPARE(url.host(), host);
    }
    // Stands outside the condition on purpose: unparsable text must still give -1 and count as
    // unusable.
    QCOMPARE(Discovery::locationPort(location), port);
    QCOMPARE(Discovery::isUnusableLocation(location), unusable);
}

void tst_DiscoveryRules::makeUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");

    QTest::newRow("host and port") << "10.0.0.5" << 8080 << "http://10.0.0.5:8080";
    // Port 0 means "none" here; writing ":0" would produce an address nobody can connect to.
    QTest::newRow("port 0 is left out") << "10.0.0.5" << 0 << "http://10.0.0.5";
    QTest::newRow("no host, no URL") << "" << 8080 << "";
    // Without brackets the colons of the address would run into the one before the port.
    QTest::newRow("IPv6 host in brackets") << "fd00::7" << 8080 << "http://[fd00::7]:8080";
}

void tst_DiscoveryRules::makeUrl()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, url);
    QCOMPARE(Discovery::makeUrl(QStringLiteral("http"), host, port), url);
}

void tst_DiscoveryRules::baseUrlFromLocation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("base");

    // Only the host is swapped. The port still comes from the location, since a device that calls
    // itself localhost knows its own port but not how others reach it.
    QTest::newRow("localhost becomes the sender") << "http://localhost:80/desc.xml"
                                                  << "10.0.0.5"
                                                  << "http://10.0.0.5:80";
    // The scheme turns into http, yet no port is added, so neither 443 nor 80 appears.
    QTest::newRow("https without port, always http") << "https://10.0.0.7/desc.xml"
                                                     << "10.0.0.5"
                                                     << "http://10.0.0.7";
    QTest::newRow("path and query dropped") << "10.0.0.8:49152/a/b?c=d"
                                            << "10.0.0.5"
                                            << "http://10.0.0.8:49152";
    QTest::newRow("IPv6 loopback becomes the sender") << "http://[::1]:8080/"
                                                      << "10.0.0.5"
                                                      << "http://10.0.0.5:8080";
    // The empty text makes a null QHostAddress. With a local host and nobody to put in its place,
    // no URL can be built.
    QTest::newRow("local host and no sender") << "http://127.0.0.1:80/"
                                              << ""
                                              << "";
    QTest::newRow("nothing") << ""
                             << "10.0.0.5"
                             << "";
    QTest::newRow("IPv6 host in brackets") << "http://[fd00::7]:8080/d.xml"
                                           << "10.0.0.5"
                                           << "http://[fd00::7]:8080";
    QTest::newRow("IPv4-mapped loopback becomes the sender") << "http://[::ffff:127.0.0.1]:80/"
                                                             << "10.0.0.5"
                                                             << "http://10.0.0.5:80";
    QTest::newRow("localhost. becomes the sender") << "http://localhost.:80/"
                                                   << "10.0.0.5"
                                                   << "http://10.0.0.5:80";
    QTest::newRow("any-address becomes the sender") << "http://0.0.0.0:80/"
                                                    << "10.0.0.5"
                                                    << "http://10.0.0.5:80";
    QTest::newRow("unclosed IPv6 bracket") << "http://[::1"
                                           << "10.0.0.5"
                                           << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "10.0.0.5"
                                << "";
    // 65536 is the first value that no longer fits a port, so this row sits right on the upper
    // boundary.
    QTest::newRow("port above 65535") << "http://10.0.0.5:65536/"
                                      << "10.0.0.5"
                                      << "";
    QTest::newRow("not an http location") << "ftp://10.0.0.7:21/"
                                          << "10.0.0.5"
                                          << "";
}

void tst_DiscoveryRules::baseUrlFromLocation()
{
    QFETCH(QString, location);
    QFETCH(QString, sender);
    QFETCH(QString, base);
    QCOMPARE(Discovery::baseUrlFromLocation(location, QHostAddress(sender)), base);
}

void tst_DiscoveryRules::locationFromVideo_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("location");

    // This row and the next hold the same entries in opposite order, which proves that protocol
    // rank decides and not position.
    QTest::newRow("http wins over rtsp, listed first")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":8554},{"protocol":"http","port":80}]})")
        << "http://192.168.1.30:80";
    QTest::newRow("http wins over rtsp, listed second")
        << QByteArray(R"({"video":[{"protocol":"http","port":80},{"protocol":"rtsp","port":8554}]})")
        << "http://192.168.1.30:80";
    QTest::newRow("0.0.0.0 stands for the sender")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":8554,"address":"0.0.0.0"}]})")
        << "rtsp://192.168.1.30:8554";
    // Address text is trimmed and compared without case before it is judged local.
    QTest::newRow("localhost in capitals stands for the sender")
        << QByteArray(R"({"video":[{"protocol":"udp","port":5600,"address":" LocalHost "}]})")
        << "udp://192.168.1.30:5600";
    QTest::newRow("an address of its own, trimmed")
        << QByteArray(R"({"video":[{"protocol":" RTP ","port":5004,"address":" 10.0.0.9 "}]})")
        << "rtp://10.0.0.9:5004";
    QTest::newRow("IPv6 in brackets") << QByteArray(
        R"({"video":[{"protocol":"rtsp","port":8554,"address":"fd00::9"}]})")
                                      << "rtsp://[fd00::9]:8554";
    QTest::newRow("IPv4-mapped loopback stands for the sender")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":8554,"address":"::ffff:127.0.0.1"}]})")
        << "rtsp://192.168.1.30:8554";
    QTest::newRow("first of a kind wins") << QByteArray(
        R"({"video":[{"protocol":"rtsp","port":8554,"address":"10.0.0.1"},{"protocol":"rtsp","port":9554}]})")
                                          << "rtsp://10.0.0.1:8554";
    QTest::newRow("rtp before udp") << QByteArray(
        R"({"video":[{"protocol":"udp","port":5600},{"protocol":"rtp","port":5004}]})")
                                    << "rtp://192.168.1.30:5004";
    // Each entry fails for its own reason: not an object, a protocol outside the known ones, port
    // 0, a port given as text, an empty protocol. Nothing is left, so the result is empty.
    QTest::newRow("unknown protocols, bad ports and non-objects skipped") << QByteArray(
        R"({"video":["x",{"protocol":"srt","port":9000},{"protocol":"rtsp","port":0},{"protocol":"rtsp","port":"8554"},{"protocol":"","port":1}]})")
                                                                          << "";
    // The name beats the position: node 81 comes first but loses to the one with this name.
    QTest::newRow("http node named camera0_HttpServer, second")
        << QByteArray(R"({"http_nodes":[{"name":"other","port":81},{"name":"camera0_HttpServer","port":8080}]})")
        << "http://192.168.1.30:8080";
    QTest::newRow("first http node otherwise")
        << QByteArray(R"({"http_nodes":[{"name":"other","port":81},{"name":"camera1","port":8080}]})")
        << "http://192.168.1.30:81";
    // The port must be a JSON number; the digits in "8080" aren't converted, just as in the video
    // list.
    QTest::newRow("http node without a numeric port")
        << QByteArray(R"({"http_nodes":[{"name":"camera0_HttpServer","port":"8080"}]})") << "";
    // The http nodes are a fallback. They don't compete by protocol, so even an rtsp video entry
    // comes before them.
    QTest::newRow("video wins over http nodes")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":8554}],"http_nodes":[{"port":81}]})")
        << "rtsp://192.168.1.30:8554";
    QTest::newRow("nothing") << QByteArray("{}") << "";
}

void tst_DiscoveryRules::locationFromVideo()
{
    QFETCH(QByteArray, device);
    QFETCH(QString, location);
    QCOMPARE(Discovery::locationFromVideo(json(device.constData()), payloadAddress), location);
}

void tst_DiscoveryRules::chooseLocation_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("chosen");

    const QByteArray rtspVideo(R"({"video":[{"protocol":"rtsp","port":8554}]})");
    // The host is fine, but port 15000 marks the address as the beacon's own, so the current value
    // counts as unusable and the video list is asked.
    QTest::newRow("current on the beacon port gives way to the video list")
        << "http://192.168.1.30:15000"
        << "" << rtspVideo << "rtsp://192.168.1.30:8554";
    // A usable current location ends the search at once. Both other sources offer something
    // different here, and neither may replace it.
    QTest::newRow("a usable current location is kept")
        << "http://192.168.1.30:80"
        << "http://192.168.1.30:8080/d.xml" << rtspVideo << "http://192.168.1.30:80";
    // An unusable value is better than none: it is given up only when there is something to put in
    // its place.
    QTest::newRow("nothing proposed keeps even an unusable current") << "http://127.0.0.1:80"
                                                                     << "" << QByteArray("{}") << "http://127.0.0.1:80";
    QTest::newRow("video list preferred to the LOCATION header")
        << ""
        << "http://192.168.1.30:8080/d.xml" << rtspVideo << "rtsp://192.168.1.30:8554";
    // The header passes through the same reduction as in baseUrlFromLocation(): localhost becomes
    // the sender and the path is dropped.
    QTest::newRow("LOCATION header when no video")
        << ""
        << "http://localhost:8080/d.xml" << QByteArray("{}") << "http://192.168.1.30:8080";
    QTest::newRow("local current replaced") << "http://localhost"
                                            << "http://10.0.0.9:81/" << QByteArray("{}") << "http://10.0.0.9:81";
}

void tst_DiscoveryRules::chooseLocation()
{
    QFETCH(QString, current);
    QFETCH(QString, proposed);
    QFETCH(QByteArray, device);
    QFETCH(QString, chosen);
    QCOMPARE(
        Discovery::chooseLocation(current, proposed, json(device.constData()), payloadAddress, Discovery::beaconPort),
        chosen);
}

void tst_DiscoveryRules::banner_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("banner");

    // Trimming affects the ends alone; the blanks inside the header text stay.
    QTest::newRow("SERVER header wins, trimmed")
        << "  Linux UPnP/1.0 TALVEK SOFT/2.1 " << QByteArray(R"({"vendor":"V","version":"1"})")
        << "Linux UPnP/1.0 TALVEK SOFT/2.1";
    QTest::newRow("vendor and version") << "" << QByteArray(R"({"vendor":" Talvek ","version":" 2.0 "})")
                                        << "Talvek/2.0";
    // An empty version must not leave a dangling slash as in "Talvek/".
    QTest::newRow("vendor alone") << "" << QByteArray(R"({"vendor":"Talvek","version":""})") << "Talvek";
    QTest::newRow("version alone is no banner") << "" << QByteArray(R"({"version":"2.0"})") << "";
    // The number isn't turned into "7"; the vendor counts as absent, which leaves a version alone
    // and thus no banner.
    QTest::newRow("non-string vendor") << "" << QByteArray(R"({"vendor":7,"version":"2.0"})") << "";
}

void tst_DiscoveryRules::banner()
{
    QFETCH(QString, server);
    QFETCH(QByteArray, device);
    QFETCH(QString, banner);
    QCOMPARE(Discovery::bannerFor(server, json(device.constData())), banner);
}

void tst_DiscoveryRules::beaconToDeviceJson_data()
{
    QTest::addColumn<QByteArray>("beacon");
    QTest::addColumn<QByteArray>("device");

    QTest::newRow("rtsp node becomes a video entry")
        << QByteArray(R"({"usn":"a","rtsp_nodes":[{"name":"cam1_RtspServer","port":8554}],"http_nodes":[{"port":80}]})")
        << QByteArray(
               R"({"usn":"a","video":[{"address":"0.0.0.0","name":"cam1","port":8554,"protocol":"rtsp","video_path":"/video"}]})");
    // Trimming is needed twice: first so that the suffix is found at the end, then to drop the
    // blank that "day " keeps once it is cut off.
    QTest::newRow("suffix in any case, label trimmed")
        << QByteArray(R"({"rtsp_nodes":[{"name":" day _rtspserver ","port":8554}]})")
        << QByteArray(
               R"({"video":[{"address":"0.0.0.0","name":"day","port":8554,"protocol":"rtsp","video_path":"/video"}]})");
    // Cutting the suffix would leave an empty name, so the full one remains.
    QTest::newRow("a node named only by the suffix keeps it")
        << QByteArray(R"({"rtsp_nodes":[{"name":"_RtspServer","port":8554}]})")
        << QByteArray(
               R"({"video":[{"address":"0.0.0.0","name":"_RtspServer","port":8554,"protocol":"rtsp","video_path":"/video"}]})");
    // Just the last node has a usable port. Having no name, it produces an entry without a "name"
    // key instead of an empty one.
    QTest::newRow("nameless node, bad nodes skipped")
        << QByteArray(R"({"rtsp_nodes":["x",{"name":"n","port":0},{"port":9554}]})")
        << QByteArray(R"({"video":[{"address":"0.0.0.0","port":9554,"protocol":"rtsp","video_path":"/video"}]})");
    // An existing video list is taken as the better source, and the conversion stands back
    // entirely. The expected text differs from the input only in key order.
    QTest::newRow("video and rtsp nodes: unchanged")
        << QByteArray(R"({"video":[{"protocol":"http","port":80}],"rtsp_nodes":[{"name":"c","port":8554}]})")
        << QByteArray(R"({"rtsp_nodes":[{"name":"c","port":8554}],"video":[{"port":80,"protocol":"http"}]})");
    // With nothing converted, the node lists must survive too; they are removed only together with
    // a successful conversion.
    QTest::newRow("no usable node: unchanged")
        << QByteArray(R"({"rtsp_nodes":[{"name":"c","port":-1}],"http_nodes":[]})")
        << QByteArray(R"({"http_nodes":[],"rtsp_nodes":[{"name":"c","port":-1}]})");
    QTest::newRow("rtsp nodes not an array: unchanged") << QByteArray(R"({"rtsp_nodes":{"name":"c","port":8554}})")
                                                        << QByteArray(R"({"rtsp_nodes":{"name":"c","port":8554}})");
}

void tst_DiscoveryRules::beaconToDeviceJson()
{
    QFETCH(QByteArray, beacon);
    QFETCH(QByteArray, device);
    QCOMPARE(compact(Discovery::beaconToDeviceJson(json(beacon.constData()))), device);
}

void tst_DiscoveryRules::mergeDeviceJson_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("incoming");
    QTest::addColumn<QByteArray>("merged");

    // Identity fields are filled, not overwritten: the first value learned stays.
    QTest::newRow("a stored model is kept")
        << QByteArray(R"({"model":"M1"})") << QByteArray(R"({"model":"M2"})") << QByteArray(R"({"model":"M1"})");
    QTest::newRow("an empty stored model is replaced")
        << QByteArray(R"({"model":""})") << QByteArray(R"({"model":"M2"})") << QByteArray(R"({"model":"M2"})");
    // Presence is judged by type, not by truth, so 0 and false are not gaps to fill.
    QTest::newRow("numbers and booleans count as present")
        << QByteArray(R"({"id":0,"host":false})") << QByteArray(R"({"id":"x","host":"h"})")
        << QByteArray(R"({"host":false,"id":0})");
    QTest::newRow("an object counts as missing, null brings nothing")
        << QByteArray(R"({"payload":{"a":1},"vendor":null})") << QByteArray(R"({"payload":"p","vendor":null})")
        << QByteArray(R"({"payload":"p","vendor":null})");
    // Version works the other way round from model: the incoming text replaces the stored one,
    // since firmware can change while the device stays the same.
    QTest::newRow("newer version, trimmed")
        << QByteArray(R"({"version":"2.0"})") << QByteArray(R"({"version":"  2.1 "})")
        << QByteArray(R"({"version":"2.1"})");
    QTest::newRow("empty version changes nothing")
        << QByteArray(R"({"version":"2.0"})") << QByteArray(R"({"version":"  "})")
        << QByteArray(R"({"version":"2.0"})");
    // The incoming id goes through the same shortening as normalizeUsn(), so records from
    // different messages can be matched by it.
    QTest::newRow("incoming usn normalized when filled")
        << QByteArray("{}") << QByteArray(R"({"usn":"uuid:cam-3::urn:x"})") << QByteArray(R"({"usn":"cam-3"})");
    // The list is replaced as a whole, so the stored port 1 is gone. Addresses such as "10,0,0,5"
    // get dots, while the entry "x" passes through untouched; skipping it is the job of the code
    // that reads the list.
    QTest::newRow("video addresses with commas")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":1}]})")
        << QByteArray(R"({"video":[{"protocol":"rtsp","port":8554,"address":"10,0,0,5"},"x"]})")
        << QByteArray(R"({"video":[{"address":"10.0.0.5","port":8554,"protocol":"rtsp"},"x"]})");
    QTest::newRow("an empty video list changes nothing")
        << QByteArray(R"({"video":[{"port":1}]})") << QByteArray(R"({"video":[]})")
        << QByteArray(R"({"video":[{"port":1}]})");
    QTest::newRow("ground nodes replace a non-array")
        << QByteArray(R"({"ground_nodes":"x"})") << QByteArray(R"({"ground_nodes":[{"name":"g","port":1}]})")
        << QByteArray(R"({"ground_nodes":[{"name":"g","port":1}]})");
    // Here the incoming value wins for a shared key, even over a stored 0, and keys that didn't
    // arrive, such as "b", are kept.
    QTest::newRow("attributes merged key by key")
        << QByteArray(R"({"attributes":{"a":0,"b":2}})") << QByteArray(R"({"attributes":{"a":1}})")
        << QByteArray(R"({"attributes":{"a":1,"b":2}})");
    // The merge copies known keys alone. Because rtsp_nodes is among those dropped, a beacon has
    // to pass through beaconToDeviceJson() first, or its streams would be lost.
    QTest::newRow("keys no rule names do not arrive")
        << QByteArray(R"({"id":"cam"})") << QByteArray(R"({"http_nodes":[{"port":80}],"extra":1,"rtsp_nodes":[]})")
        << QByteArray(R"({"id":"cam"})");
}

void tst_DiscoveryRules::mergeDeviceJson()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, incoming);
    QFETCH(QByteArray, merged);

    // A new record for each row keeps earlier merges from leaking in. The stored side is read from
    // the record, and the assertion looks at the returned object alone, not at what the record
    // holds afterwards.
    SsdpDevice record;
    record.setDeviceProp(json(stored.constData()));
    QCOMPARE(compact(Discovery::mergeDeviceJson(record, json(incoming.constData()))), merged);
}

// Creates a main() with a QCoreApplication, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_DiscoveryRules)
#include "tst_discoveryrules.moc"
