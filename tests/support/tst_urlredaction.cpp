#include <support/urlredaction.h>

#include <QtTest>

class TestUrlRedaction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutUserInfo_data();
    void withoutUserInfo();
};

void TestUrlRedaction::withoutUserInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("user and password") << "rtsp://ana:s3cret@192.168.1.10:554/live"
                                       << "rtsp://192.168.1.10:554/live";
    QTest::newRow("user only") << "http://ana@127.0.0.1:8080/s.ts"
                               << "http://127.0.0.1:8080/s.ts";
    QTest::newRow("@ in the password") << "rtsp://ana:p@ss@cam/live"
                                       << "rtsp://cam/live";
    QTest::newRow("percent-encoded password") << "rtsp://ana:p%40ss%2F@cam"
                                              << "rtsp://cam";
    QTest::newRow("IPv6 host") << "rtsp://ana:x@[::1]:554/a"
                               << "rtsp://[::1]:554/a";
    QTest::newRow("@ in the query stays") << "http://cam/a?mail=a@b.c"
                                          << "http://cam/a?mail=a@b.c";
    QTest::newRow("@ in the path stays") << "http://cam/@live"
                                         << "http://cam/@live";
    QTest::newRow("multicast group") << "rtp://@239.1.2.3:5004?localaddr=10.0.0.2"
                                     << "rtp://@239.1.2.3:5004?localaddr=10.0.0.2";
    QTest::newRow("no URL") << "[http @ 0x55d0] HTTP error 401 Unauthorized"
                            << "[http @ 0x55d0] HTTP error 401 Unauthorized";
    QTest::newRow("file") << "/home/ana/video.ts"
                          << "/home/ana/video.ts";
    QTest::newRow("empty") << ""
                           << "";
    // Lines that quote locations: each URL loses its user information, the
    // words around them stay.
    QTest::newRow("ffmpeg input line") << "Input #0, mpegts, from 'http://ana:s3cret@127.0.0.1:9/s.ts':"
                                       << "Input #0, mpegts, from 'http://127.0.0.1:9/s.ts':";
    QTest::newRow("prefix with @ before the URL") << "[tcp @ 0x1] Connection to tcp://ana:pw@host:80 failed"
                                                  << "[tcp @ 0x1] Connection to tcp://host:80 failed";
    QTest::newRow("two URLs") << "-i rtsp://a:b@h1/x -f mpegts udp://c:d@h2:5000 out"
                              << "-i rtsp://h1/x -f mpegts udp://h2:5000 out";
    QTest::newRow("URL at the end of a sentence") << "opened rtsp://a:b@h1"
                                                  << "opened rtsp://h1";
    // A password may hold blanks and quotes: they do not end its URL.
    QTest::newRow("blank in the password") << "rtsp://ana:my secret@cam:554/live"
                                           << "rtsp://cam:554/live";
    QTest::newRow("blanks and an @ in the password") << "opening rtsp://ana:a b @c d@cam/live now"
                                                     << "opening rtsp://cam/live now";
    QTest::newRow("quote in the password") << "rtsp://ana:it's\"x@cam/live"
                                           << "rtsp://cam/live";
    QTest::newRow("blank in the password, line of a log") << "[rtsp @ 0x1] rtsp://ana:p w@10.0.0.1 refused"
                                                          << "[rtsp @ 0x1] rtsp://10.0.0.1 refused";
    QTest::newRow("quoted URL ends at its quote") << "from 'rtsp://cam:554' for ana@site"
                                                  << "from 'rtsp://cam:554' for ana@site";
    QTest::newRow("port then words stay") << "rtsp://cam:554 timed out"
                                          << "rtsp://cam:554 timed out";
}

void TestUrlRedaction::withoutUserInfo()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(UrlRedaction::withoutUserInfo(text), expected);
}

QTEST_GUILESS_MAIN(TestUrlRedaction)
#include "tst_urlredaction.moc"
