#include "decoderthread.h"

#include <QMutexLocker>

// The operator's controls of playback, called from the GUI thread: play,
// pause, seek, the way back to live and the timeshift settings.

void DecoderThread::play()
{
    setState(Playing, false);
    m_ring.restartClock();
}

void DecoderThread::pause()
{
    setState(Paused, false);
    m_ring.holdAt(m_positionMs);
}

void DecoderThread::stop()
{
    bool expected = false;
    if (m_stopRequested.compare_exchange_strong(expected, true))
        requestInterruption();
}

bool DecoderThread::seekMs(qlonglong posMs)
{
    {
        QMutexLocker lock(&m_inputMutex);
        if (!m_isFile || !m_formatContext || m_videoStreamIndex < 0)
            return false;
    }
    // Carried out by the decoder thread before its next read: FFmpeg's
    // objects are only ever touched there.
    m_pendingSeekMs = posMs;
    return true;
}

void DecoderThread::goLive()
{
    m_ring.goLive();
    setState(Playing, false);
    const qint64 newest = m_ring.bounds().newestPtsMs;
    if (newest >= 0)
        m_positionMs = newest;
    Q_EMIT positionChanged(m_positionMs);
    emitTimeline();
}

void DecoderThread::playFromDelay(qlonglong delayMs)
{
    m_ring.setEnabled(true);
    const std::optional<qint64> anchor = m_ring.playFromDelay(delayMs);
    if (!anchor)
        return;
    m_positionMs = *anchor;
    m_state = Playing;
    Q_EMIT stateChanged(Playing);
    Q_EMIT positionChanged(m_positionMs);
    emitTimeline();
}

void DecoderThread::setTimeshiftEnabled(bool on)
{
    m_ring.setEnabled(on);
}

void DecoderThread::setTimeshiftBufferMs(int ms)
{
    m_ring.setSpanMs(qMax(ms, 1000));
}
