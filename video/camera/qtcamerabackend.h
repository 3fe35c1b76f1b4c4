#pragma once

#include "camerabackend.h"

#include <QCameraFormat>
#include <QMediaCaptureSession>

class QCamera;
class QVideoSink;

// The system's default video input through Qt Multimedia: a camera and a
// video sink joined by a capture session.
class QtCameraBackend : public CameraBackend
{
    Q_OBJECT

public:
    explicit QtCameraBackend(QObject *parent = nullptr);
    ~QtCameraBackend() override;

    QList<QSize> formatResolutions() const override;
    void setFormat(int index) override;
    bool hasError() const override;
    bool isActive() const override;
    void setActive(bool active) override;

private:
    QCamera *m_camera = nullptr;
    QMediaCaptureSession m_session;
    QVideoSink *m_sink = nullptr;
    QList<QCameraFormat> m_formats;
};
