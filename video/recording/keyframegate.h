#pragma once

#include <QElapsedTimer>
#include <QList>

extern "C" {
#include <libavutil/rational.h>
}

struct AVPacket;

// Holds a recording back until the first key frame of its video stream, so
// that the file starts on a picture that decodes by itself: a live input is
// joined between two key frames, and what lies before the next one only
// shows as decoding errors in a player. Packets of the other streams that
// arrive meanwhile are held and go out behind the key frame, unless they lie
// before it in time. A stream that marks no key frame is recorded anyway
// once the gate has waited maxWaitMs.
class KeyFrameGate
{
public:
    static constexpr qint64 maxWaitMs = 10000;
    // A few seconds of audio and metadata; older held packets are dropped.
    static constexpr qint64 maxHeldBytes = 8 * 1024 * 1024;

    KeyFrameGate() = default;
    ~KeyFrameGate();
    KeyFrameGate(const KeyFrameGate &) = delete;
    KeyFrameGate &operator=(const KeyFrameGate &) = delete;

    // Closes the gate for a new file. videoStream is the input stream whose
    // key frame opens it (-1 opens it at once); timeBases are the input
    // streams' time bases.
    void reset(int videoStream, const QList<AVRational> &timeBases);
    bool isOpen() const;

    // Takes the packet and returns those to write now, in order; the caller
    // owns them.
    QList<AVPacket *> pass(AVPacket *packet);

    void clear();

private:
    qint64 timeUs(const AVPacket *packet) const;
    QList<AVPacket *> open(AVPacket *first, qint64 fromUs);

    int m_videoStream = -1;
    QList<AVRational> m_timeBases;
    QList<AVPacket *> m_held;
    qint64 m_heldBytes = 0;
    QElapsedTimer m_waiting;
    bool m_open = true;
};
