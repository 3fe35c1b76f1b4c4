#include "decoderpeerprocess.h"

#include <logcapture.h>
#include <scratchdisk.h>
#include <video/decoding/decoderthread.h>
#include <video/decoding/timeshiftfile.h>
#include <videofixtures.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QStringList timeshiftFolderEntries()
{
    return QDir(TimeshiftFile::folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// The timeshift file of live inputs on a real disk: gone when its thread
// ends, removed at the next start when a killed process left it, kept while
// another instance writes it, and held to its size limit.
class tst_TimeshiftFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void goesWithItsThread();
    void leftoversOfEndedProcesses();
    void sizeLimit();
    void fullDisk();

private:
    VideoFixtures::Peer serveHttp(quint16 port) const;

    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
};

void tst_TimeshiftFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    QVERIFY(m_fixtures->makeH264("live.ts", 10));
}

VideoFixtures::Peer tst_TimeshiftFile::serveHttp(quint16 port) const
{
    return VideoFixtures::serveHttpLive(m_fixtures->path("live.ts"), port);
}

void tst_TimeshiftFile::goesWithItsThread()
{
    // In this process, and in a process of its own that ends as the program
    // does: the file plays while it is written, and is gone, lock and all,
    // once its thread has ended.
    const quint16 port = VideoFixtures::freeTcpPort();
    auto server = serveHttp(port);
    QVERIFY(server);
    auto thread = std::make_unique<DecoderThread>(VideoFixtures::httpLiveUrl(port));
    thread->setDiskBufferEnabled(true);
    const QString path = thread->timeshiftFilePath();
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 50000, 15000);
    QCOMPARE(VideoFixtures::probeStreams(path), (QStringList {"video:h264", "audio:aac"}));
    thread.reset();
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(timeshiftFolderEntries(), QStringList());

    const quint16 peerPort = VideoFixtures::freeTcpPort();
    server = serveHttp(peerPort);
    QVERIFY(server);
    DecoderPeerProcess peer({VideoFixtures::httpLiveUrl(peerPort), "--timeshift"});
    QTRY_VERIFY_WITH_TIMEOUT(!peer.last("timeshift").isEmpty(), 10000);
    const QString peerPath = peer.last("timeshift");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(peerPath).size() > 50000, 15000);
    QVERIFY(peer.end());
    QCOMPARE(timeshiftFolderEntries(), QStringList());
}

void tst_TimeshiftFile::leftoversOfEndedProcesses()
{
    // One instance is killed while it writes its file, another still runs:
    // a new thread's start removes the first one's file, not the second's.
    const quint16 deadPort = VideoFixtures::freeTcpPort();
    const auto deadServer = serveHttp(deadPort);
    QVERIFY(deadServer);
    DecoderPeerProcess dead({VideoFixtures::httpLiveUrl(deadPort), "--timeshift"});
    const quint16 livePort = VideoFixtures::freeTcpPort();
    const auto liveServer = serveHttp(livePort);
    QVERIFY(liveServer);
    DecoderPeerProcess live({VideoFixtures::httpLiveUrl(livePort), "--timeshift"});

    QTRY_VERIFY_WITH_TIMEOUT(!dead.last("timeshift").isEmpty() && !live.last("timeshift").isEmpty(), 10000);
    const QString deadPath = dead.last("timeshift");
    const QString livePath = live.last("timeshift");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(deadPath).size() > 20000 && QFileInfo(livePath).size() > 20000, 15000);
    dead.kill();
    QVERIFY(QFileInfo::exists(deadPath));
    QVERIFY(QFileInfo::exists(deadPath + ".lock"));

    LogCapture log;
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp(port);
    QVERIFY(server);
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    thread.setDiskBufferEnabled(true);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(thread.timeshiftFilePath()), 15000);
    QVERIFY(!QFileInfo::exists(deadPath));
    QVERIFY(!QFileInfo::exists(deadPath + ".lock"));
    QVERIFY(log.contains("[DecoderThread] removed the timeshift file of an ended session: " + deadPath));
    QVERIFY(live.isRunning());
    QVERIFY(QFileInfo::exists(livePath));
    const qint64 liveSize = QFileInfo(livePath).size();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(livePath).size() > liveSize, 10000);
}

void tst_TimeshiftFile::sizeLimit()
{
    // A small limit in place of the default of a gigabyte: the file never
    // grows past it (beyond a packet), starts again, and plays each time
    // from a key frame.
    const qint64 limit = 120 * 1024;
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp(port);
    QVERIFY(server);
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    thread.setDiskBufferEnabled(true);
    thread.setTimeshiftFileMaxBytes(limit);
    const QString path = thread.timeshiftFilePath();

    qint64 largest = 0;
    int restarts = 0;
    qint64 previous = 0;
    QTimer sampler;
    sampler.setInterval(5);
    connect(&sampler, &QTimer::timeout, this, [&] {
        const qint64 size = QFileInfo(path).size();
        largest = qMax(largest, size);
        if (size < previous / 2)
            ++restarts;
        previous = size;
    });
    sampler.start();
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(restarts >= 2, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 30000, 10000);
    sampler.stop();

    QVERIFY2(largest <= limit + 64 * 1024, qPrintable(QString::number(largest)));
    // Read between two starts of the file: just after one it holds no
    // picture yet, until its key frame has reached the disk. A copy is read,
    // taken while the file is well filled: a busy machine's reader would
    // otherwise race the next start.
    QTemporaryDir aside;
    const QString copy = aside.filePath(QStringLiteral("copy.ts"));
    QList<VideoFixtures::Packet> video;
    QVERIFY(QTest::qWaitFor(
        [&] {
            QFile::remove(copy);
            if (QFileInfo(path).size() <= 30000 || !QFile::copy(path, copy))
                return false;
            video = VideoFixtures::probePackets(copy, "v:0");
            return !video.isEmpty();
        },
        60000));
    QVERIFY(video.first().key);
}

void tst_TimeshiftFile::fullDisk()
{
    // The cache fills up while the file is written: the file is removed to
    // give the space back, the view goes on playing, and the operator, whose
    // recording this is not, is not told of a failed recording.
    ScratchDisk disk(1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray cache = qgetenv("XDG_CACHE_HOME");
    const auto restore = qScopeGuard([&cache] { qputenv("XDG_CACHE_HOME", cache); });
    qputenv("XDG_CACHE_HOME", disk.path().toLocal8Bit());

    LogCapture log;
    const quint16 port = VideoFixtures::freeTcpPort();
    const auto server = serveHttp(port);
    QVERIFY(server);
    DecoderThread thread(VideoFixtures::httpLiveUrl(port));
    thread.setDiskBufferEnabled(true);
    const QString path = thread.timeshiftFilePath();
    QVERIFY(path.startsWith(disk.path()));
    QSignalSpy failed(&thread, &DecoderThread::recordingFailed);
    QSignalSpy positions(&thread, &DecoderThread::positionChanged);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 15000);
    QVERIFY(disk.fill());

    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 10000);
    QVERIFY(!log.messages().filter("[DecoderThread] timeshift file removed: Le disque est plein").isEmpty());
    const int played = positions.count();
    QTRY_VERIFY_WITH_TIMEOUT(positions.count() > played + 10, 10000);
    QCOMPARE(failed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_TimeshiftFile)
#include "tst_timeshiftfile.moc"
