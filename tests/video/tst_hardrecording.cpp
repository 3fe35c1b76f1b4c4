#include <logcapture.h>
#include <scratchdisk.h>
#include <video/recording/hardrecording.h>
#include <videofixtures.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// An input opened the way the decoder thread opens it, whose packets the
// test hands to the recorder as the read loop would.
class Input
{
public:
    explicit Input(const QString &path)
    {
        if (avformat_open_input(&m_context, QFile::encodeName(path).constData(), nullptr, nullptr) == 0
            && avformat_find_stream_info(m_context, nullptr) < 0)
            avformat_close_input(&m_context);
    }
    ~Input() { avformat_close_input(&m_context); }

    AVFormatContext *context() const { return m_context; }

    // Queues every packet; returns how many were queued. With joinAtVideo
    // set, what comes before that video packet (counted from 1) is left out,
    // as when a live stream is joined between two key frames.
    int pumpAll(HardRecording &recorder, int joinAtVideo = 0)
    {
        AVPacket *packet = av_packet_alloc();
        int count = 0;
        int videoSeen = 0;
        while (av_read_frame(m_context, packet) >= 0) {
            if (m_context->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                ++videoSeen;
            if (videoSeen >= joinAtVideo) {
                recorder.enqueuePacket(packet);
                ++count;
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        return count;
    }

private:
    AVFormatContext *m_context = nullptr;
};

// Opens a FIFO for reading without blocking and closes it again, so that a
// writer stuck in open() goes on (and then fails) instead of hanging the
// test's teardown.
struct FifoReleaser
{
    QString path;
    ~FifoReleaser()
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

class tst_HardRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void streamCopy_data();
    void streamCopy();
    void timeZeroIsTheFirstPacket();
    void refusals();
    void reportsRecordingTime();
    void unwritableFolder();
    void stopWritesQueuedPackets_data();
    void stopWritesQueuedPackets();
    void outputThatStopsTakingData_data();
    void outputThatStopsTakingData();
    void startsOnAKeyFrame();
    void fileSizeLimit();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
    QList<QByteArray> m_payloads;
};

void tst_HardRecording::initTestCase()
{
    // A FIFO writer whose reader went away gets EPIPE, not a fatal signal.
    std::signal(SIGPIPE, SIG_IGN);
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    VideoFixtures &f = *m_fixtures;
    QVERIFY(f.makeH264("av.ts", 2));
    m_payloads = VideoFixtures::klvPayloads(50);
    QVERIFY(f.makeKlvTs(f.path("av.ts"), "klv.ts", m_payloads, true));
    QVERIFY(f.makeH264("av.mp4", 2));
    QVERIFY(f.makeH264("gops.ts", 6));
    QVERIFY(f.makeH264("offset.ts", 1, "25", true, {"-output_ts_offset", "10"}));
    QVERIFY(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "1", "-c:v", "libx265",
                                   "-x265-params", "log-level=error:bframes=0", "-pix_fmt", "yuv420p",
                                   f.path("hevc.mp4")}));
    QVERIFY(VideoFixtures::ffmpeg({"-i", f.path("hevc.mp4"), "-c", "copy", f.path("hevc.ts")}));
    // About a megabyte: several times the output's write buffer.
    QVERIFY(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x480:rate=25", "-t", "2", "-c:v", "libx264",
                                   "-preset", "ultrafast", "-qp", "5", f.path("big.ts")}));
}

void tst_HardRecording::streamCopy_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<QString>("logged");

    // The subtitle stream of klv.ts is never recorded; KLV has no place in MP4.
    QTest::newRow("TS with KLV and subtitle to TS")
        << "klv.ts"
        << "out.ts" << QStringList {"video:h264", "audio:aac", "data:klv"} << QString();
    QTest::newRow("TS with KLV to MP4") << "klv.ts"
                                        << "out.mp4" << QStringList {"video:h264", "audio:aac"}
                                        << "stream 2 (klv) cannot be stored in mp4, not recorded";
    // MP4 holds length-prefixed H.264 and HEVC: TS needs Annex B.
    QTest::newRow("H.264 MP4 to TS") << "av.mp4"
                                     << "out.ts" << QStringList {"video:h264", "audio:aac"} << QString();
    QTest::newRow("HEVC MP4 to TS") << "hevc.mp4"
                                    << "out.TS" << QStringList {"video:hevc"} << QString();
    QTest::newRow("HEVC TS to MP4") << "hevc.ts"
                                    << "out.mp4" << QStringList {"video:hevc"} << QString();
}

void tst_HardRecording::streamCopy()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QStringList, streams);
    QFETCH(QString, logged);

    LogCapture log;
    const QString in = m_fixtures->path(input);
    const QString out = m_fixtures->path(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + output);
    Input source(in);
    QVERIFY(source.context());

    HardRecording recorder;
    QSignalSpy started(&recorder, &HardRecording::recordingStarted);
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QSignalSpy failed(&recorder, &HardRecording::recordingFailed);
    QVERIFY(recorder.startRecording(out, source.context()));
    QVERIFY(recorder.isRecording());
    QVERIFY(source.pumpAll(recorder) > 0);
    recorder.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QVERIFY(recorder.wait(5000));

    QCOMPARE(started.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!recorder.isRecording());
    QCOMPARE(VideoFixtures::probeStreams(out), streams);
    QString errors;
    QVERIFY2(VideoFixtures::decodesCleanly(out, &errors), qPrintable(errors));
    // Stopping right after the last packet was queued still writes them all.
    QCOMPARE(VideoFixtures::countVideoFrames(out), VideoFixtures::countVideoFrames(in));
    if (streams.contains("data:klv"))
        QCOMPARE(VideoFixtures::extractKlv(out), m_payloads);
    if (!logged.isEmpty())
        QVERIFY(log.contains(logged));
    QVERIFY(!log.contains("av_interleaved_write_frame"));
}

void tst_HardRecording::timeZeroIsTheFirstPacket()
{
    const QString in = m_fixtures->path("offset.ts");
    const QString out = m_fixtures->path("offset.mp4");
    Input source(in);
    QVERIFY(source.context());
    QVERIFY(source.context()->start_time > 10 * AV_TIME_BASE);

    HardRecording recorder;
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QVERIFY(recorder.startRecording(out, source.context()));
    source.pumpAll(recorder);
    recorder.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);

    Input result(out);
    QVERIFY(result.context());
    QVERIFY(result.context()->start_time != AV_NOPTS_VALUE);
    QVERIFY2(result.context()->start_time < AV_TIME_BASE / 20,
             qPrintable(QString::number(result.context()->start_time)));
    QCOMPARE(VideoFixtures::countVideoFrames(out), 25);
}

void tst_HardRecording::refusals()
{
    LogCapture log;
    Input source(m_fixtures->path("av.ts"));
    HardRecording recorder;
    QVERIFY(!recorder.startRecording(m_fixtures->path("none.ts"), nullptr));
    QVERIFY(log.contains("[HardRecording] inFmtCtx is null"));
    QVERIFY(!recorder.isRecording());

    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QVERIFY(recorder.startRecording(m_fixtures->path("first.ts"), source.context()));
    QVERIFY(!recorder.startRecording(m_fixtures->path("second.ts"), source.context()));
    QVERIFY(log.contains("[HardRecording] Already recording"));
    recorder.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QVERIFY(!QFileInfo::exists(m_fixtures->path("second.ts")));

    // Idle again: the same recorder records once more.
    QVERIFY(recorder.startRecording(m_fixtures->path("third.ts"), source.context()));
    source.pumpAll(recorder);
    recorder.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 2, 10000);
    QCOMPARE(VideoFixtures::countVideoFrames(m_fixtures->path("third.ts")), 50);
}

void tst_HardRecording::reportsRecordingTime()
{
    Input source(m_fixtures->path("av.ts"));
    HardRecording recorder;
    QSignalSpy seconds(&recorder, &HardRecording::recordingTimeChanged);
    QVERIFY(recorder.startRecording(m_fixtures->path("timed.ts"), source.context()));
    source.pumpAll(recorder);
    QVERIFY(seconds.wait(3000));
    QCOMPARE(seconds.first().first().toInt(), 1);
    recorder.requestStop();
    QVERIFY(recorder.wait(5000));
}

void tst_HardRecording::unwritableFolder()
{
    LogCapture log;
    // A folder that is a plain file cannot be written, even by root.
    QFile blocker(m_fixtures->path("plainfile"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString out = blocker.fileName() + QStringLiteral("/rec.ts");

    Input source(m_fixtures->path("av.ts"));
    HardRecording recorder;
    QSignalSpy started(&recorder, &HardRecording::recordingStarted);
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QSignalSpy failed(&recorder, &HardRecording::recordingFailed);
    QVERIFY(recorder.startRecording(out, source.context()));
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QVERIFY(recorder.wait(5000));

    QCOMPARE(started.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().startsWith("avio_open fail"));
    QVERIFY(log.contains("[HardRecording] avio_open fail"));
    QVERIFY(log.contains("[HardRecording] openOutput() failed"));
    QVERIFY(!recorder.isRecording());
    QVERIFY(!QFileInfo::exists(out));
}

void tst_HardRecording::stopWritesQueuedPackets_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("dropping");

    QTest::newRow("default limit") << HardRecording::defaultQueueByteLimit << false;
    QTest::newRow("20000 bytes") << qint64(20000) << true;
}

void tst_HardRecording::stopWritesQueuedPackets()
{
    QFETCH(qint64, limit);
    QFETCH(bool, dropping);

    // The recorder writes into a FIFO that nobody reads yet: its thread is
    // held in the open while the whole file is queued and the stop requested.
    LogCapture log;
    const QString fifo = m_fixtures->path(QStringLiteral("fifo%1.ts").arg(limit));
    const QString out = m_fixtures->path(QStringLiteral("fromfifo%1.ts").arg(limit));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    FifoReleaser releaser {fifo};
    Input source(m_fixtures->path("klv.ts"));

    HardRecording recorder;
    recorder.setQueueByteLimit(limit);
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QVERIFY(recorder.startRecording(fifo, source.context()));
    QVERIFY(source.pumpAll(recorder) > 100);
    recorder.requestStop();

    QProcess reader;
    reader.setStandardOutputFile(out);
    reader.start("cat", {fifo});
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, 10000);

    const int written = VideoFixtures::countVideoFrames(out);
    if (dropping) {
        QVERIFY(log.contains("[HardRecording] queue over 20000 bytes, dropping packets"));
        const QStringList summary = log.messages().filter("[HardRecording] queue over 20000 bytes: ");
        QCOMPARE(summary.size(), 1);
        const int dropped = summary.first().section(' ', -3, -3).toInt();
        QVERIFY2(dropped > 0, qPrintable(summary.first()));
        QVERIFY(written > 0);
        QVERIFY(written < 50);
    } else {
        QVERIFY(!log.contains("dropping packets"));
        QCOMPARE(written, 50);
        QCOMPARE(VideoFixtures::extractKlv(out), m_payloads);
    }
    QVERIFY(!log.contains("queued packets not written"));
}

void tst_HardRecording::outputThatStopsTakingData_data()
{
    QTest::addColumn<QString>("disk");
    // /dev/full takes the header into the write buffer; the first time the
    // buffer goes out, and from then on, writing fails with ENOSPC.
    QTest::newRow("/dev/full") << "device";
    // A real file system, which needs root to be made.
    QTest::newRow("tmpfs full before the recording") << "full";
    QTest::newRow("tmpfs that fills during the recording") << "filling";
}

void tst_HardRecording::outputThatStopsTakingData()
{
    QFETCH(QString, disk);
    LogCapture log;
    std::unique_ptr<ScratchDisk> scratch;
    QString out = m_fixtures->path("full.ts");
    if (disk == "device") {
        QVERIFY(QFile::link("/dev/full", out));
    } else {
        scratch = std::make_unique<ScratchDisk>(256 * 1024);
        if (!scratch->isValid())
            QSKIP(qPrintable(scratch->why()));
        if (disk == "full")
            QVERIFY(scratch->fill());
        out = QDir(scratch->path()).filePath("rec.ts");
    }
    Input source(m_fixtures->path("big.ts"));

    HardRecording recorder;
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QSignalSpy failed(&recorder, &HardRecording::recordingFailed);
    QVERIFY(recorder.startRecording(out, source.context()));
    source.pumpAll(recorder);
    // The recording ends by itself, without waiting for a stop, and says
    // why in the operator's words.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Le disque est plein : l'enregistrement %1 s'est arrêté.").arg(out));
    QVERIFY(log.contains(QStringLiteral("[HardRecording] write error %1 on %2").arg(strerror(ENOSPC), out)));
    QVERIFY(!recorder.isRecording());

    // What holds part of the stream stays; an empty file does not, and a
    // device given as the output is not the recorder's to remove.
    const QFileInfo file(out);
    if (disk == "device") {
        QVERIFY(file.isSymLink());
    } else if (disk == "full") {
        QVERIFY2(!file.exists(), qPrintable(QStringLiteral("%1 bytes left").arg(file.size())));
        QVERIFY(log.contains(QStringLiteral("[HardRecording] removed the empty recording %1").arg(out)));
    } else {
        QVERIFY(file.size() > 0);
        QVERIFY(VideoFixtures::countVideoFrames(out) > 0);
    }
}

void tst_HardRecording::startsOnAKeyFrame()
{
    // Joined at the tenth picture of a stream with a key frame every 25:
    // the recording starts at picture 25, with the metadata of that picture
    // on, and no sound from before it.
    LogCapture log;
    const QString out = m_fixtures->path("joined.ts");
    Input source(m_fixtures->path("klv.ts"));
    HardRecording recorder;
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QVERIFY(recorder.startRecording(out, source.context()));
    source.pumpAll(recorder, 10);
    recorder.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);

    const QList<VideoFixtures::Packet> video = VideoFixtures::probePackets(out, "v:0");
    QCOMPARE(video.size(), 25);
    QVERIFY(video.first().key);
    const QList<VideoFixtures::Packet> audio = VideoFixtures::probePackets(out, "a:0");
    QVERIFY(!audio.isEmpty());
    QVERIFY2(audio.first().ptsTime >= video.first().ptsTime - 0.001,
             qPrintable(QStringLiteral("%1 %2").arg(audio.first().ptsTime).arg(video.first().ptsTime)));
    QCOMPARE(VideoFixtures::extractKlv(out), m_payloads.mid(25));
    QString errors;
    QVERIFY2(VideoFixtures::decodesCleanly(out, &errors), qPrintable(errors));
    QVERIFY(!log.contains("av_interleaved_write_frame"));
}

void tst_HardRecording::fileSizeLimit()
{
    // Six seconds with a key frame each: a limit of about two seconds'
    // worth makes the file start again, each time on a key frame.
    LogCapture log;
    const QString in = m_fixtures->path("gops.ts");
    const qint64 limit = QFileInfo(in).size() / 3;
    const QString out = m_fixtures->path("limited.ts");
    Input source(in);
    HardRecording recorder;
    recorder.setMaxFileBytes(limit);
    QSignalSpy stopped(&recorder, &HardRecording::recordingStopped);
    QSignalSpy failed(&recorder, &HardRecording::recordingFailed);
    QVERIFY(recorder.startRecording(out, source.context()));
    source.pumpAll(recorder);
    recorder.requestStop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);

    QCOMPARE(failed.count(), 0);
    QVERIFY(
        log.contains(QStringLiteral("[HardRecording] file reached %1 bytes, started again => %2").arg(limit).arg(out)));
    // At most one packet over the limit.
    QVERIFY2(QFileInfo(out).size() <= limit + 64 * 1024, qPrintable(QString::number(QFileInfo(out).size())));
    const QList<VideoFixtures::Packet> video = VideoFixtures::probePackets(out, "v:0");
    QVERIFY(video.first().key);
    QVERIFY2(video.size() < 150 && video.size() % 25 == 0, qPrintable(QString::number(video.size())));
    QString errors;
    QVERIFY2(VideoFixtures::decodesCleanly(out, &errors), qPrintable(errors));
}

QTEST_GUILESS_MAIN(tst_HardRecording)
#include "tst_hardrecording.moc"
