// A view's source restarted on a live UDP stream from a real sender: the
// decoder it lets go still holds the port for a moment, and the next one
// opens it only once that one has ended.
#include "logcapture.h"
#include "videofixtures.h"

#include <video/decoding/decoderthread.h>
#include <video/decoding/streamsource.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_StreamSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void restartOpensThePortOnceThePreviousDecoderHasEnded();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
};

void tst_StreamSource::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    QVERIFY(m_fixtures->makeH264("live.ts", 10, "25", false));
}

void tst_StreamSource::restartOpensThePortOnceThePreviousDecoderHasEnded()
{
    const quint16 port = VideoFixtures::freeUdpPort();
    const QString location = QStringLiteral("udp://127.0.0.1:%1").arg(port);
    const VideoFixtures::Peer sender = VideoFixtures::streamLive(
        m_fixtures->path("live.ts"), {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(port)});
    QVERIFY(sender);

    StreamSource source;
    source.open(location);
    QVERIFY(QTest::qWaitFor([&] { return source.takeFrame() != nullptr; }, VideoFixtures::peerStartMs));
    const QPointer<DecoderThread> previous = source.decoder();
    QVERIFY(previous);

    // Opened again, as the watchdog's restart does: no decoder is there
    // while the previous one still runs and holds the port.
    LogCapture log;
    source.open(location);
    QVERIFY(!(source.decoder() && previous && !previous->isFinished()));
    QVERIFY(QTest::qWaitFor([&] { return source.decoder() != nullptr; }, 10000));
    QVERIFY(!previous || previous->isFinished());

    // The new decoder opens the port at its first attempt, and pictures
    // come again.
    QSignalSpy ready(source.decoder(), &DecoderThread::inputReady);
    QVERIFY(!ready.isEmpty() || ready.wait(VideoFixtures::peerStartMs));
    QVERIFY(QTest::qWaitFor([&] { return source.takeFrame() != nullptr; }, VideoFixtures::peerStartMs));
    QCOMPARE(log.count(QStringLiteral("[DecoderThread] avformat_open_input() failed")), 0);
}

QTEST_GUILESS_MAIN(tst_StreamSource)
#include "tst_streamsource.moc"
