/*
 * Pictures come in two ways: the poll timer takes frames from the stream source, and camera images
 * arrive by signal. Both go through updateFrame, which notes the arrival time and has uploadImage
 * fill the texture; the poll then asks for the repaint that draws it. The arrival times turn the
 * connected state on, while a stall turns it off and uploads a placeholder by the same route.
 * m_showsStream tells which of the two was uploaded last, and selections and clicks are reported
 * only over the stream. Changing the location stores the choice and queues applyCurrentUrl, which
 * opens it.
 */
#include "videowidget.h"

#include <video/decoding/decoderthread.h>
#include <video/decoding/streamsource.h>

#include <support/urlredaction.h>
#include <video/klv/klvdecoder.h>

#include <QDateTime>
#include <QHoverEvent>
#include <QImage>
#include <QLineF>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Pointer moves shorter than this, in view pixels, are not reported.
constexpr double hoverThreshold = 0.8;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Keeps the arrivals of the last second, oldest first, but leaves the newest in place however old
// it is. With arrivals at 0, 900 and 1500 and now at 1600, the first is dropped (1600 ms old) and
// the second stays (700 ms old).
void dropOldArrivals(QList<qint64> &arrivals, qint64 now)
{
    while (arrivals.size() >= 2 && now - arrivals.first() > 1000)
        arrivals.removeFirst();
}

} // namespace

VideoWidget::VideoWidget(QWidget *parent)
    : QOpenGLWidget(parent)
    , m_source(new StreamSource(this))
    , m_klvDecoder(std::make_unique<KlvDecoder>())
{
    // The interval gives about 60 polls a second. The id is kept so that timerEvent can tell this
    // timer from others and the destructor can stop it.
    m_pollTimerId = startTimer(16, Qt::PreciseTimer);

    connect(m_source, &StreamSource::cameraFrame, this, &VideoWidget::onCameraFrame);
    connect(m_source, &StreamSource::fpsChanged, this, &VideoWidget::setFps);
    connect(m_source, &StreamSource::codecChanged, this, &VideoWidget::setCodecName);
    connect(m_source, &StreamSource::positionChanged, this, &VideoWidget::positionChanged);
    connect(m_source, &StreamSource::timelineChanged, this, &VideoWidget::timelineChanged);
    connect(m_source, &StreamSource::stateChanged, this, &VideoWidget::stateChanged);
    connect(m_source, &StreamSource::recordingFailed, this, &VideoWidget::recordingFailed);
    connect(m_source, &StreamSource::recordingStopped, this, &VideoWidget::recordingStopped);
    connect(m_source, &StreamSource::stalled, this, &VideoWidget::onStalled);
    // A restart goes through the same path as a change of location, so it also clears the metadata
    // and picks up the list entry that is current by then.
    connect(m_source, &StreamSource::restartDue, this, &VideoWidget::applyCurrentUrl);

    auto *connectedTimer = new QTimer(this);
    connectedTimer->setTimerType(Qt::PreciseTimer);
    connect(connectedTimer, &QTimer::timeout, this, &VideoWidget::estimateConnected);
    connectedTimer->start(1000);

    connect(this, &VideoWidget::backgroundColorChanged, this, &VideoWidget::updateBorderColor);
    // The size hints depend on the aspect setting and the image size, so the layout has to ask for
    // them again when either changes; the image size matters only while the aspect ratio is
    // forced.
    connect(this, &VideoWidget::forceAspectRatioChanged, this, [this] { updateGeometry(); });
    connect(this, &VideoWidget::imageSizeChanged, this, [this] {
        if (m_forceAspectRatio)
            updateGeometry();
    });

    // Makes Qt deliver the hover events that event() turns into mouseMove, with no button held.
    // mouseMoveEvent serves only the dragging of a selection.
    setAttribute(Qt::WA_Hover);
}

VideoWidget::~VideoWidget()
{
    // Polling and the source stop first, so nothing new is uploaded while the texture goes. OpenGL
    // objects can be released only with their context current, and a view that was never shown has
    // no context.
    killTimer(m_pollTimerId);
    m_source->close();
    if (context() && context()->isValid()) {
        makeCurrent();
        m_frameTexture.destroy();
        doneCurrent();
    }
}

QSurfaceFormat VideoWidget::surfaceFormat()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);
    return format;
}

// Choosing what to play ----------------------------------------------------

void VideoWidget::setUrl(const QString &url)
{
    if (url == m_url)
        return;
    // m_url is set before the list, so applyCurrentUrl later finds it equal to the chosen entry
    // and does not emit urlChanged a second time.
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
    // Opening waits for the event loop. The queued call reads the list and index when it runs, so
    // the last change made before then decides what opens. An empty list leaves index 0 out of
    // range, which closes the source.
    QTimer::singleShot(0, this, &VideoWidget::applyCurrentUrl);
}

void VideoWidget::setCurrentUrlIndex(int index)
{
    // -1 is accepted and means no entry: applyCurrentUrl closes the source for it. Setting the
    // present index again does nothing, so it does not reopen the stream.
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
    // Wraps from the last entry to the first: with three entries, index 2 gives 3 % 3 = 0. From -1
    // it starts at entry 0.
    setCurrentUrlIndex(int((qint64(m_currentUrlIndex) + 1) % size));
}

void VideoWidget::previousUrl()
{
    if (m_urlList.isEmpty())
        return;
    const qint64 size = m_urlList.size();
    // The size is added before the remainder because C++ keeps the sign of a negative dividend.
    // With three entries, index 0 gives (3 + 0 - 1) % 3 = 2, the last one.
    setCurrentUrlIndex(int((size + m_currentUrlIndex - 1) % size));
}

void VideoWidget::applyCurrentUrl()
{
    if (m_currentUrlIndex < 0 || m_currentUrlIndex >= m_urlList.size()) {
        m_source->close();
        return;
    }
    const QString location = m_urlList.at(m_currentUrlIndex);
    if (m_url != location) {
        m_url = location;
        Q_EMIT urlChanged(m_url);
    }
    // Metadata of the previous stream is cleared before the new one opens, so it is not shown
    // beside the new pictures.
    setKlv(QJsonObject());
    m_source->open(location);
}

// Poll, placeholder and connected estimate -----------------------------------

void VideoWidget::timerEvent(QTimerEvent *e)
{
    // QTimer objects receive their own timer events, so the one-second estimate does not pass
    // through here; other ids belong to the base class.
    if (e->timerId() != m_pollTimerId) {
        QOpenGLWidget::timerEvent(e);
        return;
    }
    if (const std::shared_ptr<RgbaFrame> frame = m_source->takeFrame())
        updateFrame(frame->rgba, frame->w, frame->h, frame->stride);
    if (const std::shared_ptr<KlvPacket> packet = m_source->takeKlvPacket())
        setKlv(m_klvDecoder->decode(packet->payload));
    // Asked at each tick, not just after a new frame, so a placeholder or camera image uploaded
    // between ticks is painted too. The repaint is requested again for as long as the texture
    // reports a frame waiting.
    if (m_frameTexture.hasPendingFrame())
        update();
}

void VideoWidget::onCameraFrame(const QImage &image)
{
    // The upload path takes raw RGBA bytes, so other formats are converted first; an image already
    // in that format skips the conversion.
    const QImage rgba = image.format() == QImage::Format_RGBA8888 ? image
                                                                  : image.convertToFormat(QImage::Format_RGBA8888);
    const QByteArray bytes(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    updateFrame(bytes, rgba.width(), rgba.height(), int(rgba.bytesPerLine()));
}

void VideoWidget::checkFrameTimeout()
{
    m_source->checkFrameTimeout();
}

void VideoWidget::onStalled()
{
    showPlaceholder();
    m_connected = false;
    Q_EMIT connectedChanged();
    m_fps = 0.0;
    // The last packet describes a stream that no longer comes: it is not the
    // current metadata any more.
    setKlv(QJsonObject());
}

QImage VideoWidget::placeholderImage() const
{
    // A view without a size yet gets a 640 x 480 picture, since an empty image could not be
    // painted or uploaded.
    const QSize size = width() > 0 && height() > 0 ? QSize(width(), height()) : QSize(640, 480);

    if (m_noImagePath.isValid()) {
        // QImage reads resources by a path starting with ":/", not by a qrc URL: "qrc:/img/a.png"
        // loses its first four characters and becomes ":/img/a.png". A picture that cannot be
        // loaded falls through to the drawn text below.
        QString path = m_noImagePath.toString();
        if (path.startsWith(QLatin1String("qrc:/")))
            path = QLatin1Char(':') + path.mid(4);
        else if (m_noImagePath.isLocalFile())
            path = m_noImagePath.toLocalFile();
        const QImage picture(path);
        if (!picture.isNull()) {
            // The picture is scaled to cover the view and its middle is cut out. A 1000 x 1000
            // picture in a 640 x 480 view becomes 640 x 640, and the cut starts at (0, 80).
            const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            QImage cut = scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                                     size.width(), size.height());
            if (cut.format() != QImage::Format_RGBA8888)
                cut = cut.convertToFormat(QImage::Format_RGBA8888);
            return cut;
        }
    }

    QImage image(size, QImage::Format_RGBA8888);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 24));
    painter.drawText(image.rect(), Qt::AlignCenter,
                     QStringLiteral("Can not Open Rtsp Video\n%1").arg(UrlRedaction::withoutUserInfo(m_url)));
    return image;
}

void VideoWidget::showPlaceholder()
{
    const QImage image = placeholderImage();
    // Not an arrival: a placeholder must not make a dead source look
    // connected to the estimate.
    if (uploadImage(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()), image.width(),
                    image.height(), int(image.bytesPerLine())))
        m_showsStream = false;
}

// Turns the connected state on when at least two pictures arrived within the last second; it does
// not turn it off, which onStalled does. It runs once a second and also from updateFrame while the
// view is not connected.
void VideoWidget::estimateConnected()
{
    const qint64 now = nowMs();
    dropOldArrivals(m_imageArrivals, now);
    if (m_imageArrivals.size() < 2)
        return;
    // The rate counts the gaps between arrivals, not the arrivals: stamps at 0, 40 and 80 ms give
    // 2 * 1000 / 80 = 25 per second. The minimum span of 1 ms prevents a division by zero when two
    // pictures share a stamp.
    const double rate = double(m_imageArrivals.size() - 1) * 1000.0
                        / double(qMax<qint64>(m_imageArrivals.last() - m_imageArrivals.first(), 1));
    if (rate > 0.1 && !m_connected) {
        m_connected = true;
        Q_EMIT connectedChanged();
    }
}

// Transport and timeshift ----------------------------------------------------

void VideoWidget::play()
{
    // The decoder is fetched after reopen(), so the command goes to the one the source has then.
    // Like the other transport commands, this does nothing more when there is no decoder.
    m_source->reopen();
    if (DecoderThread *decoder = m_source->decoder())
        decoder->play();
}

void VideoWidget::pause()
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->pause();
}

void VideoWidget::stop()
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->stop();
}

void VideoWidget::goLive()
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->goLive();
}

void VideoWidget::goToRealTime()
{
    goLive();
}

void VideoWidget::seekMs(qlonglong posMs)
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->seekMs(posMs);
}

void VideoWidget::playFromDelay(qlonglong delayMs)
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->playFromDelay(delayMs);
}

void VideoWidget::setTimeshift(bool enabled)
{
    // The setting goes to the present decoder only; the view keeps no copy of it to apply later.
    if (DecoderThread *decoder = m_source->decoder())
        decoder->setTimeshiftEnabled(enabled);
}

void VideoWidget::setTimeshiftBufferMs(int ms)
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->setTimeshiftBufferMs(ms);
}

bool VideoWidget::startRecording(const QString &path)
{
    // The result is false without a decoder and otherwise the decoder's own answer. A failure
    // after the start is reported by recordingFailed.
    DecoderThread *decoder = m_source->decoder();
    return decoder && decoder->startRecording(path);
}

void VideoWidget::stopRecording()
{
    if (DecoderThread *decoder = m_source->decoder())
        decoder->stopRecording();
}

// Drawing --------------------------------------------------------------------

void VideoWidget::initializeGL()
{
    m_frameTexture.create();
}

void VideoWidget::resizeGL(int w, int h)
{
    m_frameTexture.setViewport(w, h);
}

void VideoWidget::updateFrame(const QByteArray &data, int w, int h, int lineSize)
{
    if (data.isEmpty() || lineSize <= 0)
        return;
    const qint64 now = nowMs();
    // The arrival counts even if the upload below is refused, so frames skipped while another
    // waits to be drawn still count towards the rate. After a long gap the old stamp is dropped
    // here, and it takes a second frame before estimateConnected has the two it needs.
    m_imageArrivals.append(now);
    dropOldArrivals(m_imageArrivals, now);
    if (uploadImage(data, w, h, lineSize))
        m_showsStream = true;
    // A stream that comes back after a stall is connected as soon as its
    // frames show, not at the next tick of the estimate: what the operator
    // sees playing is not refused as lost meanwhile.
    if (!m_connected && m_showsStream)
        estimateConnected();
}

// Returns true only if the texture took the picture; callers change m_showsStream on that alone,
// so it keeps describing what was last uploaded. A picture is refused while an earlier one waits
// to be drawn, before the OpenGL setup, or when its data does not pass the texture's check.
bool VideoWidget::uploadImage(const QByteArray &data, int w, int h, int lineSize)
{
    if (m_frameTexture.hasPendingFrame() || !m_frameTexture.isCreated() || !context() || !context()->isValid())
        return false;
    if (!FrameTexture::accepts(data, w, h, lineSize))
        return false;
    // Uploads come from timers and signals, outside paintGL, so the context has to be made current
    // by hand. It is released before the new size is announced, so that handlers do not run with
    // it current.
    makeCurrent();
    const bool resized = m_frameTexture.upload(data, w, h, lineSize);
    doneCurrent();
    if (resized)
        setImageSize(QSize(w, h));
    return true;
}

// Collects the view settings that place the picture. Painting and mapToImage both use it, so
// pointer positions are mapped with the same mirroring, rotation, scaling and zoom as the drawing.
FrameTexture::Placement VideoWidget::placement() const
{
    FrameTexture::Placement placement;
    // The mirror mode is a pair of bits: MirrorBoth is 3, which sets both flags.
    placement.mirrorHorizontal = m_mirrorMode & MirrorHorizontal;
    placement.mirrorVertical = m_mirrorMode & MirrorVertical;
    placement.rotation = m_rotationAngle;
    placement.keepAspectRatio = m_scalingMode == KeepAspectRatio;
    if (m_scalingMode == FixedSize)
        placement.fixedSize = m_fixedImageSize;
    placement.zoom = m_zoom;
    return placement;
}

void VideoWidget::paintGL()
{
    m_frameTexture.draw(size(), m_backgroundColor, placement());
}

void VideoWidget::paintEvent(QPaintEvent *event)
{
    // The base class runs paintGL here, so the selection and the cross must be painted after it to
    // lie on top of the picture. The display rectangle read below is then that of the latest
    // drawing.
    QOpenGLWidget::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_selecting) {
        const QColor green(57, 255, 20);
        painter.setPen(QPen(green, 1));
        QColor fill = green;
        fill.setAlpha(20);
        painter.setBrush(fill);
        painter.drawRect(m_selection.normalized());
    }
    const QRectF displayRect = m_frameTexture.displayRect();
    if (m_centerCrossVisible && displayRect.isValid() && displayRect.width() > 0 && displayRect.height() > 0
        && m_centerCrossSize > 0) {
        QPen pen(m_centerCrossColor, 1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QPointF centre = displayRect.center();
        // The size is the length of one arm, not of the whole line: with size 12 and the centre at
        // x = 320, the horizontal line runs from 308 to 332.
        const qreal s = m_centerCrossSize;
        painter.drawLine(QPointF(centre.x() - s, centre.y()), QPointF(centre.x() + s, centre.y()));
        painter.drawLine(QPointF(centre.x(), centre.y() - s), QPointF(centre.x(), centre.y() + s));
    }
}

void VideoWidget::updateBorderColor()
{
    // Built from the three colour parts alone, so the border is opaque even when the background
    // colour is transparent.
    const QColor border(m_backgroundColor.red(), m_backgroundColor.green(), m_backgroundColor.blue());
    // A texture takes the colour when it is made; one that exists now takes
    // it at once, which needs the context.
    const bool current = m_frameTexture.hasImage() && context() && context()->isValid();
    if (current)
        makeCurrent();
    m_frameTexture.setBorderColor(border);
    if (current)
        doneCurrent();
    update();
}

// View rectangle -------------------------------------------------------------

void VideoWidget::setViewRect(const QRect &rect)
{
    if (m_frameTexture.setViewRect(rect))
        update();
}

void VideoWidget::moveView(int dx, int dy)
{
    if (m_frameTexture.moveView(dx, dy))
        update();
}

// Pointer and wheel ----------------------------------------------------------

std::optional<QPointF> VideoWidget::mapToImage(const QPointF &widgetPoint) const
{
    return m_frameTexture.mapToImage(widgetPoint, placement());
}

bool VideoWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverLeave:
        // A null point stands for no earlier position, so the first move after the pointer returns
        // is not held back by the distance test.
        m_lastHover = QPoint(0, 0);
        event->accept();
        return true;
    case QEvent::HoverMove: {
        const QPoint p = static_cast<QHoverEvent *>(event)->position().toPoint();
        // Positions are rounded to whole pixels, so two different ones are at least 1 apart; the
        // threshold of 0.8 therefore drops just repeats of the same pixel.
        if (!m_lastHover.isNull() && QLineF(m_lastHover, p).length() < hoverThreshold) {
            event->accept();
            return true;
        }
        m_lastHover = p;
        if (m_imageSize.isValid() && !m_imageSize.isEmpty()) {
            // Points that do not map to the image give no value and are not reported. Coordinates
            // are cut, not rounded: 12.9 is pixel 12.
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
        // The rectangle has negative extents when dragged up or left of the origin, so it is
        // normalized where it is painted and where it is finished.
        m_selection = QRect(m_pressOrigin, event->position().toPoint());
        update();
    }
    QOpenGLWidget::mouseMoveEvent(event);
}

void VideoWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_enableClickInteraction) {
        // A running selection takes the release, so ending one does not also report a click.
        // Releasing another button leaves the selection going.
        if (m_selecting) {
            if (event->button() == Qt::LeftButton)
                finishSelection();
        } else if (event->button() == Qt::LeftButton) {
            emitClick(event->position());
        }
    }
    QOpenGLWidget::mouseReleaseEvent(event);
}

void VideoWidget::finishSelection()
{
    m_selecting = false;
    unsetCursor();
    const QSize image = m_frameTexture.imageSize();
    // The part dragged outside the picture is cut off before mapping, so a selection that
    // overshoots the edge still gives a region.
    const QRectF r = QRectF(m_selection.normalized()).intersected(m_frameTexture.displayRect());
    // The placeholder's pixels are the view's own: a region drawn over it
    // would reach a tracker in window coordinates.
    if (!m_showsStream || r.isEmpty() || image.width() <= 0 || image.height() <= 0) {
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
    // Mirroring and rotation can swap the corners, so the smaller and larger values are sorted out
    // again. If a mirrored view maps the left corner to x = 540 and the right one to 440, left is
    // 440 and the width 100.
    const float left = float(qMin(a->x(), b->x()));
    const float top = float(qMin(a->y(), b->y()));
    const float right = float(qMax(a->x(), b->x()));
    const float bottom = float(qMax(a->y(), b->y()));
    const int x = int(std::trunc(left));
    const int y = int(std::trunc(top));
    // The width is cut after the subtraction: edges at 10.6 and 20.4 give x = 10 and w = 9.
    const int w = int(std::trunc(right - left));
    const int h = int(std::trunc(bottom - top));
    const float W = float(image.width());
    const float H = float(image.height());
    Q_EMIT selectionFinished(QRect(x, y, w, h));
    Q_EMIT selectionFinished(x, y, w, h);
    // The normalized values come from the whole pixels sent above, so both forms describe the same
    // region: x = 160 in an image 640 wide gives 0.25.
    Q_EMIT selectionFinishedNormalized(QRectF(x / W, y / H, w / W, h / H));
    Q_EMIT selectionFinishedNormalized(x / W, y / H, w / W, h / H);
    update();
}

void VideoWidget::emitClick(const QPointF &position)
{
    // A click on the placeholder points at nothing the camera shows.
    if (!m_showsStream)
        return;
    const std::optional<QPointF> image = mapToImage(position);
    if (!image)
        return;
    const float fx = float(image->x());
    const float fy = float(image->y());
    const int x = int(std::trunc(fx));
    const int y = int(std::trunc(fy));
    const QSize pixels = m_frameTexture.imageSize();
    // Unlike a selection, a click keeps its fraction here: 320.5 in an image 640 wide gives about
    // 0.5008, while the pixel signals carry 320.
    const float nx = fx / float(pixels.width());
    const float ny = fy / float(pixels.height());
    Q_EMIT imageClicked(QPoint(x, y));
    Q_EMIT imageClicked(x, y);
    Q_EMIT imageClickedNormalized(QPointF(nx, ny));
    Q_EMIT imageClickedNormalized(nx, ny);
}

void VideoWidget::wheelEvent(QWheelEvent *event)
{
    Q_EMIT scrollEvent(event->angleDelta().y());
    // The base handler ignores the event, so a parent such as a scroll area can still act on the
    // wheel.
    QWidget::wheelEvent(event);
}

// Size hints -----------------------------------------------------------------

bool VideoWidget::hasHeightForWidth() const
{
    return m_forceAspectRatio && m_scalingMode == KeepAspectRatio && m_imageSize.width() > 0
           && m_imageSize.height() > 0;
}

int VideoWidget::heightForWidth(int w) const
{
    if (!hasHeightForWidth())
        return QOpenGLWidget::heightForWidth(w);
    // Keeps the image's proportions: 1920 x 1080 at width 640 gives 360. The result is at least 1,
    // so a very narrow view does not lose its height.
    return qMax(1, qRound(w * (double(m_imageSize.height()) / double(m_imageSize.width()))));
}

QSize VideoWidget::sizeHint() const
{
    // Before the first image size is known, the base class gives the hint.
    if (m_forceAspectRatio && m_imageSize.isValid())
        return m_imageSize;
    return QOpenGLWidget::sizeHint();
}
