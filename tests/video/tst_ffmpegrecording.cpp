// The ffmpeg process recorder with the real ffmpeg program (test patterns
// recorded, stopped with "q" and by force, a stop that ffmpeg ignores) and
// with a stand-in that prints a fixed conversation in pieces.
#include "logcapture.h"
#include "videofixtures.h"

#include <video/recording/ffmpegrecording.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString standIn = QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/ffmpegstandin/ffmpegstandin.py");

// The duration ffprobe reads from a file's container, or -1.
double probedDuration(const QString &file)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1", file});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = probe.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

const QStringList testPattern {"-re", "-f", "lavfi"};
const QString testPatternSource = QStringLiteral("testsrc=size=320x240:rate=25");
const QStringList h264 {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
// Only a bound: a process that heard "q" ends sooner, and the stop goes on
// then.
constexpr int gracefulStopOnABusyMachineMs = 30000;
} // namespace

class tst_FfmpegRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void progressAndClassification_data();
    void progressAndClassification();
    void outputInPieces();
    void gracefulStop_data();
    void gracefulStop();
    void forcedStop();
    void gracefulStopIgnored();
    void programMissing();
    void stopWithoutProcess();
    void destructorKills();

private:
    QTemporaryDir m_dir;
};

void tst_FfmpegRecording::progressAndClassification_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("seconds"); // -1: no progress
    QTest::addColumn<int>("level");      // QtMsgType
    QTest::addColumn<bool>("isError");

    QTest::newRow("fraction with dot") << "frame=  20 fps=25 q=-1.0 size=  256kB time=00:01:05.43 bitrate=32.1kbits/s"
                                       << 65.43 << int(QtDebugMsg) << false;
    QTest::newRow("no fraction") << "time=01:02:03" << 3723.0 << int(QtDebugMsg) << false;
    QTest::newRow("fraction with comma") << "time=00:00:07,5" << 7.5 << int(QtDebugMsg) << false;
    QTest::newRow("progress key on stdout") << "out_time=00:00:03.000000" << 3.0 << int(QtDebugMsg) << false;
    QTest::newRow("no time") << "Stream mapping:" << -1.0 << int(QtDebugMsg) << false;
    QTest::newRow("time of one digit") << "time=0:00:01.00" << -1.0 << int(QtDebugMsg) << false;
    QTest::newRow("connection refused") << "Connection refused" << -1.0 << int(QtCriticalMsg) << true;
    QTest::newRow("error in capitals") << "ERROR while opening" << -1.0 << int(QtCriticalMsg) << true;
    QTest::newRow("invalid data") << "Invalid data found when processing input" << -1.0 << int(QtCriticalMsg) << true;
    QTest::newRow("no such file") << "x.ts: No such file or directory" << -1.0 << int(QtCriticalMsg) << true;
    QTest::newRow("permission") << "out.mp4: Permission denied" << -1.0 << int(QtCriticalMsg) << true;
    QTest::newRow("warning") << "[mpegts] Warning: non-monotonous DTS" << -1.0 << int(QtWarningMsg) << false;
    QTest::newRow("error wins over warning") << "warning: decode error" << -1.0 << int(QtCriticalMsg) << true;
    QTest::newRow("progress and failure") << "time=00:00:02.00 failed" << 2.0 << int(QtCriticalMsg) << true;
}

void tst_FfmpegRecording::progressAndClassification()
{
    QFETCH(QString, line);
    QFETCH(double, seconds);
    QFETCH(int, level);
    QFETCH(bool, isError);

    FfmpegRecording recording;
    QSignalSpy times(&recording, &FfmpegRecording::recordingTimeChanged);
    LogCapture log;
    recording.handleLine(line, true);
    if (seconds < 0) {
        QCOMPARE(times.count(), 0);
    } else {
        QCOMPARE(times.count(), 1);
        QCOMPARE(times.at(0).at(0).toDouble(), seconds);
    }
    QCOMPARE(log.messages(QtMsgType(level)), QStringList {QStringLiteral("[ffmpeg stderr] ") + line});
    QCOMPARE(recording.lastError(), isError ? line : QString());

    log.clear();
    recording.handleLine(line, false);
    QCOMPARE(log.messages(QtMsgType(level)), QStringList {QStringLiteral("[ffmpeg stdout] ") + line});
}

void tst_FfmpegRecording::outputInPieces()
{
    FfmpegRecording recording;
    recording.setProgram(standIn);
    // The stand-in ends as soon as it reads "q"; a busy machine may take
    // longer than the 1.5 s a graceful stop waits by default.
    recording.setGracefulStopMs(gracefulStopOnABusyMachineMs);
    QSignalSpy errLines(&recording, &FfmpegRecording::stderrLine);
    QSignalSpy outLines(&recording, &FfmpegRecording::stdoutLine);
    QSignalSpy times(&recording, &FfmpegRecording::recordingTimeChanged);
    QSignalSpy started(&recording, &FfmpegRecording::recordingStarted);
    QSignalSpy stopped(&recording, &FfmpegRecording::recordingStopped);

    QVERIFY(recording.startRecording("in", m_dir.filePath("out.ts")));
    QVERIFY(started.wait());
    QTRY_COMPARE(outLines.count(), 2);

    QStringList lines;
    for (const QList<QVariant> &args : std::as_const(errLines))
        lines << args.at(0).toString();
    // Lines are whole, without their CR or LF; the CR LF split across two
    // writes is one end of line; the text after the last end of line waits.
    QCOMPARE(lines, (QStringList {"Input #0, lavfi, from 'x':", "frame=    1 fps=0.0 time=00:00:01.50 bitrate=N/A",
                                  "frame=    2 fps=0.0 time=00:00:02.25 bitrate=N/A", "Connection refused"}));
    QCOMPARE(outLines.at(0).at(0).toString(), QStringLiteral("progress=continue"));
    QCOMPARE(outLines.at(1).at(0).toString(), QStringLiteral("out_time=00:00:03.000000"));
    QList<double> seconds;
    for (const QList<QVariant> &args : std::as_const(times))
        seconds << args.at(0).toDouble();
    QCOMPARE(seconds, (QList<double> {1.5, 2.25, 3.0}));
    QCOMPARE(recording.lastError(), QStringLiteral("Connection refused"));

    recording.stopRecording(false);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), 0);
    QCOMPARE(stopped.at(0).at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
    QCOMPARE(errLines.count(), 4);
}

void tst_FfmpegRecording::gracefulStop_data()
{
    QTest::addColumn<QString>("file");
    // MP4 is readable only when ffmpeg wrote its index at the end.
    QTest::newRow("mp4") << "graceful.mp4";
    QTest::newRow("mkv") << "graceful.mkv";
}

void tst_FfmpegRecording::gracefulStop()
{
    QFETCH(QString, file);
    const QString output = m_dir.filePath(file);
    FfmpegRecording recording;
    // ffmpeg ends as soon as it has written the file's end; a busy machine
    // may take longer than the 1.5 s a graceful stop waits by default.
    recording.setGracefulStopMs(gracefulStopOnABusyMachineMs);
    QSignalSpy times(&recording, &FfmpegRecording::recordingTimeChanged);
    QSignalSpy stopped(&recording, &FfmpegRecording::recordingStopped);
    QSignalSpy errors(&recording, &FfmpegRecording::recordingError);
    LogCapture log;

    QVERIFY(recording.startRecording(testPatternSource, output, testPattern, h264));
    // ffmpeg rewrites its progress line in place: the time must come in
    // while it records, not only when it ends.
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty() && times.last().at(0).toDouble() >= 1.0, 20000);
    QVERIFY(recording.isRecording());
    recording.stopRecording(false);

    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), 0);
    QCOMPARE(stopped.at(0).at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
    QCOMPARE(errors.count(), 0);
    QVERIFY(log.contains("[FfmpegRecording] stopRecording() (graceful)"));
    QVERIFY(!log.contains("[FfmpegRecording] Arrêt gracieux timeout. kill()"));
    QVERIFY(log.contains("[FfmpegRecording] finished. exitCode= 0 status= NormalExit"));
    QCOMPARE(VideoFixtures::probeStreams(output), QStringList {"video:h264"});
    QVERIFY(probedDuration(output) >= 0.9);
}

void tst_FfmpegRecording::forcedStop()
{
    const QString output = m_dir.filePath("forced.ts");
    FfmpegRecording recording;
    QSignalSpy times(&recording, &FfmpegRecording::recordingTimeChanged);
    QSignalSpy stopped(&recording, &FfmpegRecording::recordingStopped);
    QSignalSpy errors(&recording, &FfmpegRecording::recordingError);
    LogCapture log;

    // Written packet by packet, so that a kill leaves them in the file.
    QVERIFY(recording.startRecording(testPatternSource, output, testPattern,
                                     h264 + QStringList {"-tune", "zerolatency", "-flush_packets", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty() && times.last().at(0).toDouble() >= 1.0, 20000);
    recording.stopRecording(true);

    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(1).value<QProcess::ExitStatus>(), QProcess::CrashExit);
    // A kill that was asked for is no crash to report.
    QCOMPARE(errors.count(), 0);
    QVERIFY(log.contains("[FfmpegRecording] stopRecording() (force)"));
    QVERIFY(!recording.isRecording());
    // MPEG-TS needs no trailer: what was written plays.
    QCOMPARE(VideoFixtures::probeStreams(output), QStringList {"video:h264"});
    QVERIFY(VideoFixtures::countVideoFrames(output) > 0);
}

void tst_FfmpegRecording::gracefulStopIgnored()
{
    // ffmpeg waiting for a stream that never comes does not read its
    // keyboard: "q" goes unheard.
    const quint16 port = VideoFixtures::freeUdpPort();
    FfmpegRecording recording;
    QSignalSpy started(&recording, &FfmpegRecording::recordingStarted);
    QSignalSpy stopped(&recording, &FfmpegRecording::recordingStopped);
    QVERIFY(recording.startRecording(QStringLiteral("udp://127.0.0.1:%1").arg(port), m_dir.filePath("never.ts")));
    QVERIFY(started.wait());

    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    recording.stopRecording(false);
    QVERIFY(clock.elapsed() >= 1400);
    QCOMPARE(log.messages(QtWarningMsg).count("[FfmpegRecording] Arrêt gracieux timeout. kill()"), 1);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(1).value<QProcess::ExitStatus>(), QProcess::CrashExit);
    QVERIFY(!recording.isRecording());
}

void tst_FfmpegRecording::programMissing()
{
    FfmpegRecording recording;
    recording.setProgram(QStringLiteral("/nonexistent/bin/ffmpeg"));
    QSignalSpy errors(&recording, &FfmpegRecording::recordingError);
    QSignalSpy started(&recording, &FfmpegRecording::recordingStarted);
    LogCapture log;
    QVERIFY(recording.startRecording(testPatternSource, m_dir.filePath("none.ts"), testPattern));
    QTRY_COMPARE(errors.count(), 1);
    const QString message = QStringLiteral(
        "ffmpeg n'a pas pu démarrer (binaire introuvable ? Chemin: /nonexistent/bin/ffmpeg)");
    QCOMPARE(errors.at(0).at(0).toString(), message);
    QCOMPARE(recording.lastError(), message);
    QCOMPARE(started.count(), 0);
    const QStringList critical = log.messages(QtCriticalMsg);
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical.at(0).startsWith("[FfmpegRecording] errorOccurred: " + message + " / QProcess: "),
             qPrintable(critical.at(0)));
    QVERIFY(!recording.isRecording());
}

void tst_FfmpegRecording::stopWithoutProcess()
{
    FfmpegRecording recording;
    LogCapture log;
    recording.stopRecording(false);
    recording.stopRecording(true);
    QCOMPARE(log.messages(), QStringList());
}

void tst_FfmpegRecording::destructorKills()
{
    qint64 pid = 0;
    {
        FfmpegRecording recording;
        recording.setProgram(standIn);
        QSignalSpy started(&recording, &FfmpegRecording::recordingStarted);
        QVERIFY(recording.startRecording("in", m_dir.filePath("out.ts")));
        QVERIFY(started.wait());
        pid = recording.findChild<QProcess *>()->processId();
        QVERIFY(pid > 0);
    }
    // Killed and reaped.
    QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
}

QTEST_GUILESS_MAIN(tst_FfmpegRecording)
#include "tst_ffmpegrecording.moc"
