#pragma once

#include <video/decoderthread.h>

#include <QList>
#include <QObject>
#include <QTimer>

// Plays the part of a video view: gives a decoder thread its mailboxes and
// polls them often enough (1 ms) that, at the real-time pace of a stream,
// no frame and no KLV packet is replaced before it is taken.
class FrameCollector : public QObject
{
public:
    explicit FrameCollector(DecoderThread *thread, bool withKlv = true)
        : frameBox(std::make_shared<Mailbox<RgbaFrame>>())
        , klvBox(std::make_shared<Mailbox<KlvPacket>>())
    {
        thread->frameMailbox = frameBox;
        if (withKlv)
            thread->klvMailbox = klvBox;
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, &FrameCollector::poll);
        m_timer.start();
    }

    void poll()
    {
        if (auto frame = frameBox->take()) {
            frames.append(*frame);
            // Keep memory flat on long runs: the pixels of old frames are
            // not looked at again.
            if (frames.size() > 100)
                frames[frames.size() - 101].rgba.clear();
        }
        if (auto klv = klvBox->take())
            packets.append(*klv);
    }

    std::shared_ptr<Mailbox<RgbaFrame>> frameBox;
    std::shared_ptr<Mailbox<KlvPacket>> klvBox;
    QList<RgbaFrame> frames;
    QList<KlvPacket> packets;

private:
    QTimer m_timer;
};
