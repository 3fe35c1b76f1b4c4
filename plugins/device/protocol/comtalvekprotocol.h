#pragma once

#include "logthrottle.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class QIODevice;

// The frame layer of a payload link. Each message goes out as
//   AA | LEN | 00 | payload | CRC low | CRC high
// with LEN = payload length + 1, every byte after the start byte stuffed
// (AA -> 5A 00, 5A -> 5A 5A) and a CRC-16/XMODEM over LEN, header and payload.
// Incoming bytes are reassembled into messages however the reads split them,
// in place in buffers kept for the object's life. Each event-loop turn reads
// a bounded number of bytes and goes on at the next turn, so a flood from the
// device never holds the loop (and the link's watchdog) up; malformed bytes
// are logged at most once a second, with a count.
class ComTalvekProtocol : public QObject
{
    Q_OBJECT

public:
    // LEN counts the header byte and the payload and is one byte wide: a
    // payload holds at most this many bytes.
    static constexpr qsizetype maxPayload = 254;

    explicit ComTalvekProtocol(QIODevice *device, QObject *parent = nullptr);
    ~ComTalvekProtocol() override;

    // Frames the payload, writes it in one call and returns the bytes
    // written; empty when nothing could be sent or the device refused the
    // write.
    QByteArray sendMessage(const QByteArray &payload);

    // Bytes and reads taken from the device in one event-loop turn.
    static constexpr qint64 maxBytesPerTurn = 64 * 1024;
    static constexpr int maxReadsPerTurn = 64;

public Q_SLOTS:
    void onReadyRead();

Q_SIGNALS:
    // The header byte followed by the payload, for every frame whose CRC holds.
    void messageReceived(QByteArray payload);
    void parseError(QString error);

private:
    quint16 crcUpdate(quint16 crc, uchar byte) const
    {
        return quint16((crc << 8) ^ m_crcTable[((crc >> 8) ^ byte) & 0xFF]);
    }
    // The CRC over size bytes, two bytes a step: the two look-ups of a step
    // do not wait for each other, where byte by byte each waits for the last.
    quint16 crcOf(quint16 crc, const uchar *data, qsizetype size) const
    {
        qsizetype i = 0;
        for (; i + 2 <= size; i += 2)
            crc = quint16(m_crcPairTable[((crc >> 8) ^ data[i]) & 0xFF]
                          ^ m_crcTable[((crc & 0xFF) ^ data[i + 1]) & 0xFF]);
        if (i < size)
            crc = crcUpdate(crc, data[i]);
        return crc;
    }
    void resetReceiver();
    // True when it emitted a signal.
    bool takeByte(uchar byte);
    // Takes the bytes read; false when a receiver destroyed this object.
    bool receive(const uchar *data, qint64 size, const bool &destroyed);

    QPointer<QIODevice> m_device;
    // LEN, message and CRC bytes of the frame being collected, unstuffed:
    // the first m_rxCount bytes of a buffer sized once for the longest frame.
    QByteArray m_rxBuffer;
    qsizetype m_rxCount = 0;
    bool m_synced = false;
    qint32 m_expectedLength = -1;
    std::array<quint16, 256> m_crcTable {};
    // The CRC of a byte followed by a zero byte.
    std::array<quint16, 256> m_crcPairTable {};
    bool m_escapePending = false;
    // Set while onReadyRead runs: tells it that a receiver of its signals
    // destroyed this object.
    bool *m_destroyedFlag = nullptr;
    // Where each read lands: room for the largest datagram, which a read
    // must take whole.
    std::unique_ptr<char[]> m_readBuffer;
    // A read is due at the next turn for bytes left by this one.
    bool m_resumePending = false;
    LogThrottle m_unsyncedLog;
    LogThrottle m_escapeLog;
    LogThrottle m_crcLog;
};
