#include "decoderpeerprocess.h"

#include <logcapture.h>
#include <scratchdisk.h>
#include <video/decoding/decoderthread.h>
#include <video/view/videowidget.h>
#include <videofixtures.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// Stream time from the first to past the last picture of a file.
qint64 videoSpanMs(const QList<VideoFixtures::Packet> &video)
{
    if (video.isEmpty())
        return 0;
    double first = video.first().ptsTime;
    double last = first;
    for (const VideoFixtures::Packet &packet : video) {
        first = qMin(first, packet.ptsTime);
        last = qMax(last, packet.ptsTime);
    }
    return qRound64((last - first) * 1000) + 40;
}

} // namespace

// The operator's recordings of live streams from real peers: where they
// start, what a killed process leaves, and how a lost stream or a full disk
// ends them.
class tst_LiveRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsOnAKeyFrame();
    void killedRecorderLeavesAPlayableFile();
    void lostStreamEndsTheRecording();
    void fullDiskEndsTheRecording();

private:
    VideoFixtures::Peer serveHttp(const QString &file, quint16 port) const;
    static bool play(VideoWidget &view, quint16 port);

    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
};

void tst_LiveRecording::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    QVERIFY(m_fixtures->makeH264("av.ts", 10));
    QVERIFY(m_fixtures->makeKlvTs(m_fixtures->path("av.ts"), "live.ts", VideoFixtures::klvPayloads(250)));
    // About 12 KB a second: the write buffer of a recording holds more than
    // two seconds of it, and a key frame every fifth of a second.
    QVERIFY(m_fixtures->makeH264("slow.ts", 10, "25", true, {"-g", "5", "-b:v", "64k", "-b:a", "32k"}));
}

VideoFixtures::Peer tst_LiveRecording::serveHttp(const QString &file, quint16 port) const
{
    return VideoFixtures::serveHttpLive(m_fixtures->path(file), port);
}

// Shows the view playing the server on `port`, until its pictures flow;
// false when they never do. A view that shows no picture for three seconds
// restarts its source, which ends a recording under way: a picture late to
// come on a busy machine would end the recording a test has just started.
bool tst_LiveRecording::play(VideoWidget &view, quint16 port)
{
    view.resize(320, 240);
    view.show();
    view.setUrl(VideoFixtures::httpLiveUrl(port));
    return QTest::qWaitFor([&view] { return view.connected(); }, 60000);
}

void tst_LiveRecording::startsOnAKeyFrame()
{
    // Started at whatever picture the stream is at, between two key frames
    // a second apart: the file begins on the next key frame and decodes
    // without an error.
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp("live.ts", port);
    QVERIFY(server);
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    // Each picture the thread hands over is told with its position.
    std::atomic<int> pictures {0};
    connect(
        &thread, &DecoderThread::positionChanged, this, [&pictures] { ++pictures; }, Qt::DirectConnection);
    QSignalSpy stopped(&thread, &DecoderThread::recordingStopped);
    QSignalSpy failed(&thread, &DecoderThread::recordingFailed);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(pictures >= 13, 15000);

    const QString out = m_fixtures->path("fromlive.ts");
    // Refused while the input is being opened again.
    QVERIFY(QTest::qWaitFor([&] { return thread.startRecording(out); }, 10000));
    const int from = pictures;
    QTRY_VERIFY_WITH_TIMEOUT(pictures >= from + 75, 15000);
    thread.stopRecording();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
    QCOMPARE(failed.count(), 0);

    const QList<VideoFixtures::Packet> video = VideoFixtures::probePackets(out, "v:0");
    QVERIFY(video.size() >= 25);
    QVERIFY(video.first().key);
    QCOMPARE(VideoFixtures::probeStreams(out), (QStringList {"video:h264", "audio:aac", "data:klv"}));
    QString errors;
    QVERIFY2(VideoFixtures::decodesCleanly(out, &errors), qPrintable(errors));
}

void tst_LiveRecording::killedRecorderLeavesAPlayableFile()
{
    // A process records a slow stream and is killed: the file plays, and
    // holds what was recorded up to a second before the kill.
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp("slow.ts", port);
    QVERIFY(server);
    const QString out = m_fixtures->path("killed.ts");
    DecoderPeerProcess peer({VideoFixtures::httpLiveUrl(port), "--record", out});
    QTRY_VERIFY_WITH_TIMEOUT(!peer.last("recording").isEmpty(), 15000);
    const qint64 startedAt = peer.last("recording").toLongLong();
    QTRY_VERIFY_WITH_TIMEOUT(peer.last("position").toLongLong() - startedAt >= 4000, 15000);
    const qint64 recordedMs = peer.last("position").toLongLong() - startedAt;
    peer.kill();

    const QList<VideoFixtures::Packet> video = VideoFixtures::probePackets(out, "v:0");
    QVERIFY(!video.isEmpty());
    QVERIFY(video.first().key);
    // The file starts at the first key frame (at most 200 ms in) and may
    // lack the last second, and on a machine busier than its cores half a
    // second more: the recorder's thread then writes late.
    const qint64 spanMs = videoSpanMs(video);
    QVERIFY2(spanMs >= recordedMs - 1500 - 200 && spanMs <= recordedMs + 1500,
             qPrintable(QStringLiteral("%1 ms in the file, %2 ms recorded").arg(spanMs).arg(recordedMs)));
    QCOMPARE(VideoFixtures::probeStreams(out), (QStringList {"video:h264", "audio:aac"}));
}

void tst_LiveRecording::lostStreamEndsTheRecording()
{
    // The server goes away while the operator records: the decoder thread
    // and the view both say that the recording has stopped; a timeshift
    // file that stops says nothing.
    {
        const quint16 port = VideoFixtures::freeTcpPort();
        auto server = serveHttp("live.ts", port);
        QVERIFY(server);
        DecoderThread thread(VideoFixtures::httpLiveUrl(port));
        thread.setDiskBufferEnabled(true);
        QSignalSpy ready(&thread, &DecoderThread::inputReady);
        QSignalSpy stopped(&thread, &DecoderThread::recordingStopped);
        thread.start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(thread.timeshiftFilePath()).size() > 0, 10000);
        thread.stopRecording();
        QCOMPARE(stopped.count(), 0);

        const QString out = m_fixtures->path("lost.ts");
        QVERIFY(QTest::qWaitFor([&] { return thread.startRecording(out); }, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 50000, 10000);
        QCOMPARE(stopped.count(), 0);
        // The stop may come while the server is still going down.
        server.reset();
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
        QVERIFY(VideoFixtures::probePackets(out, "v:0").value(0).key);
    }

    const quint16 port = VideoFixtures::freeTcpPort();
    auto server = serveHttp("live.ts", port);
    QVERIFY(server);
    VideoWidget view;
    QSignalSpy stopped(&view, &VideoWidget::recordingStopped);
    QSignalSpy failed(&view, &VideoWidget::recordingFailed);
    QVERIFY(play(view, port));
    const QString out = m_fixtures->path("lostview.ts");
    QVERIFY(QTest::qWaitFor([&] { return view.startRecording(out); }, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 50000, 10000);
    server.reset();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QCOMPARE(failed.count(), 0);
    QVERIFY(VideoFixtures::probePackets(out, "v:0").value(0).key);
}

void tst_LiveRecording::fullDiskEndsTheRecording()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(disk.fill());

    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp("live.ts", port);
    QVERIFY(server);
    VideoWidget view;
    QSignalSpy stopped(&view, &VideoWidget::recordingStopped);
    QSignalSpy failed(&view, &VideoWidget::recordingFailed);
    QVERIFY(play(view, port));

    const QString out = QDir(disk.path()).filePath("video_main.ts");
    QVERIFY(QTest::qWaitFor([&] { return view.startRecording(out); }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Le disque est plein : l'enregistrement %1 s'est arrêté.").arg(out));
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
    // The stream goes on playing.
    QVERIFY(view.connected() || QTest::qWaitFor([&view] { return view.connected(); }, 5000));
}

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_LiveRecording test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liverecording.moc"
