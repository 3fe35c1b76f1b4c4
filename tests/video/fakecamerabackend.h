#pragma once

#include <video/camera/camerabackend.h>

#include <QImage>
#include <QList>
#include <QSize>
#include <QVideoFrame>
#include <QVideoFrameFormat>

// A camera for machines without one: offers the formats it is given,
// records what the capture asks of it, and hands over the frames a test
// pushes. Installed with CameraBackend::setFactory; the latest one made is
// `latest`.
class FakeCameraBackend : public CameraBackend
{
public:
    explicit FakeCameraBackend(const QList<QSize> &formats = {QSize(640, 480)}, bool error = false)
        : m_formats(formats)
        , m_error(error)
    {
        latest = this;
    }
    ~FakeCameraBackend() override
    {
        if (latest == this)
            latest = nullptr;
    }

    QList<QSize> formatResolutions() const override { return m_formats; }
    void setFormat(int index) override { chosenFormat = index; }
    bool hasError() const override { return m_error; }
    bool isActive() const override { return active; }
    void setActive(bool on) override
    {
        ++activeCalls;
        active = on;
    }

    // Hands a frame over as the system camera's sink does.
    void push(const QVideoFrame &frame) { Q_EMIT videoFrameChanged(frame); }
    void push(const QImage &image) { push(frameOf(image)); }

    // An RGBA video frame holding the image's pixels.
    static QVideoFrame frameOf(const QImage &image)
    {
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        QVideoFrame frame(QVideoFrameFormat(rgba.size(), QVideoFrameFormat::Format_RGBA8888));
        if (!frame.map(QVideoFrame::WriteOnly))
            return {};
        for (int y = 0; y < rgba.height(); ++y)
            memcpy(frame.bits(0) + y * frame.bytesPerLine(0), rgba.constScanLine(y), size_t(rgba.width()) * 4);
        frame.unmap();
        return frame;
    }

    static inline FakeCameraBackend *latest = nullptr;
    int chosenFormat = -1;
    bool active = false;
    int activeCalls = 0;

private:
    QList<QSize> m_formats;
    bool m_error;
};
