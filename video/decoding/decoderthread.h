#pragma once

#include "framering.h"
#include "klvpacket.h"
#include "mailbox.h"
#include "rgbaframe.h"
#include "timeshiftfile.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdarg>
#include <limits>
#include <memory>

class HardRecording;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Turns one video location (network URL or file) into RGBA frames and KLV
// packets for one video view, on a thread of its own. The view hands it two
// mailboxes and polls them; the newest frame and the newest KLV packet win.
//
// Live inputs are reopened after every end of reading, files play again from
// the start; the frames of live inputs go through an in-memory ring from
// which playback can run with a delay. The thread's recorder copies the
// streams to a file (operator recordings, or the timeshift file).
class DecoderThread : public QThread
{
    Q_OBJECT
    Q_PROPERTY(double fps READ fps WRITE setFps NOTIFY fpsChanged)
    Q_PROPERTY(bool diskBufferEnabled READ diskBufferEnabled WRITE setDiskBufferEnabled NOTIFY diskBufferEnabledChanged)
    Q_PROPERTY(QString videoCodec READ videoCodec NOTIFY videoCodecChanged)

public:
    enum State { Stopped = 0, Playing = 1, Paused = 2 };
    Q_ENUM(State)

    struct TimelineInfo
    {
        qint64 headMs = -1;
        qint64 posMs = -1;
        qint64 tailMs = -1;
        qint64 durationMs = -1;
        bool isLive = true;
        bool isFile = false;
    };

    // How a location is handed to FFmpeg: file or live, the path or URL in
    // the encoding FFmpeg expects, and the options of avformat_open_input.
    struct InputPlan
    {
        bool isFile = false;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> options;
    };

    struct StreamChoice
    {
        int video = -1;
        int audio = -1;
        int klv = -1;
    };

    // The only protocols FFmpeg may use for a location that a device gave us.
    static const char *const deviceProtocolWhitelist;

    explicit DecoderThread(const QString &url, QObject *parent = nullptr);
    ~DecoderThread() override;

    std::shared_ptr<Mailbox<RgbaFrame>> frameMailbox;
    std::shared_ptr<Mailbox<KlvPacket>> klvMailbox;

    // The location came from a device (discovery, device information), not
    // from the operator: it is opened with deviceProtocolWhitelist only, so
    // that a device cannot make us read local files. Set before start().
    void setLocationFromDevice(bool fromDevice);
    bool locationFromDevice() const;

    double fps() const;
    void setFps(double fps);
    bool diskBufferEnabled() const;
    void setDiskBufferEnabled(bool enabled);
    QString videoCodec() const;

    TimelineInfo timeline() const;
    void setTimeshiftBufferMaxBytes(qint64 bytes);
    // The timeshift file is held to this size as the ring is to its byte
    // cap: once full it starts again with the newest part of the stream.
    // Read when the file starts.
    void setTimeshiftFileMaxBytes(qint64 bytes);

    bool startRecording(const QString &path);
    void stopRecording();

    QString timeshiftFilePath() const;

    static InputPlan planInput(const QString &location, bool fromDevice);
    static StreamChoice chooseStreams(const AVFormatContext *context);
    static void ffmpegLogCallback(void *avcl, int level, const char *fmt, va_list vl);

Q_SIGNALS:
    void videoCodecChanged(QString codec);
    void inputReady(bool isLocalFile);
    void stateChanged(DecoderThread::State s);
    void positionChanged(qlonglong posMs);
    void timelineChanged(qlonglong headMs, qlonglong posMs, qlonglong tailMs, qlonglong durationMs, bool isLive);
    void fpsChanged();
    void diskBufferEnabledChanged();
    // The operator's recording failed after it had been accepted: its file
    // could not be opened or stopped taking data (`message` says why). A
    // failed timeshift file is only logged, and removed.
    void recordingFailed(QString message);
    // The operator's recording has ended, asked for or not: the input
    // closed (stream lost, read timeout, end of file), the thread stopped,
    // or it failed.
    void recordingStopped();

public Q_SLOTS:
    void play();
    void pause();
    void stop();
    bool seekMs(qlonglong posMs);
    void goLive();
    void playFromDelay(qlonglong delayMs);
    void setTimeshiftEnabled(bool on);
    void setTimeshiftBufferMs(int ms);

protected:
    void run() override;

private:
    static constexpr qint64 noSeek = std::numeric_limits<qint64>::min();

    // What the one recorder writes: the two take turns.
    enum class RecordingKind { Timeshift, Operator };

    static int interruptCallback(void *opaque);
    bool stopping() const;
    void sleepUnlessStopped(qint64 ms);
    bool openInput();
    void closeInput();
    void readLoop();
    void applyPendingSeek();
    void handlePacket();
    void handleVideoFrame();
    void estimateFps(qint64 ptsMs);
    void playFromRing();
    void emitTimeline();
    void setState(State s, bool alwaysEmit);
    bool startRecorder(const QString &path, RecordingKind kind);
    void onRecorderFailed(const QString &message);
    void onRecorderStopped();

    std::atomic<double> m_fps {0.0};
    std::atomic<bool> m_diskBufferEnabled {false};
    const QString m_url;
    bool m_fromDevice = false;
    std::atomic<bool> m_stopRequested {false};
    bool m_firstFrame = true;
    qint64 m_lastPtsMs = 0;
    qint64 m_windowStartMs = 0;
    qint64 m_intervalSumMs = 0;
    int m_intervalCount = 0;

    AVFormatContext *m_formatContext = nullptr;
    AVCodecContext *m_codecContext = nullptr;
    AVFrame *m_frame = nullptr;
    AVFrame *m_rgbaFrame = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scaler = nullptr;
    int m_scalerWidth = -1;
    int m_scalerHeight = -1;
    int m_scalerFormat = -1;
    int m_videoStreamIndex = -1;
    int m_audioStreamIndex = -1;
    int m_klvStreamIndex = -1;
    HardRecording *m_recorder = nullptr;
    std::atomic<int> m_videoCodecId {0};
    std::atomic<bool> m_isFile {false};
    bool m_isLive = false;
    std::atomic<bool> m_recordingActive {false};
    std::atomic<RecordingKind> m_recordingKind {RecordingKind::Timeshift};
    TimeshiftFile m_timeshiftFile;
    std::atomic<qint64> m_timeshiftFileMaxBytes {FrameRing::defaultMaxBytes};
    qint64 m_lastActivityMs = 0;
    bool m_timedOut = false;
    int m_readTimeoutMs = 8000;

    // The input mutex keeps startRecording() and seekMs() from using a format
    // context that the decoder thread is replacing or releasing.
    mutable QMutex m_inputMutex;
    std::atomic<qint64> m_pendingSeekMs {noSeek};

    FrameRing m_ring;
    qint64 m_lastFramePtsMs = -1;
    int m_defaultFrameIntervalMs = 33;
    std::atomic<int> m_state {Playing};
    std::atomic<qint64> m_positionMs {-1};
    std::atomic<qint64> m_durationMs {-1};
};
