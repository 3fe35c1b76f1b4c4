/*
 * Turns a location into an open FFmpeg input and tears it down again. openInput() takes the path
 * and options from planInput(), opens the context, lets chooseStreams() pick the stream indices,
 * prepares the video decoder and its buffers, and hands over the context near the end.
 * m_formatContext is swapped and closed under m_inputMutex, the lock that seeking and recording
 * also take before they look at it. closeInput() ends the recorder first and then releases what
 * openInput() built. The log callback stands apart: it filters FFmpeg's messages and hides
 * credentials in them.
 */
#include "decoderthread.h"

#include <video/recording/hardrecording.h>

#include <support/devicevideoprotocols.h>
#include <support/urlredaction.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUrl>

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

// Opening and closing the input: what FFmpeg is asked for each kind of
// location, which streams are read, and what FFmpeg itself logs.

namespace {

// FFmpeg's own output with a text of ours in place of its arguments.
void logDefault(void *avcl, int level, const char *fmt, ...)
{
    va_list vl;
    va_start(vl, fmt);
    // The default callback takes a va_list, so the variadic arguments are wrapped here for a
    // caller that has plain values.
    av_log_default_callback(avcl, level, fmt, vl);
    va_end(vl);
}

} // namespace

DecoderThread::InputPlan DecoderThread::planInput(const QString &location, bool fromDevice)
{
    InputPlan plan;
    const QUrl url = QUrl::fromUserInput(location);
    const QString scheme = url.scheme().toLower();
    const bool rtsp = scheme == QLatin1String("rtsp") || scheme == QLatin1String("rtsps");
    // A bare path need not parse as a local URL, so an existing file of that name counts as well.
    // The RTSP test comes first: such a location is live whatever the disk holds.
    plan.isFile = !rtsp && (url.isLocalFile() || QFileInfo::exists(location));

    auto add = [&plan](const char *key, const char *value) {
        plan.options.append(qMakePair(QByteArray(key), QByteArray(value)));
    };
    if (plan.isFile) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QFileInfo(location).absoluteFilePath();
        plan.path = QFile::encodeName(QDir::toNativeSeparators(path));
        // probesize is in bytes and analyzeduration in microseconds: a file is probed for up to 5
        // MB or 2 s of stream, a live input below for up to 50 MB or 5 s.
        add("probesize", "5000000");
        add("analyzeduration", "2000000");
        if (QFileInfo(path).suffix().compare(QLatin1String("ts"), Qt::CaseInsensitive) == 0)
            add("scan_all_pmts", "1");
    } else {
        plan.path = location.toUtf8();
        add("fflags", "nobuffer");
        add("flush_packets", "1");
        // In microseconds, thus 5 ms.
        add("max_delay", "5000");
        add("probesize", "50000000");
        add("analyzeduration", "5000000");
        add("reorder_queue_size", "64");
        if (scheme == QLatin1String("rtsp")) {
            add("rtsp_transport", "udp");
            add("protocol_whitelist", "file,rtsp,tcp,udp,rtp");
            add("buffer_size", "18388608");
        }
    }

    if (fromDevice) {
        // For a device this list replaces the one an rtsp location got above; removing that first
        // leaves the key once in the plan.
        plan.options.removeIf([](const auto &option) { return option.first == "protocol_whitelist"; });
        add("protocol_whitelist", deviceProtocolWhitelist);
    }
    return plan;
}

// Takes the first stream of each kind. KLV has a fallback: with video 0, some other data stream 1
// and SMPTE KLV 2 the result is klv 2, and without stream 2 it is klv 1.
DecoderThread::StreamChoice DecoderThread::chooseStreams(const AVFormatContext *context)
{
    StreamChoice choice;
    int otherData = -1;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVCodecParameters *par = context->streams[i]->codecpar;
        const int index = static_cast<int>(i);
        switch (par->codec_type) {
        case AVMEDIA_TYPE_VIDEO:
            if (choice.video < 0)
                choice.video = index;
            break;
        case AVMEDIA_TYPE_AUDIO:
            if (choice.audio < 0)
                choice.audio = index;
            break;
        case AVMEDIA_TYPE_DATA:
            // A KLV stream after the first lands in the second branch, without effect on the
            // result: otherData counts only while no KLV stream was found.
            if (par->codec_id == AV_CODEC_ID_SMPTE_KLV && choice.klv < 0)
                choice.klv = index;
            else if (otherData < 0)
                otherData = index;
            break;
        default:
            break;
        }
    }
    if (choice.klv < 0)
        choice.klv = otherData;
    return choice;
}

void DecoderThread::ffmpegLogCallback(void *avcl, int level, const char *fmt, va_list vl)
{
    // Levels grow with verbosity, so verbose, debug and trace messages are dropped before any
    // formatting is paid for.
    if (level > AV_LOG_INFO)
        return;
    char line[1024];
    va_list copy;
    // Formatting uses up a va_list; vl itself must stay unread for the default callback at the
    // end.
    va_copy(copy, vl);
    std::vsnprintf(line, sizeof line, fmt, copy);
    va_end(copy);
    // Damaged pictures of a live stream report every concealed block.
    if (std::strstr(line, "concealing "))
        return;
    // A location that FFmpeg quotes must not show its user and password.
    if (std::strstr(line, "://") && std::strchr(line, '@')) {
        const QByteArray safe = UrlRedaction::withoutUserInfo(QString::fromUtf8(line)).toUtf8();
        // The text goes in as an argument: a percent sign in a URL would otherwise be read as a
        // format directive.
        logDefault(avcl, level, "%s", safe.constData());
        return;
    }
    av_log_default_callback(avcl, level, fmt, vl);
}

// On false the context of this attempt is released and m_formatContext holds what it held before,
// though other members, such as the stream indices, may already describe the failed input.
bool DecoderThread::openInput()
{
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return false;
    context->flags |= AVFMT_FLAG_NONBLOCK | AVFMT_FLAG_DISCARD_CORRUPT;
    // Set before the open, because FFmpeg also polls it during the blocking calls of opening and
    // probing.
    context->interrupt_callback.callback = &DecoderThread::interruptCallback;
    context->interrupt_callback.opaque = this;

    const InputPlan plan = planInput(m_url, m_fromDevice);
    m_isFile = plan.isFile;
    m_isLive = !plan.isFile;
    m_ring.setEnabled(m_isLive);
    AVDictionary *options = nullptr;
    // With flags 0 the dictionary copies key and value, and a repeated key overwrites the earlier
    // entry.
    for (const auto &option : plan.options)
        av_dict_set(&options, option.first.constData(), option.second.constData(), 0);
    // The read timeout is for reading: an open attempt is never cut short by
    // the activity time of the previous input.
    m_lastActivityMs = 0;

    // On failure this frees the context and nulls the pointer itself, hence no close on that path.
    // Options it did not use are left in the dictionary, which is ours to free either way.
    int ret = avformat_open_input(&context, plan.path.constData(), nullptr, &options);
    av_dict_free(&options);
    if (ret < 0) {
        qWarning().noquote() << "[DecoderThread] avformat_open_input() failed for"
                             << UrlRedaction::withoutUserInfo(m_url);
        return false;
    }

    // Until every step has succeeded the context stays ours alone: a
    // recording or a seek only ever sees an input that is being read.
    auto fail = [&context](const char *message) {
        if (message)
            qWarning("%s", message);
        avformat_close_input(&context);
        return false;
    };

    if (avformat_find_stream_info(context, nullptr) < 0)
        return fail("[DecoderThread] avformat_find_stream_info() failed");

    // FFmpeg counts this duration in microseconds: 12345678 becomes 12345 ms. An unknown duration
    // is negative and gives -1, as does a live input.
    m_durationMs = m_isFile && context->duration > 0 ? context->duration / 1000 : -1;

    // Kept on purpose: the stream list is logged twice, with the time bases
    // and then with the codec names; readers of the logs expect both lists.
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *st = context->streams[i];
        qDebug() << "[openInput] stream" << i << "type" << st->codecpar->codec_type << "codec" << st->codecpar->codec_id
                 << "tb" << st->time_base.num << "/" << st->time_base.den;
    }
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *st = context->streams[i];
        const char *name = avcodec_get_name(st->codecpar->codec_id);
        qDebug() << "[openInput] stream" << i << "type" << st->codecpar->codec_type << "codec" << st->codecpar->codec_id
                 << "name" << (name ? name : "unknown");
    }

    const StreamChoice streams = chooseStreams(context);
    m_videoStreamIndex = streams.video;
    m_audioStreamIndex = streams.audio;
    m_klvStreamIndex = streams.klv;

    // Pacing and position belong to one input: values left from the previous one would be measured
    // against a different time line. The ring drops its pictures and stops its clock for the same
    // reason.
    m_firstFrame = true;
    m_lastPtsMs = 0;
    m_windowStartMs = 0;
    m_intervalSumMs = 0;
    m_intervalCount = 0;
    m_lastFramePtsMs = -1;
    m_positionMs = -1;
    m_ring.reset();

    // Audio and KLV may be missing, video may not.
    if (m_videoStreamIndex < 0)
        return fail("[DecoderThread] no video stream found");

    const char *klvCodec = m_klvStreamIndex >= 0
                               ? avcodec_get_name(context->streams[m_klvStreamIndex]->codecpar->codec_id)
                               : "none";
    qDebug() << "[openInput] chosen videoIdx=" << m_videoStreamIndex << "klvIdx=" << m_klvStreamIndex
             << "klvCodec=" << klvCodec;

    const AVCodecParameters *videoPar = context->streams[m_videoStreamIndex]->codecpar;
    // exchange() stores the new id and yields the old one, so the signal goes out just when the
    // codec differs.
    if (m_videoCodecId.exchange(videoPar->codec_id) != videoPar->codec_id)
        Q_EMIT videoCodecChanged(videoCodec());

    const AVCodec *decoder = avcodec_find_decoder(videoPar->codec_id);
    if (!decoder)
        return fail("[DecoderThread] decoder not found");
    // Allows for an open that follows another without closeInput() in between. The frames and the
    // packet below are renewed the same way; these free calls accept null.
    avcodec_free_context(&m_codecContext);
    m_codecContext = avcodec_alloc_context3(decoder);
    if (!m_codecContext || avcodec_parameters_to_context(m_codecContext, videoPar) < 0
        || avcodec_open2(m_codecContext, decoder, nullptr) < 0)
        return fail("[DecoderThread] cannot open video decoder");
    m_codecContext->flags |= AV_CODEC_FLAG_LOW_DELAY;
    m_codecContext->flags2 |= AV_CODEC_FLAG2_FAST;
    m_codecContext->skip_loop_filter = AVDISCARD_NONKEY;

    av_frame_free(&m_frame);
    av_frame_free(&m_rgbaFrame);
    av_packet_free(&m_packet);
    m_frame = av_frame_alloc();
    m_rgbaFrame = av_frame_alloc();
    m_packet = av_packet_alloc();
    // Whatever was allocated stays in its member and is released by the next open or by
    // closeInput().
    if (!m_frame || !m_rgbaFrame || !m_packet)
        return fail(nullptr);

    // Claimed before the input goes in: no caller waits on the file system.
    const bool timeshift = m_diskBufferEnabled && m_isLive && !m_recordingActive;
    // The && keeps claim() from running when no timeshift recording is wanted.
    const bool timeshiftFileReady = timeshift && m_timeshiftFile.claim();
    {
        QMutexLocker lock(&m_inputMutex);
        // The old context goes and the new one arrives under one lock, so seekMs() and
        // startRecording() cannot meet a context halfway through the change.
        avformat_close_input(&m_formatContext);
        m_formatContext = context;

        if (timeshift) {
            // startRecorder() reads m_formatContext, so it comes after the assignment and, as in
            // startRecording(), with the mutex held. A failure costs the timeshift file alone; the
            // input still opens.
            if (timeshiftFileReady && startRecorder(m_timeshiftFile.path(), RecordingKind::Timeshift)) {
                m_recordingActive = true;
                qDebug().noquote() << "[DecoderThread] timeshift recording started at" << m_timeshiftFile.path();
            } else {
                qWarning("[DecoderThread] failed to start timeshift recording");
            }
        }
    }

    // Emitted with the mutex released: a slot called directly may go on to startRecording(), which
    // locks it.
    Q_EMIT inputReady(m_isFile);
    return true;
}

void DecoderThread::closeInput()
{
    {
        // Held from the recorder check until the input is gone, so that no
        // recording can start on an input that is being released.
        QMutexLocker lock(&m_inputMutex);
        // The recorder copies packets with the help of this context, so it must have finished
        // before the context is closed.
        if (m_recordingActive || m_recorder->isRecording()) {
            m_recorder->requestStop();
            m_recorder->wait();
            m_recordingActive = false;
        }
        // sws_freeContext() takes the pointer by value and cannot clear it; the calls after it get
        // the pointer's address and null it themselves.
        sws_freeContext(m_scaler);
        m_scaler = nullptr;
        av_frame_free(&m_rgbaFrame);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codecContext);
        avformat_close_input(&m_formatContext);
    }
    // A second closeInput() finds no codec here and emits nothing.
    if (m_videoCodecId.exchange(AV_CODEC_ID_NONE) != AV_CODEC_ID_NONE)
        Q_EMIT videoCodecChanged(videoCodec());
}
