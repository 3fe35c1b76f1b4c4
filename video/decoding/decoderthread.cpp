/*
 * Runs the decoding thread: open the input, read packets until the input ends, fails or is
 * stopped, close it, wait and open again. Each packet of a chosen stream goes to the recorder
 * while that is recording; KLV packets also go to their mailbox, and video packets through the
 * decoder and scaler into the ring and the frame mailbox. Other threads steer the loop through
 * atomics, such as the pending seek, the state and the stop flag, which it looks at between
 * packets or inside a blocking read.
 */
#include "decoderthread.h"

#include <video/recording/hardrecording.h>

#include <support/urlredaction.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QUrl>

#include <support/devicevideoprotocols.h>

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int firstBackoffMs = 2000;
constexpr int maxBackoffMs = 8000;
constexpr int reconnectDelayMs = 2000;
// Long waits are cut into slices of this length so that a stop request is
// seen quickly: a view being closed must never wait seconds for its thread.
constexpr int sleepSliceMs = 20;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

const char *const DecoderThread::deviceProtocolWhitelist = DeviceVideoProtocols::whitelist;

DecoderThread::DecoderThread(const QString &url, QObject *parent)
    : QThread(parent)
    , m_url(url)
    , m_recorder(new HardRecording)
{
    // On the recorder's thread, before it can take another recording: the
    // kind read here is the one of the recording that ends.
    connect(m_recorder, &HardRecording::recordingFailed, this, &DecoderThread::onRecorderFailed, Qt::DirectConnection);
    connect(m_recorder, &HardRecording::recordingStopped, this, &DecoderThread::onRecorderStopped,
            Qt::DirectConnection);
}

DecoderThread::~DecoderThread()
{
    stop();
    // The thread uses the recorder and the FFmpeg objects freed below, so nothing is released
    // until it has ended; the second wait has no limit.
    if (!wait(3000)) {
        qWarning("[DecoderThread] forced shutdown after 3 s");
        wait();
    }
    delete m_recorder;
    sws_freeContext(m_scaler);
    av_frame_free(&m_rgbaFrame);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codecContext);
    avformat_close_input(&m_formatContext);
}

void DecoderThread::setLocationFromDevice(bool fromDevice)
{
    m_fromDevice = fromDevice;
}

bool DecoderThread::locationFromDevice() const
{
    return m_fromDevice;
}

double DecoderThread::fps() const
{
    return m_fps;
}

void DecoderThread::setFps(double fps)
{
    if (m_fps == fps)
        return;
    // A value set here lasts until estimateFps() stores its next estimate.
    m_fps = fps;
    Q_EMIT fpsChanged();
}

bool DecoderThread::diskBufferEnabled() const
{
    return m_diskBufferEnabled;
}

void DecoderThread::setDiskBufferEnabled(bool enabled)
{
    if (m_diskBufferEnabled == enabled)
        return;
    m_diskBufferEnabled = enabled;
    Q_EMIT diskBufferEnabledChanged();
}

QString DecoderThread::videoCodec() const
{
    // Read once, so that the check and the name lookup use the same id even if the decoder thread
    // changes it meanwhile.
    const int id = m_videoCodecId;
    if (id == AV_CODEC_ID_NONE)
        return QStringLiteral("unknown");
    const char *name = avcodec_get_name(static_cast<AVCodecID>(id));
    if (!name || qstrcmp(name, "unknown_codec") == 0)
        return QStringLiteral("unknown");
    // FFmpeg's name hevc is reported as h265; other names, such as h264, pass through as they are.
    if (qstrcmp(name, "hevc") == 0)
        return QStringLiteral("h265");
    return QString::fromLatin1(name);
}

DecoderThread::TimelineInfo DecoderThread::timeline() const
{
    TimelineInfo info;
    // The bounds come from one call, but position, duration and the live flag are read after it,
    // so they can belong to a slightly later moment while the thread runs.
    const FrameRing::Bounds bounds = m_ring.bounds();
    info.headMs = bounds.oldestPtsMs;
    info.tailMs = bounds.newestPtsMs;
    info.posMs = m_positionMs;
    info.durationMs = m_durationMs;
    info.isLive = !m_ring.isDelayed();
    info.isFile = m_isFile;
    return info;
}

void DecoderThread::setTimeshiftBufferMaxBytes(qint64 bytes)
{
    m_ring.setMaxBytes(qMax<qint64>(bytes, 0));
}

void DecoderThread::setTimeshiftFileMaxBytes(qint64 bytes)
{
    m_timeshiftFileMaxBytes = qMax<qint64>(bytes, 0);
}

QString DecoderThread::timeshiftFilePath() const
{
    return m_timeshiftFile.path();
}

// FFmpeg polls this while it blocks on I/O, and a result of 1 aborts the call. That is how a stop
// request or a silent live source gets the thread out of a read that would not return by itself.
int DecoderThread::interruptCallback(void *opaque)
{
    auto *self = static_cast<DecoderThread *>(opaque);
    if (self->stopping())
        return 1;
    // Files are exempt. With the limit at 8000 ms, a live input that was last active 8001 ms ago
    // is aborted, at exactly 8000 ms not yet.
    if (self->m_isLive && self->m_readTimeoutMs > 0 && self->m_lastActivityMs > 0
        && nowMs() - self->m_lastActivityMs > self->m_readTimeoutMs) {
        // Tells readLoop() that the read error it is about to see is a timeout.
        self->m_timedOut = true;
        return 1;
    }
    return 0;
}

bool DecoderThread::stopping() const
{
    return m_stopRequested || isInterruptionRequested();
}

void DecoderThread::sleepUnlessStopped(qint64 ms)
{
    const QDeadlineTimer deadline(ms);
    while (!stopping()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, sleepSliceMs)));
    }
}

void DecoderThread::run()
{
    // However the thread ends, its timeshift file goes with it; the recorder
    // has written its last packet by then (closeInput).
    const auto releaseTimeshiftFile = qScopeGuard([this] { m_timeshiftFile.release(); });
    // What killed or crashed sessions left would otherwise fill the disk
    // over the days; looked for at every start, off the GUI thread.
    TimeshiftFile::removeLeftovers(TimeshiftFile::folder());
    // FFmpeg has one log callback for the whole process, so this also covers the other users of
    // the library.
    av_log_set_callback(&DecoderThread::ffmpegLogCallback);
    avformat_network_init();

    // One round is one session with the input. A stop request is the way out, and it is checked
    // before each open and after each session, so that a wait cut short does not lead to another
    // open.
    for (;;) {
        int backoffMs = firstBackoffMs;
        for (;;) {
            if (stopping())
                return;
            if (openInput())
                break;
            sleepUnlessStopped(backoffMs);
            // Failed opens are followed by waits of 2 s, 4 s, then 8 s for each further try; after
            // a session that did open, the row starts at 2 s again.
            backoffMs = qMin(backoffMs * 2, maxBackoffMs);
        }

        readLoop();
        closeInput();

        // Kept on purpose: the marker the field logs are read by, written at
        // every end of the read loop, stop or reconnect.
        qDebug("-------------------------------------> requested");
        if (stopping())
            return;
        qDebug() << "[DecoderThread] reconnect in" << reconnectDelayMs << "ms …";
        sleepUnlessStopped(reconnectDelayMs);
    }
}

void DecoderThread::readLoop()
{
    m_formatContext->interrupt_callback.callback = &DecoderThread::interruptCallback;
    m_formatContext->interrupt_callback.opaque = this;
    m_timedOut = false;
    // The idle time starts afresh, so a stamp left from the previous session cannot trip the
    // timeout on the first read.
    m_lastActivityMs = nowMs();
    const bool timeoutApplies = m_isLive && m_readTimeoutMs > 0;
    // The first frame after each open builds a new scaler.
    m_scalerWidth = m_scalerHeight = m_scalerFormat = -1;

    while (!isInterruptionRequested()) {
        // Seeks are carried out here, between two packets, because the demuxer and the decoder
        // must not be repositioned while this thread is using them.
        applyPendingSeek();

        if (timeoutApplies && m_lastActivityMs > 0) {
            const qint64 idle = nowMs() - m_lastActivityMs;
            if (idle > m_readTimeoutMs) {
                m_timedOut = true;
                qWarning().noquote() << "[DecoderThread] read timeout after" << idle << "ms";
                break;
            }
        }

        const int ret = av_read_frame(m_formatContext, m_packet);
        if (ret == AVERROR_EOF) {
            // The decoder still holds the last pictures (reordering delay):
            // without this the end of every file would be cut off.
            if (avcodec_send_packet(m_codecContext, nullptr) == 0) {
                while (avcodec_receive_frame(m_codecContext, m_frame) == 0)
                    handleVideoFrame();
            }
            break;
        }
        if (ret == AVERROR(EAGAIN) || ret == AVERROR(EINTR)) {
            if (m_timedOut) {
                qWarning("[DecoderThread] read timeout, reconnecting");
                m_timedOut = false;
                break;
            }
            // The pause keeps an input with nothing ready from spinning the thread.
            // m_lastActivityMs stays as it is, so these empty rounds add up to the read timeout.
            QThread::msleep(1);
            continue;
        }
        if (ret < 0) {
            if (m_timedOut) {
                qWarning("[DecoderThread] read timeout, reconnecting");
                m_timedOut = false;
            } else {
                qWarning("av_read_frame error: %d", ret);
            }
            break;
        }
        // A packet the demuxer still had does not clear m_timedOut: once the
        // interrupt callback has aborted the input's I/O for the timeout,
        // the next read fails, and must be reported as the timeout it is.
        m_lastActivityMs = nowMs();

        handlePacket();
        // av_read_frame() hands over a reference to the packet's data; it is dropped here, after
        // the handlers are done with it, before the next read fills the packet again.
        av_packet_unref(m_packet);
    }
}

void DecoderThread::applyPendingSeek()
{
    // Takes the request and clears it in one step, so a seek asked for while this one runs is kept
    // for the next round.
    const qint64 target = m_pendingSeekMs.exchange(noSeek);
    if (target == noSeek || !m_formatContext || m_videoStreamIndex < 0)
        return;
    const AVRational tb = m_formatContext->streams[m_videoStreamIndex]->time_base;
    // Milliseconds become stream ticks: with a time base of 1/90000, a target of 2000 ms is
    // 180000. The backward flag then lands on a key frame at or before it, from which decoding can
    // start.
    const int64_t ts = av_rescale_q(target, AVRational {1, 1000}, tb);
    if (av_seek_frame(m_formatContext, m_videoStreamIndex, ts, AVSEEK_FLAG_BACKWARD) < 0)
        return;
    // After the jump, pictures held by the decoder, frames in the ring and the last timestamp
    // belong to the old place and would mix with the new one. A failed seek has returned before
    // this and leaves them alone.
    avcodec_flush_buffers(m_codecContext);
    m_ring.reset();
    m_lastFramePtsMs = -1;
    m_positionMs = target;
    // A seek also ends a pause, and the state is announced even if it was already Playing.
    m_state = Playing;
    Q_EMIT stateChanged(Playing);
    Q_EMIT positionChanged(target);
    emitTimeline();
}

void DecoderThread::handlePacket()
{
    // Asked once, so the answer stays the same for the whole packet. The recorder gets the packets
    // as they were demuxed, before any decoding.
    const bool recording = m_recorder->isRecording();
    const int index = m_packet->stream_index;

    if (m_klvStreamIndex != -1 && index == m_klvStreamIndex) {
        if (recording)
            m_recorder->enqueuePacket(m_packet);
        if (const auto box = klvMailbox) {
            auto klv = std::make_shared<KlvPacket>();
            // This constructor copies the bytes, so the payload outlives the packet, which the
            // read loop releases right after this method.
            klv->payload = QByteArray(reinterpret_cast<const char *>(m_packet->data), m_packet->size);
            // The decoding time stands in for a missing presentation time; with neither, the
            // packet is marked with -1.
            const int64_t stamp = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
            klv->ptsMs = stamp == AV_NOPTS_VALUE
                             ? -1
                             : av_rescale_q(stamp, m_formatContext->streams[index]->time_base, AVRational {1, 1000});
            box->put(std::move(klv));
        }
    } else if (m_audioStreamIndex != -1 && index == m_audioStreamIndex) {
        if (recording)
            m_recorder->enqueuePacket(m_packet);
    } else if (index == m_videoStreamIndex) {
        if (recording)
            m_recorder->enqueuePacket(m_packet);
        if (avcodec_send_packet(m_codecContext, m_packet) == 0) {
            // One packet can yield no picture, because the decoder still holds it back, or
            // several, so pictures are taken until it has no more.
            while (avcodec_receive_frame(m_codecContext, m_frame) == 0)
                handleVideoFrame();
        }
    }
}

// Converts the decoded picture in m_frame to RGBA, stores it in the ring and, when playback is not
// delayed, hands it to the view. Each way out releases m_frame's buffers.
void DecoderThread::handleVideoFrame()
{
    const int width = m_frame->width;
    const int height = m_frame->height;
    if (width <= 0 || height <= 0) {
        av_frame_unref(m_frame);
        return;
    }
    // A stream can change its size or pixel format while it runs, and a scaler is good for one
    // combination only. If none can be made the picture is dropped, and the null pointer makes the
    // next picture try again.
    if (!m_scaler || width != m_scalerWidth || height != m_scalerHeight || m_frame->format != m_scalerFormat) {
        sws_freeContext(m_scaler);
        m_scaler = sws_getContext(width, height, static_cast<AVPixelFormat>(m_frame->format), width, height,
                                  AV_PIX_FMT_RGBA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        m_scalerWidth = width;
        m_scalerHeight = height;
        m_scalerFormat = m_frame->format;
        if (!m_scaler) {
            av_frame_unref(m_frame);
            return;
        }
    }

    const AVRational tb = m_formatContext->streams[m_videoStreamIndex]->time_base;
    qint64 ptsMs = m_frame->best_effort_timestamp == AV_NOPTS_VALUE
                       ? -1
                       : av_rescale_q(m_frame->best_effort_timestamp, tb, AVRational {1, 1000});
    // A picture without a usable time is placed one default interval after the last one, so 1000
    // is followed by 1033, or at 0 if it is the first. Such invented times are kept out of the
    // frame rate estimate.
    if (ptsMs >= 0)
        estimateFps(ptsMs);
    else
        ptsMs = m_lastFramePtsMs >= 0 ? m_lastFramePtsMs + m_defaultFrameIntervalMs : 0;
    m_lastFramePtsMs = ptsMs;

    // A file can be read faster than it should play, so the ring says how long to hold each
    // picture back; live input arrives at its own pace. A wait of 15 ms is slept in one go, one of
    // 40 ms as 39 ms in slices that a stop request can cut short.
    if (m_isFile) {
        const qint64 waitMs = m_ring.paceWaitMs(ptsMs);
        if (waitMs > 1) {
            if (waitMs <= 20)
                QThread::usleep(static_cast<unsigned long>(waitMs * 1000));
            else
                sleepUnlessStopped(waitMs - 1);
        }
    }

    const int size = av_image_get_buffer_size(AV_PIX_FMT_RGBA, width, height, 1);
    if (size <= 0) {
        av_frame_unref(m_frame);
        return;
    }
    // Left uninitialized because the scaler writes the whole picture. With an alignment of 1 the
    // rows have no padding: 640 pixels take 2560 bytes. m_rgbaFrame merely points into this array,
    // and its pointers are set anew for the next picture.
    QByteArray pixels(size, Qt::Uninitialized);
    av_image_fill_arrays(m_rgbaFrame->data, m_rgbaFrame->linesize, reinterpret_cast<uint8_t *>(pixels.data()),
                         AV_PIX_FMT_RGBA, width, height, 1);
    sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, height, m_rgbaFrame->data, m_rgbaFrame->linesize);
    const RgbaFrame frame {pixels, width, height, m_rgbaFrame->linesize[0], ptsMs};

    // Pictures go into the ring while paused too, so the buffer keeps growing towards the newest
    // one.
    m_ring.push(frame, m_state == Playing);

    // Without a delay the picture goes straight to the view; with one, playFromRing() below
    // delivers an older picture instead. While paused, neither does.
    if (m_state == Playing && !m_ring.isDelayed()) {
        if (const auto box = frameMailbox)
            box->put(std::make_shared<RgbaFrame>(frame));
        m_positionMs = ptsMs;
        Q_EMIT positionChanged(ptsMs);
        emitTimeline();
    }

    playFromRing();
    av_frame_unref(m_frame);
}

// Averages the timestamp distances between pictures over at least 500 ms of wall time and stores
// the rate with its fraction cut off: a mean of 40 ms gives 25, one of 33 ms gives 30.
void DecoderThread::estimateFps(qint64 ptsMs)
{
    if (m_firstFrame) {
        m_lastPtsMs = ptsMs;
        m_firstFrame = false;
        m_windowStartMs = nowMs();
        return;
    }
    const qint64 interval = ptsMs - m_lastPtsMs;
    // Repeated times, steps backwards and gaps of a second or more, as a seek can cause, are left
    // out of the mean.
    if (interval >= 1 && interval <= 999) {
        m_intervalSumMs += interval;
        ++m_intervalCount;
    }
    const qint64 now = nowMs();
    if (m_windowStartMs == 0)
        m_windowStartMs = now;
    // A window without a usable distance stays open, which also keeps the division below from
    // seeing a count of 0.
    if (now - m_windowStartMs >= 500 && m_intervalCount > 0) {
        const double mean = double(m_intervalSumMs) / m_intervalCount;
        const double estimate = mean > 1.0 ? 1000.0 / mean : 0.0;
        m_fps = double(qint64(estimate));
        Q_EMIT fpsChanged();
        m_intervalSumMs = 0;
        m_intervalCount = 0;
        m_windowStartMs = now;
    }
    m_lastPtsMs = ptsMs;
}

// Delivers at most one delayed frame per call. It is called once for each converted picture, so
// delayed playback moves on only while new pictures arrive.
void DecoderThread::playFromRing()
{
    if (m_state != Playing || !m_ring.isDelayed())
        return;
    std::optional<RgbaFrame> due = m_ring.takeDue();
    if (!due)
        return;
    // Taken before the frame is moved into the mailbox, as its fields should not be relied on
    // afterwards.
    m_positionMs = due->ptsMs;
    if (const auto box = frameMailbox)
        box->put(std::make_shared<RgbaFrame>(std::move(*due)));
    Q_EMIT positionChanged(m_positionMs);
    emitTimeline();
}

// Sends the position as stored, so callers update m_positionMs first.
void DecoderThread::emitTimeline()
{
    const FrameRing::Bounds bounds = m_ring.bounds();
    Q_EMIT timelineChanged(bounds.oldestPtsMs, m_positionMs, bounds.newestPtsMs, m_durationMs, !m_ring.isDelayed());
}

void DecoderThread::setState(State s, bool alwaysEmit)
{
    // The exchange returns the old state in the same step, so if two threads set the same new
    // state, just one of them sees a change. With alwaysEmit the signal goes out even without one.
    const int previous = m_state.exchange(s);
    if (alwaysEmit || previous != s)
        Q_EMIT stateChanged(s);
}
