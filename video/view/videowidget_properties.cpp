/*
 * Keeps the view's settings and the facts about its stream in members, and hands them out through
 * plain getters. Settings and stream facts arrive by the same kind of setter, and the signal is
 * how other objects learn of a change. Scaling mode, zoom and fixed image size also ask for a
 * repaint. The timeline values are not kept here: they are read from the source's current decoder
 * on each call, with a fallback for when there is none.
 */
#include "videowidget.h"

#include <video/decoding/decoderthread.h>
#include <video/decoding/streamsource.h>

// The view's properties: what it shows and how, and what it tells of its
// stream. Every setter assigns only a changed value, then emits.

QString VideoWidget::url() const
{
    return m_url;
}

QColor VideoWidget::backgroundColor() const
{
    return m_backgroundColor;
}

QStringList VideoWidget::urlList() const
{
    return m_urlList;
}

int VideoWidget::currentUrlIndex() const
{
    return m_currentUrlIndex;
}

VideoWidget::MirrorMode VideoWidget::mirrorMode() const
{
    // The conversion is unchecked: a stored number outside the enum would come out as it is.
    return MirrorMode(m_mirrorMode);
}

VideoWidget::RotationAngle VideoWidget::rotationAngle() const
{
    return RotationAngle(m_rotationAngle);
}

VideoWidget::ScalingMode VideoWidget::scalingMode() const
{
    return ScalingMode(m_scalingMode);
}

double VideoWidget::zoom() const
{
    return m_zoom;
}

QSize VideoWidget::fixedImageSize() const
{
    return m_fixedImageSize;
}

QUrl VideoWidget::noImagePath() const
{
    return m_noImagePath;
}

bool VideoWidget::enableClickInteraction() const
{
    return m_enableClickInteraction;
}

bool VideoWidget::connected() const
{
    return m_connected;
}

double VideoWidget::fps() const
{
    return m_fps;
}

bool VideoWidget::centerCrossVisible() const
{
    return m_centerCrossVisible;
}

int VideoWidget::centerCrossSize() const
{
    return m_centerCrossSize;
}

QColor VideoWidget::centerCrossColor() const
{
    return m_centerCrossColor;
}

QString VideoWidget::codecName() const
{
    return m_codecName;
}

QSize VideoWidget::imageSize() const
{
    return m_imageSize;
}

QJsonObject VideoWidget::klv() const
{
    return m_klv;
}

bool VideoWidget::forceAspectRatio() const
{
    return m_forceAspectRatio;
}

bool VideoWidget::locationFromDevice() const
{
    // The source holds this flag, so m_source must be set before this is called; there is no null
    // check.
    return m_source->locationFromDevice();
}

void VideoWidget::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    // Stored before the signal, so a slot that reads the getter sees the new colour, and a slot
    // that sets the same colour again returns early instead of looping.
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
    // The signal alone repaints nothing in this method; update() queues the paint, and several
    // calls in one event loop pass are merged.
    update();
}

void VideoWidget::setZoom(double zoom)
{
    // The comparison is relative, to about one part in 10^12, so rounding noise from a computed
    // zoom neither emits nor repaints.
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
    // Reporting the same state twice emits once, so listeners see transitions and not repeated
    // reports.
    if (m_connected == connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged();
}

void VideoWidget::setFps(double fps)
{
    // Compared exactly, unlike the zoom: going from 25.0 to 25.001 counts as a change and emits.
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
    // Compares the contents of the two objects, so a new object with equal keys and values does
    // not emit.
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
    // Passed straight on: this method neither compares the value nor emits a signal of the view.
    m_source->setLocationFromDevice(fromDevice);
}

qlonglong VideoWidget::positionMs() const
{
    const DecoderThread *decoder = m_source->decoder();
    // The decoder can be null, and -1 then stands for an unknown position, which keeps it apart
    // from a real position of 0. The timeline is asked anew on each call, so values read through
    // two getters may belong to different moments.
    return decoder ? decoder->timeline().posMs : -1;
}

qlonglong VideoWidget::durationMs() const
{
    const DecoderThread *decoder = m_source->decoder();
    return decoder ? decoder->timeline().durationMs : -1;
}

qlonglong VideoWidget::bufferHeadMs() const
{
    const DecoderThread *decoder = m_source->decoder();
    return decoder ? decoder->timeline().headMs : -1;
}

qlonglong VideoWidget::bufferTailMs() const
{
    const DecoderThread *decoder = m_source->decoder();
    return decoder ? decoder->timeline().tailMs : -1;
}

bool VideoWidget::live() const
{
    const DecoderThread *decoder = m_source->decoder();
    // With no decoder the answer is true, so a view without a stream counts as live, not as a
    // recording.
    return decoder ? decoder->timeline().isLive : true;
}
