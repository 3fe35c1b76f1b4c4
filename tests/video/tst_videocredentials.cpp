#include "viewprobe.h"

#include <logcapture.h>
#include <video/decoding/decoderthread.h>
#include <video/recording/ffmpegrecording.h>
#include <video/view/videowidget.h>
#include <videofixtures.h>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

namespace {

const QString secret = QStringLiteral("s3cretPw");

quint16 closedTcpPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The log lines that give the secret away.
QStringList leaks(const QStringList &lines)
{
    return lines.filter(secret);
}

// What the process writes on its standard error (FFmpeg's own log) while
// `work` runs.
template<typename Work>
QByteArray standardError(Work work)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

// The placeholder's text has reached the screen.
int whitePixels(QWidget *view)
{
    const QImage image = ViewProbe::grab(view);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    }
    return count;
}

// Windows side by side: a grab reads the screen, so they must not overlap.
std::unique_ptr<VideoWidget> showView(const QString &url, int row)
{
    auto view = std::make_unique<VideoWidget>();
    view->setForceAspectRatio(false);
    view->setGeometry(0, row * 250, 560, 200);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    view->setUrl(url);
    return view;
}

} // namespace

// Stream locations with a user and password: the password reaches the
// peer, and never a log line or the screen.
class tst_VideoCredentials : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void decoderThread();
    void videoView();
    void ffmpegRecording();
    void ffmpegLog();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
};

void tst_VideoCredentials::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    QVERIFY(m_fixtures->makeH264("live.ts", 10));
}

void tst_VideoCredentials::decoderThread()
{
    LogCapture log;
    const quint16 port = closedTcpPort();
    DecoderThread thread(QStringLiteral("http://ana:%1@127.0.0.1:%2/s.ts").arg(secret).arg(port));
    thread.start();
    const QString failed =
        QStringLiteral("[DecoderThread] avformat_open_input() failed for http://127.0.0.1:%1/s.ts").arg(port);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(failed), 10000);
    thread.stop();
    QVERIFY(thread.wait(5000));
    QCOMPARE(leaks(log.messages()), QStringList());
}

void tst_VideoCredentials::videoView()
{
    // A location without a port is refused by the multicast resolver, which
    // quotes it; one with a port is started and fails. The placeholder shows
    // the location: without its user information it is the same picture as
    // that of the location written without one.
    LogCapture log;
    const quint16 port = closedTcpPort();
    const QString plain = QStringLiteral("rtsp://127.0.0.1:%1/live").arg(port);
    auto withSecret = showView(QStringLiteral("rtsp://ana:%1@127.0.0.1:%2/live").arg(secret).arg(port), 0);
    auto without = showView(plain, 1);
    auto noPort = showView(QStringLiteral("rtsp://ana:%1@127.0.0.1/live").arg(secret), 2);
    QVERIFY(withSecret && without && noPort);

    QTRY_VERIFY_WITH_TIMEOUT(log.contains("[VideoWidget] DecoderThread started for \"rtsp://127.0.0.1/live\""), 10000);
    QVERIFY(log.contains(QStringLiteral("[VideoWidget] DecoderThread started for \"%1\"").arg(plain)));
    QVERIFY(!log.messages().filter("URL invalide").isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(whitePixels(withSecret.get()) > 200 && whitePixels(without.get()) > 200, 8000);
    QTRY_VERIFY_WITH_TIMEOUT(ViewProbe::grab(withSecret.get()) == ViewProbe::grab(without.get()), 3000);
    QCOMPARE(leaks(log.messages()), QStringList());
}

void tst_VideoCredentials::ffmpegRecording()
{
    // The ffmpeg program quotes its input in what it prints; the recorder
    // logs and passes on those lines, and its own command line.
    // A live server that takes any number of clients: the recorder may
    // connect more than once.
    const quint16 port = VideoFixtures::freeTcpPort();
    const QString plain = VideoFixtures::httpLiveUrl(port);
    const auto server = VideoFixtures::serveHttpLive(m_fixtures->path("live.ts"), port);
    QVERIFY(server);

    LogCapture log;
    FfmpegRecording recorder;
    QStringList lines;
    connect(&recorder, &FfmpegRecording::stderrLine, this, [&lines](const QString &line) { lines << line; });
    connect(&recorder, &FfmpegRecording::stdoutLine, this, [&lines](const QString &line) { lines << line; });
    QSignalSpy times(&recorder, &FfmpegRecording::recordingTimeChanged);
    QSignalSpy stopped(&recorder, &FfmpegRecording::recordingStopped);
    QVERIFY(recorder.startRecording(QStringLiteral("http://ana:%1@127.0.0.1:%2/s.ts").arg(secret).arg(port),
                                    m_fixtures->path("fromhttp.ts")));
    QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty(), 15000);
    recorder.stopRecording(false);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);

    QVERIFY(!log.messages()
                 .filter(QStringLiteral("[FfmpegRecording] start: ffmpeg -hide_banner -y -i %1 ").arg(plain))
                 .isEmpty());
    // The input as ffmpeg names it, with the user information gone.
    QVERIFY2(!lines.filter(QStringLiteral("from '%1'").arg(plain)).isEmpty(), qPrintable(lines.join('\n')));
    QCOMPARE(leaks(lines), QStringList());
    QCOMPARE(leaks(log.messages()), QStringList());
    QVERIFY(!recorder.lastError().contains(secret));
}

void tst_VideoCredentials::ffmpegLog()
{
    // FFmpeg's own lines go to the standard error through the decoder's
    // filter: a location in them loses its user information, the rest of
    // the line stays as FFmpeg wrote it.
    av_log_set_callback(&DecoderThread::ffmpegLogCallback);
    const QByteArray text = standardError([] {
        av_log(nullptr, AV_LOG_ERROR, "Opening '%s' for reading\n",
               QStringLiteral("http://ana:%1@127.0.0.1:9/list.m3u8").arg(secret).toUtf8().constData());
        av_log(nullptr, AV_LOG_WARNING, "%s packets lost\n", "12");
    });
    av_log_set_callback(&av_log_default_callback);
    QVERIFY2(text.contains("Opening 'http://127.0.0.1:9/list.m3u8' for reading\n"), text.constData());
    QVERIFY2(text.contains("12 packets lost\n"), text.constData());
    QVERIFY(!text.contains(secret.toUtf8()));
}

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_VideoCredentials test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videocredentials.moc"
