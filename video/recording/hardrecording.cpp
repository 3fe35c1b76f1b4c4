/*
 * Copies the packets of an already open input into a file on a worker thread, without decoding
 * them. Callers put packet references into a queue limited in bytes; the thread takes them out,
 * moves their timestamps to a common origin, converts H.264 and HEVC for MPEG-TS, and writes them
 * interleaved. The queue is shared under a mutex, while the muxer state is used by the thread
 * alone as long as it runs. The input context must stay open until the recording has stopped.
 * Reaching the size limit starts the same file again, and a broken output ends the recording.
 */
#include "hardrecording.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mathematics.h>
}

namespace {

QString errorText(int err)
{
    char text[256] = {};
    // av_strerror() fills in a generic text for a code it does not know, so its result needs no
    // check.
    av_strerror(err, text, sizeof text);
    return QString::fromLatin1(text);
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

HardRecording::HardRecording(QObject *parent)
    : QThread(parent)
    , m_originUs(AV_NOPTS_VALUE)
{
}

HardRecording::~HardRecording()
{
    if (m_running)
        requestStop();
    // The thread uses this object's members, so it must have ended before they go. The queue is
    // cleared after that, since a packet may have come in after the last clearing in run().
    wait();
    clearQueue();
}

bool HardRecording::startRecording(const QString &path, AVFormatContext *input)
{
    if (m_running) {
        qWarning("[HardRecording] Already recording");
        return false;
    }
    if (!input) {
        qWarning("[HardRecording] inFmtCtx is null");
        return false;
    }
    // A recording that has just ended may still be on its way out of run();
    // start() would then do nothing and this recording would never begin.
    wait();

    m_outputPath = path;
    m_input = input;
    // The limit is fixed here for the whole recording; a change made meanwhile counts from the
    // next start.
    m_maxFileBytes = m_nextMaxFileBytes;
    m_stopRequested = false;
    // Set before the thread starts, so that a second start is refused at once and packets can
    // queue up while the output is being opened.
    m_running = true;
    m_headerWritten = false;
    m_originUs = AV_NOPTS_VALUE;
    m_lastError.clear();
    {
        QMutexLocker lock(&m_queueMutex);
        // av_packet_free() resets only the loop's own copy of the pointer, so the list must be
        // cleared under the same lock before anyone reads it.
        for (AVPacket *packet : std::as_const(m_queue))
            av_packet_free(&packet);
        m_queue.clear();
        m_queuedBytes = 0;
        m_droppedPackets = 0;
        m_dropping = false;
    }
    start(QThread::InheritPriority);
    return true;
}

// The caller keeps its packet: the queue holds a reference of its own, which the recording thread
// frees. Does nothing when no recording is running or a stop has been requested.
void HardRecording::enqueuePacket(const AVPacket *packet)
{
    if (!m_running || m_stopRequested || !packet)
        return;

    QMutexLocker lock(&m_queueMutex);
    // An empty queue always takes the packet, so that one large key frame
    // cannot be refused for ever by a small limit.
    if (!m_queue.isEmpty() && m_queuedBytes + packet->size > m_queueByteLimit) {
        ++m_droppedPackets;
        // Warn once for each run of drops; the next packet accepted resets the flag. The total is
        // logged when the recording ends.
        if (!m_dropping) {
            m_dropping = true;
            qWarning().noquote()
                << QStringLiteral("[HardRecording] queue over %1 bytes, dropping packets").arg(m_queueByteLimit.load());
        }
        return;
    }
    AVPacket *copy = av_packet_alloc();
    if (!copy)
        return;
    if (av_packet_ref(copy, packet) < 0) {
        av_packet_free(&copy);
        return;
    }
    m_dropping = false;
    m_queuedBytes += copy->size;
    m_queue.append(copy);
    m_queueCondition.wakeOne();
}

void HardRecording::requestStop()
{
    if (!m_running)
        return;
    // Holding the mutex keeps the flag from changing between the test in run() and its wait, where
    // the wake-up would be lost. This returns without waiting for the thread to end.
    QMutexLocker lock(&m_queueMutex);
    m_stopRequested = true;
    m_queueCondition.wakeAll();
}

bool HardRecording::isRecording() const
{
    return m_running;
}

void HardRecording::setQueueByteLimit(qint64 bytes)
{
    // With a limit of 0, a packet that has data is taken only while the queue is empty.
    m_queueByteLimit = qMax<qint64>(bytes, 0);
}

void HardRecording::setMaxFileBytes(qint64 bytes)
{
    // 0, and a negative value turned into 0, means no size limit.
    m_nextMaxFileBytes = qMax<qint64>(bytes, 0);
}

void HardRecording::warn(const QString &text)
{
    m_lastError = text;
    qWarning().noquote() << QStringLiteral("[HardRecording]") << text;
}

// On failure, what was built so far stays in the members, and closeOutput() must follow to free
// it.
bool HardRecording::openOutput(const QString &path, AVFormatContext *input)
{
    m_packetWritten = false;
    if (!input) {
        warn(QStringLiteral("input AVFormatContext is null"));
        return false;
    }
    const QByteArray path8 = path.toUtf8();
    // With no format or format name given, the container is guessed from the extension of the
    // path.
    int ret = avformat_alloc_output_context2(&m_output, nullptr, nullptr, path8.constData());
    if (ret < 0 || !m_output) {
        warn(QStringLiteral("avformat_alloc_output_context2 error: ") + errorText(ret < 0 ? ret : AVERROR(ENOMEM)));
        return false;
    }
    m_output->avoid_negative_ts = AVFMT_AVOID_NEG_TS_MAKE_NON_NEGATIVE;
    // Packets wait in the muxer until every stream has one; a stream that
    // falls silent (no metadata for a while) must not hold the others back
    // for long: what waits there and what waits for the next flush together
    // are what a killed process loses, well under a second (the input's own
    // demuxing adds its delay to the two).
    m_output->max_interleave_delta = int64_t(maxInterleaveMs) * 1000;
    const bool isMpegTs = qstrcmp(m_output->oformat->name, "mpegts") == 0;

    const int count = static_cast<int>(input->nb_streams);
    // These lists are indexed by input stream. Streams left out keep -1, so output numbers close
    // up: with video, subtitle and audio as inputs 0, 1 and 2, the map is 0, -1, 1.
    m_streamMap = QList<int>(count, -1);
    m_inputTimeBases = QList<AVRational>(count, AVRational {0, 0});
    m_filters = QList<AVBSFContext *>(count, nullptr);

    for (int i = 0; i < count; ++i) {
        const AVStream *in = input->streams[i];
        const AVCodecParameters *par = in->codecpar;
        m_inputTimeBases[i] = in->time_base;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO
            && par->codec_type != AVMEDIA_TYPE_DATA)
            continue;
        // A stream the container has no place for (KLV in MP4) would make the
        // header fail and lose the whole recording: leave that stream out.
        if (avformat_query_codec(m_output->oformat, par->codec_id, FF_COMPLIANCE_NORMAL) == 0) {
            qWarning().noquote() << QStringLiteral(
                                        "[HardRecording] stream %1 (%2) cannot be stored in %3, not recorded")
                                        .arg(i)
                                        .arg(QLatin1String(avcodec_get_name(par->codec_id)))
                                        .arg(QLatin1String(m_output->oformat->name));
            continue;
        }

        AVStream *out = avformat_new_stream(m_output, nullptr);
        if (!out) {
            warn(QStringLiteral("avformat_new_stream() fail for stream %1").arg(i));
            return false;
        }
        ret = avcodec_parameters_copy(out->codecpar, par);
        if (ret < 0) {
            warn(QStringLiteral("avcodec_parameters_copy fail ") + errorText(ret));
            return false;
        }
        // The tag belongs to the input's container and may be invalid in this one; 0 lets the
        // muxer choose its own.
        out->codecpar->codec_tag = 0;
        // Only a hint: avformat_write_header() may change it, which is why rescalePacket() reads
        // the output stream's time base for each packet.
        out->time_base = in->time_base;
        out->avg_frame_rate = in->avg_frame_rate;
        out->r_frame_rate = in->r_frame_rate;
        m_streamMap[i] = out->index;

        if (!isMpegTs || par->codec_type != AVMEDIA_TYPE_VIDEO
            || (par->codec_id != AV_CODEC_ID_H264 && par->codec_id != AV_CODEC_ID_HEVC))
            continue;
        // MPEG-TS carries these codecs with start codes, while MP4-like inputs carry length
        // prefixes; the filter converts them. If it cannot be set up, the entry stays null and the
        // packets are written as they come.
        const char *name = par->codec_id == AV_CODEC_ID_H264 ? "h264_mp4toannexb" : "hevc_mp4toannexb";
        const AVBitStreamFilter *filter = av_bsf_get_by_name(name);
        if (!filter) {
            qWarning() << "[HardRecording] cannot find BSF" << name << "=> continue without filter";
            continue;
        }
        AVBSFContext *bsf = nullptr;
        if (av_bsf_alloc(filter, &bsf) < 0 || !bsf) {
            qWarning() << "[HardRecording] av_bsf_alloc fail for" << name;
            continue;
        }
        if (avcodec_parameters_copy(bsf->par_in, par) < 0) {
            qWarning("[HardRecording] avcodec_parameters_copy(bsf) fail");
            av_bsf_free(&bsf);
            continue;
        }
        bsf->time_base_in = in->time_base;
        if (av_bsf_init(bsf) < 0) {
            qWarning() << "[HardRecording] av_bsf_init fail for" << name;
            av_bsf_free(&bsf);
            continue;
        }
        m_filters[i] = bsf;
    }

    av_dump_format(m_output, 0, path8.constData(), 1);

    // Formats with this flag do their own input and output, and pb stays null; hence the null
    // tests on pb elsewhere.
    if (!(m_output->oformat->flags & AVFMT_NOFILE)) {
        ret = avio_open(&m_output->pb, path8.constData(), AVIO_FLAG_WRITE);
        if (ret < 0) {
            warn(QStringLiteral("avio_open fail ") + errorText(ret));
            return false;
        }
    }
    ret = avformat_write_header(m_output, nullptr);
    if (ret < 0) {
        warn(QStringLiteral("avformat_write_header fail ") + errorText(ret));
        return false;
    }
    m_headerWritten = true;

    // The first video stream that is really recorded is given to the gate, or -1 when there is
    // none.
    int gateStream = -1;
    for (int i = 0; i < count && gateStream < 0; ++i) {
        if (m_streamMap[i] >= 0 && input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            gateStream = i;
    }
    m_gate.reset(gateStream, m_inputTimeBases);
    return true;
}

// Also works after an openOutput() that failed halfway. It writes no trailer, so callers that want
// a complete file write it first.
void HardRecording::closeOutput()
{
    if (m_output) {
        if (!(m_output->oformat->flags & AVFMT_NOFILE))
            avio_closep(&m_output->pb);
        avformat_free_context(m_output);
        m_output = nullptr;
    }
    for (AVBSFContext *filter : std::as_const(m_filters))
        av_bsf_free(&filter);
    m_streamMap.clear();
    m_inputTimeBases.clear();
    m_filters.clear();
    m_headerWritten = false;
    // A file opened after this takes its origin from its own first packet, so its times begin near
    // zero again.
    m_originUs = AV_NOPTS_VALUE;
    m_gate.clear();
}

AVPacket *HardRecording::takeQueued()
{
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.isEmpty())
        return nullptr;
    AVPacket *packet = m_queue.takeFirst();
    m_queuedBytes -= packet->size;
    return packet;
}

int HardRecording::clearQueue()
{
    QMutexLocker lock(&m_queueMutex);
    const int count = static_cast<int>(m_queue.size());
    for (AVPacket *packet : std::as_const(m_queue))
        av_packet_free(&packet);
    m_queue.clear();
    m_queuedBytes = 0;
    return count;
}

bool HardRecording::outputBroken() const
{
    // The I/O context keeps its write error, which tells a dead output from a single packet that
    // the muxer refused.
    return m_output && m_output->pb && m_output->pb->error < 0;
}

void HardRecording::discardEmptyFile() const
{
    // Only a file of our own: a device or a pipe given as the output, or a
    // link to one, is not ours to remove.
    const QFileInfo file(m_outputPath);
    // A file with nothing but a header counts as empty too. The size is read from disk, so the
    // output must be closed before this is called.
    if (file.isSymLink() || !file.isFile() || (m_packetWritten && file.size() > 0))
        return;
    if (QFile::remove(m_outputPath))
        qDebug().noquote() << "[HardRecording] removed the empty recording" << m_outputPath;
}

QString HardRecording::record(AVPacket *packet)
{
    bool ok = true;
    // Takes ownership of the packet. The loop goes on after a failure because the packets left
    // still have to be freed. A refused packet alone does not end the recording; only a broken
    // output does.
    for (AVPacket *ready : m_gate.pass(packet)) {
        if (!ok)
            av_packet_free(&ready);
        else if (!writePacket(ready))
            ok = !outputBroken();
    }
    if (!ok)
        return writeFailure();
    if (fileFull() && !startFileAgain())
        return outputBroken() ? writeFailure() : m_lastError;
    return QString();
}

bool HardRecording::flush()
{
    if (!m_output || !m_output->pb)
        return true;
    // Pushes the buffered bytes out to the file and brings a write error to light even when few
    // packets arrive.
    avio_flush(m_output->pb);
    return !outputBroken();
}

bool HardRecording::fileFull() const
{
    // Tested after the packets are written, so the file can pass the limit: at 999,000 of
    // 1,000,000 bytes, a packet of 5,000 is still written whole.
    return m_maxFileBytes > 0 && m_output && m_output->pb && avio_tell(m_output->pb) >= m_maxFileBytes;
}

// Finishes the file, then opens the same path again, which replaces its content. Filters are
// drained before the trailer, as nothing can be written after it. The recording time is not reset
// and counts on across restarts.
bool HardRecording::startFileAgain()
{
    drainFilters();
    if (av_write_trailer(m_output) < 0 || outputBroken())
        return false;
    closeOutput();
    if (!openOutput(m_outputPath, m_input)) {
        qWarning("[HardRecording] openOutput() failed");
        return false;
    }
    qDebug().noquote() << QStringLiteral("[HardRecording] file reached %1 bytes, started again =>").arg(m_maxFileBytes)
                       << m_outputPath;
    return true;
}

QString HardRecording::writeFailure()
{
    // Must run before closeOutput(), which releases the I/O context that holds the error.
    const int error = m_output && m_output->pb ? m_output->pb->error : 0;
    warn(QStringLiteral("write error ") + errorText(error) + QStringLiteral(" on ") + m_outputPath);
    const QString file = QDir::toNativeSeparators(m_outputPath);
    // FFmpeg returns system errors negated: on Linux a full disk is -28 and becomes 28, ENOSPC. A
    // used-up quota, where the platform has that code, is reported as a full disk too.
    const int code = AVUNERROR(error);
#ifdef EDQUOT
    const bool full = code == ENOSPC || code == EDQUOT;
#else
    const bool full = code == ENOSPC;
#endif
    if (full)
        return tr("Le disque est plein : l'enregistrement %1 s'est arrêté.").arg(file);
    return tr("L'enregistrement %1 s'est arrêté : %2").arg(file, errorText(error));
}

void HardRecording::run()
{
    if (!openOutput(m_outputPath, m_input)) {
        qWarning("[HardRecording] openOutput() failed");
        closeOutput();
        discardEmptyFile();
        clearQueue();
        // Cleared before the signals go out, so that a slot reacting to them finds the recording
        // over.
        m_running = false;
        Q_EMIT recordingFailed(m_lastError);
        Q_EMIT recordingStopped();
        return;
    }

    Q_EMIT recordingStarted();
    qDebug().noquote() << "[HardRecording] started =>" << m_outputPath;
    m_startedAtMs = nowMs();
    qint64 lastTick = m_startedAtMs;
    qint64 lastFlush = m_startedAtMs;
    QString failure;

    while (!m_stopRequested && failure.isEmpty()) {
        AVPacket *packet = nullptr;
        {
            QMutexLocker lock(&m_queueMutex);
            // The wait ends after 50 ms at the latest, so that the flush and the time signal below
            // go on when no packets arrive.
            if (m_queue.isEmpty() && !m_stopRequested)
                m_queueCondition.wait(&m_queueMutex, 50);
            if (!m_queue.isEmpty()) {
                packet = m_queue.takeFirst();
                m_queuedBytes -= packet->size;
            }
        }
        if (packet) {
            failure = record(packet);
            if (!failure.isEmpty())
                break;
        }

        const qint64 now = nowMs();
        if (now - lastFlush >= flushIntervalMs) {
            lastFlush = now;
            if (!flush()) {
                failure = writeFailure();
                break;
            }
        }
        if (now - lastTick >= 1000) {
            // Counted from the start instead of adding up ticks, so late ticks do not accumulate:
            // 2,450 ms gives 2.
            Q_EMIT recordingTimeChanged(static_cast<int>((now - m_startedAtMs) / 1000));
            lastTick = now;
        }
    }

    if (failure.isEmpty()) {
        // What the decoder thread queued before the stop belongs to the
        // recording; write it, unless the output is too slow to do so soon.
        const QDeadlineTimer deadline(stopDrainMs);
        while (!deadline.hasExpired()) {
            AVPacket *packet = takeQueued();
            if (!packet)
                break;
            failure = record(packet);
            if (!failure.isEmpty())
                break;
        }
        const int unwritten = clearQueue();
        if (unwritten > 0)
            qWarning().noquote()
                << QStringLiteral("[HardRecording] stop: %1 queued packets not written").arg(unwritten);
    }

    {
        QMutexLocker lock(&m_queueMutex);
        if (m_droppedPackets > 0)
            qWarning().noquote() << QStringLiteral("[HardRecording] queue over %1 bytes: %2 packets dropped")
                                        .arg(m_queueByteLimit.load())
                                        .arg(m_droppedPackets);
    }

    if (failure.isEmpty()) {
        // The filters must give up their last packets before the trailer closes the file.
        drainFilters();
        if (m_headerWritten) {
            const int ret = av_write_trailer(m_output);
            if (ret < 0)
                qWarning().noquote() << "[HardRecording] av_write_trailer error" << errorText(ret);
            // The trailer also writes the packets still waiting to be interleaved, so a full disk
            // may show only here.
            if (outputBroken())
                failure = writeFailure();
        }
    }

    // Close first: the size on disk is then final, and some systems do not remove an open file.
    closeOutput();
    if (!failure.isEmpty())
        discardEmptyFile();
    clearQueue();
    m_running = false;
    if (!failure.isEmpty())
        Q_EMIT recordingFailed(failure);
    Q_EMIT recordingStopped();
    qDebug().noquote() << "[HardRecording] stopped =>" << m_outputPath;
}

void HardRecording::drainFilters()
{
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return;
    for (int i = 0; i < m_filters.size(); ++i) {
        AVBSFContext *filter = m_filters[i];
        if (!filter)
            continue;
        // A null packet tells the filter that the stream has ended. It accepts no packets
        // afterwards, so this is only for the moment before a trailer.
        av_bsf_send_packet(filter, nullptr);
        for (;;) {
            const int ret = av_bsf_receive_packet(filter, packet);
            if (ret == AVERROR_EOF || ret == AVERROR(EAGAIN))
                break;
            if (ret < 0) {
                qWarning().noquote() << "[HardRecording] drain receive error" << errorText(ret);
                break;
            }
            const int o = m_streamMap.value(i, -1);
            if (o >= 0) {
                rescalePacket(packet, i, o);
                packet->stream_index = o;
                const int written = av_interleaved_write_frame(m_output, packet);
                if (written < 0)
                    qWarning().noquote() << "[HardRecording] drain write error" << errorText(written);
            }
            av_packet_unref(packet);
        }
    }
    av_packet_free(&packet);
}

// Takes ownership of the packet and frees it on every path. A packet of a stream left out counts
// as success, since nothing went wrong.
bool HardRecording::writePacket(AVPacket *packet)
{
    const int i = packet->stream_index;
    if (!m_headerWritten || !m_output || i < 0 || i >= m_streamMap.size()) {
        av_packet_free(&packet);
        return false;
    }
    const int o = m_streamMap[i];
    if (o < 0) {
        av_packet_free(&packet);
        return true;
    }

    // The first stamped packet of a recorded stream sets one origin for all streams, which keeps
    // sound and picture aligned. The decoding time is preferred because it comes no later than the
    // presentation time. At 90 kHz, 900,000 becomes 10,000,000 microseconds.
    if (m_originUs == AV_NOPTS_VALUE) {
        const int64_t stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        if (stamp != AV_NOPTS_VALUE)
            m_originUs = av_rescale_q(stamp, m_inputTimeBases[i], AV_TIME_BASE_Q);
    }

    AVBSFContext *filter = m_filters[i];
    if (!filter) {
        rescalePacket(packet, i, o);
        packet->stream_index = o;
        const int ret = av_interleaved_write_frame(m_output, packet);
        // The muxer has taken over the data, even on failure, so only the empty packet structure
        // is freed here.
        av_packet_free(&packet);
        if (ret < 0) {
            qWarning().noquote() << "[HardRecording] av_interleaved_write_frame fail" << errorText(ret);
            return false;
        }
        m_packetWritten = true;
        return true;
    }

    int ret = av_bsf_send_packet(filter, packet);
    av_packet_free(&packet);
    if (ret < 0) {
        qWarning().noquote() << "[HardRecording] av_bsf_send_packet fail" << errorText(ret);
        return false;
    }
    AVPacket *filtered = av_packet_alloc();
    if (!filtered)
        return false;
    bool ok = true;
    for (;;) {
        ret = av_bsf_receive_packet(filter, filtered);
        // One packet in may give none, one or several out. EAGAIN only means that the filter wants
        // more input.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            break;
        if (ret < 0) {
            qWarning().noquote() << "[HardRecording] av_bsf_receive_packet error" << errorText(ret);
            ok = false;
            break;
        }
        rescalePacket(filtered, i, o);
        filtered->stream_index = o;
        ret = av_interleaved_write_frame(m_output, filtered);
        av_packet_unref(filtered);
        if (ret < 0) {
            qWarning().noquote() << "[HardRecording] av_interleaved_write_frame (bsf) fail" << errorText(ret);
            ok = false;
            break;
        }
        m_packetWritten = true;
    }
    av_packet_free(&filtered);
    return ok;
}

void HardRecording::rescalePacket(AVPacket *packet, int inputStream, int outputStream)
{
    if (inputStream < 0 || inputStream >= m_inputTimeBases.size() || !m_output || outputStream < 0
        || outputStream >= static_cast<int>(m_output->nb_streams))
        return;
    const AVRational inTb = m_inputTimeBases[inputStream];
    if (m_originUs != AV_NOPTS_VALUE) {
        // The shift is made in input units, before the rescaling. With an origin of 10 seconds at
        // 90 kHz the offset is 900,000, so a stamp of 909,000 becomes 9,000, which is 100 in
        // milliseconds. A stamp before the origin is raised to 0.
        const int64_t offset = av_rescale_q(m_originUs, AV_TIME_BASE_Q, inTb);
        if (offset != 0) {
            if (packet->pts != AV_NOPTS_VALUE)
                packet->pts = qMax<int64_t>(packet->pts - offset, 0);
            if (packet->dts != AV_NOPTS_VALUE)
                packet->dts = qMax<int64_t>(packet->dts - offset, 0);
        }
    }
    av_packet_rescale_ts(packet, inTb, m_output->streams[outputStream]->time_base);
    // The byte position in the input means nothing in the output; -1 marks it unknown.
    packet->pos = -1;
}
