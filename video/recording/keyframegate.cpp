/*
 * Withholds packets until a key frame of the chosen video stream arrives, then releases that frame
 * followed by the held packets that are not earlier than it. Ownership moves in with pass() and
 * out with the returned list; packets dropped on the way are freed here. Once open, the gate lets
 * packets straight through until reset() closes it for another file.
 */
#include "keyframegate.h"

#include <QDebug>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
}

KeyFrameGate::~KeyFrameGate()
{
    clear();
}

void KeyFrameGate::reset(int videoStream, const QList<AVRational> &timeBases)
{
    clear();
    m_videoStream = videoStream;
    m_timeBases = timeBases;
    m_open = videoStream < 0;
    m_waiting.invalidate();
}

bool KeyFrameGate::isOpen() const
{
    return m_open;
}

void KeyFrameGate::clear()
{
    for (AVPacket *packet : std::as_const(m_held))
        av_packet_free(&packet);
    m_held.clear();
    m_heldBytes = 0;
}

qint64 KeyFrameGate::timeUs(const AVPacket *packet) const
{
    const int i = packet->stream_index;
    // The result is in microseconds, because stamps of streams with different time bases cannot be
    // compared: 90000 ticks of 1/90000 and 48000 ticks of 1/48000 both become 1000000.
    const int64_t stamp = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    if (stamp == AV_NOPTS_VALUE || i < 0 || i >= m_timeBases.size())
        return AV_NOPTS_VALUE;
    return av_rescale_q(stamp, m_timeBases.at(i), AV_TIME_BASE_Q);
}

QList<AVPacket *> KeyFrameGate::pass(AVPacket *packet)
{
    if (m_open)
        return {packet};
    if (!m_waiting.isValid())
        m_waiting.start();

    const bool video = packet->stream_index == m_videoStream;
    if (video && (packet->flags & AV_PKT_FLAG_KEY))
        return open(packet, timeUs(packet));

    if (m_waiting.elapsed() > maxWaitMs) {
        qWarning().noquote()
            << QStringLiteral("[HardRecording] no key frame within %1 s, recording from here").arg(maxWaitMs / 1000);
        // m_heldBytes is not raised for this packet, since open() empties the list and zeroes the
        // count at once.
        m_held.append(packet);
        return open(nullptr, AV_NOPTS_VALUE);
    }

    if (video) {
        av_packet_free(&packet);
        return {};
    }
    m_held.append(packet);
    m_heldBytes += packet->size;
    // The newest packet stays even when it alone exceeds the limit.
    while (m_heldBytes > maxHeldBytes && m_held.size() > 1) {
        AVPacket *oldest = m_held.takeFirst();
        m_heldBytes -= oldest->size;
        av_packet_free(&oldest);
    }
    return {};
}

QList<AVPacket *> KeyFrameGate::open(AVPacket *first, qint64 fromUs)
{
    m_open = true;
    // The key frame goes first, so that its time becomes the recording's
    // time zero; each stream's packets keep their order.
    QList<AVPacket *> out;
    if (first)
        out.append(first);
    for (AVPacket *packet : std::as_const(m_held)) {
        const qint64 t = timeUs(packet);
        if (fromUs == AV_NOPTS_VALUE || t == AV_NOPTS_VALUE || t >= fromUs)
            out.append(packet);
        else
            av_packet_free(&packet);
    }
    m_held.clear();
    m_heldBytes = 0;
    return out;
}
