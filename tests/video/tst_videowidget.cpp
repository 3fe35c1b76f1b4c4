// The video view on a private X server with Mesa OpenGL: what it plays,
// what it shows (colours of test patterns read back from the screen, bars
// of the scaling modes, flips and turns, the centre cross, the placeholder),
// how it restarts silent sources, its KLV property and its pointer signals.
#include "fakecamerabackend.h"
#include "klvpacketbuilder.h"
#include "logcapture.h"
#include "videofixtures.h"
#include "viewprobe.h"

#include <video/camera/camerabackend.h>
#include <video/klv/klvdecoder.h>
#include <video/view/videowidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHoverEvent>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

using ViewProbe::Expectations;

namespace {

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor magenta(255, 0, 255);
const QColor cyan(0, 255, 255);
const QColor orange(255, 140, 0);

// Log lines with the time they were written, for the restart delays.
class TimedLog
{
public:
    TimedLog()
    {
        s_self = this;
        m_clock.start();
        m_previous = qInstallMessageHandler(&TimedLog::handler);
    }
    ~TimedLog()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    QList<qint64> timesOf(const QString &text) const
    {
        QMutexLocker lock(&m_mutex);
        QList<qint64> times;
        for (const auto &[ms, message] : m_lines) {
            if (message == text)
                times << ms;
        }
        return times;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_self) {
            QMutexLocker lock(&s_self->m_mutex);
            s_self->m_lines.append({s_self->m_clock.elapsed(), message});
        }
        if (s_self && s_self->m_previous)
            s_self->m_previous(type, context, message);
    }
    static inline TimedLog *s_self = nullptr;
    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QList<QPair<qint64, QString>> m_lines;
    QtMessageHandler m_previous = nullptr;
};

QString decoderStarted(const QString &location)
{
    return QStringLiteral("[VideoWidget] DecoderThread started for \"%1\"").arg(location);
}

const QString cameraStarted = QStringLiteral("[VideoWidget] Webcam capture started.");

// A TCP port on which nothing listens.
quint16 closedTcpPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class tst_VideoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void unchangedLocationsChangeNothing();
    void newListAppliesFromEventLoop();
    void indexChanges_data();
    void indexChanges();
    void sourceKind_data();
    void sourceKind();
    void timelineWithoutDecoder();

    void testPatternColours();
    void framesShownAreConnectedAtOnce();
    void scalingAndOrientation_data();
    void scalingAndOrientation();
    void backgroundColourChange();
    void centreCross_data();
    void centreCross();

    void placeholderAndRestarts();
    void placeholderPicture_data();
    void placeholderPicture();
    void liveStreamStopsAndComesBack();
    void pauseSuspendsTheWatchdog();
    void klvOncePerDistinctObject();

    void clicks_data();
    void clicks();
    void selection_data();
    void selection();
    void hoverAndWheel();
    void withoutClickInteraction();
    void placeholderTakesNoClicks();
    void viewRectangle();
    void sizeHints();

private:
    std::unique_ptr<VideoWidget> showView(const QSize &size, const QString &url = QString());
    // A stand-in camera that shows `image` until the test ends.
    void feedCamera(const QImage &image);
    // A view showing a 1920 x 1080 camera picture at 1000 x 1000.
    std::unique_ptr<VideoWidget> showHdCameraView(VideoWidget::ScalingMode mode);

    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
    QString m_quad;
    QString m_quadCopy;
    QString m_blue;
    QString m_klv;
    QList<QByteArray> m_klvRuns;
    QTimer m_cameraTimer;
    QImage m_cameraImage;
};

void tst_VideoWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());

    // Four quadrants: red, green / blue, white; 320 x 240, 25 frames/s.
    m_quad = m_fixtures->path("quad.ts");
    QString errors;
    QVERIFY2(VideoFixtures::ffmpeg({"-f",
                                    "lavfi",
                                    "-i",
                                    "color=c=red:s=160x120:r=25",
                                    "-f",
                                    "lavfi",
                                    "-i",
                                    "color=c=lime:s=160x120:r=25",
                                    "-f",
                                    "lavfi",
                                    "-i",
                                    "color=c=blue:s=160x120:r=25",
                                    "-f",
                                    "lavfi",
                                    "-i",
                                    "color=c=white:s=160x120:r=25",
                                    "-filter_complex",
                                    "[0][1]hstack[t];[2][3]hstack[b];[t][b]vstack,format=yuv420p",
                                    "-t",
                                    "4",
                                    "-c:v",
                                    "libx264",
                                    "-preset",
                                    "ultrafast",
                                    "-bf",
                                    "0",
                                    "-g",
                                    "25",
                                    m_quad},
                                   &errors),
             qPrintable(errors));
    m_quadCopy = m_fixtures->path("quad-copy.ts");
    QVERIFY(QFile::copy(m_quad, m_quadCopy));
    m_blue = m_fixtures->path("blue.ts");
    QVERIFY2(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "color=c=blue:s=320x240:r=25", "-t", "4", "-c:v", "libx264",
                                    "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-bf", "0", m_blue},
                                   &errors),
             qPrintable(errors));

    // Runs of 8 frames carrying one packet each: two ST 0601 sets, a
    // malformed one, a third set.
    auto uasSet = [](quint64 time, quint16 heading) {
        QByteArray stamp;
        for (int shift = 56; shift >= 0; shift -= 8)
            stamp.append(char((time >> shift) & 0xFF));
        return KlvPacketBuilder().add(2, stamp).add(5, QByteArray {char(heading >> 8), char(heading & 0xFF)}).packet();
    };
    const QByteArray malformed = KlvPacketBuilder::uasKey() + KlvPacketBuilder::berLength(3)
                                 + QByteArray("\x02\x10\x00", 3);
    m_klvRuns = {uasSet(1700000000000000ULL, 0x1000), uasSet(1700000000040000ULL, 0x2000), malformed,
                 uasSet(1700000000080000ULL, 0x3000)};
    QList<QByteArray> payloads;
    for (const QByteArray &run : std::as_const(m_klvRuns)) {
        for (int i = 0; i < 8; ++i)
            payloads << run;
    }
    QVERIFY(m_fixtures->makeH264("klvbase.ts", 1.28, "25", false));
    QVERIFY(m_fixtures->makeKlvTs(m_fixtures->path("klvbase.ts"), "klv.ts", payloads));
    m_klv = m_fixtures->path("klv.ts");

    connect(&m_cameraTimer, &QTimer::timeout, this, [this] {
        if (FakeCameraBackend::latest && FakeCameraBackend::latest->active)
            FakeCameraBackend::latest->push(m_cameraImage);
    });
}

void tst_VideoWidget::cleanup()
{
    m_cameraTimer.stop();
    CameraBackend::setFactory({});
}

std::unique_ptr<VideoWidget> tst_VideoWidget::showView(const QSize &size, const QString &url)
{
    auto view = std::make_unique<VideoWidget>();
    view->setForceAspectRatio(false);
    view->resize(size);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    if (!url.isEmpty())
        view->setUrl(url);
    return view;
}

void tst_VideoWidget::feedCamera(const QImage &image)
{
    m_cameraImage = image;
    CameraBackend::setFactory([] { return std::make_unique<FakeCameraBackend>(); });
    m_cameraTimer.start(100);
}

std::unique_ptr<VideoWidget> tst_VideoWidget::showHdCameraView(VideoWidget::ScalingMode mode)
{
    QImage picture(1920, 1080, QImage::Format_RGBA8888);
    picture.fill(green);
    feedCamera(picture);
    // Keep the real pointer off the window: its hovers would mix with the
    // ones the tests send.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
    auto view = showView(QSize(1000, 1000));
    if (!view)
        return nullptr;
    view->setScalingMode(mode);
    view->setBackgroundColor(magenta);
    view->setUrl(QStringLiteral("webcam"));
    // Mesa draws a picture this large slowly on a busy machine.
    QString why;
    if (!ViewProbe::waitForColours(view.get(), {{QPoint(500, 500), green}}, 30000, &why)) {
        qWarning().noquote() << why;
        return nullptr;
    }
    return view;
}

// Choosing what to play -------------------------------------------------------

void tst_VideoWidget::unchangedLocationsChangeNothing()
{
    VideoWidget view;
    LogCapture log;
    view.setUrl(QStringLiteral("/nonexistent/a.ts"));
    QTRY_VERIFY(log.contains(decoderStarted("/nonexistent/a.ts")));
    log.clear();

    QSignalSpy urlSpy(&view, &VideoWidget::urlChanged);
    QSignalSpy listSpy(&view, &VideoWidget::urlListChanged);
    QSignalSpy indexSpy(&view, &VideoWidget::currentUrlIndexChanged);
    view.setUrl(QStringLiteral("/nonexistent/a.ts"));
    view.setUrlList({QStringLiteral("/nonexistent/a.ts")});
    QCoreApplication::processEvents();
    QCOMPARE(urlSpy.count(), 0);
    QCOMPARE(listSpy.count(), 0);
    QCOMPARE(indexSpy.count(), 0);
    QVERIFY(!log.contains(decoderStarted("/nonexistent/a.ts")));
}

void tst_VideoWidget::newListAppliesFromEventLoop()
{
    VideoWidget view;
    QSignalSpy urlSpy(&view, &VideoWidget::urlChanged);
    QSignalSpy listSpy(&view, &VideoWidget::urlListChanged);
    QSignalSpy indexSpy(&view, &VideoWidget::currentUrlIndexChanged);
    LogCapture log;
    const QStringList list {"/nonexistent/a.ts", "/nonexistent/b.ts"};
    view.setUrlList(list);
    QCOMPARE(listSpy.count(), 1);
    QCOMPARE(listSpy.at(0).at(0).toStringList(), list);
    QCOMPARE(view.currentUrlIndex(), 0);
    QCOMPARE(indexSpy.count(), 0);
    // Not applied inside the setter.
    QCOMPARE(view.url(), QString());
    QCOMPARE(urlSpy.count(), 0);

    QTRY_COMPARE(urlSpy.count(), 1);
    QCOMPARE(view.url(), list.at(0));
    QVERIFY(log.contains(decoderStarted(list.at(0))));
    QVERIFY(
        log.contains("Resolver error: \"URL invalide (host/port). Ex attendu: rtp://@239.255.42.42:5004  |  reçu: "
                     "/nonexistent/a.ts\""));
}

void tst_VideoWidget::indexChanges_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("expected");

    QTest::newRow("next wraps to 0") << 3 << 2 << "next" << 0;
    QTest::newRow("previous wraps to the end") << 3 << 0 << "previous" << 2;
    QTest::newRow("next from none") << 3 << -1 << "next" << 0;
    QTest::newRow("previous from none") << 3 << -1 << "previous" << 1;
    QTest::newRow("next with one entry") << 1 << 0 << "next" << 0;
    QTest::newRow("previous with one entry") << 1 << 0 << "previous" << 0;
    QTest::newRow("set -2 ignored") << 3 << 1 << "set -2" << 1;
    QTest::newRow("set size ignored") << 3 << 1 << "set 3" << 1;
    QTest::newRow("set same ignored") << 3 << 1 << "set 1" << 1;
    QTest::newRow("set -1 accepted") << 3 << 1 << "set -1" << -1;
    QTest::newRow("set 2") << 3 << 1 << "set 2" << 2;
}

void tst_VideoWidget::indexChanges()
{
    QFETCH(int, entries);
    QFETCH(int, start);
    QFETCH(QString, operation);
    QFETCH(int, expected);

    QStringList list;
    for (int i = 0; i < entries; ++i)
        list << QStringLiteral("/nonexistent/%1.ts").arg(i);
    VideoWidget view;
    {
        // The starting entry plays before the operation. The list and the
        // index each apply the current entry (the index only when it
        // changes); a decoder that replaces another starts once that one
        // has ended.
        LogCapture setup;
        view.setUrlList(list);
        view.setCurrentUrlIndex(start);
        QTest::qWait(0);
        if (start >= 0) {
            const int starts = start == 0 ? 1 : 2;
            QTRY_COMPARE(setup.count(decoderStarted(list.at(start))), starts);
        }
    }

    QSignalSpy indexSpy(&view, &VideoWidget::currentUrlIndexChanged);
    LogCapture log;
    if (operation == "next")
        view.nextUrl();
    else if (operation == "previous")
        view.previousUrl();
    else
        view.setCurrentUrlIndex(operation.section(' ', 1).toInt());
    QCOMPARE(view.currentUrlIndex(), expected);
    const bool changed = expected != start;
    QCOMPARE(indexSpy.count(), changed ? 1 : 0);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    if (changed && expected >= 0) {
        QCOMPARE(view.url(), list.at(expected));
        // Started once the decoder it replaces has ended.
        QTRY_VERIFY(log.contains(decoderStarted(list.at(expected))));
    } else {
        for (const QString &location : list)
            QVERIFY(!log.contains(decoderStarted(location)));
    }
}

void tst_VideoWidget::sourceKind_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("camera");
    QTest::newRow("webcam") << "webcam" << true;
    QTest::newRow("Webcam") << "Webcam" << false;
    QTest::newRow("webcam2") << "webcam2" << false;
}

void tst_VideoWidget::sourceKind()
{
    QFETCH(QString, location);
    QFETCH(bool, camera);
    CameraBackend::setFactory([] { return std::make_unique<FakeCameraBackend>(); });
    LogCapture log;
    {
        VideoWidget view;
        QSignalSpy stateSpy(&view, &VideoWidget::stateChanged);
        view.setUrl(location);
        QTRY_VERIFY(log.contains(cameraStarted) || log.contains(decoderStarted(location)));
        QCOMPARE(log.contains(cameraStarted), camera);
        QCOMPARE(bool(FakeCameraBackend::latest), camera);
        if (camera) {
            QVERIFY(FakeCameraBackend::latest->active);
            // Choosing no entry stops the camera.
            view.setCurrentUrlIndex(-1);
            QTRY_VERIFY(!FakeCameraBackend::latest);
        }
    }
    QTRY_VERIFY(!FakeCameraBackend::latest);
}

void tst_VideoWidget::timelineWithoutDecoder()
{
    VideoWidget view;
    QCOMPARE(view.positionMs(), -1);
    QCOMPARE(view.durationMs(), -1);
    QCOMPARE(view.bufferHeadMs(), -1);
    QCOMPARE(view.bufferTailMs(), -1);
    QVERIFY(view.live());
    // Commands without a decoder thread do nothing.
    view.pause();
    view.stop();
    view.goLive();
    view.seekMs(1000);
    view.playFromDelay(1000);
    view.setTimeshift(true);
    QVERIFY(!view.startRecording(m_dir.filePath("nothing.ts")));
    view.stopRecording();
    QVERIFY(!QFile::exists(m_dir.filePath("nothing.ts")));
}

// What it shows -----------------------------------------------------------------

void tst_VideoWidget::testPatternColours()
{
    auto view = showView(QSize(640, 480), m_quad);
    QVERIFY(view);
    QSignalSpy connectedSpy(view.get(), &VideoWidget::connectedChanged);
    QString why;
    QVERIFY2(
        ViewProbe::waitForColours(
            view.get(),
            {{QPoint(160, 120), red}, {QPoint(480, 120), green}, {QPoint(160, 360), blue}, {QPoint(480, 360), white}},
            10000, &why),
        qPrintable(why));
    QCOMPARE(view->imageSize(), QSize(320, 240));
    // The file closes its input at its end, and the codec with it, until it
    // plays again: on a slow machine the colours may be seen only then.
    QTRY_COMPARE_WITH_TIMEOUT(view->codecName(), QStringLiteral("h264"), 10000);
    QTRY_COMPARE(view->fps(), 25.0);
    QTRY_VERIFY(view->connected());
    QVERIFY(connectedSpy.count() >= 1);
    QVERIFY(view->durationMs() >= 3900);
}

// Frames that show make the view connected at once, not at the next tick of
// its estimate: a stream back after a stall is not refused as lost while
// the operator sees it play.
void tst_VideoWidget::framesShownAreConnectedAtOnce()
{
    auto view = showView(QSize(640, 480));
    QVERIFY(view);
    QVERIFY(!view->connected());
    QImage frame(320, 240, QImage::Format_RGBA8888);
    frame.fill(Qt::red);
    const QByteArray bytes(reinterpret_cast<const char *>(frame.constBits()), frame.sizeInBytes());
    view->updateFrame(bytes, frame.width(), frame.height(), int(frame.bytesPerLine()));
    view->updateFrame(bytes, frame.width(), frame.height(), int(frame.bytesPerLine()));
    QVERIFY(view->connected());
}

void tst_VideoWidget::scalingAndOrientation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("mirror");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<Expectations>("expected");

    // 320 x 240 in 800 x 400, magenta around the picture.
    using V = VideoWidget;
    QTest::newRow("fill") << int(V::Fill) << 1.0 << int(V::Normal) << 0
                          << Expectations {{{20, 20}, red}, {{780, 20}, green}, {{20, 380}, blue}, {{780, 380}, white}};
    QTest::newRow("keep aspect: bars left and right")
        << int(V::KeepAspectRatio) << 1.0 << int(V::Normal) << 0
        << Expectations {{{60, 200}, magenta}, {{740, 200}, magenta}, {{150, 20}, red}, {{650, 380}, white}};
    QTest::newRow("fixed 160 x 120") << int(V::FixedSize) << 1.0 << int(V::Normal) << 0
                                     << Expectations {{{310, 200}, magenta},
                                                      {{400, 130}, magenta},
                                                      {{330, 150}, red},
                                                      {{470, 250}, white},
                                                      {{490, 200}, magenta}};
    QTest::newRow("keep aspect, zoom 0.5")
        << int(V::KeepAspectRatio) << 0.5 << int(V::Normal) << 0
        << Expectations {{{250, 200}, magenta}, {{400, 90}, magenta}, {{280, 110}, red}, {{520, 290}, white}};
    QTest::newRow("fixed, zoom 2") << int(V::FixedSize) << 2.0 << int(V::Normal) << 0
                                   << Expectations {{{230, 200}, magenta}, {{250, 90}, red}, {{550, 310}, white}};
    QTest::newRow("mirror horizontal") << int(V::Fill) << 1.0 << int(V::MirrorHorizontal) << 0
                                       << Expectations {{{20, 20}, green}, {{780, 20}, red}, {{20, 380}, white}};
    QTest::newRow("mirror vertical") << int(V::Fill) << 1.0 << int(V::MirrorVertical) << 0
                                     << Expectations {{{20, 20}, blue}, {{20, 380}, red}, {{780, 380}, green}};
    QTest::newRow("mirror both") << int(V::Fill) << 1.0 << int(V::MirrorBoth) << 0
                                 << Expectations {{{20, 20}, white}, {{780, 380}, red}};
    QTest::newRow("half turn") << int(V::Fill) << 1.0 << int(V::Normal) << 180
                               << Expectations {{{20, 20}, white}, {{780, 20}, blue}, {{780, 380}, red}};
    // A quarter turn (counter-clockwise) keeps the picture's own
    // proportions: 240 x 320 shown 300 x 400.
    QTest::newRow("quarter turn") << int(V::KeepAspectRatio) << 1.0 << int(V::Normal) << 90
                                  << Expectations {{{240, 200}, magenta}, {{560, 200}, magenta}, {{260, 10}, green},
                                                   {{540, 10}, white},    {{260, 390}, red},     {{540, 390}, blue}};
    QTest::newRow("three quarter turn") << int(V::KeepAspectRatio) << 1.0 << int(V::Normal) << 270
                                        << Expectations {{{260, 10}, blue}, {{540, 10}, red}, {{540, 390}, green}};
    QTest::newRow("mirror and quarter turn") << int(V::KeepAspectRatio) << 1.0 << int(V::MirrorHorizontal) << 90
                                             << Expectations {{{260, 10}, red}, {{540, 10}, blue}, {{540, 390}, white}};
}

void tst_VideoWidget::scalingAndOrientation()
{
    QFETCH(int, mode);
    QFETCH(double, zoom);
    QFETCH(int, mirror);
    QFETCH(int, rotation);
    QFETCH(Expectations, expected);

    auto view = showView(QSize(800, 400));
    QVERIFY(view);
    view->setBackgroundColor(magenta);
    view->setScalingMode(VideoWidget::ScalingMode(mode));
    view->setZoom(zoom);
    view->setFixedImageSize(QSize(160, 120));
    view->setMirrorMode(VideoWidget::MirrorMode(mirror));
    view->setRotationAngle(VideoWidget::RotationAngle(rotation));
    view->setUrl(m_quad);
    QString why;
    QVERIFY2(ViewProbe::waitForColours(view.get(), expected, 10000, &why), qPrintable(why));
}

void tst_VideoWidget::backgroundColourChange()
{
    auto view = showView(QSize(800, 400));
    QVERIFY(view);
    view->setScalingMode(VideoWidget::KeepAspectRatio);
    view->setBackgroundColor(magenta);
    view->setUrl(m_quad);
    QString why;
    QVERIFY2(ViewProbe::waitForColours(view.get(), {{{60, 200}, magenta}, {{150, 20}, red}}, 10000, &why),
             qPrintable(why));
    QSignalSpy spy(view.get(), &VideoWidget::backgroundColorChanged);
    view->setBackgroundColor(cyan);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(
        ViewProbe::waitForColours(view.get(), {{{60, 200}, cyan}, {{740, 200}, cyan}, {{150, 20}, red}}, 10000, &why),
        qPrintable(why));
}

void tst_VideoWidget::centreCross_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<bool>("crossed");

    // Blue picture at 400 x 300: the cross is centred on (200, 150).
    QTest::newRow("right arm") << true << 20 << QPoint(215, 150) << true;
    QTest::newRow("left arm") << true << 20 << QPoint(185, 150) << true;
    QTest::newRow("upper arm") << true << 20 << QPoint(200, 135) << true;
    QTest::newRow("lower arm") << true << 20 << QPoint(200, 165) << true;
    QTest::newRow("beyond the arm") << true << 20 << QPoint(230, 150) << false;
    QTest::newRow("between the arms") << true << 20 << QPoint(212, 162) << false;
    QTest::newRow("hidden") << false << 20 << QPoint(215, 150) << false;
    QTest::newRow("size 0") << true << 0 << QPoint(200, 150) << false;
}

void tst_VideoWidget::centreCross()
{
    QFETCH(bool, visible);
    QFETCH(int, size);
    QFETCH(QPoint, probe);
    QFETCH(bool, crossed);

    auto view = showView(QSize(400, 300));
    QVERIFY(view);
    view->setCenterCrossVisible(visible);
    view->setCenterCrossSize(size);
    view->setCenterCrossColor(QColor(255, 255, 0));
    view->setUrl(m_blue);
    QString why;
    QVERIFY2(ViewProbe::waitForColours(view.get(), {{{20, 20}, blue}, {{380, 280}, blue}}, 10000, &why),
             qPrintable(why));
    // A one-pixel line drawn with antialiasing on a pixel boundary covers
    // two rows or columns by half: the reddest pixel around the probe tells.
    const auto reddest = [&] {
        const QImage image = ViewProbe::grab(view.get());
        int most = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                most = qMax(most, image.pixelColor(probe + QPoint(dx, dy)).red());
        }
        return most;
    };
    if (crossed)
        QTRY_VERIFY2(reddest() > 100, qPrintable(QString::number(reddest())));
    else
        QVERIFY2(reddest() < 40, qPrintable(QString::number(reddest())));
}

// Silent sources ----------------------------------------------------------------

void tst_VideoWidget::placeholderAndRestarts()
{
    const QString dead = QStringLiteral("rtsp://127.0.0.1:%1/none").arg(closedTcpPort());
    TimedLog log;
    auto view = showView(QSize(480, 360), dead);
    QVERIFY(view);
    QSignalSpy connectedSpy(view.get(), &VideoWidget::connectedChanged);
    QList<bool> connectedValues;
    connect(view.get(), &VideoWidget::connectedChanged, this,
            [&connectedValues, &view] { connectedValues << view->connected(); });

    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(480, 360), 6000);
    // White text across the middle, once the placeholder has reached the
    // screen (the upload and the paint that shows it are two steps).
    QImage image;
    const auto whitePixels = [&] {
        image = ViewProbe::grab(view.get());
        int count = 0;
        for (int y = 130; y < 230; ++y) {
            for (int x = 0; x < 480; ++x)
                count += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        }
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(whitePixels() > 200, 3000);
    QVERIFY(ViewProbe::near(image.pixelColor(10, 10), black, 10));
    QVERIFY(ViewProbe::near(image.pixelColor(470, 350), black, 10));
    QCOMPARE(view->fps(), 0.0);

    // Restarted with a growing delay, the placeholder redrawn and the view
    // told it is not connected every 500 ms.
    QTRY_VERIFY_WITH_TIMEOUT(log.timesOf(decoderStarted(dead)).size() >= 5, 15000);
    const QList<qint64> starts = log.timesOf(decoderStarted(dead));
    // The first restart comes 3 s after the view's last image (made with the
    // view, just after the log began), whenever the first start came.
    QVERIFY2(starts.at(1) >= 3000, qPrintable(QString::number(starts.at(1))));
    for (int i = 2; i < starts.size(); ++i) {
        // 250, 500, 1000 ... ms after a watchdog tick, with the slack of a
        // coarse timer, less what a busy machine may add to the time the
        // previous start was logged at (seen: 390 ms for 500).
        const qint64 least = qMin<qint64>(250LL << (i - 1), 5000) * 8 / 10 - 100;
        QVERIFY2(starts.at(i) - starts.at(i - 1) >= least,
                 qPrintable(QStringLiteral("restart %1 after %2 ms").arg(i).arg(starts.at(i) - starts.at(i - 1))));
    }
    QVERIFY(connectedSpy.count() >= 8);
    // Placeholders are no frames: the view never claims to be connected.
    QVERIFY(!connectedValues.contains(true));
    QVERIFY(!view->connected());
}

void tst_VideoWidget::placeholderPicture_data()
{
    QTest::addColumn<QUrl>("path");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("resource") << QUrl("qrc:/img/nosignal.png") << orange;
    QTest::newRow("local file URL") << QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/nosignal.png")) << orange;
    QTest::newRow("missing picture") << QUrl("qrc:/img/missing.png") << black;
}

void tst_VideoWidget::placeholderPicture()
{
    QFETCH(QUrl, path);
    QFETCH(QColor, colour);
    auto view = showView(QSize(320, 200));
    QVERIFY(view);
    view->setNoImagePath(path);
    // With no location at all, the placeholder comes 3 s after construction.
    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(320, 200), 6000);
    QString why;
    QVERIFY2(ViewProbe::waitForColours(view.get(), {{{5, 5}, colour}, {{315, 195}, colour}}, 3000, &why, 10),
             qPrintable(why));
}

void tst_VideoWidget::liveStreamStopsAndComesBack()
{
    const quint16 port = VideoFixtures::freeUdpPort();
    const QString location = QStringLiteral("udp://127.0.0.1:%1").arg(port);
    const QStringList output {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(port)};
    VideoFixtures::Peer sender = VideoFixtures::streamLive(m_quad, output);
    QVERIFY(sender);

    auto view = showView(QSize(400, 300), location);
    QVERIFY(view);
    // A view that shows nothing for 3 s restarts its source, less and less
    // often: on a busy machine the first attempts may be cut short.
    const Expectations picture {{{100, 75}, red}, {{300, 225}, white}};
    QString why;
    QVERIFY2(ViewProbe::waitForColours(view.get(), picture, 30000, &why), qPrintable(why));
    // The rate is estimated from frames that flow steadily, which may take a
    // busy machine many seconds; so may the placeholder, due 3 s after the
    // last frame.
    QTRY_VERIFY_WITH_TIMEOUT(view->fps() > 0, 30000);

    QSignalSpy connectedSpy(view.get(), &VideoWidget::connectedChanged);
    sender.reset();
    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(400, 300), 30000);
    QCOMPARE(view->fps(), 0.0);
    QVERIFY(!view->connected());
    QTRY_VERIFY_WITH_TIMEOUT(connectedSpy.count() >= 2, 30000);

    // The next restart finds the stream again (its decoder opens the port
    // once the one it replaced has let go of it): on a busy machine the
    // frames may need several seconds to flow steadily, and the view says
    // it is connected only then.
    sender = VideoFixtures::streamLive(m_quad, output);
    QVERIFY(sender);
    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(320, 240), 20000);
    QVERIFY2(ViewProbe::waitForColours(view.get(), picture, 10000, &why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(view->connected(), 20000);
}

void tst_VideoWidget::pauseSuspendsTheWatchdog()
{
    auto paused = showView(QSize(320, 240), m_quad);
    auto stopped = showView(QSize(300, 200), m_quadCopy);
    QVERIFY(paused && stopped);
    QString why;
    QVERIFY2(ViewProbe::waitForColours(paused.get(), {{{80, 60}, red}}, 10000, &why), qPrintable(why));
    QVERIFY2(ViewProbe::waitForColours(stopped.get(), {{{75, 50}, red}}, 10000, &why), qPrintable(why));

    QSignalSpy stateSpy(paused.get(), &VideoWidget::stateChanged);
    LogCapture log;
    paused->pause();
    stopped->stop();
    QTRY_VERIFY(!stateSpy.isEmpty() && stateSpy.last().at(0).toInt() == 2);

    // The stopped view shows its placeholder 3 s after its last frame, is
    // told it is not connected and restarts; the paused one, silent as
    // long, shows its last picture. (The restarted file shows frames again
    // at once: how often the stopped view is told before that depends on
    // the machine's speed.)
    // Both are recorded as they come: the restart may replace the
    // placeholder before a test that polls sees it.
    QList<bool> stoppedConnected;
    QList<QSize> stoppedSizes;
    connect(stopped.get(), &VideoWidget::connectedChanged, this,
            [&stoppedConnected, &stopped] { stoppedConnected << stopped->connected(); });
    connect(stopped.get(), &VideoWidget::imageSizeChanged, this,
            [&stoppedSizes, &stopped] { stoppedSizes << stopped->imageSize(); });
    QTRY_VERIFY_WITH_TIMEOUT(stoppedSizes.contains(QSize(300, 200)), 6000);
    QTRY_VERIFY_WITH_TIMEOUT(stoppedConnected.contains(false), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(decoderStarted(m_quadCopy)), 5000);
    QCOMPARE(paused->imageSize(), QSize(320, 240));
    QVERIFY(paused->connected());
    QVERIFY(!log.contains(decoderStarted(m_quad)));
    QVERIFY2(ViewProbe::waitForColours(paused.get(), {{{80, 60}, red}, {{240, 180}, white}}, 1000, &why),
             qPrintable(why));

    // Playing again resumes the paused stream.
    paused->play();
    QTRY_VERIFY(stateSpy.last().at(0).toInt() == 1);
    // The stopped view is back on its file.
    QTRY_COMPARE_WITH_TIMEOUT(stopped->imageSize(), QSize(320, 240), 10000);
}

void tst_VideoWidget::klvOncePerDistinctObject()
{
    KlvDecoder decoder;
    QList<QJsonObject> expected;
    for (const QByteArray &run : std::as_const(m_klvRuns))
        expected << decoder.decode(run);
    QVERIFY(expected.at(0).contains("ST0601"));
    QVERIFY(expected.at(2) != expected.at(1) && expected.at(2) != expected.at(3));

    // The view takes only the newest packet at each poll: a run that goes
    // by while the view is busy is never seen. The file plays again and
    // again until each run has been seen.
    auto view = showView(QSize(320, 240));
    QVERIFY(view);
    QList<QJsonObject> seen;
    connect(view.get(), &VideoWidget::klvChanged, this, [&] { seen << view->klv(); });
    view->setUrl(m_klv);
    const auto allSeen = [&] {
        return std::all_of(expected.cbegin(), expected.cend(),
                           [&](const QJsonObject &object) { return seen.contains(object); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allSeen(), 30000);
    // Told once per run of equal packets, with what the run decodes to.
    for (qsizetype i = 0; i < seen.size(); ++i) {
        QVERIFY(expected.contains(seen.at(i)));
        if (i > 0)
            QVERIFY(seen.at(i) != seen.at(i - 1));
    }
}

// Pointer and wheel ---------------------------------------------------------------

void tst_VideoWidget::clicks_data()
{
    QTest::addColumn<int>("mirror");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPointF>("normalized");

    // 1920 x 1080 kept in proportion in 1000 x 1000: shown at
    // (0, 218.75, 1000, 562.5).
    const int normal = VideoWidget::Normal;
    QTest::newRow("centre") << normal << QPoint(500, 500) << true << QPoint(960, 540) << QPointF(0.5, 0.5);
    QTest::newRow("top left corner") << normal << QPoint(0, 219) << true << QPoint(0, 0) << QPointF(0.0, 0.00044444);
    QTest::newRow("bottom right") << normal << QPoint(999, 781) << true << QPoint(1918, 1079)
                                  << QPointF(0.999, 0.99955556);
    QTest::newRow("above the picture") << normal << QPoint(500, 100) << false << QPoint() << QPointF();
    QTest::newRow("below the picture") << normal << QPoint(500, 900) << false << QPoint() << QPointF();
    // The pixel under the pointer, also when the picture is flipped.
    QTest::newRow("mirrored") << int(VideoWidget::MirrorHorizontal) << QPoint(250, 500) << true << QPoint(1440, 540)
                              << QPointF(0.75, 0.5);
}

void tst_VideoWidget::clicks()
{
    QFETCH(int, mirror);
    QFETCH(QPoint, position);
    QFETCH(bool, inside);
    QFETCH(QPoint, pixel);
    QFETCH(QPointF, normalized);

    auto view = showHdCameraView(VideoWidget::KeepAspectRatio);
    QVERIFY(view);
    view->setEnableClickInteraction(true);
    view->setMirrorMode(VideoWidget::MirrorMode(mirror));
    QSignalSpy point(view.get(), qOverload<QPoint>(&VideoWidget::imageClicked));
    QSignalSpy xy(view.get(), qOverload<int, int>(&VideoWidget::imageClicked));
    QSignalSpy pointF(view.get(), qOverload<QPointF>(&VideoWidget::imageClickedNormalized));
    QSignalSpy floats(view.get(), qOverload<float, float>(&VideoWidget::imageClickedNormalized));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, position);
    QCOMPARE(point.count(), inside ? 1 : 0);
    QCOMPARE(xy.count(), point.count());
    QCOMPARE(pointF.count(), point.count());
    QCOMPARE(floats.count(), point.count());
    if (!inside)
        return;
    QCOMPARE(point.at(0).at(0).toPoint(), pixel);
    QCOMPARE(xy.at(0).at(0).toInt(), pixel.x());
    QCOMPARE(xy.at(0).at(1).toInt(), pixel.y());
    const QPointF n = pointF.at(0).at(0).toPointF();
    QVERIFY2(qAbs(n.x() - normalized.x()) < 1e-4 && qAbs(n.y() - normalized.y()) < 1e-4,
             qPrintable(QStringLiteral("%1, %2").arg(n.x()).arg(n.y())));
    QCOMPARE(floats.at(0).at(0).toFloat(), float(n.x()));
    QCOMPARE(floats.at(0).at(1).toFloat(), float(n.y()));
}

void tst_VideoWidget::selection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("rect"); // null: nothing emitted

    // The rectangle from the press to the pointer includes both: 201 x 301
    // widget pixels for (100, 100) to (300, 400).
    QTest::newRow("starts above the picture: cut to it")
        << QPoint(100, 100) << QPoint(300, 400) << QRect(192, 0, 385, 349);
    // Drawn from the bottom right, Qt's rectangle normalises to (101, 101)
    // - (299, 399).
    QTest::newRow("dragged up and left") << QPoint(300, 400) << QPoint(100, 100) << QRect(193, 0, 382, 348);
    QTest::newRow("inside") << QPoint(250, 300) << QPoint(750, 700) << QRect(480, 156, 961, 769);
    QTest::newRow("outside the picture") << QPoint(100, 10) << QPoint(300, 100) << QRect();
}

void tst_VideoWidget::selection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, rect);

    auto view = showHdCameraView(VideoWidget::KeepAspectRatio);
    QVERIFY(view);
    view->setEnableClickInteraction(true);
    QSignalSpy rectSpy(view.get(), qOverload<QRect>(&VideoWidget::selectionFinished));
    QSignalSpy intSpy(view.get(), qOverload<int, int, int, int>(&VideoWidget::selectionFinished));
    QSignalSpy rectFSpy(view.get(), qOverload<QRectF>(&VideoWidget::selectionFinishedNormalized));
    QSignalSpy floatSpy(view.get(), qOverload<float, float, float, float>(&VideoWidget::selectionFinishedNormalized));
    QSignalSpy clicks(view.get(), qOverload<QPoint>(&VideoWidget::imageClicked));

    QTest::mousePress(view.get(), Qt::LeftButton, Qt::ShiftModifier, from);
    QCOMPARE(view->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(view.get(), to);
    // Another button does not end the selection.
    QTest::mouseRelease(view.get(), Qt::RightButton, Qt::ShiftModifier, to);
    QCOMPARE(rectSpy.count(), 0);
    QCOMPARE(view->cursor().shape(), Qt::CrossCursor);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::ShiftModifier, to);
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(clicks.count(), 0);

    QCOMPARE(rectSpy.count(), rect.isNull() ? 0 : 1);
    QCOMPARE(intSpy.count(), rectSpy.count());
    QCOMPARE(rectFSpy.count(), rectSpy.count());
    QCOMPARE(floatSpy.count(), rectSpy.count());
    if (rect.isNull())
        return;
    QCOMPARE(rectSpy.at(0).at(0).toRect(), rect);
    QCOMPARE(intSpy.at(0).at(0).toInt(), rect.x());
    QCOMPARE(intSpy.at(0).at(1).toInt(), rect.y());
    QCOMPARE(intSpy.at(0).at(2).toInt(), rect.width());
    QCOMPARE(intSpy.at(0).at(3).toInt(), rect.height());
    const QRectF normalized(rect.x() / 1920.0, rect.y() / 1080.0, rect.width() / 1920.0, rect.height() / 1080.0);
    const QRectF n = rectFSpy.at(0).at(0).toRectF();
    QVERIFY(qAbs(n.x() - normalized.x()) < 1e-6 && qAbs(n.y() - normalized.y()) < 1e-6);
    QVERIFY(qAbs(n.width() - normalized.width()) < 1e-6 && qAbs(n.height() - normalized.height()) < 1e-6);
    QCOMPARE(floatSpy.at(0).at(2).toFloat(), float(n.width()));
}

namespace {

void hover(QWidget *view, const QPoint &position, QEvent::Type type = QEvent::HoverMove)
{
    QHoverEvent event(type, position, view->mapToGlobal(position), QPointF(-1, -1));
    QCoreApplication::sendEvent(view, &event);
}

void wheel(QWidget *view, int delta)
{
    const QPointF position(500, 500);
    QWheelEvent event(position, view->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &event);
}

} // namespace

void tst_VideoWidget::hoverAndWheel()
{
    auto view = showHdCameraView(VideoWidget::KeepAspectRatio);
    QVERIFY(view);
    QSignalSpy moves(view.get(), &VideoWidget::mouseMove);
    QSignalSpy scrolls(view.get(), &VideoWidget::scrollEvent);

    hover(view.get(), QPoint(500, 500));
    hover(view.get(), QPoint(500, 500));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.at(0).at(0).toPoint(), QPoint(960, 540));
    hover(view.get(), QPoint(501, 500));
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves.at(1).at(0).toPoint(), QPoint(961, 540));
    // Outside the picture: remembered, not reported.
    hover(view.get(), QPoint(500, 100));
    QCOMPARE(moves.count(), 2);
    // After leaving, the same pixel is reported again.
    hover(view.get(), QPoint(501, 500));
    hover(view.get(), QPoint(501, 500), QEvent::HoverLeave);
    hover(view.get(), QPoint(501, 500));
    QCOMPARE(moves.count(), 4);

    wheel(view.get(), 120);
    wheel(view.get(), -240);
    QCOMPARE(scrolls.count(), 2);
    QCOMPARE(scrolls.at(0).at(0).toInt(), 120);
    QCOMPARE(scrolls.at(1).at(0).toInt(), -240);

    // Widget position (0, 0) means "no hover yet": in Fill it is on the
    // picture and reported every time.
    view->setScalingMode(VideoWidget::Fill);
    QTRY_VERIFY(ViewProbe::mismatch(ViewProbe::grab(view.get()), {{{5, 5}, green}}).isEmpty());
    moves.clear();
    hover(view.get(), QPoint(0, 0));
    hover(view.get(), QPoint(0, 0));
    QCOMPARE(moves.count(), 2);
    QCOMPARE(moves.at(1).at(0).toPoint(), QPoint(0, 0));
}

void tst_VideoWidget::withoutClickInteraction()
{
    auto view = showHdCameraView(VideoWidget::KeepAspectRatio);
    QVERIFY(view);
    QVERIFY(!view->enableClickInteraction());
    QSignalSpy clicks(view.get(), qOverload<QPoint>(&VideoWidget::imageClicked));
    QSignalSpy selections(view.get(), qOverload<QRect>(&VideoWidget::selectionFinished));
    QSignalSpy moves(view.get(), &VideoWidget::mouseMove);
    QSignalSpy scrolls(view.get(), &VideoWidget::scrollEvent);

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(500, 500));
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 300));
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(view.get(), QPoint(600, 600));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(600, 600));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(selections.count(), 0);

    // The pointer that QTest moved over the window reports hovers of its
    // own: look for the one sent here.
    hover(view.get(), QPoint(500, 500));
    wheel(view.get(), 120);
    bool reported = false;
    for (const QList<QVariant> &args : std::as_const(moves))
        reported = reported || args.at(0).toPoint() == QPoint(960, 540);
    QVERIFY(reported);
    QCOMPARE(scrolls.count(), 1);
}

void tst_VideoWidget::placeholderTakesNoClicks()
{
    // With nothing to play, the placeholder comes 3 s after construction, at
    // the view's size: its pixels are the view's own, and a tracker asked
    // for one of them would be sent window coordinates.
    auto view = showView(QSize(480, 360));
    QVERIFY(view);
    view->setEnableClickInteraction(true);
    QSignalSpy clicks(view.get(), qOverload<int, int>(&VideoWidget::imageClicked));
    QSignalSpy selections(view.get(), qOverload<int, int, int, int>(&VideoWidget::selectionFinished));
    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(480, 360), 6000);
    // Drawn: its white text lies across the middle.
    const auto textShown = [&] {
        const QImage shown = ViewProbe::grab(view.get());
        int white = 0;
        for (int x = 0; x < shown.width(); ++x)
            white += shown.pixelColor(x, 180).lightness() > 200 || shown.pixelColor(x, 150).lightness() > 200 ? 1 : 0;
        return white > 20;
    };
    QTRY_VERIFY_WITH_TIMEOUT(textShown(), 3000);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(240, 180));
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 100));
    QTest::mouseMove(view.get(), QPoint(300, 250));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 250));
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(selections.count(), 0);

    // Frames of a stream name image pixels again.
    QImage picture(640, 480, QImage::Format_RGBA8888);
    picture.fill(green);
    feedCamera(picture);
    view->setUrl(QStringLiteral("webcam"));
    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(640, 480), 10000);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(240, 180));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 320);
    QCOMPARE(clicks.at(0).at(1).toInt(), 240);
}

void tst_VideoWidget::viewRectangle()
{
    // Before any picture the rectangle is refused.
    QImage picture(1920, 1080, QImage::Format_RGBA8888);
    picture.fill(green);
    feedCamera(picture);
    auto view = showView(QSize(1000, 1000));
    QVERIFY(view);
    view->setScalingMode(VideoWidget::KeepAspectRatio);
    view->setEnableClickInteraction(true);
    view->setViewRect(QRect(100, 50, 400, 300));
    view->setUrl(QStringLiteral("webcam"));
    QString why;
    QVERIFY2(ViewProbe::waitForColours(view.get(), {{QPoint(500, 500), green}}, 10000, &why), qPrintable(why));

    QSignalSpy clicks(view.get(), qOverload<QPoint>(&VideoWidget::imageClicked));
    QSignalSpy moves(view.get(), &VideoWidget::mouseMove);
    const auto clickAt = [&](const QPoint &position) {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, position);
        return clicks.isEmpty() ? QPoint(-1, -1) : clicks.last().at(0).toPoint();
    };
    QCOMPARE(clickAt(QPoint(500, 500)), QPoint(960, 540));
    QCOMPARE(clickAt(QPoint(0, 219)), QPoint(0, 0));

    // Image columns 100 to 499 and lines 50 to 349: in proportion 4:3, so
    // shown at (0, 125, 1000, 750) once painted.
    view->setViewRect(QRect(100, 50, 400, 300));
    QVERIFY2(ViewProbe::waitForColours(view.get(), {{QPoint(500, 150), green}}, 5000, &why), qPrintable(why));
    QCOMPARE(clickAt(QPoint(500, 500)), QPoint(300, 200));
    QCOMPARE(clickAt(QPoint(0, 125)), QPoint(100, 50));
    QCOMPARE(clickAt(QPoint(999, 874)), QPoint(499, 349));
    hover(view.get(), QPoint(500, 500));
    QCOMPARE(moves.last().at(0).toPoint(), QPoint(300, 200));

    // Moved left past the edge: stops at column 0.
    view->moveView(-200, 0);
    QCOMPARE(clickAt(QPoint(0, 125)), QPoint(0, 50));

    // Clamped to the picture: (1800, 1000, 120, 80).
    view->setViewRect(QRect(1800, 1000, 400, 300));
    QCOMPARE(clickAt(QPoint(500, 500)), QPoint(1860, 1040));
    // One that leaves nothing of the picture changes nothing.
    view->setViewRect(QRect(2000, 10, 100, 100));
    QCOMPARE(clickAt(QPoint(500, 500)), QPoint(1860, 1040));
    // The whole picture again.
    view->setViewRect(QRect(0, 0, 1920, 1080));
    QVERIFY2(ViewProbe::waitForColours(view.get(), {{QPoint(500, 150), black}}, 5000, &why, 10), qPrintable(why));
    QCOMPARE(clickAt(QPoint(500, 500)), QPoint(960, 540));
    QCOMPARE(clickAt(QPoint(0, 219)), QPoint(0, 0));
}

void tst_VideoWidget::sizeHints()
{
    auto view = showHdCameraView(VideoWidget::KeepAspectRatio);
    QVERIFY(view);
    QSignalSpy geometry(view.get(), &VideoWidget::forceAspectRatioChanged);
    view->setForceAspectRatio(true);
    QCOMPARE(geometry.count(), 1);
    QVERIFY(view->hasHeightForWidth());
    QCOMPARE(view->heightForWidth(800), 450);
    QCOMPARE(view->heightForWidth(1), 1);
    QCOMPARE(view->sizeHint(), QSize(1920, 1080));

    view->setScalingMode(VideoWidget::Fill);
    QVERIFY(!view->hasHeightForWidth());
    QCOMPARE(view->heightForWidth(800), -1);
    QCOMPARE(view->sizeHint(), QSize(1920, 1080));

    view->setForceAspectRatio(false);
    QCOMPARE(view->sizeHint(), VideoWidget().sizeHint());
}

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_VideoWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videowidget.moc"
