#pragma once

#include "keyframegate.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

extern "C" {
#include <libavutil/rational.h>
}

struct AVBSFContext;
struct AVFormatContext;
struct AVPacket;

// Writes the packets of an open input to a file without decoding them, on a
// thread of its own. The container follows the file name (".ts" gives
// MPEG-TS, where H.264 and HEVC are turned into Annex B byte streams).
//
// The decoder thread references each packet of the recorded streams into the
// queue with enqueuePacket(); the recorder thread remuxes them. Stopping
// writes what is still queued (for at most stopDrainMs) before the trailer,
// so the last seconds of a recording are not lost.
//
// A file starts on a key frame of its video stream, and goes to the disk at
// least every flushIntervalMs: a process that is killed leaves a file that
// plays up to its last second.
class HardRecording : public QThread
{
    Q_OBJECT

public:
    // Enough for several seconds of a high-rate stream; a writer that falls
    // that far behind is stuck, and memory must not grow without bound.
    static constexpr qint64 defaultQueueByteLimit = 64 * 1024 * 1024;
    static constexpr int stopDrainMs = 2000;
    static constexpr int flushIntervalMs = 250;
    static constexpr int maxInterleaveMs = 500;

    explicit HardRecording(QObject *parent = nullptr);
    ~HardRecording() override;

    // Starts the thread that opens `path` and writes the streams of `input`.
    // Whether the output could be opened is known only later: a failure ends
    // the recording with recordingFailed() and recordingStopped().
    bool startRecording(const QString &path, AVFormatContext *input);

    // Decoder thread: queues a new reference to `packet` (nothing while idle
    // or stopping). A packet that would take the queue over its byte limit is
    // dropped and counted.
    void enqueuePacket(const AVPacket *packet);

    void requestStop();
    bool isRecording() const;

    void setQueueByteLimit(qint64 bytes);

    // A file that reaches this size starts again, empty, from the next key
    // frame: it then holds the newest part of the stream and never grows
    // past the limit. 0, the default, leaves the size unbounded. Read when
    // a recording starts.
    void setMaxFileBytes(qint64 bytes);

Q_SIGNALS:
    void recordingStarted();
    void recordingStopped();
    void recordingTimeChanged(int seconds);
    // A recording that startRecording() accepted could not be opened, or its
    // output stopped taking data (disk full, device gone): `message` says so
    // in the operator's words.
    void recordingFailed(QString message);

protected:
    void run() override;

private:
    bool openOutput(const QString &path, AVFormatContext *input);
    void closeOutput();
    // Writes the packet (once the file has its key frame) and starts the
    // file again when it is full; the failure, in the operator's words.
    QString record(AVPacket *packet);
    bool flush();
    bool fileFull() const;
    bool startFileAgain();
    QString writeFailure();
    bool writePacket(AVPacket *packet);
    void rescalePacket(AVPacket *packet, int inputStream, int outputStream);
    void drainFilters();
    AVPacket *takeQueued();
    int clearQueue();
    bool outputBroken() const;
    // A failed recording that holds nothing of the stream is no recording:
    // its file is not left behind.
    void discardEmptyFile() const;
    void warn(const QString &text);

    std::atomic<bool> m_stopRequested {false};
    std::atomic<bool> m_running {false};
    QString m_outputPath;
    AVFormatContext *m_input = nullptr;
    AVFormatContext *m_output = nullptr;
    bool m_headerWritten = false;
    // A packet of the stream reached the file opened last.
    bool m_packetWritten = false;
    QList<int> m_streamMap;
    QList<AVRational> m_inputTimeBases;
    QList<AVBSFContext *> m_filters;
    KeyFrameGate m_gate;
    qint64 m_maxFileBytes = 0;
    std::atomic<qint64> m_nextMaxFileBytes {0};
    QMutex m_queueMutex;
    QWaitCondition m_queueCondition;
    QList<AVPacket *> m_queue;
    qint64 m_queuedBytes = 0;
    std::atomic<qint64> m_queueByteLimit {defaultQueueByteLimit};
    qint64 m_droppedPackets = 0;
    bool m_dropping = false;
    qint64 m_startedAtMs = 0;
    qint64 m_originUs;
    QString m_lastError;
};
