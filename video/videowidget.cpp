/*
 * Shows one video source at a time and turns pointer positions back into image pixels. A chosen
 * location passes through the resolver to startSource(), which runs a decoder thread or the
 * webcam. Decoded frames wait in a mailbox for the poll timer, webcam frames come by signal, and
 * both reach uploadImage(), which fills a texture and sets m_framePending until paintGL() has
 * drawn it. paintGL() also leaves m_displayRect, which mapToImage() needs for clicks, hovering and
 * selections. A watchdog shows a placeholder and restarts a source that falls silent, and
 * m_generation discards resolver answers that a later choice has overtaken.
 */
#include "videowidget.h"

#include "decoderthread.h"
#include "streaminterfaceresolver.h"
#include "webcamcapture.h"

#include <QDateTime>
#include <QDebug>
#include <QHoverEvent>
#include <QImage>
#include <QLineF>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

namespace {

// uTex is an affine 3x3 matrix applied to (u, v, 1), so crop, flip, turn and offset all fit into
// one uniform; uMvp only scales the quad.
const char *const vertexShaderSource =
    "#version 330 core\n"
    "layout(location=0) in vec2 vPos;\n"
    "layout(location=1) in vec2 vTc;\n"
    "uniform mat3 uTex;\n"
    "uniform mat4 uMvp;\n"
    "out vec2 tc;\n"
    "void main(){ tc = (uTex * vec3(vTc,1)).xy; gl_Position = uMvp*vec4(vPos,0,1);}";

const char *const fragmentShaderSource =
    "#version 330 core\n"
    "in vec2 tc;\n"
    "uniform sampler2D uTexSampler;\n"
    "out vec4 frag;\n"
    "void main(){ frag = texture(uTexSampler, tc); }";

// Position x, y and texture coordinate u, v of the quad, as a triangle fan;
// v = 0 is the first image line, drawn at the top.
const float quadVertices[16] = {
    -1.f, -1.f, 0.f, 1.f,
     1.f, -1.f, 1.f, 1.f,
     1.f,  1.f, 1.f, 0.f,
    -1.f,  1.f, 0.f, 0.f,
};

constexpr int perInterfaceTimeoutMs = 500;
constexpr int overallResolveTimeoutMs = 4000;
constexpr int firstReconnectDelayMs = 250;
constexpr qint64 frameTimeoutMs = 3000;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The newest entry stays however old it is. With arrivals at 0, 600 and 1200 and now = 1200, the 0
// goes and 600 stays, being only 600 ms old.
void dropOldArrivals(QList<qint64> &arrivals, qint64 now)
{
    while (arrivals.size() >= 2 && now - arrivals.first() > 1000)
        arrivals.removeFirst();
}

} // namespace

VideoWidget::VideoWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    // This timer is served by timerEvent() and drives the display: about 60 times a second it
    // looks for a new frame and asks for a repaint if one is waiting.
    m_pollTimerId = startTimer(16, Qt::PreciseTimer);

    m_frameMailbox = std::make_shared<Mailbox<RgbaFrame>>();
    m_klvMailbox = std::make_shared<Mailbox<KlvPacket>>();
    m_klvDecoder = std::make_unique<KlvDecoder>();

    m_frameTimeoutTimer = new QTimer(this);
    connect(m_frameTimeoutTimer, &QTimer::timeout, this, &VideoWidget::checkFrameTimeout);
    m_frameTimeoutTimer->start(500);
    m_lastImageMs = nowMs();

    auto *connectedTimer = new QTimer(this);
    connectedTimer->setTimerType(Qt::PreciseTimer);
    connect(connectedTimer, &QTimer::timeout, this, &VideoWidget::estimateConnected);
    connectedTimer->start(1000);

    connect(this, &VideoWidget::backgroundColorChanged, this, &VideoWidget::updateBorderColor);
    // sizeHint() and heightForWidth() depend on this flag and on the image size, so the layout has
    // to be told when either changes.
    connect(this, &VideoWidget::forceAspectRatioChanged, this, [this] { updateGeometry(); });
    connect(this, &VideoWidget::imageSizeChanged, this, [this] {
        if (m_forceAspectRatio)
            updateGeometry();
    });

    // Without this attribute Qt sends no hover events, and event() could not report the mouse
    // position while no button is pressed.
    setAttribute(Qt::WA_Hover);
    // Counting from construction gives the first source the whole of frameTimeoutMs before
    // checkFrameTimeout() puts up the placeholder.
    m_lastFrameMs = nowMs();

    m_reconnectTimer = new QTimer(this);
    // Single shot, so each further restart has to be armed again by checkFrameTimeout(), which
    // also lengthens the delay.
    m_reconnectTimer->setSingleShot(true);
    m_reconnectTimer->setTimerType(Qt::CoarseTimer);
    connect(m_reconnectTimer, &QTimer::timeout, this, &VideoWidget::applyCurrentUrl);
}

// The source is stopped before the GL objects go. These can only be freed with their context
// current, and a widget that was never shown may have none. The shader program is a child of the
// widget but is deleted by hand, because the QObject base would delete it only after the
// QOpenGLWidget part, and with it the context, is gone.
VideoWidget::~VideoWidget()
{
    killTimer(m_pollTimerId);
    m_frameTimeoutTimer->stop();
    stopSource();
    if (context() && context()->isValid()) {
        makeCurrent();
        m_texture.reset();
        delete m_program;
        m_program = nullptr;
        if (m_unpackBuffer.isCreated())
            m_unpackBuffer.destroy();
        m_vertexBuffer.destroy();
        m_vao.destroy();
        doneCurrent();
    }
    m_glReady = false;
    m_reconnectTimer->stop();
}

// Version 3.3 core matches the "#version 330 core" shaders, and a core profile demands the vertex
// array object that initializeGL() sets up. Swap interval 0 keeps buffer swaps from waiting for
// the vertical retrace; the poll timer sets the pace instead.
QSurfaceFormat VideoWidget::surfaceFormat()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);
    return format;
}

// Properties ---------------------------------------------------------------

QString VideoWidget::url() const { return m_url; }
QColor VideoWidget::backgroundColor() const { return m_backgroundColor; }
QStringList VideoWidget::urlList() const { return m_urlList; }
int VideoWidget::currentUrlIndex() const { return m_currentUrlIndex; }
VideoWidget::MirrorMode VideoWidget::mirrorMode() const { return MirrorMode(m_mirrorMode); }
VideoWidget::RotationAngle VideoWidget::rotationAngle() const { return RotationAngle(m_rotationAngle); }
VideoWidget::ScalingMode VideoWidget::scalingMode() const { return ScalingMode(m_scalingMode); }
double VideoWidget::zoom() const { return m_zoom; }
QSize VideoWidget::fixedImageSize() const { return m_fixedImageSize; }
QUrl VideoWidget::noImagePath() const { return m_noImagePath; }
bool VideoWidget::enableClickInteraction() const { return m_enableClickInteraction; }
bool VideoWidget::connected() const { return m_connected; }
double VideoWidget::fps() const { return m_fps; }
bool VideoWidget::centerCrossVisible() const { return m_centerCrossVisible; }
int VideoWidget::centerCrossSize() const { return m_centerCrossSize; }
QColor VideoWidget::centerCrossColor() const { return m_centerCrossColor; }
QString VideoWidget::codecName() const { return m_codecName; }
QSize VideoWidget::imageSize() const { return m_imageSize; }
QJsonObject VideoWidget::klv() const { return m_klv; }
bool VideoWidget::forceAspectRatio() const { return m_forceAspectRatio; }
bool VideoWidget::locationFromDevice() const { return m_locationFromDevice; }

void VideoWidget::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    Q_EMIT backgroundColorChanged();
}

void VideoWidget::setMirrorMode(MirrorMode mode)
{
    if (m_mirrorMode == mode)
        return;
    m_mirrorMode = mode;
    Q_EMIT mirrorModeChanged(mode);
}

void VideoWidget::setRotationAngle(RotationAngle angle)
{
    if (m_rotationAngle == angle)
        return;
    m_rotationAngle = angle;
    Q_EMIT rotationAngleChanged(angle);
}

void VideoWidget::setScalingMode(ScalingMode mode)
{
    if (m_scalingMode == mode)
        return;
    m_scalingMode = mode;
    Q_EMIT scalingModeChanged(mode);
    update();
}

void VideoWidget::setZoom(double zoom)
{
    // The comparison is relative, to about one part in 10^12, so rounding noise emits no signal,
    // while 1.0 and 1.001 still count as different.
    if (qFuzzyCompare(m_zoom, zoom))
        return;
    m_zoom = zoom;
    Q_EMIT zoomChanged(zoom);
    update();
}

void VideoWidget::setFixedImageSize(const QSize &size)
{
    if (m_fixedImageSize == size)
        return;
    m_fixedImageSize = size;
    Q_EMIT fixedImageSizeChanged(size);
    update();
}

void VideoWidget::setNoImagePath(const QUrl &path)
{
    if (m_noImagePath == path)
        return;
    m_noImagePath = path;
    Q_EMIT noImagePathChanged();
}

void VideoWidget::setEnableClickInteraction(bool enable)
{
    if (m_enableClickInteraction == enable)
        return;
    m_enableClickInteraction = enable;
    Q_EMIT enableClickInteractionChanged();
}

void VideoWidget::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged();
}

void VideoWidget::setFps(double fps)
{
    if (m_fps == fps)
        return;
    m_fps = fps;
    Q_EMIT fpsChanged();
}

void VideoWidget::setCenterCrossVisible(bool visible)
{
    if (m_centerCrossVisible == visible)
        return;
    m_centerCrossVisible = visible;
    Q_EMIT centerCrossVisibleChanged();
}

void VideoWidget::setCenterCrossSize(int size)
{
    if (m_centerCrossSize == size)
        return;
    m_centerCrossSize = size;
    Q_EMIT centerCrossSizeChanged();
}

void VideoWidget::setCenterCrossColor(const QColor &color)
{
    if (m_centerCrossColor == color)
        return;
    m_centerCrossColor = color;
    Q_EMIT centerCrossColorChanged();
}

void VideoWidget::setCodecName(const QString &name)
{
    if (m_codecName == name)
        return;
    m_codecName = name;
    Q_EMIT codecNameChanged();
}

void VideoWidget::setImageSize(const QSize &size)
{
    if (m_imageSize == size)
        return;
    m_imageSize = size;
    Q_EMIT imageSizeChanged();
}

void VideoWidget::setKlv(const QJsonObject &klv)
{
    if (m_klv == klv)
        return;
    m_klv = klv;
    Q_EMIT klvChanged();
}

void VideoWidget::setForceAspectRatio(bool force)
{
    if (m_forceAspectRatio == force)
        return;
    m_forceAspectRatio = force;
    Q_EMIT forceAspectRatioChanged();
}

void VideoWidget::setLocationFromDevice(bool fromDevice)
{
    // Only stored here: startSource() hands it to a new decoder before the thread starts, so a
    // change takes effect with the next source and not in the running one.
    m_locationFromDevice = fromDevice;
}

qlonglong VideoWidget::positionMs() const
{
    // -1 stands for "no decoder", which is also the answer while the webcam plays. The three
    // getters below follow the same rule.
    return m_decoder ? m_decoder->timeline().posMs : -1;
}

qlonglong VideoWidget::durationMs() const
{
    return m_decoder ? m_decoder->timeline().durationMs : -1;
}

qlonglong VideoWidget::bufferHeadMs() const
{
    return m_decoder ? m_decoder->timeline().headMs : -1;
}

qlonglong VideoWidget::bufferTailMs() const
{
    return m_decoder ? m_decoder->timeline().tailMs : -1;
}

bool VideoWidget::live() const
{
    // Without a decoder the view counts as live; this covers the webcam, which has no timeline.
    return m_decoder ? m_decoder->timeline().isLive : true;
}

// Choosing what to play ----------------------------------------------------

void VideoWidget::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    // Set before the list, so that applyCurrentUrl() later finds m_url equal to the list entry and
    // does not emit urlChanged() a second time.
    m_url = url;
    Q_EMIT urlChanged(m_url);
    setUrlList({url});
}

void VideoWidget::setUrlList(const QStringList &list)
{
    if (list == m_urlList)
        return;
    m_urlList = list;
    Q_EMIT urlListChanged(m_urlList);
    m_currentUrlIndex = 0;
    // The start waits for the event loop, so a caller can set the list and then the index. Both
    // calls queue an apply, both applies see the final index, and m_generation makes the answer to
    // the earlier one void.
    QTimer::singleShot(0, this, &VideoWidget::applyCurrentUrl);
}

void VideoWidget::setCurrentUrlIndex(int index)
{
    // -1 is accepted and means that nothing is selected; applyCurrentUrl() then stops the source.
    // Selecting the current index again does not restart it.
    if (index < -1 || index >= m_urlList.size() || index == m_currentUrlIndex)
        return;
    m_currentUrlIndex = index;
    Q_EMIT currentUrlIndexChanged(index);
    QTimer::singleShot(0, this, &VideoWidget::applyCurrentUrl);
}

void VideoWidget::nextUrl()
{
    if (m_urlList.isEmpty())
        return;
    const qint64 size = m_urlList.size();
    // Wraps at the end: with three entries, index 2 gives 3 % 3 = 0. From -1 the first entry is
    // chosen.
    setCurrentUrlIndex(int((qint64(m_currentUrlIndex) + 1) % size));
}

void VideoWidget::previousUrl()
{
    if (m_urlList.isEmpty())
        return;
    const qint64 size = m_urlList.size();
    // The size is added first because % keeps the sign in C++: with three entries, index 0 gives
    // (3 + 0 - 1) % 3 = 2, where -1 % 3 would give -1.
    setCurrentUrlIndex(int((size + m_currentUrlIndex - 1) % size));
}

void VideoWidget::applyCurrentUrl()
{
    // m_reconnectTimer runs this method too, so a restart reads the index afresh and looks for the
    // network interface again.
    if (m_currentUrlIndex < 0 || m_currentUrlIndex >= m_urlList.size()) {
        stopSource();
        return;
    }
    const QString location = m_urlList.at(m_currentUrlIndex);
    if (m_url != location) {
        m_url = location;
        Q_EMIT urlChanged(m_url);
    }
    // The callbacks compare their copy of this number with m_generation. A later call raises it,
    // and so does stopSource(), so a resolve that is still in flight when the user stops or
    // switches cannot start its source any more.
    const qint64 generation = ++m_generation;

    // The source that plays now keeps playing until a callback starts the
    // new one.
    auto *resolver = new StreamInterfaceResolver(this);
    resolver->resolve(
        location,
        [this, resolver, generation, location](const StreamInterfaceResolver::Result &result) {
            if (generation == m_generation) {
                // Finding the group is not a frame: the restart delay keeps
                // growing until one comes, or a source slow to show its
                // first picture would be restarted every 500 ms for ever.
                if (m_reconnectTimer->isActive())
                    m_reconnectTimer->stop();
                const QString localAddress = result.localAddress.toString();
                qDebug() << "OK interface =" << result.iface.humanReadableName() << "localaddr =" << localAddress;
                // The parameter joins an existing query with '&': "a?x=1" becomes
                // "a?x=1&localaddr=...", while plain "a" becomes "a?localaddr=...".
                const QChar separator = location.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
                startSource(location + separator + QStringLiteral("localaddr=%1").arg(localAddress));
                qDebug().noquote() << QStringLiteral("ffplay -f mpegts \"rtp://@%1:%2?localaddr=%3\"")
                                          .arg(result.group.toString())
                                          .arg(result.port)
                                          .arg(localAddress);
            }
            // Released whether or not the answer still counts. It has to be deleteLater(), because
            // the resolver is still executing this callback.
            resolver->deleteLater();
        },
        [this, resolver, generation, location](const QString &message) {
            if (generation == m_generation) {
                qWarning() << "Resolver error:" << message;
                // A failed resolve is not the end: the location is tried unchanged, just without
                // the localaddr parameter.
                startSource(location);
            }
            resolver->deleteLater();
        },
        perInterfaceTimeoutMs, overallResolveTimeoutMs);
}

void VideoWidget::startSource(const QString &location)
{
    // Besides ending the old source, this raises m_generation, so a resolve still under way cannot
    // replace the source started here.
    stopSource();
    // Kept as it was started, with any localaddr parameter, so that play() can start it again
    // without resolving.
    m_activeUrl = location;

    // The bare word "webcam" is a keyword, not a URL. Camera frames use neither the mailboxes nor
    // a decoder; they arrive through onCameraFrame().
    if (location == QLatin1String("webcam")) {
        m_camera = new WebcamCapture(this);
        connect(m_camera, &WebcamCapture::newFrameAvailable, this, &VideoWidget::onCameraFrame);
        m_camera->start();
        qDebug() << "[VideoWidget] Webcam capture started.";
        return;
    }

    auto *thread = new DecoderThread(location, this);
    m_decoder = thread;
    thread->setLocationFromDevice(m_locationFromDevice);
    setFps(thread->fps());
    connect(thread, &DecoderThread::fpsChanged, this, [this, thread] { setFps(thread->fps()); });
    // Mailboxes, settings and connections are all in place before start(); set later, they could
    // miss the thread's first frames and signals.
    thread->frameMailbox = m_frameMailbox;
    thread->klvMailbox = m_klvMailbox;
    setCodecName(thread->videoCodec());
    connect(thread, &DecoderThread::videoCodecChanged, this, [this, thread] { setCodecName(thread->videoCodec()); });
    connect(thread, &DecoderThread::positionChanged, this, &VideoWidget::positionChanged);
    connect(thread, &DecoderThread::timelineChanged, this, &VideoWidget::timelineChanged);
    connect(thread, &DecoderThread::stateChanged, this, [this](DecoderThread::State s) {
        m_playbackState = s;
        Q_EMIT stateChanged(s);
    });
    connect(thread, &DecoderThread::recordingFailed, this, &VideoWidget::recordingFailed);
    m_playbackState = DecoderThread::Playing;
    thread->start(QThread::NormalPriority);
    qDebug() << "[VideoWidget] DecoderThread started for" << location;
}

void VideoWidget::stopSource()
{
    // Raised even when nothing plays, since a resolve may be running whose answer must no longer
    // start a source.
    ++m_generation;
    m_playbackState = DecoderThread::Stopped;

    if (m_decoder) {
        DecoderThread *thread = m_decoder;
        m_decoder = nullptr;
        // Whatever the old decoder still emits while it winds down must not change the speed,
        // codec name or state shown for its successor.
        disconnect(thread, nullptr, this, nullptr);
        thread->requestInterruption();
        thread->stop();
        // The view never waits for a decoder: a running one leaves the view's
        // children and deletes itself when it ends. Connected before the
        // check, so that a thread ending in between is not forgotten.
        if (!thread->isFinished()) {
            // QThread must not be destroyed while it runs. As a child it would be deleted together
            // with the view, so it is detached and left to its finished() signal.
            thread->setParent(nullptr);
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        }
        // Asked again after the connection: this catches a thread that had ended before as well as
        // one that ended between the check and the connect, whose finished() signal may have been
        // missed. Calling deleteLater() twice on one object has no further effect.
        if (thread->isFinished())
            thread->deleteLater();
    }
    if (m_camera) {
        m_camera->disconnect(this);
        m_camera->stop();
        m_camera->deleteLater();
        m_camera = nullptr;
    }
}

// Poll, watchdog and connected estimate -----------------------------------

void VideoWidget::timerEvent(QTimerEvent *e)
{
    // The base class may run timers of its own; only the poll timer is handled here. The QTimer
    // members do not come through this event.
    if (e->timerId() != m_pollTimerId) {
        QOpenGLWidget::timerEvent(e);
        return;
    }
    if (const std::shared_ptr<RgbaFrame> frame = m_frameMailbox->take()) {
        // Called before the frame is uploaded, so a pending restart is cancelled even if
        // uploadImage() then turns the frame away.
        frameArrived();
        updateFrame(frame->rgba, frame->w, frame->h, frame->stride);
    }
    if (const std::shared_ptr<KlvPacket> packet = m_klvMailbox->take())
        setKlv(m_klvDecoder->decode(packet->payload));
    // Asked on each tick until paintGL() clears the flag. uploadImage() accepts nothing while it
    // is set, so a repaint that never came would freeze the picture.
    if (m_framePending)
        update();
}

// Real frames end the restart cycle: the timer stops, and the next loss begins again with the
// shortest delay instead of the one reached before.
void VideoWidget::frameArrived()
{
    m_lastFrameMs = nowMs();
    m_reconnectDelayMs = firstReconnectDelayMs;
    if (m_reconnectTimer->isActive())
        m_reconnectTimer->stop();
}

void VideoWidget::onCameraFrame(const QImage &image)
{
    const QImage rgba = image.format() == QImage::Format_RGBA8888 ? image
                                                                   : image.convertToFormat(QImage::Format_RGBA8888);
    // A deep copy of all lines, including any padding at their ends, which is why the line length
    // handed on below is bytesPerLine() and not width * 4.
    const QByteArray bytes(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    frameArrived();
    updateFrame(bytes, rgba.width(), rgba.height(), int(rgba.bytesPerLine()));
}

void VideoWidget::checkFrameTimeout()
{
    // A paused source delivers no frames by intention, so silence is neither a lost connection nor
    // a reason to restart.
    if (m_playbackState == DecoderThread::Paused)
        return;
    const qint64 reference = m_lastFrameMs > 0 ? m_lastFrameMs : m_lastImageMs;
    if (nowMs() - reference <= frameTimeoutMs)
        return;

    showPlaceholder();

    m_connected = false;
    Q_EMIT connectedChanged();

    // A timer that is already running is left alone. This check comes every 500 ms, and restarting
    // the timer each time would keep a longer delay from ever running out.
    if (!m_reconnectTimer->isActive()) {
        // The delay doubles up to the cap. If the cap were 1000, the waits would be 250, 500,
        // 1000, 1000 ms and so on, until frameArrived() sets it back to 250.
        m_reconnectTimer->start(qMin(m_reconnectDelayMs, m_maxReconnectDelayMs));
        m_reconnectDelayMs = qMin(m_reconnectDelayMs * 2, m_maxReconnectDelayMs);
    }
    m_fps = 0.0;
}

QImage VideoWidget::placeholderImage() const
{
    // The picture is made to the size of the widget, with 640x480 standing in while the widget has
    // no area.
    const QSize size = width() > 0 && height() > 0 ? QSize(width(), height()) : QSize(640, 480);

    if (m_noImagePath.isValid()) {
        QString path = m_noImagePath.toString();
        // QImage reads resources by ":/" paths, not by qrc URLs: "qrc:/a.png" loses its first four
        // characters and becomes ":/a.png".
        if (path.startsWith(QLatin1String("qrc:/")))
            path = QLatin1Char(':') + path.mid(4);
        else if (m_noImagePath.isLocalFile())
            path = m_noImagePath.toLocalFile();
        const QImage picture(path);
        if (!picture.isNull()) {
            const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            // The scaled picture covers the whole area and its middle is cut out. For a 1600x900
            // picture in a 640x480 widget it is scaled to 853x480, and the cut starts at x = (853
            // - 640) / 2 = 106, y = 0.
            QImage cut = scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                                     size.width(), size.height());
            if (cut.format() != QImage::Format_RGBA8888)
                cut = cut.convertToFormat(QImage::Format_RGBA8888);
            return cut;
        }
    }

    // Reached when no picture is set and also when the one named could not be loaded.
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 24));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Can not Open Rtsp Video\n%1").arg(m_url));
    return image;
}

void VideoWidget::showPlaceholder()
{
    const QImage image = placeholderImage();
    // Not an arrival: a placeholder must not make a dead source look
    // connected to the estimate.
    uploadImage(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()), image.width(),
                image.height(), int(image.bytesPerLine()));
}

void VideoWidget::estimateConnected()
{
    const qint64 now = nowMs();
    dropOldArrivals(m_imageArrivals, now);
    if (m_imageArrivals.size() < 2)
        return;
    // Intervals are counted, not images: arrivals at 0, 250, 500 and 1000 ms give 3 * 1000 / 1000
    // = 3 per second. The qMax() avoids a division by zero when all images came within one
    // millisecond.
    const double rate = double(m_imageArrivals.size() - 1) * 1000.0
                        / double(qMax<qint64>(m_imageArrivals.last() - m_imageArrivals.first(), 1));
    // This method only ever reports the connection as up; taking it down again is left to
    // checkFrameTimeout().
    if (rate > 0.1 && !m_connected) {
        m_connected = true;
        Q_EMIT connectedChanged();
    }
}

// Transport and timeshift ----------------------------------------------------

void VideoWidget::play()
{
    // There is no decoder while the webcam plays or after stopSource(); the last started location
    // is then started afresh.
    if (!m_decoder && !m_activeUrl.isEmpty())
        startSource(m_activeUrl);
    if (m_decoder)
        m_decoder->play();
}

void VideoWidget::pause()
{
    if (m_decoder)
        m_decoder->pause();
}

void VideoWidget::stop()
{
    if (m_decoder)
        m_decoder->stop();
}

void VideoWidget::goLive()
{
    if (m_decoder)
        m_decoder->goLive();
}

void VideoWidget::goToRealTime()
{
    goLive();
}

void VideoWidget::seekMs(qlonglong posMs)
{
    if (m_decoder)
        m_decoder->seekMs(posMs);
}

void VideoWidget::playFromDelay(qlonglong delayMs)
{
    if (m_decoder)
        m_decoder->playFromDelay(delayMs);
}

void VideoWidget::setTimeshift(bool enabled)
{
    // Passed on and not remembered: without a decoder the request is lost, and a decoder started
    // later has to be told again. The buffer length below is treated the same way.
    if (m_decoder)
        m_decoder->setTimeshiftEnabled(enabled);
}

void VideoWidget::setTimeshiftBufferMs(int ms)
{
    if (m_decoder)
        m_decoder->setTimeshiftBufferMs(ms);
}

void VideoWidget::startRecording(const QString &path)
{
    // Only a decoder can record. With the webcam, or with no source, this does nothing and emits
    // no recordingFailed().
    if (m_decoder)
        m_decoder->startRecording(path);
}

void VideoWidget::stopRecording()
{
    if (m_decoder)
        m_decoder->stopRecording();
}

// Drawing ------------------------------------------------------------------

void VideoWidget::initializeGL()
{
    // Has to come before any gl...() call of this class, because it looks up the function pointers
    // for the current context.
    initializeOpenGLFunctions();

    m_program = new QOpenGLShaderProgram(this);
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShaderSource))
        qWarning().noquote() << "[VideoWidget] vertex shader compile failed:" << m_program->log();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShaderSource))
        qWarning().noquote() << "[VideoWidget] fragment shader compile failed:" << m_program->log();
    if (!m_program->link())
        qWarning().noquote() << "[VideoWidget] shader program link failed:" << m_program->log();
    m_program->bind();
    m_uTexLocation = m_program->uniformLocation("uTex");
    m_uMvpLocation = m_program->uniformLocation("uMvp");

    m_vertexBuffer.create();
    m_vertexBuffer.bind();
    m_vertexBuffer.allocate(quadVertices, sizeof(quadVertices));

    m_vao.create();
    // The vertex array object remembers the enabled attributes and the buffer each one reads from,
    // so paintGL() only needs to bind it. The vertex buffer must be bound while the pointers are
    // set, as it still is here.
    m_vao.bind();
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Each vertex takes four floats, 16 bytes: the position starts at byte 0 and the texture
    // coordinate at byte 8. Attributes 0 and 1 are the locations named in the vertex shader.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void *>(2 * sizeof(float)));
    m_vao.release();
    m_vertexBuffer.release();
    m_program->release();

    m_unpackBuffer.create();
    // uploadImage() drops everything until this is set, so images that arrive before the first
    // show are lost and not kept.
    m_glReady = true;
}

void VideoWidget::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void VideoWidget::prepareTexture(int w, int h, int stride)
{
    // The line length counts as well as the size, because the unpack buffer holds stride * h
    // bytes: 1920x1080 with 7680 bytes per line needs 8294400, and padded lines need more. The
    // caller must have made the GL context current.
    if (m_texture && m_textureWidth == w && m_textureHeight == h && m_textureStride == stride)
        return;
    m_texture.reset();

    m_texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    m_texture->create();
    m_texture->bind();
    m_texture->setSize(w, h, 1);
    m_texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    m_texture->allocateStorage();
    // The pixels arrive as R, G, B, A and are uploaded as BGRA: the swizzle
    // puts red and blue back in their places.
    m_texture->setSwizzleMask(QOpenGLTexture::BlueValue, QOpenGLTexture::GreenValue, QOpenGLTexture::RedValue,
                              QOpenGLTexture::AlphaValue);
    m_texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    // Filtering at the very edge reaches past the picture and blends with the border colour. It
    // therefore equals the background, and updateBorderColor() keeps it so.
    m_texture->setWrapMode(QOpenGLTexture::ClampToBorder);
    m_texture->setBorderColor(QColor(m_backgroundColor.red(), m_backgroundColor.green(), m_backgroundColor.blue()));
    m_texture->release();

    m_unpackBuffer.bind();
    m_unpackBuffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    m_unpackBuffer.allocate(stride * h);
    m_unpackBuffer.release();

    m_textureWidth = w;
    m_textureHeight = h;
    m_textureStride = stride;
    // Directly connected slots run here, in the middle of uploadImage(), and must leave the GL
    // context current.
    setImageSize(QSize(w, h));
}

void VideoWidget::updateFrame(const QByteArray &data, int w, int h, int lineSize)
{
    if (data.isEmpty() || lineSize <= 0)
        return;
    // Only real images pass through this method. The arrival is noted before the upload, so an
    // image that uploadImage() turns away because the last one is not painted yet still counts as
    // a sign of life.
    const qint64 now = nowMs();
    m_lastImageMs = now;
    m_imageArrivals.append(now);
    dropOldArrivals(m_imageArrivals, now);
    uploadImage(data, w, h, lineSize);
}

void VideoWidget::uploadImage(const QByteArray &data, int w, int h, int lineSize)
{
    // An image that comes while the previous one waits for its paint is dropped, not queued, so a
    // slow display loses images instead of falling behind.
    if (m_framePending || !m_glReady || !context() || !context()->isValid())
        return;
    // Whole RGBA lines only, and never more bytes than were handed over.
    if (w <= 0 || h <= 0 || lineSize % 4 != 0 || lineSize / 4 < w || data.size() < qsizetype(h) * lineSize)
        return;

    makeCurrent();
    prepareTexture(w, h, lineSize);

    const int bytes = h * lineSize;
    m_unpackBuffer.bind();
    // The old content is given up and the mapping does not wait for the GPU, which keeps the copy
    // from stalling the GUI thread.
    if (void *target = m_unpackBuffer.mapRange(0, bytes,
                                               QOpenGLBuffer::RangeWrite | QOpenGLBuffer::RangeInvalidate
                                                   | QOpenGLBuffer::RangeUnsynchronized)) {
        std::memcpy(target, data.constData(), size_t(bytes));
        m_unpackBuffer.unmap();
    }

    m_texture->bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length is counted in pixels. Lines of 7744 bytes give 1936; with w = 1920 the last
    // 16 pixels of each line are padding and are skipped.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, lineSize / 4);
    // With an unpack buffer bound, the last argument is an offset into that buffer, so nullptr
    // means its first byte.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // This setting belongs to the context and outlives the call; left in place, it would skew
    // later uploads there, such as those QPainter makes.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_texture->release();
    m_unpackBuffer.release();

    m_framePending = true;
    doneCurrent();
}

QRect VideoWidget::sourceRect() const
{
    // An invalid m_viewRect, as a default QRect is, stands for the whole texture.
    return m_viewRect.isValid() ? m_viewRect : QRect(0, 0, m_textureWidth, m_textureHeight);
}

QMatrix3x3 VideoWidget::textureTransform() const
{
    const QRect source = sourceRect();
    const float W = float(m_textureWidth);
    const float H = float(m_textureHeight);
    const float uL = float(source.left()) / W;
    const float vT = float(source.top()) / H;
    // Uses left + width because QRect::right() is one less than that. A view of 960x540 at (480,
    // 270) in a 1920x1080 texture gives uL = vT = 0.25 and du = dv = 0.5.
    const float du = float(source.left() + source.width()) / W - uL;
    const float dv = float(source.top() + source.height()) / H - vT;

    const float mx = (m_mirrorMode & MirrorHorizontal) ? -1.f : 1.f;
    const float my = (m_mirrorMode & MirrorVertical) ? -1.f : 1.f;
    float c = 1.f;
    float s = 0.f;
    switch (m_rotationAngle) {
    case Rotation90: c = 0.f; s = 1.f; break;
    case Rotation180: c = -1.f; s = 0.f; break;
    case Rotation270: c = 0.f; s = -1.f; break;
    default: break;
    }

    // Flip and turn about the centre of the source rectangle, so the
    // picture stays where it is:
    //   p = M R (q - 0.5) + 0.5,   tex = (uL, vT) + (du, dv) * p.
    const float a = mx * c, b = -mx * s;
    // For Rotation90 without a flip a = 0, b = -1, d = 1, e = 0, so with the whole texture in view
    // u = 1 - qy and v = qx: the top left of the display shows the top right of the image. The
    // flip is applied after the turn in texture space, so it works along the image's own axes.
    const float d = my * s, e = my * c;
    QMatrix3x3 t;
    t(0, 0) = du * a;
    t(0, 1) = du * b;
    t(0, 2) = uL + du * (0.5f - 0.5f * (a + b));
    t(1, 0) = dv * d;
    t(1, 1) = dv * e;
    t(1, 2) = vT + dv * (0.5f - 0.5f * (d + e));
    t(2, 0) = 0.f;
    t(2, 1) = 0.f;
    t(2, 2) = 1.f;
    return t;
}

void VideoWidget::paintGL()
{
    if (!m_texture)
        return;

    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    m_program->bind();
    glActiveTexture(GL_TEXTURE0);
    m_texture->bind();
    m_vao.bind();

    // All proportions below come from the visible part of the texture, so a view rectangle with
    // another shape also changes how the picture fits.
    const QRect source = sourceRect();
    m_program->setUniformValue(m_uTexLocation, textureTransform());

    const float wd = float(width());
    const float hd = float(height());
    double rw = source.width();
    double rh = source.height();
    // A quarter turn shows the picture on its side.
    if (m_rotationAngle == Rotation90 || m_rotationAngle == Rotation270)
        std::swap(rw, rh);
    double sx = 1.0;
    double sy = 1.0;
    switch (m_scalingMode) {
    case KeepAspectRatio: {
        // The picture fills the tighter direction and is scaled down in the other. A 1920x1080
        // source in an 800x800 widget has a = 1.78 and b = 1, so sy = 0.5625: it is drawn 800x450
        // with bars of 175 above and below. Turned by 90 degrees, sx becomes 0.5625 instead.
        const float a = float(rw / rh);
        const float b = wd / hd;
        if (a >= b) {
            sx = 1.0;
            sy = b / a;
        } else {
            sx = a / b;
            sy = 1.0;
        }
        break;
    }
    case FixedSize:
        // The scale is the share of the widget: a fixed width of 400 in a widget 800 wide gives
        // 0.5. Other modes keep 1 and stretch the picture over the whole widget.
        sx = m_fixedImageSize.width() / wd;
        sy = m_fixedImageSize.height() / hd;
        break;
    default:
        break;
    }
    m_scaleX = float(sx * m_zoom);
    m_scaleY = float(sy * m_zoom);
    // The drawn quad in widget coordinates, centred. With a zoom of 2 an 800 wide picture gets x =
    // 800 * (1 - 2) / 2 = -400 and width 1600, so the rectangle may reach beyond the widget.
    // Pointer mapping and the cross use the value of the last paint.
    m_displayRect = QRectF(wd * (1.f - m_scaleX) / 2.f, hd * (1.f - m_scaleY) / 2.f, m_scaleX * wd, m_scaleY * hd);

    QMatrix4x4 mvp;
    mvp(0, 0) = m_scaleX;
    mvp(1, 1) = m_scaleY;
    m_program->setUniformValue(m_uMvpLocation, mvp);

    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);

    m_vao.release();
    m_texture->release();
    m_program->release();
    // Opens uploadImage() for the next image.
    m_framePending = false;
}

void VideoWidget::paintEvent(QPaintEvent *event)
{
    // The base class runs paintGL() first. The order matters twice: the overlay has to lie on top
    // of the video, and it reads the m_displayRect that paintGL() has just computed.
    QOpenGLWidget::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_selecting) {
        const QColor green(57, 255, 20);
        painter.setPen(QPen(green, 1));
        QColor fill = green;
        fill.setAlpha(20);
        painter.setBrush(fill);
        // A drag to the left or upwards gives a negative width or height, which normalized() turns
        // round.
        painter.drawRect(m_selection.normalized());
    }
    if (m_centerCrossVisible && m_displayRect.isValid() && m_displayRect.width() > 0 && m_displayRect.height() > 0
        && m_centerCrossSize > 0) {
        QPen pen(m_centerCrossColor, 1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QPointF centre = m_displayRect.center();
        const qreal s = m_centerCrossSize;
        painter.drawLine(QPointF(centre.x() - s, centre.y()), QPointF(centre.x() + s, centre.y()));
        painter.drawLine(QPointF(centre.x(), centre.y() - s), QPointF(centre.x(), centre.y() + s));
    }
}

void VideoWidget::updateBorderColor()
{
    // The border colour lives in the texture and can only be changed with the context current.
    // Without a texture nothing is lost, because prepareTexture() gives each new one the colour of
    // that moment.
    if (m_glReady && context() && context()->isValid() && m_texture) {
        makeCurrent();
        m_texture->setBorderColor(
            QColor(m_backgroundColor.red(), m_backgroundColor.green(), m_backgroundColor.blue()));
        doneCurrent();
    }
    update();
}

// View rectangle -----------------------------------------------------------

void VideoWidget::setViewRect(const QRect &rect)
{
    if (m_textureWidth <= 0 || m_textureHeight <= 0)
        return;
    // The corners are clamped one by one, so a rectangle that sticks out is cut and not moved:
    // left = -100 with width 500 becomes 0 to 400. One that lies wholly outside ends up empty and
    // leaves the present view as it is.
    const int x0 = qBound(0, rect.left(), m_textureWidth);
    const int y0 = qBound(0, rect.top(), m_textureHeight);
    const int x1 = qBound(0, rect.left() + rect.width(), m_textureWidth);
    const int y1 = qBound(0, rect.top() + rect.height(), m_textureHeight);
    if (x1 > x0 && y1 > y0) {
        m_viewRect = QRect(x0, y0, x1 - x0, y1 - y0);
        update();
    }
}

void VideoWidget::moveView(int dx, int dy)
{
    if (m_textureWidth <= 0 || m_textureHeight <= 0)
        return;
    // Unlike setViewRect(), this keeps the size and pushes the view back inside: 960 wide at 900,
    // moved by 200 in a 1920 wide texture, would end at 2060 and is set to 1920 - 960 = 960. While
    // no view rectangle is set its width is 0, and nothing moves.
    QRect moved = m_viewRect.translated(dx, dy);
    if (moved.left() < 0)
        moved.moveLeft(0);
    if (moved.top() < 0)
        moved.moveTop(0);
    if (moved.left() + moved.width() > m_textureWidth)
        moved.moveLeft(m_textureWidth - moved.width());
    if (moved.top() + moved.height() > m_textureHeight)
        moved.moveTop(m_textureHeight - moved.height());
    if (moved.width() > 0 && moved.height() > 0) {
        m_viewRect = moved;
        update();
    }
}

// Pointer and wheel ----------------------------------------------------------

std::optional<QPointF> VideoWidget::mapToImage(const QPointF &widgetPoint) const
{
    // Points on the bars beside the picture have no image pixel and give nullopt. With a 1920x1080
    // texture drawn at (0, 175) in 800x450, the point (400, 400) gives qx = qy = 0.5 and so the
    // image point (960, 540).
    const QRectF d = m_displayRect;
    if (!d.isValid() || !d.contains(widgetPoint) || m_textureWidth <= 0 || m_textureHeight <= 0)
        return std::nullopt;
    // The point goes through the same transform as the texture coordinates,
    // so it names the image pixel drawn under it whatever the view
    // rectangle, flip and turn.
    const float qx = float((widgetPoint.x() - d.left()) / d.width());
    const float qy = float((widgetPoint.y() - d.top()) / d.height());
    const QMatrix3x3 t = textureTransform();
    const float u = t(0, 0) * qx + t(0, 1) * qy + t(0, 2);
    const float v = t(1, 0) * qx + t(1, 1) * qy + t(1, 2);
    return QPointF(u * float(m_textureWidth), v * float(m_textureHeight));
}

bool VideoWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverLeave:
        // (0, 0) serves as "no earlier position": isNull() is then true, and the first move after
        // the pointer returns is reported whatever its distance.
        m_lastHover = QPoint(0, 0);
        event->accept();
        return true;
    case QEvent::HoverMove: {
        const QPoint p = static_cast<QHoverEvent *>(event)->position().toPoint();
        // The distance is taken from the last accepted position, which stays unchanged for small
        // moves. Slow motion therefore adds up and is reported once it reaches the threshold.
        if (!m_lastHover.isNull() && QLineF(m_lastHover, p).length() < m_hoverThreshold) {
            event->accept();
            return true;
        }
        m_lastHover = p;
        if (m_imageSize.isValid() && !m_imageSize.isEmpty()) {
            if (const std::optional<QPointF> image = mapToImage(QPointF(p)))
                Q_EMIT mouseMove(QPoint(int(std::trunc(float(image->x()))), int(std::trunc(float(image->y())))));
        }
        event->accept();
        return true;
    }
    default:
        return QOpenGLWidget::event(event);
    }
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    // Shift with the left button begins a selection. A plain left press does nothing yet; the
    // click is reported on release.
    if (m_enableClickInteraction && event->button() == Qt::LeftButton
        && event->modifiers().testFlag(Qt::ShiftModifier)) {
        m_selecting = true;
        m_pressOrigin = event->position().toPoint();
        m_selection = QRect(m_pressOrigin, QSize());
        setCursor(Qt::CrossCursor);
    }
    QOpenGLWidget::mousePressEvent(event);
}

void VideoWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_enableClickInteraction && m_selecting) {
        m_selection = QRect(m_pressOrigin, event->position().toPoint());
        update();
    }
    QOpenGLWidget::mouseMoveEvent(event);
}

void VideoWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_enableClickInteraction) {
        if (m_selecting) {
            // Releasing another button during a drag leaves the selection running.
            if (event->button() == Qt::LeftButton)
                finishSelection();
        } else if (event->button() == Qt::LeftButton) {
            // The place of the release counts, not that of the press.
            emitClick(event->position());
        }
    }
    QOpenGLWidget::mouseReleaseEvent(event);
}

void VideoWidget::finishSelection()
{
    m_selecting = false;
    unsetCursor();
    const QRectF d = m_displayRect;
    // The part of the drag that lies outside the picture is cut off. If nothing remains, no signal
    // is emitted, and the repaint only removes the selection frame.
    const QRectF r = QRectF(m_selection.normalized()).intersected(d);
    if (r.isEmpty() || m_textureWidth <= 0 || m_textureHeight <= 0) {
        update();
        return;
    }
    // Both corners lie in the display rectangle (edges included).
    const std::optional<QPointF> a = mapToImage(r.topLeft());
    const std::optional<QPointF> b = mapToImage(QPointF(r.left() + r.width(), r.top() + r.height()));
    if (!a || !b) {
        update();
        return;
    }
    // Flips and turns can swap the corners: under a horizontal flip the left edge on screen has
    // the larger image x. Sorting them keeps width and height from going negative.
    const float left = float(qMin(a->x(), b->x()));
    const float top = float(qMin(a->y(), b->y()));
    const float right = float(qMax(a->x(), b->x()));
    const float bottom = float(qMax(a->y(), b->y()));
    const int x = int(std::trunc(left));
    const int y = int(std::trunc(top));
    // The width is truncated from the exact difference and not taken between truncated corners:
    // left = 10.6 and right = 20.4 give x = 10 and w = 9.
    const int w = int(std::trunc(right - left));
    const int h = int(std::trunc(bottom - top));
    const float W = float(m_textureWidth);
    const float H = float(m_textureHeight);
    Q_EMIT selectionFinished(QRect(x, y, w, h));
    Q_EMIT selectionFinished(x, y, w, h);
    // The normalized values are built from the truncated pixels, so they describe the same
    // rectangle as the signals above: x = 480 in a width of 1920 gives 0.25.
    Q_EMIT selectionFinishedNormalized(QRectF(x / W, y / H, w / W, h / H));
    Q_EMIT selectionFinishedNormalized(x / W, y / H, w / W, h / H);
    update();
}

void VideoWidget::emitClick(const QPointF &position)
{
    const std::optional<QPointF> image = mapToImage(position);
    // A click beside the picture emits nothing.
    if (!image)
        return;
    const float fx = float(image->x());
    const float fy = float(image->y());
    const int x = int(std::trunc(fx));
    const int y = int(std::trunc(fy));
    // Here the fraction is kept, unlike in finishSelection(): 100.7 is reported as pixel 100 but
    // normalized from 100.7.
    const float nx = fx / float(m_textureWidth);
    const float ny = fy / float(m_textureHeight);
    Q_EMIT imageClicked(QPoint(x, y));
    Q_EMIT imageClicked(x, y);
    Q_EMIT imageClickedNormalized(QPointF(nx, ny));
    Q_EMIT imageClickedNormalized(nx, ny);
}

void VideoWidget::wheelEvent(QWheelEvent *event)
{
    // Qt counts in eighths of a degree, so one notch of a common wheel is 120, with the sign
    // giving the direction.
    Q_EMIT scrollEvent(event->angleDelta().y());
    // The QWidget handler ignores the event, which lets it travel on to the parent, for instance a
    // scroll area.
    QWidget::wheelEvent(event);
}

// Size hints -----------------------------------------------------------------

bool VideoWidget::hasHeightForWidth() const
{
    // The positive image sides are required here because heightForWidth() divides by the width
    // once this returns true.
    return m_forceAspectRatio && m_scalingMode == KeepAspectRatio && m_imageSize.width() > 0
           && m_imageSize.height() > 0;
}

int VideoWidget::heightForWidth(int w) const
{
    if (!hasHeightForWidth())
        return QOpenGLWidget::heightForWidth(w);
    // For a 1920x1080 image a width of 800 gives a height of 450. The lower bound of 1 keeps a
    // very narrow widget from getting no height.
    return qMax(1, qRound(w * (double(m_imageSize.height()) / double(m_imageSize.width()))));
}

QSize VideoWidget::sizeHint() const
{
    // Until a first texture has set the image size, the hint of the base class applies.
    if (m_forceAspectRatio && m_imageSize.isValid())
        return m_imageSize;
    return QOpenGLWidget::sizeHint();
}
