#include "framecollector.h"
#include "threadsignalspy.h"

#include <logcapture.h>
#include <video/decoding/decoderthread.h>
#include <videofixtures.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int frameBytes = 320 * 240 * 4;

qint64 lag(const DecoderThread &thread)
{
    const DecoderThread::TimelineInfo info = thread.timeline();
    return info.tailMs - info.posMs;
}

} // namespace

// Live inputs from real peers on 127.0.0.1: ffmpeg serving HTTP, sending
// UDP and RTP, and GStreamer's RTSP server.
class tst_DecoderLive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void httpLiveStream();
    void rtsp_data();
    void rtsp();
    void udpAndRtp_data();
    void udpAndRtp();
    void timeshiftRing();
    void playFromDelayOnEmptyRing();
    void reconnectsAfterLossAndTimeout();
    void timeshiftFileOnDisk();

private:
    VideoFixtures::Peer serveHttp(quint16 port);
    bool allKnownKlv(const QList<KlvPacket> &packets) const;

    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
    QSet<QByteArray> m_payloads;
};

void tst_DecoderLive::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    QVERIFY(m_fixtures->makeH264("av.ts", 10));
    const QList<QByteArray> payloads = VideoFixtures::klvPayloads(250);
    m_payloads = QSet<QByteArray>(payloads.begin(), payloads.end());
    QVERIFY(m_fixtures->makeKlvTs(m_fixtures->path("av.ts"), "live.ts", payloads));
}

VideoFixtures::Peer tst_DecoderLive::serveHttp(quint16 port)
{
    // Any number of clients, and ready once it says so: a one-client server
    // stops listening as soon as the decoder, retrying, connects, which a
    // busy machine's poll of the port can miss.
    return VideoFixtures::serveHttpLive(m_fixtures->path("live.ts"), port);
}

bool tst_DecoderLive::allKnownKlv(const QList<KlvPacket> &packets) const
{
    for (const KlvPacket &packet : packets) {
        if (!m_payloads.contains(packet.payload) || packet.ptsMs < 0)
            return false;
    }
    return true;
}

void tst_DecoderLive::httpLiveStream()
{
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp(port);
    QVERIFY(server);

    // A device's address: network protocols are all it needs.
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    thread.setLocationFromDevice(true);
    FrameCollector collector(&thread);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    thread.start();

    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 10000);
    QCOMPARE(ready.first().first().toBool(), false);
    QCOMPARE(thread.videoCodec(), QStringLiteral("h264"));
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= 25 && collector.packets().size() >= 20, 10000);
    for (const RgbaFrame &frame : std::as_const(collector.frames())) {
        QCOMPARE(frame.w, 320);
        QCOMPARE(frame.h, 240);
    }
    QVERIFY(allKnownKlv(collector.packets()));
    QTRY_COMPARE_WITH_TIMEOUT(thread.fps(), 25.0, 5000);
    QVERIFY(!thread.seekMs(0));
    QVERIFY(!thread.timeline().isFile);
}

void tst_DecoderLive::rtsp_data()
{
    QTest::addColumn<QString>("mount");
    QTest::addColumn<bool>("withKlv");

    QTest::newRow("H.264 over RTP") << "/live" << false;
    QTest::newRow("MPEG-TS with KLV over RTP") << "/ts" << true;
}

void tst_DecoderLive::rtsp()
{
    QFETCH(QString, mount);
    QFETCH(bool, withKlv);

    quint16 port = 0;
    const auto server = VideoFixtures::startRtspServer(m_fixtures->path("live.ts"), &port);
    QVERIFY(server);

    // RTSP is asked for over UDP.
    DecoderThread thread(QStringLiteral("rtsp://127.0.0.1:%1%2").arg(port).arg(mount));
    FrameCollector collector(&thread);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 15000);
    QCOMPARE(ready.first().first().toBool(), false);
    QCOMPARE(thread.videoCodec(), QStringLiteral("h264"));
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= 10, 10000);
    QCOMPARE(collector.frames().last().w, 320);
    QCOMPARE(collector.frames().last().h, 240);
    if (withKlv) {
        QTRY_VERIFY_WITH_TIMEOUT(collector.packets().size() >= 10, 10000);
        QVERIFY(allKnownKlv(collector.packets()));
    } else {
        QVERIFY(collector.packets().isEmpty());
    }
}

void tst_DecoderLive::udpAndRtp_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("muxer");
    QTest::addColumn<QString>("query");

    QTest::newRow("UDP") << "udp"
                         << "mpegts"
                         << "?pkt_size=1316";
    QTest::newRow("RTP") << "rtp"
                         << "rtp_mpegts"
                         << "";
}

void tst_DecoderLive::udpAndRtp()
{
    QFETCH(QString, scheme);
    QFETCH(QString, muxer);
    QFETCH(QString, query);

    const quint16 port = VideoFixtures::freeUdpPort();
    const QString url = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port);
    DecoderThread thread(url);
    FrameCollector collector(&thread);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    thread.start();
    const auto sender = VideoFixtures::streamLive(m_fixtures->path("live.ts"), {"-f", muxer, url + query});
    QVERIFY(sender);

    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= 10 && collector.packets().size() >= 10, 10000);
    QCOMPARE(collector.frames().last().w, 320);
    QVERIFY(allKnownKlv(collector.packets()));
}

void tst_DecoderLive::timeshiftRing()
{
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp(port);
    QVERIFY(server);
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    FrameCollector collector(&thread);
    QSignalSpy states(&thread, &DecoderThread::stateChanged);
    ThreadSignalSpy timelines(&thread, &DecoderThread::timelineChanged);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= 10, 10000);

    // A live input keeps 200 ms of frames until told otherwise.
    QTRY_VERIFY_WITH_TIMEOUT(thread.timeline().tailMs - thread.timeline().headMs >= 160, 5000);
    for (const QVariantList &args : timelines.calls()) {
        QVERIFY(args[2].toLongLong() - args[0].toLongLong() <= 200);
        QVERIFY(args[4].toBool());
    }

    // 500 ms asked, 1000 ms given.
    thread.setTimeshiftBufferMs(500);
    QTRY_VERIFY_WITH_TIMEOUT(thread.timeline().tailMs - thread.timeline().headMs >= 960, 5000);

    // Pause: the picture stays, the ring goes on filling.
    const qint64 tailAtPause = thread.timeline().tailMs;
    const qsizetype shownAtPause = collector.frames().size();
    thread.pause();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.last().first().value<DecoderThread::State>(), DecoderThread::Paused);
    QVERIFY(!thread.timeline().isLive);
    // A frame already past the decoder's state check still goes out: once a
    // later one is in the ring, it has.
    QTRY_VERIFY_WITH_TIMEOUT(thread.timeline().tailMs > tailAtPause, 5000);
    const qsizetype shown = collector.frames().size();
    QVERIFY(shown <= shownAtPause + 1); // at most one already on its way
    const qint64 pausedAt = thread.timeline().posMs;
    QTRY_VERIFY_WITH_TIMEOUT(thread.timeline().tailMs >= pausedAt + 1500, 5000);
    QCOMPARE(collector.frames().size(), shown);
    QCOMPARE(thread.timeline().posMs, pausedAt);

    // Paused longer than the ring holds: play resumes from the oldest frame
    // left, one ring span behind the live input. The lag is read while both
    // move, and a busy machine bends it for a while: a late burst of frames
    // shortens it, a decoder catching up with the input stretches it. So the
    // lag the step gives is awaited, not sampled once.
    const qsizetype beforePlay = collector.frames().size();
    thread.play();
    QCOMPARE(states.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= beforePlay + 10, 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(lag(thread) >= 800 && lag(thread) <= 1100, qPrintable(QString::number(lag(thread))),
                              20000);
    QVERIFY(!thread.timeline().isLive);

    // Back to live: the newest frame, then every frame as it comes.
    ThreadSignalSpy positions(&thread, &DecoderThread::positionChanged);
    thread.goLive();
    QCOMPARE(states.count(), 2); // was already playing
    // Told at once; the decoder, live again, may already have told of a
    // newer frame.
    QVERIFY(positions.count() >= 1);
    QVERIFY(thread.timeline().isLive);
    QTRY_VERIFY_WITH_TIMEOUT(positions.count() >= 5, 5000);
    QVERIFY(lag(thread) <= 80);

    // A delay of 600 ms, then delayed playback at the pace of the input.
    thread.playFromDelay(600);
    QCOMPARE(states.count(), 3); // always told, even when already playing
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(lag(thread) - 600) <= 80, qPrintable(QString::number(lag(thread))), 20000);
    QVERIFY(!thread.timeline().isLive);
    const qsizetype beforeDelay = collector.frames().size();
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= beforeDelay + 10, 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(lag(thread) - 600) <= 120, qPrintable(QString::number(lag(thread))), 20000);
    thread.goLive();

    // The byte cap bounds the ring whatever its span: three pictures.
    thread.setTimeshiftBufferMaxBytes(3 * frameBytes);
    QTRY_VERIFY_WITH_TIMEOUT(thread.timeline().tailMs - thread.timeline().headMs <= 80, 5000);
    timelines.clear();
    QTRY_VERIFY_WITH_TIMEOUT(timelines.count() >= 5, 5000);
    for (const QVariantList &args : timelines.calls())
        QVERIFY(args[2].toLongLong() - args[0].toLongLong() <= 80);
}

void tst_DecoderLive::playFromDelayOnEmptyRing()
{
    DecoderThread thread(QStringLiteral("http://127.0.0.1:9/none.ts"));
    QSignalSpy states(&thread, &DecoderThread::stateChanged);
    QSignalSpy positions(&thread, &DecoderThread::positionChanged);
    QSignalSpy timelines(&thread, &DecoderThread::timelineChanged);
    thread.playFromDelay(1000);
    QCOMPARE(states.count() + positions.count() + timelines.count(), 0);
    QVERIFY(thread.timeline().isLive);
    QCOMPARE(thread.timeline().headMs, qint64(-1));
}

void tst_DecoderLive::reconnectsAfterLossAndTimeout()
{
    LogCapture log;
    const quint16 port = VideoFixtures::freeTcpPort();
    auto first = serveHttp(port);
    QVERIFY(first);
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    FrameCollector collector(&thread);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    QSignalSpy codecs(&thread, &DecoderThread::videoCodecChanged);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= 5, 10000);

    // The server dies: the input closes, and opens again once a server is
    // back on the port.
    first->kill();
    first->waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(codecs.contains(QVariantList {QStringLiteral("unknown")}), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains("[DecoderThread] reconnect in 2000 ms …"), 5000);
    auto second = serveHttp(port);
    QVERIFY(second);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 15000);
    int frames = collector.frames().size();
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= frames + 5, 10000);

    // The server hangs with the connection open: after 8 s without data the
    // read times out (in the read loop, or in a blocked read through the
    // interrupt callback) and the input is opened again.
    QElapsedTimer hung;
    hung.start();
    ::kill(static_cast<pid_t>(second->processId()), SIGSTOP);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains("[DecoderThread] read timeout"), 12000);
    QVERIFY(hung.elapsed() >= 7500);
    second->kill();
    second->waitForFinished();
    // The stale activity time of the dead input does not cut the next open
    // short.
    auto third = serveHttp(port);
    QVERIFY(third);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 3, 15000);
    frames = collector.frames().size();
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= frames + 5, 10000);
    ::kill(static_cast<pid_t>(second->processId()), SIGCONT);

    // Stopping takes no longer than a sleep slice or a read: well under the
    // 8 s after which a read would give up by itself.
    QElapsedTimer clock;
    clock.start();
    thread.stop();
    QVERIFY(thread.wait(10000));
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
}

void tst_DecoderLive::timeshiftFileOnDisk()
{
    LogCapture log;
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp(port);
    QVERIFY(server);

    auto thread = std::make_unique<DecoderThread>(VideoFixtures::httpLiveUrl(port));
    QSignalSpy diskChanged(thread.get(), &DecoderThread::diskBufferEnabledChanged);
    thread->setDiskBufferEnabled(true);
    thread->setDiskBufferEnabled(true);
    QCOMPARE(diskChanged.count(), 1);
    QVERIFY(thread->property("diskBufferEnabled").toBool());

    // Per user, never in the shared temporary folder, and private.
    const QString path = thread->timeshiftFilePath();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QVERIFY(path.startsWith(cache + "/OrvantaTimeshift/vw_"));
    QVERIFY(!path.startsWith(QDir::tempPath()));
    QVERIFY(QFileInfo(path).fileName().contains(QRegularExpression("^vw_[0-9a-f]{32}\\.ts$")));

    FrameCollector collector(thread.get());
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 50000, 10000);
    QVERIFY(log.contains("[DecoderThread] timeshift recording started at " + path));
    QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!thread->startRecording(m_fixtures->path("operator.ts")));
    QVERIFY(log.contains("[DecoderThread] recording already in progress"));

    // The file plays while it is written; ending the thread removes it.
    QTRY_VERIFY_WITH_TIMEOUT(VideoFixtures::countVideoFrames(path) >= 25, 10000);
    QCOMPARE(VideoFixtures::probeStreams(path), (QStringList {"video:h264", "audio:aac", "data:klv"}));
    thread.reset();
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(tst_DecoderLive)
#include "tst_decoderlive.moc"
