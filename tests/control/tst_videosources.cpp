// Stream locations built from the device information that payloads announce.
#include <control/sources/videosources.h>

#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonArray infos(const QByteArray &json)
{
    // Text that fails to parse becomes an empty array without any message, so a typo in a row
    // shows up only as an announcement with no devices.
    return QJsonDocument::fromJson(json).array();
}

} // namespace

// Qt Test runs each _data slot before its namesake and then calls that test once per row, so a
// row's values must follow the order of the addColumn calls.
class TestVideoSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseVideoEntry_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");

        QTest::newRow("rtsp, path without slash, loopback host")
            << QByteArray(R"({"protocol":"RTSP ","address":"127.0.0.1","port":554,"video_path":"live"})")
            << "camera_rtsp"
            << "rtsp://10.0.0.7:554/live";
        QTest::newRow("udp multicast drops the path")
            << QByteArray(R"({"name":"ir","protocol":"udp","address":"239.1.2.3","port":600,"video_path":"/x"})")
            << "ir"
            << "udp://@239.1.2.3:600";
        // "::" is the IPv6 wildcard, which nobody can connect to, so the device address stands in.
        // With no path the URL ends at the port.
        QTest::newRow("wildcard host") << QByteArray(R"({"protocol":"http","address":"::","port":8080})")
                                       << "camera_http"
                                       << "http://10.0.0.7:8080";
        QTest::newRow("own host name") << QByteArray(R"({"protocol":"https","address":"cam-2.local","port":443})")
                                       << "camera_https"
                                       << "https://cam-2.local:443";
        QTest::newRow("IPv6 host in brackets")
            << QByteArray(R"({"protocol":"rtsp","address":"fd00::7","port":8554,"video_path":"/a"})") << "camera_rtsp"
            << "rtsp://[fd00::7]:8554/a";
        // A refused entry still gets its name; only the empty URL marks it as unusable.
        QTest::newRow("no port") << QByteArray(R"({"protocol":"rtsp","video_path":"/a"})") << "camera_rtsp"
                                 << "";
        // Cut to 16 bits, 70000 would turn into the valid-looking port 4464, so the range has to
        // be checked on the full number.
        QTest::newRow("port above 65535") << QByteArray(R"({"protocol":"rtsp","port":70000})") << "camera_rtsp"
                                          << "";
        // The port must be a JSON number; a string is not converted, even when it holds digits.
        QTest::newRow("port as text") << QByteArray(R"({"protocol":"rtsp","port":"554"})") << "camera_rtsp"
                                      << "";
        QTest::newRow("no scheme") << QByteArray(R"({"port":554})") << "camera_"
                                   << "";
        // Port 1 is within range, so it is the scheme that gets this entry refused.
        QTest::newRow("file scheme") << QByteArray(R"({"protocol":"file","port":1,"video_path":"/etc/passwd"})")
                                     << "camera_file"
                                     << "";
        // Put into a URL, the part before the @ would be read as a user name and the stream would
        // be fetched from 10.0.0.9.
        QTest::newRow("host with user info")
            << QByteArray(R"({"protocol":"rtsp","address":"evil@10.0.0.9","port":554})") << "camera_rtsp"
            << "";
        QTest::newRow("host with a port")
            << QByteArray(R"({"protocol":"rtsp","address":"h:99","port":554})") << "camera_rtsp"
            << "";
        QTest::newRow("host with a blank")
            << QByteArray(R"({"protocol":"http","address":"a b","port":80})") << "camera_http"
            << "";
        QTest::newRow("path climbing up")
            << QByteArray(R"({"protocol":"http","port":80,"video_path":"/a/../../etc"})") << "camera_http"
            << "";
        QTest::newRow("path with a query")
            << QByteArray(R"({"protocol":"http","port":80,"video_path":"/a?x=1"})") << "camera_http"
            << "";
        // In the raw string \r\n is still a JSON escape; the JSON parser turns it into a real line
        // break before the path is checked.
        QTest::newRow("path with a line break")
            << QByteArray(R"({"protocol":"rtsp","port":554,"video_path":"/a\r\nX: y"})") << "camera_rtsp"
            << "";
        // An escape that is already there stays untouched; encoding it again would give %2520.
        QTest::newRow("percent-encoded path")
            << QByteArray(R"({"protocol":"rtsp","port":554,"video_path":"/cam%201"})") << "camera_rtsp"
            << "rtsp://10.0.0.7:554/cam%201";
    }

    void parseVideoEntry()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, name);
        QFETCH(QString, url);
        // The second argument is the device address, used by the rows whose entry has no address
        // or one that only makes sense on the device.
        const VideoSourceEntry entry = VideoSources::parseVideoEntry(QJsonDocument::fromJson(stream).object(),
                                                                     QStringLiteral("10.0.0.7"));
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.url, url);
    }

    void collect_data()
    {
        QTest::addColumn<QByteArray>("announcement");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("board");

        // The node on port 9000 must not appear, although its name differs from that of the video
        // entry.
        QTest::newRow("video entries win over nodes") << QByteArray(R"([{"srcAddress":"10.0.0.7","deviceProp":{
                   "video":[{"name":"day","protocol":"rtsp","port":8554,"video_path":"/day"}],
                   "rtsp_nodes":[{"name":"other","port":9000}]}}])")
                                                      << QStringList {"rtsp://10.0.0.7:8554/day"} << "10.0.0.7";
        // https on 443 replaces http on 80 under the same name, and the later http on 81 cannot
        // take it back. The board stays the first device.
        QTest::newRow("a better scheme takes a known name")
            << QByteArray(R"([{"srcAddress":"10.0.0.7","deviceProp":{"video":[
                   {"name":"cam","protocol":"http","port":80},{"name":"cam","protocol":"https","port":443}]}},
                  {"srcAddress":"10.0.0.8","deviceProp":{"video":[{"name":"cam","protocol":"http","port":81}]}}])")
            << QStringList {"https://10.0.0.7:443"} << "10.0.0.7";
        QTest::newRow("rtsp is never replaced by http") << QByteArray(
            R"([{"srcAddress":"10.0.0.7","deviceProp":{"video":[{"name":"c","protocol":"rtsp","port":1}]}},
                  {"srcAddress":"10.0.0.8","deviceProp":{"video":[{"name":"c","protocol":"http","port":2}]}}])")
                                                        << QStringList {"rtsp://10.0.0.7:1"} << "10.0.0.7";
        // Duplicates are found by URL as well as by name: a and b differ only in name, so one
        // location is left.
        QTest::newRow("the same URL twice is one camera")
            << QByteArray(R"([{"srcAddress":"10.0.0.7","deviceProp":{"video":[
                   {"name":"a","protocol":"udp","port":5600},{"name":"b","protocol":"udp","port":5600}]}}])")
            << QStringList {"udp://@10.0.0.7:5600"} << "10.0.0.7";
        // Port 8554 comes first and keeps the shared name, so 8555 and the second device's 8556
        // are dropped. Port 0 gives no stream, and the node URLs end in /video.
        QTest::newRow("nameless nodes share one name")
            << QByteArray(R"([{"srcAddress":"10.0.0.7","deviceProp":{"rtsp_nodes":[{"port":8554},{"port":8555}],
                   "http_nodes":[{"name":"web","port":8080},{"port":0}]}},
                  {"srcAddress":"10.0.0.8","deviceProp":{"rtsp_nodes":[{"port":8556}]}}])")
            << QStringList {"rtsp://10.0.0.7:8554/video", "http://10.0.0.7:8080/video"} << "10.0.0.7";
        // A srcAddress of blanks counts as missing, so its stream is lost despite a valid port.
        // The board comes from the next device, which has no video at all.
        QTest::newRow("entries without an address are skipped")
            << QByteArray(R"([{"srcAddress":"  ","deviceProp":{"video":[{"protocol":"udp","port":1}]}},
                  {"srcAddress":"10.0.0.9","deviceProp":{}}])")
            << QStringList {} << "10.0.0.9";
        // The board address is reported as announced, even though no URL can be built from it.
        QTest::newRow("a device address that is no host gives no node stream")
            << QByteArray(R"([{"srcAddress":"10.0.0.7/x","deviceProp":{"rtsp_nodes":[{"port":8554}]}}])")
            << QStringList {} << "10.0.0.7/x";
    }

    void collect()
    {
        QFETCH(QByteArray, announcement);
        QFETCH(QStringList, urls);
        QFETCH(QString, board);
        const VideoSourceList list = VideoSources::collect(infos(announcement));
        // The lists are compared in order too, so rtsp nodes have to come before http nodes.
        QCOMPARE(list.urls(), urls);
        QCOMPARE(list.boardAddress, board);
    }

    void nightRouting_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("night");
        QTest::newRow("ir folder") << "rtsp://10.0.0.7:554/ir/live" << true;
        QTest::newRow("ir suffix") << "rtsp://10.0.0.7:554/cam_ir" << true;
        QTest::newRow("ir with a number") << "rtsp://10.0.0.7:554/IR1" << true;
        // The letters "ir" count only as a word of their own, as in the rows above, not in the
        // middle of "first".
        QTest::newRow("ir inside a word") << "rtsp://10.0.0.7:554/first" << false;
        QTest::newRow("night") << "rtsp://10.0.0.7:554/nightcam" << true;
        QTest::newRow("infra") << "rtsp://10.0.0.7:554/Infrared" << true;
        QTest::newRow("camera1") << "rtsp://10.0.0.7:554/camera10" << true;
        QTest::newRow("day") << "rtsp://10.0.0.7:554/day" << false;
    }

    void nightRouting()
    {
        QFETCH(QString, url);
        QFETCH(bool, night);
        QCOMPARE(VideoSources::isNightUrl(url), night);
    }
};

// No application object is created, so nothing tested here may depend on an event loop.
QTEST_APPLESS_MAIN(TestVideoSources)
#include "tst_videosources.moc"
