/*
 * Gets a backend from CameraBackend::create(), asks it for 640x480 and turns its frames into
 * QImages. start() and stop() switch the camera; its frames arrive in handleFrame(), which emits
 * newFrameAvailable or drops a frame that cannot be read.
 */
#include "webcamcapture.h"

#include "camerabackend.h"

#include <QDebug>
#include <QVideoFrame>

WebcamCapture::WebcamCapture(QObject *parent)
    : QObject(parent)
    , m_camera(CameraBackend::create())
{
    const QList<QSize> resolutions = m_camera->formatResolutions();
    // Only an exact 640x480 entry matches; if the device lists several, the first one is taken.
    const int vga = resolutions.indexOf(QSize(640, 480));
    if (vga >= 0)
        m_camera->setFormat(vga);
    else
        qWarning() << "[WebcamCapture] Format 640x480 non trouvé, utilisation du format par défaut.";

    // Frames may come from a multimedia thread: the automatic connection
    // queues them to this object's thread.
    connect(m_camera.get(), &CameraBackend::videoFrameChanged, this, &WebcamCapture::handleFrame);
}

WebcamCapture::~WebcamCapture()
{
    if (m_camera->isActive())
        m_camera->setActive(false);
}

void WebcamCapture::start()
{
    if (!m_camera->hasError())
        m_camera->setActive(true);
}

void WebcamCapture::stop()
{
    if (m_camera->isActive())
        m_camera->setActive(false);
}

void WebcamCapture::handleFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    // Mapping needs a non-const frame; the copy is a cheap handle to the same buffer.
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly))
        return;
    const QImage image = mapped.toImage();
    mapped.unmap();
    if (image.isNull()) {
        qWarning() << "[WebcamCapture] Impossible de convertir QVideoFrame en QImage.";
        return;
    }
    Q_EMIT newFrameAvailable(image);
}
