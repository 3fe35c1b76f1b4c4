#pragma once

#include "rgbaframe.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>

#include <atomic>
#include <optional>

// The recent pictures of a decoder's input, from which playback can run with
// a delay, and the clock that paces playback: a file's pictures at their own
// rate, delayed playback from its anchor. The ring is bounded in stream time
// by its span and in memory by its byte cap.
//
// The decoder thread fills and drains it while the thread that drives the
// decoder moves the clock and the anchor: one mutex guards the pictures,
// their bounds and the clock.
class FrameRing
{
public:
    // Memory the ring may hold whatever its span: about four seconds of
    // 1920 x 1080 pictures.
    static constexpr qint64 defaultMaxBytes = qint64(1024) * 1024 * 1024;

    // Stream times of the oldest and newest picture kept, -1 when none.
    struct Bounds
    {
        qint64 oldestPtsMs = -1;
        qint64 newestPtsMs = -1;
    };

    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setSpanMs(int ms);
    void setMaxBytes(qint64 bytes);

    // Empties the ring and stops the clock and delayed playback: a new input
    // or a seek starts over.
    void reset();
    Bounds bounds() const;

    // Keeps a picture while the ring is on; `playing` says that playback is
    // not paused.
    void push(const RgbaFrame &frame, bool playing);

    // How long a file's picture of stream time ptsMs waits before it is
    // shown; the first picture starts the clock.
    qint64 paceWaitMs(qint64 ptsMs);

    bool isDelayed() const;
    // Delayed playback from delayMs before the newest picture, the oldest at
    // the earliest; the anchor it starts from, none while the ring is empty.
    std::optional<qint64> playFromDelay(qint64 delayMs);
    // Paused at posMs: playback goes on from there, delayed. Only while the
    // ring is on and posMs is a position.
    void holdAt(qint64 posMs);
    // Delayed playback runs again from its anchor with the clock starting
    // now.
    void restartClock();
    // Back to the pictures as they are decoded.
    void goLive();
    // Takes the pictures that delayed playback has reached; the newest of
    // them is the one to show.
    std::optional<RgbaFrame> takeDue();

private:
    mutable QMutex m_mutex;
    QList<RgbaFrame> m_frames;
    qint64 m_bytes = 0;
    qint64 m_oldestPtsMs = -1;
    qint64 m_newestPtsMs = -1;
    std::atomic<int> m_spanMs {200};
    std::atomic<qint64> m_maxBytes {defaultMaxBytes};
    std::atomic<bool> m_enabled {false};

    QElapsedTimer m_pacer;
    std::optional<qint64> m_paceBasePtsMs;
    std::atomic<bool> m_delayed {false};
    qint64 m_delayAnchorMs = -1;
};
