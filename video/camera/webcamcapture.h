#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class CameraBackend;
class QVideoFrame;

// The machine's own camera as a video source: drives the default video input
// (CameraBackend) and emits each captured frame as an image, on the thread
// of the capture object.
class WebcamCapture : public QObject
{
    Q_OBJECT

public:
    explicit WebcamCapture(QObject *parent = nullptr);
    ~WebcamCapture() override;

    void start();
    void stop();

Q_SIGNALS:
    void newFrameAvailable(QImage image);

private:
    void handleFrame(const QVideoFrame &frame);

    std::unique_ptr<CameraBackend> m_camera;
};
