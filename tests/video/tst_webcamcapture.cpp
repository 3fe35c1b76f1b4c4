// The camera capture against a stand-in camera (no camera device exists
// here), and the system camera path where there is no device.
#include "fakecamerabackend.h"
#include "logcapture.h"

#include <video/camera/camerabackend.h>
#include <video/camera/webcamcapture.h>

#include <QSignalSpy>
#include <QTest>
#include <QVideoFrameFormat>

#include <memory>

namespace {
// These texts must match the capture's warnings letter for letter: after a rewording the rows that
// expect one warning fail, but those that expect none still pass.
const QString noVga = QStringLiteral("[WebcamCapture] Format 640x480 non trouvé, utilisation du format par défaut.");
const QString notConverted = QStringLiteral("[WebcamCapture] Impossible de convertir QVideoFrame en QImage.");
} // namespace

class tst_WebcamCapture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void formatChoice_data();
    void formatChoice();
    void startAndStop_data();
    void startAndStop();
    void frames_data();
    void frames();
    void framesFromAnotherThread();
    void systemCameraWithoutDevice();

private:
    void useFake(const QList<QSize> &formats, bool error = false)
    {
        // Captured by value: the factory runs after useFake() has returned, when the list behind
        // the reference may be gone.
        CameraBackend::setFactory([formats, error] { return std::make_unique<FakeCameraBackend>(formats, error); });
    }
};

void tst_WebcamCapture::cleanup()
{
    CameraBackend::setFactory({});
}

void tst_WebcamCapture::formatChoice_data()
{
    QTest::addColumn<QList<QSize>>("formats");
    // An index into "formats", or -1 for no match: {320x240, 640x480, 640x480} gives 1, the first
    // of the two equal sizes.
    QTest::addColumn<int>("chosen");
    QTest::newRow("720p and VGA") << QList<QSize> {{1280, 720}, {640, 480}} << 1;
    QTest::newRow("VGA twice: the first") << QList<QSize> {{320, 240}, {640, 480}, {640, 480}} << 1;
    QTest::newRow("1080p only") << QList<QSize> {{1920, 1080}} << -1;
    QTest::newRow("480 x 640 is not VGA") << QList<QSize> {{480, 640}} << -1;
    QTest::newRow("no format") << QList<QSize> {} << -1;
}

void tst_WebcamCapture::formatChoice()
{
    QFETCH(QList<QSize>, formats);
    QFETCH(int, chosen);
    useFake(formats);
    // Set up before the capture, because the format is chosen, and its absence logged, during
    // construction.
    LogCapture log;
    WebcamCapture capture;
    QVERIFY(FakeCameraBackend::latest);
    QCOMPARE(FakeCameraBackend::latest->chosenFormat, chosen);
    QCOMPARE(log.count(noVga), chosen < 0 ? 1 : 0);
    // Built inactive.
    QCOMPARE(FakeCameraBackend::latest->activeCalls, 0);
}

void tst_WebcamCapture::startAndStop_data()
{
    QTest::addColumn<bool>("error");
    QTest::newRow("camera ready") << false;
    QTest::newRow("camera in error") << true;
}

void tst_WebcamCapture::startAndStop()
{
    QFETCH(bool, error);
    useFake({{640, 480}}, error);
    auto capture = std::make_unique<WebcamCapture>();
    FakeCameraBackend *camera = FakeCameraBackend::latest;

    // Stopping an inactive camera asks nothing of it.
    capture->stop();
    QCOMPARE(camera->activeCalls, 0);

    capture->start();
    QCOMPARE(camera->active, !error);
    // With a camera in error, start() must make no request at all, rather than one that fails; the
    // later stop() then has nothing to undo and the count stays 0.
    QCOMPARE(camera->activeCalls, error ? 0 : 1);

    capture->stop();
    QVERIFY(!camera->active);
    QCOMPARE(camera->activeCalls, error ? 0 : 2);

    // The destructor deactivates only an active camera.
    capture->start();
    const int calls = camera->activeCalls;
    capture.reset();
    QCOMPARE(camera->activeCalls, error ? calls : calls + 1);
}

void tst_WebcamCapture::frames_data()
{
    QTest::addColumn<QVideoFrame>("frame");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<bool>("warned");

    // Three different channel values, so that a conversion that swaps two of them fails the pixel
    // checks in frames().
    QImage image(64, 48, QImage::Format_RGBA8888);
    image.fill(QColor(10, 200, 30));
    QTest::newRow("RGBA frame") << FakeCameraBackend::frameOf(image) << true << false;
    // An invalid frame is dropped silently; only a frame that holds data but cannot be converted
    // is worth a warning.
    QTest::newRow("invalid frame") << QVideoFrame() << false << false;

    // A JPEG frame whose bytes are no JPEG: mapped, but not convertible.
    QVideoFrame jpeg(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_Jpeg));
    // The bytes can be written only while the frame is mapped. Repeated 0x5A cannot pass for a
    // JPEG, which starts with FF D8.
    if (jpeg.map(QVideoFrame::WriteOnly)) {
        memset(jpeg.bits(0), 0x5A, size_t(jpeg.mappedBytes(0)));
        jpeg.unmap();
    }
    QTest::newRow("unconvertible frame") << jpeg << false << true;
}

void tst_WebcamCapture::frames()
{
    QFETCH(QVideoFrame, frame);
    QFETCH(bool, delivered);
    QFETCH(bool, warned);
    useFake({{640, 480}});
    WebcamCapture capture;
    QSignalSpy spy(&capture, &WebcamCapture::newFrameAvailable);
    capture.start();
    LogCapture log;
    // The counts are read straight after this call, so a frame pushed from the capture's own
    // thread has to be delivered before push() returns.
    FakeCameraBackend::latest->push(frame);
    QCOMPARE(spy.count(), delivered ? 1 : 0);
    QCOMPARE(log.count(notConverted), warned ? 1 : 0);
    if (delivered) {
        const QImage image = spy.at(0).at(0).value<QImage>();
        QCOMPARE(image.size(), QSize(64, 48));
        const QColor pixel = image.pixelColor(5, 5);
        QCOMPARE(pixel.red(), 10);
        QCOMPARE(pixel.green(), 200);
        QCOMPARE(pixel.blue(), 30);
    }
}

void tst_WebcamCapture::framesFromAnotherThread()
{
    // A multimedia thread's frames reach the capture's own thread, one
    // image per frame.
    useFake({{640, 480}});
    WebcamCapture capture;
    QSignalSpy spy(&capture, &WebcamCapture::newFrameAvailable);
    QList<Qt::HANDLE> threads;
    connect(&capture, &WebcamCapture::newFrameAvailable, this, [&threads] { threads << QThread::currentThreadId(); });
    capture.start();
    FakeCameraBackend *camera = FakeCameraBackend::latest;
    QImage image(32, 24, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    const QVideoFrame frame = FakeCameraBackend::frameOf(image);
    std::unique_ptr<QThread> producer(QThread::create([camera, frame] {
        for (int i = 0; i < 5; ++i)
            camera->push(frame);
    }));
    producer->start();
    // The producer must be done before the capture and its camera go out of scope. This wait runs
    // no event loop, so frames queued for this thread arrive only in QTRY_COMPARE, which processes
    // events until all 5 are in.
    QVERIFY(producer->wait(5000));
    QTRY_COMPARE(spy.count(), 5);
    for (Qt::HANDLE thread : std::as_const(threads))
        QCOMPARE(thread, QThread::currentThreadId());
}

void tst_WebcamCapture::systemCameraWithoutDevice()
{
    // No /dev/video* here: the system camera has no format, and starting it
    // brings no frame.
    LogCapture log;
    // No useFake() here: with the factory cleared, the capture takes the system camera path.
    WebcamCapture capture;
    QCOMPARE(log.count(noVga), 1);
    QSignalSpy spy(&capture, &WebcamCapture::newFrameAvailable);
    capture.start();
    capture.stop();
    // Gives a queued frame its chance to arrive, without which a count of 0 would prove little.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(tst_WebcamCapture)
#include "tst_webcamcapture.moc"
