#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QVideoFrame>

#include <functional>
#include <memory>

// The camera that a WebcamCapture drives: the system's default video input
// through Qt Multimedia (QtCameraBackend), or a stand-in where no camera
// device exists.
class CameraBackend : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<CameraBackend>()>;

    explicit CameraBackend(QObject *parent = nullptr);

    // The camera device's video formats, by resolution, in the device's order.
    virtual QList<QSize> formatResolutions() const = 0;
    // Makes the format at that index of formatResolutions() the camera's.
    virtual void setFormat(int index) = 0;
    virtual bool hasError() const = 0;
    virtual bool isActive() const = 0;
    virtual void setActive(bool active) = 0;

    // The backend for the next capture object: the installed factory's, else
    // the system's default camera.
    static std::unique_ptr<CameraBackend> create();
    // An empty factory brings the system camera back.
    static void setFactory(Factory factory);

Q_SIGNALS:
    // One frame from the camera, possibly emitted on a multimedia thread.
    void videoFrameChanged(const QVideoFrame &frame);
};
