#include "framecollector.h"
#include "threadsignalspy.h"

#include <logcapture.h>
#include <video/decoding/decoderthread.h>
#include <videofixtures.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace {

QStringList optionList(const DecoderThread::InputPlan &plan)
{
    QStringList out;
    for (const auto &option : plan.options)
        out.append(QString::fromUtf8(option.first + '=' + option.second));
    return out;
}

const QStringList liveOptions {"fflags=nobuffer",    "flush_packets=1",         "max_delay=5000",
                               "probesize=50000000", "analyzeduration=5000000", "reorder_queue_size=64"};
const QStringList rtspOptions {"rtsp_transport=udp", "protocol_whitelist=file,rtsp,tcp,udp,rtp",
                               "buffer_size=18388608"};
const QStringList fileOptions {"probesize=5000000", "analyzeduration=2000000"};
const QString deviceWhitelist = QStringLiteral("protocol_whitelist=") + DecoderThread::deviceProtocolWhitelist;

// Whatever FFmpeg writes on the standard error stream while it lives.
class StderrCapture
{
public:
    StderrCapture()
        : m_file(QDir::temp().filePath("stderr.txt"))
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        m_file.open(QIODevice::ReadWrite | QIODevice::Truncate);
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }

    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }

    QFile m_file;
    int m_saved = -1;
};

// Index of the first frame whose time goes back (a file played again), or -1.
int wrapIndex(const QList<RgbaFrame> &frames)
{
    for (int i = 1; i < frames.size(); ++i) {
        if (frames[i].ptsMs < frames[i - 1].ptsMs)
            return i;
    }
    return -1;
}

// Index of the first frame more than half a second after its predecessor.
int jumpIndex(const QList<RgbaFrame> &frames)
{
    for (int i = 1; i < frames.size(); ++i) {
        if (frames[i].ptsMs - frames[i - 1].ptsMs > 500)
            return i;
    }
    return -1;
}

} // namespace

class tst_DecoderThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void planInput_data();
    void planInput();
    void chooseStreams_data();
    void chooseStreams();
    void ffmpegLogFilter_data();
    void ffmpegLogFilter();
    void playsFiles_data();
    void playsFiles();
    void frameRateEstimate_data();
    void frameRateEstimate();
    void fileLoopsAfterItsEnd();
    void seekInFile();
    void pauseKeepsReadingAFile();
    void inputWithoutVideoIsRetriedAndStopsAtOnce();
    void deviceLocationCannotOpenFiles();
    void recordsWhatItPlays();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
    QList<QByteArray> m_payloads;
    QList<QByteArray> m_recordPayloads;
};

void tst_DecoderThread::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    VideoFixtures &f = *m_fixtures;
    QVERIFY(f.makeH264("av.ts", 2));
    m_payloads = VideoFixtures::klvPayloads(50);
    QVERIFY(f.makeKlvTs(f.path("av.ts"), "klv.ts", m_payloads));
    QVERIFY(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "2", "-c:v", "libx265",
                                   "-x265-params", "log-level=error", "-pix_fmt", "yuv420p", f.path("hevc.ts")}));
    // One flat colour, to check the channel order of the RGBA conversion.
    QVERIFY(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "color=c=0x2040C0:size=160x120:rate=25", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v", "libx264", "-pix_fmt",
                                   "yuv420p", "-c:a", "aac", f.path("colour.mp4")}));
    QVERIFY(f.makeH264("fps25.mp4", 2, "25", false));
    QVERIFY(f.makeH264("fps28.mp4", 2, "200/7", false));
    QVERIFY(f.makeH264("short.ts", 1, "25", false));
    // Long enough that the tests that seek and pause in it never reach its
    // end, however slow the machine.
    QVERIFY(f.makeH264("long.mp4", 20, "25", false));
    QVERIFY(f.makeH264("recordbase.ts", 20));
    m_recordPayloads = VideoFixtures::klvPayloads(500);
    QVERIFY(f.makeKlvTs(f.path("recordbase.ts"), "record.ts", m_recordPayloads));
    QVERIFY(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "1", "-c:a",
                                   "aac", f.path("audioonly.ts")}));
    QFile::copy(f.path("av.ts"), f.path("clip.TS"));
}

void tst_DecoderThread::planInput_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("fromDevice");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("options");

    const QString dir = m_dir.path();
    const QString url = "rtsp://192.0.2.1/live";
    QTest::newRow("rtsp") << url << false << false << url << liveOptions + rtspOptions;
    QTest::newRow("rtsp in capitals") << "RTSP://192.0.2.1/live" << false << false << "RTSP://192.0.2.1/live"
                                      << liveOptions + rtspOptions;
    QTest::newRow("rtsps") << "rtsps://192.0.2.1/live" << false << false << "rtsps://192.0.2.1/live" << liveOptions;
    QTest::newRow("http") << "http://127.0.0.1:8080/s.ts" << false << false << "http://127.0.0.1:8080/s.ts"
                          << liveOptions;
    QTest::newRow("udp multicast") << "udp://239.1.2.3:5004?localaddr=192.168.10.7" << false << false
                                   << "udp://239.1.2.3:5004?localaddr=192.168.10.7" << liveOptions;
    QTest::newRow("rtp") << "rtp://239.1.2.3:5004" << false << false << "rtp://239.1.2.3:5004" << liveOptions;
    QTest::newRow("file with .TS suffix")
        << dir + "/clip.TS" << false << true << dir + "/clip.TS" << fileOptions + QStringList {"scan_all_pmts=1"};
    QTest::newRow("mp4 file") << dir + "/colour.mp4" << false << true << dir + "/colour.mp4" << fileOptions;
    QTest::newRow("file URL") << "file://" + dir + "/colour.mp4" << false << true << dir + "/colour.mp4" << fileOptions;
    QTest::newRow("missing absolute path")
        << "/no/such/dir/x.ts" << false << true << "/no/such/dir/x.ts" << fileOptions + QStringList {"scan_all_pmts=1"};
    QTest::newRow("unknown relative name") << "nosuchclip.ts" << false << false << "nosuchclip.ts" << liveOptions;

    // A device's address gets the network protocols only, in place of the
    // RTSP list that allows files.
    QTest::newRow("device rtsp") << url << true << false << url
                                 << liveOptions + QStringList {rtspOptions[0], rtspOptions[2], deviceWhitelist};
    QTest::newRow("device http") << "http://192.0.2.1/s.ts" << true << false << "http://192.0.2.1/s.ts"
                                 << liveOptions + QStringList {deviceWhitelist};
    QTest::newRow("device file") << dir + "/colour.mp4" << true << true << dir + "/colour.mp4"
                                 << fileOptions + QStringList {deviceWhitelist};
}

void tst_DecoderThread::planInput()
{
    QFETCH(QString, location);
    QFETCH(bool, fromDevice);
    QFETCH(bool, isFile);
    QFETCH(QString, path);
    QFETCH(QStringList, options);

    const DecoderThread::InputPlan plan = DecoderThread::planInput(location, fromDevice);
    QCOMPARE(plan.isFile, isFile);
    QCOMPARE(QString::fromUtf8(plan.path), path);
    QCOMPARE(optionList(plan), options);
}

void tst_DecoderThread::chooseStreams_data()
{
    QTest::addColumn<QStringList>("streams");
    QTest::addColumn<int>("video");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("klv");

    QTest::newRow("video audio klv") << QStringList {"v", "a", "klv"} << 0 << 1 << 2;
    QTest::newRow("two KLV streams") << QStringList {"v", "klv", "klv"} << 0 << -1 << 1;
    QTest::newRow("KLV after other data") << QStringList {"v", "bin", "klv"} << 0 << -1 << 2;
    QTest::newRow("only other data") << QStringList {"a", "v", "bin", "bin"} << 1 << 0 << 2;
    QTest::newRow("no data stream") << QStringList {"v", "a", "a"} << 0 << 1 << -1;
    QTest::newRow("no video") << QStringList {"a", "klv"} << -1 << 0 << 1;
    QTest::newRow("second video ignored") << QStringList {"s", "v", "v"} << 1 << -1 << -1;
}

void tst_DecoderThread::chooseStreams()
{
    QFETCH(QStringList, streams);
    QFETCH(int, video);
    QFETCH(int, audio);
    QFETCH(int, klv);

    AVFormatContext *context = avformat_alloc_context();
    for (const QString &kind : streams) {
        AVStream *st = avformat_new_stream(context, nullptr);
        AVCodecParameters *par = st->codecpar;
        if (kind == "v") {
            par->codec_type = AVMEDIA_TYPE_VIDEO;
            par->codec_id = AV_CODEC_ID_H264;
        } else if (kind == "a") {
            par->codec_type = AVMEDIA_TYPE_AUDIO;
            par->codec_id = AV_CODEC_ID_AAC;
        } else if (kind == "s") {
            par->codec_type = AVMEDIA_TYPE_SUBTITLE;
            par->codec_id = AV_CODEC_ID_DVB_SUBTITLE;
        } else {
            par->codec_type = AVMEDIA_TYPE_DATA;
            par->codec_id = kind == "klv" ? AV_CODEC_ID_SMPTE_KLV : AV_CODEC_ID_BIN_DATA;
        }
    }
    const DecoderThread::StreamChoice choice = DecoderThread::chooseStreams(context);
    avformat_free_context(context);
    QCOMPARE(choice.video, video);
    QCOMPARE(choice.audio, audio);
    QCOMPARE(choice.klv, klv);
}

void tst_DecoderThread::ffmpegLogFilter_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    QTest::newRow("error") << AV_LOG_ERROR << "an error line" << true;
    QTest::newRow("warning") << AV_LOG_WARNING << "a warning line" << true;
    QTest::newRow("info") << AV_LOG_INFO << "an info line" << true;
    QTest::newRow("verbose") << AV_LOG_VERBOSE << "a verbose line" << false;
    QTest::newRow("debug") << AV_LOG_DEBUG << "a debug line" << false;
    QTest::newRow("concealment") << AV_LOG_ERROR << "concealing 120 DC, 120 AC, 120 MV errors in P frame" << false;
    QTest::newRow("concealed, not concealing") << AV_LOG_ERROR << "a block was concealed" << true;
}

void tst_DecoderThread::ffmpegLogFilter()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(bool, shown);

    av_log_set_callback(&DecoderThread::ffmpegLogCallback);
    LogCapture log;
    StderrCapture err;
    av_log(nullptr, level, "%s\n", text.toUtf8().constData());
    const QString written = err.text();
    av_log_set_callback(av_log_default_callback);

    QCOMPARE(written.contains(text), shown);
    // FFmpeg's lines go to the standard error stream, not to our log.
    QVERIFY(!log.contains(text));
}

void tst_DecoderThread::playsFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("withKlv");

    QTest::newRow("H.264 TS with KLV") << "klv.ts"
                                       << "h264" << 320 << 240 << true;
    QTest::newRow("HEVC TS") << "hevc.ts"
                             << "h265" << 320 << 240 << false;
    QTest::newRow("MP4 with audio") << "colour.mp4"
                                    << "h264" << 160 << 120 << false;
}

void tst_DecoderThread::playsFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, codec);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, withKlv);

    DecoderThread thread(m_fixtures->path(file));
    FrameCollector collector(&thread);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    QSignalSpy codecs(&thread, &DecoderThread::videoCodecChanged);
    thread.start();

    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 10000);
    QCOMPARE(ready.first().first().toBool(), true);
    QCOMPARE(codecs.first().first().toString(), codec);
    QCOMPARE(thread.videoCodec(), codec);
    QCOMPARE(thread.property("videoCodec").toString(), codec);

    // The whole file, played at its own pace: every picture reaches the
    // mailbox, the last ones included, before the file starts again.
    QTRY_VERIFY_WITH_TIMEOUT(wrapIndex(collector.frames()) > 0, 10000);
    const QList<RgbaFrame> frames = collector.frames().mid(0, wrapIndex(collector.frames()));
    QCOMPARE(frames.size(), 50);
    // The 50 pictures span 1960 ms of the file. Handed over at that pace,
    // they take nearly as long (the first may come a little late); a decoder
    // that did not wait for their time would give them out in a burst.
    const QList<qint64> times = collector.handOverTimes().mid(0, frames.size());
    QVERIFY2(times.last() - times.first() >= 1500, qPrintable(QString::number(times.last() - times.first())));
    for (const RgbaFrame &frame : frames) {
        QCOMPARE(frame.w, width);
        QCOMPARE(frame.h, height);
        QCOMPARE(frame.stride, 4 * width);
        QCOMPARE(frame.rgba.size(), qsizetype(frame.h) * frame.stride);
        QVERIFY(frame.ptsMs >= 0);
    }
    for (int i = 1; i < frames.size(); ++i)
        QCOMPARE(frames[i].ptsMs - frames[i - 1].ptsMs, qint64(40));
    const QByteArray &pixels = frames.first().rgba;
    for (qsizetype i = 3; i < pixels.size(); i += 4)
        QCOMPARE(quint8(pixels[i]), quint8(255));
    if (file == "colour.mp4") {
        // 0x2040C0 comes back within the precision of 4:2:0 YUV.
        const qsizetype centre = (height / 2) * qsizetype(4 * width) + (width / 2) * 4;
        QVERIFY(qAbs(quint8(pixels[centre]) - 0x20) <= 6);
        QVERIFY(qAbs(quint8(pixels[centre + 1]) - 0x40) <= 6);
        QVERIFY(qAbs(quint8(pixels[centre + 2]) - 0xC0) <= 6);
    }

    if (!withKlv) {
        QVERIFY(collector.packets().isEmpty());
        return;
    }
    // Each local set carries the time of its picture, which tells which one
    // it is. The mailbox keeps only the newest packet and the demuxer gives
    // some out back to back (the first two always), so a few may be replaced
    // before the poll: nearly all arrive, each byte for byte.
    QTRY_VERIFY_WITH_TIMEOUT(collector.packets().size() >= m_payloads.size() * 9 / 10, 5000);
    QSet<qsizetype> seen;
    for (const KlvPacket &packet : std::as_const(collector.packets())) {
        const qint64 offset = packet.ptsMs - frames.first().ptsMs;
        QCOMPARE(offset % 40, qint64(0));
        const qsizetype index = offset / 40;
        QVERIFY(index >= 0 && index < m_payloads.size());
        QCOMPARE(packet.payload, m_payloads[index]);
        seen.insert(index);
    }
    QVERIFY2(seen.size() >= m_payloads.size() * 9 / 10, qPrintable(QString::number(seen.size())));
}

void tst_DecoderThread::frameRateEstimate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("fps");

    QTest::newRow("25 fps") << "fps25.mp4" << 25.0;
    // 35 ms apart, 28.57 a second: the estimate is truncated, not rounded.
    // Every picture is exactly as far from the last, so that the estimate
    // does not depend on which pictures a window holds (a busy machine
    // decodes fewer in some).
    QTest::newRow("28.57 fps") << "fps28.mp4" << 28.0;
}

void tst_DecoderThread::frameRateEstimate()
{
    QFETCH(QString, file);
    QFETCH(double, fps);

    DecoderThread thread(m_fixtures->path(file));
    ThreadSignalSpy changed(&thread, &DecoderThread::fpsChanged);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);
    QCOMPARE(thread.fps(), fps);
    // Every window reports, also when the value stays the same.
    const qsizetype windows = changed.count();
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() > windows, 5000);
    QCOMPARE(thread.property("fps").toDouble(), fps);
}

void tst_DecoderThread::fileLoopsAfterItsEnd()
{
    LogCapture log;
    DecoderThread thread(m_fixtures->path("short.ts"));
    FrameCollector collector(&thread);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    QSignalSpy codecs(&thread, &DecoderThread::videoCodecChanged);
    thread.start();

    QTRY_VERIFY_WITH_TIMEOUT(ready.count() >= 2, 10000);
    // The end of a file is silent: no error, the input closes and opens again.
    QVERIFY(log.contains("[DecoderThread] reconnect in 2000 ms …"));
    QVERIFY(!log.contains("av_read_frame error"));
    QStringList names;
    for (const QList<QVariant> &args : std::as_const(codecs))
        names << args.first().toString();
    QCOMPARE(names.mid(0, 3), (QStringList {"h264", "unknown", "h264"}));

    // The second pass starts from the beginning.
    QTRY_VERIFY_WITH_TIMEOUT(wrapIndex(collector.frames()) > 0, 5000);
    QCOMPARE(collector.frames()[wrapIndex(collector.frames())].ptsMs, collector.frames().first().ptsMs);
}

void tst_DecoderThread::seekInFile()
{
    DecoderThread thread(m_fixtures->path("long.mp4"));
    FrameCollector collector(&thread);
    QVERIFY(!thread.seekMs(1000)); // nothing open yet

    QSignalSpy states(&thread, &DecoderThread::stateChanged);
    ThreadSignalSpy positions(&thread, &DecoderThread::positionChanged);
    ThreadSignalSpy timelines(&thread, &DecoderThread::timelineChanged);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(!collector.frames().isEmpty(), 10000);
    // Far from the target yet, so that the jump shows.
    QVERIFY(collector.frames().last().ptsMs < 14000);

    QVERIFY(thread.seekMs(15000));
    QTRY_COMPARE_WITH_TIMEOUT(states.count(), 1, 5000);
    QCOMPARE(states.first().first().value<DecoderThread::State>(), DecoderThread::Playing);
    // Told right after the state, from the decoder's thread.
    QTRY_VERIFY_WITH_TIMEOUT(positions.contains(QVariantList {qlonglong(15000)}), 5000);
    const int seekTimeline = static_cast<int>(timelines.count());
    // The picture after the jump is the key frame at 15 s (one a second).
    QTRY_VERIFY_WITH_TIMEOUT(jumpIndex(collector.frames()) > 0, 5000);
    QCOMPARE(collector.frames()[jumpIndex(collector.frames())].ptsMs, qint64(15000));

    // A file has no ring: its timeline has no bounds, a duration, and is live
    // (not delayed).
    QVERIFY(seekTimeline > 0);
    const DecoderThread::TimelineInfo info = thread.timeline();
    QCOMPARE(info.headMs, qint64(-1));
    QCOMPARE(info.tailMs, qint64(-1));
    QCOMPARE(info.durationMs, qint64(20000));
    QVERIFY(info.isLive);
    QVERIFY(info.isFile);
}

void tst_DecoderThread::pauseKeepsReadingAFile()
{
    DecoderThread thread(m_fixtures->path("long.mp4"));
    FrameCollector collector(&thread);
    QSignalSpy states(&thread, &DecoderThread::stateChanged);
    ThreadSignalSpy fps(&thread, &DecoderThread::fpsChanged);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(!collector.frames().isEmpty(), 10000);

    thread.pause();
    thread.pause();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().first().value<DecoderThread::State>(), DecoderThread::Paused);
    // Let a frame that was already on its way arrive (the estimator reports
    // from a later frame), then watch a whole estimator window go by (the
    // decoder keeps decoding) without hand-off.
    const qsizetype windowsAtPause = fps.count();
    QTRY_VERIFY_WITH_TIMEOUT(fps.count() > windowsAtPause, 5000);
    const qsizetype handedOver = collector.frames().size();
    const qint64 pausedAt = collector.frames().last().ptsMs;
    const qsizetype windows = fps.count();
    QTRY_VERIFY_WITH_TIMEOUT(fps.count() > windows, 5000);
    QCOMPARE(collector.frames().size(), handedOver);
    QCOMPARE(thread.timeline().posMs, pausedAt);

    thread.play();
    QCOMPARE(states.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() > handedOver, 5000);
    // The file went on while paused: the next picture is far ahead.
    QVERIFY(collector.frames()[handedOver].ptsMs >= pausedAt + 400);
}

void tst_DecoderThread::inputWithoutVideoIsRetriedAndStopsAtOnce()
{
    LogCapture log;
    auto thread = std::make_unique<DecoderThread>(m_fixtures->path("audioonly.ts"));
    QSignalSpy ready(thread.get(), &DecoderThread::inputReady);
    std::atomic<qint64> finishedAt {-1};
    connect(
        thread.get(), &QThread::finished, this, [&] { finishedAt = log.elapsed(); }, Qt::DirectConnection);
    thread->start();
    // The first retry comes 2 s after the first attempt.
    const QString attempt = QStringLiteral("[DecoderThread] no video stream found");
    QTRY_VERIFY_WITH_TIMEOUT(log.count(attempt) >= 2, 15000);
    QCOMPARE(ready.count(), 0);

    // Now in the back-off after its last attempt (4 s after the first retry,
    // twice as long after each further one): the stop ends it before it has
    // run out, however late the stop came.
    thread->stop();
    QTRY_VERIFY_WITH_TIMEOUT(finishedAt >= 0, 10000);
    const QList<qint64> attempts = log.timesOf(attempt);
    const qint64 backoff = qMin(2000LL << (attempts.size() - 1), 8000LL);
    QVERIFY2(
        finishedAt - attempts.last() < backoff,
        qPrintable(QStringLiteral("ended %1 ms into a %2 ms back-off").arg(finishedAt - attempts.last()).arg(backoff)));
    thread.reset();
    QVERIFY(!log.contains("[DecoderThread] forced shutdown after 3 s"));
}

void tst_DecoderThread::deviceLocationCannotOpenFiles()
{
    // A device that names a local file gets nothing: FFmpeg refuses the file
    // protocol, the thread keeps retrying, nothing is ever ready.
    LogCapture log;
    DecoderThread thread(m_fixtures->path("colour.mp4"));
    thread.setLocationFromDevice(true);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(
        log.contains("[DecoderThread] avformat_open_input() failed for " + m_fixtures->path("colour.mp4")), 5000);
    QCOMPARE(ready.count(), 0);
    thread.stop();
    QVERIFY(thread.wait(10000));
}

void tst_DecoderThread::recordsWhatItPlays()
{
    LogCapture log;
    const QString out = m_fixtures->path("recording.ts");
    // A file closes its input at its end, for the pause before it plays
    // again, and nothing can be recorded then: this one lasts far longer than
    // the steps below, however slow the machine.
    DecoderThread thread(m_fixtures->path("record.ts"));
    // No KLV mailbox: the KLV stream is still recorded.
    FrameCollector collector(&thread, false);
    QSignalSpy ready(&thread, &DecoderThread::inputReady);
    QSignalSpy failed(&thread, &DecoderThread::recordingFailed);

    QVERIFY(!thread.startRecording(out));
    QVERIFY(log.contains("[DecoderThread] cannot start recording: input not ready"));

    // A recording starts on a key frame: started as the input opens, before
    // its first packet is read, it starts on the file's first picture.
    // -1 until the first open has asked: the spy hears of the open before
    // the decoder thread has had the answer.
    std::atomic<int> started {-1};
    std::atomic<int> opens {0};
    connect(
        &thread, &DecoderThread::inputReady, &thread,
        [&] {
            if (opens++ == 0)
                started = thread.startRecording(out) ? 1 : 0;
        },
        Qt::DirectConnection);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty() && started != -1, 10000);
    QCOMPARE(started.load(), 1);
    QVERIFY(!thread.startRecording(m_fixtures->path("other.ts")));
    QVERIFY(log.contains("[DecoderThread] recording already in progress"));
    QTRY_VERIFY_WITH_TIMEOUT(collector.frames().size() >= 25, 10000);
    thread.stopRecording();
    QCOMPARE(failed.count(), 0);

    // A recording the recorder cannot open is reported, not silent. The
    // recorder's thread reports it, maybe before this one looks.
    QFile plain(m_fixtures->path("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QTest::qWaitFor([&] { return thread.startRecording(plain.fileName() + "/x.ts"); }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QVERIFY(failed.first().first().toString().startsWith("avio_open fail"));

    QCOMPARE(VideoFixtures::probeStreams(out), (QStringList {"video:h264", "audio:aac", "data:klv"}));
    QVERIFY(VideoFixtures::countVideoFrames(out) >= 20);
    // The recorded local sets are a run of the file's, byte for byte.
    const QList<QByteArray> recorded = VideoFixtures::extractKlv(out);
    QVERIFY(recorded.size() >= 20);
    const qsizetype first = m_recordPayloads.indexOf(recorded.first());
    QVERIFY(first >= 0);
    QCOMPARE(recorded, m_recordPayloads.mid(first, recorded.size()));
}

QTEST_GUILESS_MAIN(tst_DecoderThread)
#include "tst_decoderthread.moc"
