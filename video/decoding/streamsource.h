#pragma once

#include "klvpacket.h"
#include "mailbox.h"
#include "rgbaframe.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DecoderThread;
class QImage;
class QTimer;
class WebcamCapture;

// Where a video view's pictures come from: the local camera for "webcam",
// otherwise a decoder thread, a multicast group first resolved to the
// interface that receives it. Every open or close starts a new generation,
// so that a resolver answering late for an older location is ignored.
//
// Its watchdog reports a source that has delivered no picture for three
// seconds (unless paused) and then asks for a restart, after a delay that
// doubles up to five seconds for as long as no picture comes.
//
// A decoder that is let go ends on its own thread, a moment later; the next
// decoder starts once it has ended (or after a short wait, should it hang),
// so that it never finds the input still held, a UDP port above all.
class StreamSource : public QObject
{
    Q_OBJECT

public:
    explicit StreamSource(QObject *parent = nullptr);
    ~StreamSource() override;

    // Decoder threads started from now on open their locations with the
    // network protocols only, never as local files.
    void setLocationFromDevice(bool fromDevice);
    bool locationFromDevice() const;

    // The source that plays now keeps playing until the new one starts.
    void open(const QString &location);
    void close();
    // Starts the last source again if no decoder plays.
    void reopen();
    DecoderThread *decoder() const;

    // The newest picture and KLV packet of the decoder, once each.
    std::shared_ptr<RgbaFrame> takeFrame();
    std::shared_ptr<KlvPacket> takeKlvPacket();

    void checkFrameTimeout();

Q_SIGNALS:
    void cameraFrame(const QImage &image);
    void fpsChanged(double fps);
    void codecChanged(const QString &codec);
    void positionChanged();
    void stateChanged(int state);
    void timelineChanged(qlonglong headMs, qlonglong posMs, qlonglong tailMs, qlonglong durationMs, bool isLive);
    // The operator's recording of a decoder ended or failed; also told of
    // a decoder that this source has already let go.
    void recordingFailed(QString message);
    void recordingStopped();
    // No picture came for too long.
    void stalled();
    // The wait after a stall is over: the view opens its location again.
    void restartDue();

private:
    void start(const QString &location);
    void startDecoder(const QString &location);
    void connectRecording(DecoderThread *thread);
    void frameArrived();
    void resetBackoff();

    std::shared_ptr<Mailbox<RgbaFrame>> m_frameMailbox;
    std::shared_ptr<Mailbox<KlvPacket>> m_klvMailbox;
    DecoderThread *m_decoder = nullptr;
    // The last decoder let go while it still ran.
    QPointer<DecoderThread> m_retiring;
    WebcamCapture *m_camera = nullptr;
    bool m_locationFromDevice = false;
    QString m_activeLocation;
    int m_playbackState = 0;
    qint64 m_generation = 0;

    QTimer *m_frameTimeoutTimer = nullptr;
    qint64 m_lastFrameMs = 0;
    QTimer *m_restartTimer = nullptr;
    int m_restartDelayMs;
};
