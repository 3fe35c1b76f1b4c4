#pragma once

#include <video/decoding/decoderthread.h>

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

#include <memory>

// Plays the part of a video view for a decoder thread: gives it the two
// mailboxes and takes what it puts there. A view polls, and a frame it has not
// taken yet is replaced by the next one; a test must see every frame however
// busy the machine is. So the collector also takes from the mailboxes on the
// decoder thread itself, right after each hand-off (positionChanged follows
// every frame put in the mailbox), and the test reads what was taken, in
// order, through frames() and packets().
class FrameCollector : public QObject
{
public:
    explicit FrameCollector(DecoderThread *thread, bool withKlv = true)
        : m_taken(std::make_shared<Taken>())
    {
        m_taken->clock.start();
        thread->frameMailbox = m_taken->frameBox;
        if (withKlv)
            thread->klvMailbox = m_taken->klvBox;
        // The lambda owns the shared state: a hand-off that races with the
        // collector's end still has something to write to.
        connect(
            thread, &DecoderThread::positionChanged, this, [taken = m_taken] { taken->take(); }, Qt::DirectConnection);
    }

    // Every frame handed over so far, in order.
    const QList<RgbaFrame> &frames()
    {
        drain();
        return m_frames;
    }

    // When each of frames() was handed over, in milliseconds on one clock.
    const QList<qint64> &handOverTimes()
    {
        drain();
        return m_times;
    }

    // The KLV packets taken so far, in order. A packet replaced in its
    // mailbox before the next frame (the demuxer gives some out back to back)
    // is not among them.
    const QList<KlvPacket> &packets()
    {
        drain();
        return m_packets;
    }

private:
    struct Taken
    {
        void take()
        {
            QMutexLocker lock(&mutex);
            if (auto frame = frameBox->take()) {
                frames.append(*frame);
                times.append(clock.elapsed());
            }
            if (auto klv = klvBox->take())
                packets.append(*klv);
        }

        const std::shared_ptr<Mailbox<RgbaFrame>> frameBox = std::make_shared<Mailbox<RgbaFrame>>();
        const std::shared_ptr<Mailbox<KlvPacket>> klvBox = std::make_shared<Mailbox<KlvPacket>>();
        QElapsedTimer clock;
        QMutex mutex;
        QList<RgbaFrame> frames;
        QList<qint64> times;
        QList<KlvPacket> packets;
    };

    void drain()
    {
        // What is still in the mailboxes (a KLV packet after the last frame)
        // is taken too.
        m_taken->take();
        QMutexLocker lock(&m_taken->mutex);
        for (RgbaFrame &frame : m_taken->frames) {
            m_frames.append(std::move(frame));
            // Keep memory flat on long runs: the pixels of old frames are
            // not looked at again.
            if (m_frames.size() > 100)
                m_frames[m_frames.size() - 101].rgba.clear();
        }
        m_taken->frames.clear();
        m_times.append(m_taken->times);
        m_taken->times.clear();
        m_packets.append(m_taken->packets);
        m_taken->packets.clear();
    }

    const std::shared_ptr<Taken> m_taken;
    QList<RgbaFrame> m_frames;
    QList<qint64> m_times;
    QList<KlvPacket> m_packets;
};
