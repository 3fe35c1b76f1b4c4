#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QIODevice;

// The frame layer of a payload link. Each message goes out as
//   AA | LEN | 00 | payload | CRC low | CRC high
// with LEN = payload length + 1, every byte after the start byte stuffed
// (AA -> 5A 00, 5A -> 5A 5A) and a CRC-16/XMODEM over LEN, header and payload.
// Incoming bytes are reassembled into messages however the reads split them.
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
    void resetReceiver();
    // True when it emitted a signal.
    bool takeByte(uchar byte);

    QPointer<QIODevice> m_device;
    // LEN, message and CRC bytes of the frame being collected, unstuffed:
    // the first m_rxCount bytes of a buffer sized once for the longest frame.
    QByteArray m_rxBuffer;
    qsizetype m_rxCount = 0;
    bool m_synced = false;
    qint32 m_expectedLength = -1;
    std::array<quint16, 256> m_crcTable {};
    bool m_escapePending = false;
    // Set while onReadyRead runs: tells it that a receiver of its signals
    // destroyed this object.
    bool *m_destroyedFlag = nullptr;
};
