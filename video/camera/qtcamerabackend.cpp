/*
 * Wires the default camera through a capture session to a video sink and passes the sink's frames
 * on as the backend's own signal. The format list is read once at construction, so the indexes of
 * formatResolutions() and setFormat() refer to the same entries.
 */
#include "qtcamerabackend.h"

#include <QCamera>
#include <QMediaDevices>
#include <QVideoSink>

QtCameraBackend::QtCameraBackend(QObject *parent)
    : CameraBackend(parent)
    , m_camera(new QCamera(QMediaDevices::defaultVideoInput(), this))
    , m_sink(new QVideoSink(this))
    , m_formats(m_camera->cameraDevice().videoFormats())
{
    m_session.setCamera(m_camera);
    m_session.setVideoSink(m_sink);
    // Direct, so a frame is passed on in the thread that delivers it; a receiver on another thread
    // has to queue it itself.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &CameraBackend::videoFrameChanged, Qt::DirectConnection);
}

QtCameraBackend::~QtCameraBackend()
{
    // The session member is destroyed before the camera and the sink, which are children freed by
    // the QObject base, so it lets go of both first.
    m_session.setVideoSink(nullptr);
    m_session.setCamera(nullptr);
}

QList<QSize> QtCameraBackend::formatResolutions() const
{
    QList<QSize> sizes;
    sizes.reserve(m_formats.size());
    for (const QCameraFormat &format : m_formats)
        sizes.append(format.resolution());
    return sizes;
}

void QtCameraBackend::setFormat(int index)
{
    if (index >= 0 && index < m_formats.size())
        m_camera->setCameraFormat(m_formats.at(index));
}

bool QtCameraBackend::hasError() const
{
    return m_camera->error() != QCamera::NoError;
}

bool QtCameraBackend::isActive() const
{
    return m_camera->isActive();
}

void QtCameraBackend::setActive(bool active)
{
    m_camera->setActive(active);
}
