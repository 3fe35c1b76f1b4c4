#include "framering.h"

#include <QMutexLocker>

void FrameRing::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool FrameRing::isEnabled() const
{
    return m_enabled;
}

void FrameRing::setSpanMs(int ms)
{
    m_spanMs = ms;
}

void FrameRing::setMaxBytes(qint64 bytes)
{
    m_maxBytes = bytes;
}

void FrameRing::reset()
{
    m_delayed = false;
    QMutexLocker lock(&m_mutex);
    m_delayAnchorMs = -1;
    m_pacer.invalidate();
    m_paceBasePtsMs.reset();
    m_frames.clear();
    m_bytes = 0;
    m_oldestPtsMs = -1;
    m_newestPtsMs = -1;
}

FrameRing::Bounds FrameRing::bounds() const
{
    QMutexLocker lock(&m_mutex);
    return Bounds {m_oldestPtsMs, m_newestPtsMs};
}

void FrameRing::push(const RgbaFrame &frame, bool playing)
{
    if (!m_enabled || frame.ptsMs < 0)
        return;
    QMutexLocker lock(&m_mutex);
    m_frames.append(frame);
    m_bytes += frame.rgba.size();
    if (m_oldestPtsMs < 0)
        m_oldestPtsMs = frame.ptsMs;
    m_newestPtsMs = frame.ptsMs;
    const int span = m_spanMs;
    const qint64 maxBytes = m_maxBytes;
    // The span bounds the ring in stream time; the byte cap keeps a long span
    // of a large picture from exhausting memory (the newest frame stays).
    bool trimmed = false;
    while (!m_frames.isEmpty()
           && (m_newestPtsMs - m_frames.first().ptsMs > span || (m_bytes > maxBytes && m_frames.size() > 1))) {
        m_bytes -= m_frames.first().rgba.size();
        m_frames.removeFirst();
        m_oldestPtsMs = m_frames.isEmpty() ? -1 : m_frames.first().ptsMs;
        trimmed = true;
    }
    // Delayed playback whose clock is behind the oldest frame left would
    // never catch up (the oldest frame moves on as fast as the clock): it
    // goes on from the oldest frame instead.
    if (trimmed && m_delayed && playing && m_pacer.isValid() && m_oldestPtsMs >= 0
        && m_delayAnchorMs + m_pacer.elapsed() < m_oldestPtsMs)
        m_delayAnchorMs = m_oldestPtsMs - m_pacer.elapsed();
}

qint64 FrameRing::paceWaitMs(qint64 ptsMs)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pacer.isValid()) {
        m_pacer.start();
        m_paceBasePtsMs = ptsMs;
    }
    // The clock can also have been started by delayed playback, which sets
    // no base: the picture is then shown at once.
    return m_paceBasePtsMs ? ptsMs - m_pacer.elapsed() - *m_paceBasePtsMs : 0;
}

bool FrameRing::isDelayed() const
{
    return m_delayed;
}

std::optional<qint64> FrameRing::playFromDelay(qint64 delayMs)
{
    QMutexLocker lock(&m_mutex);
    if (m_newestPtsMs < 0)
        return std::nullopt;
    m_delayed = true;
    m_delayAnchorMs = qMax(m_oldestPtsMs, m_newestPtsMs - qMax<qint64>(delayMs, 0));
    m_pacer.start();
    return m_delayAnchorMs;
}

void FrameRing::holdAt(qint64 posMs)
{
    if (!m_enabled || posMs < 0)
        return;
    QMutexLocker lock(&m_mutex);
    m_delayed = true;
    m_delayAnchorMs = posMs;
    m_pacer.invalidate();
}

void FrameRing::restartClock()
{
    if (!m_delayed)
        return;
    QMutexLocker lock(&m_mutex);
    m_pacer.start();
}

void FrameRing::goLive()
{
    m_delayed = false;
    QMutexLocker lock(&m_mutex);
    m_pacer.invalidate();
}

std::optional<RgbaFrame> FrameRing::takeDue()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pacer.isValid() || m_delayAnchorMs < 0)
        return std::nullopt;
    const qint64 target = m_delayAnchorMs + m_pacer.elapsed();
    std::optional<RgbaFrame> last;
    while (!m_frames.isEmpty() && m_frames.first().ptsMs <= target) {
        last = m_frames.takeFirst();
        m_bytes -= last->rgba.size();
    }
    return last;
}
