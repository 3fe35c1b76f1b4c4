#include "comtalvekprotocol.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr uchar kStartByte = 0xAA;
constexpr uchar kEscapeByte = 0x5A;
constexpr quint16 kPolynomial = 0x1021;
// LEN, up to 255 message bytes and the two CRC bytes.
constexpr qsizetype kMaxFrame = 258;

inline uchar *appendStuffed(uchar *out, uchar byte)
{
    if (byte == kStartByte) {
        *out++ = kEscapeByte;
        *out++ = 0x00;
    } else if (byte == kEscapeByte) {
        *out++ = kEscapeByte;
        *out++ = kEscapeByte;
    } else {
        *out++ = byte;
    }
    return out;
}

} // namespace

ComTalvekProtocol::ComTalvekProtocol(QIODevice *device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ kPolynomial) : quint16(crc << 1);
        m_crcTable[size_t(i)] = crc;
    }
    m_rxBuffer.resize(kMaxFrame);
    if (device)
        connect(device, &QIODevice::readyRead, this, &ComTalvekProtocol::onReadyRead);
}

ComTalvekProtocol::~ComTalvekProtocol()
{
    if (m_destroyedFlag)
        *m_destroyedFlag = true;
}

QByteArray ComTalvekProtocol::sendMessage(const QByteArray &payload)
{
    if (!m_device || !m_device->isOpen()) {
        qDebug() << "[ComTalvekProtocol] send message error !!";
        return {};
    }
    // A longer payload cannot be told by the one-byte LEN; sending it with a
    // wrapped length would only make the payload misread the stream.
    if (payload.size() > maxPayload) {
        qWarning().noquote() << "[ComTalvekProtocol] send message error !! payload of" << payload.size()
                             << "bytes exceeds" << maxPayload;
        return {};
    }

    const auto n = payload.size();
    QByteArray frame(2 * n + 8, Qt::Uninitialized);
    uchar *const begin = reinterpret_cast<uchar *>(frame.data());
    uchar *out = begin;
    *out++ = kStartByte;

    const uchar len = uchar(n + 1);
    quint16 crc = crcUpdate(0, len);
    crc = crcUpdate(crc, 0x00);
    out = appendStuffed(out, len);
    *out++ = 0x00;
    const auto *data = reinterpret_cast<const uchar *>(payload.constData());
    for (qsizetype i = 0; i < n; ++i) {
        crc = crcUpdate(crc, data[i]);
        out = appendStuffed(out, data[i]);
    }
    out = appendStuffed(out, uchar(crc & 0xFF));
    out = appendStuffed(out, uchar(crc >> 8));
    frame.resize(out - begin);

    // A frame the device did not take whole never left: it is reported as
    // not sent, so that the link does not log or count it as sent.
    if (m_device->write(frame) != frame.size()) {
        qDebug().noquote() << "[ComTalvekProtocol] send message error !!" << m_device->errorString();
        return {};
    }
    return frame;
}

void ComTalvekProtocol::onReadyRead()
{
    if (!m_device)
        return;

    // A receiver of messageReceived or parseError may destroy this object;
    // the flag says so without touching the object again. Calls nest when a
    // receiver makes the device read again.
    bool destroyed = false;
    bool *const outerFlag = m_destroyedFlag;
    m_destroyedFlag = &destroyed;

    // Reads what the device says it has, chunk by chunk (a UDP socket tells
    // one datagram at a time); readAll only for a device that tells nothing.
    // Sized reads spare the large scratch buffer readAll starts with.
    qint64 available = m_device->bytesAvailable();
    QByteArray chunk = available > 0 ? m_device->read(available) : m_device->readAll();
    while (!chunk.isEmpty()) {
        const auto *data = reinterpret_cast<const uchar *>(chunk.constData());
        auto *frame = reinterpret_cast<uchar *>(m_rxBuffer.data());
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            const uchar byte = data[i];
            // Most bytes are plain bytes of a frame past its LEN byte that do
            // not end it: they are stored here, everything else goes the
            // long way.
            if (m_synced && !m_escapePending && m_expectedLength >= 0 && byte != kStartByte && byte != kEscapeByte
                && m_rxCount + 1 < m_expectedLength + 3) {
                frame[m_rxCount++] = byte;
                continue;
            }
            if (takeByte(byte) && destroyed) {
                if (outerFlag)
                    *outerFlag = true;
                return;
            }
        }
        available = m_device ? m_device->bytesAvailable() : 0;
        if (available <= 0)
            break;
        chunk = m_device->read(available);
    }
    m_destroyedFlag = outerFlag;
}

void ComTalvekProtocol::resetReceiver()
{
    m_synced = false;
    m_rxCount = 0;
    m_expectedLength = -1;
    m_escapePending = false;
}

bool ComTalvekProtocol::takeByte(uchar byte)
{
    if (!m_escapePending && byte == kStartByte) {
        // A frame still being collected is dropped silently.
        m_synced = true;
        m_rxCount = 0;
        m_expectedLength = -1;
        return false;
    }
    if (!m_synced) {
        qDebug().noquote() << "[RX]    ignoré (pas encore sync)";
        return false;
    }

    uchar value = byte;
    if (!m_escapePending) {
        if (byte == kEscapeByte) {
            m_escapePending = true;
            return false;
        }
    } else {
        m_escapePending = false;
        if (byte == 0x00) {
            value = kStartByte;
        } else if (byte == kEscapeByte) {
            value = kEscapeByte;
        } else {
            qDebug().noquote() << "[RX]  ** séquence de stuffing invalide 0x5A"
                               << QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper() << "** – reset";
            resetReceiver();
            Q_EMIT parseError(
                QStringLiteral("Séquence de stuffing invalide : 0x5A 0x%1").arg(byte, 2, 16, QLatin1Char('0')));
            return true;
        }
    }

    // LEN is one byte, so a frame never outgrows the buffer.
    auto *frame = reinterpret_cast<uchar *>(m_rxBuffer.data());
    frame[m_rxCount++] = value;
    if (m_expectedLength < 0)
        m_expectedLength = value;
    if (m_rxCount != m_expectedLength + 3)
        return false;

    quint16 computed = 0;
    for (qint32 i = 0; i <= m_expectedLength; ++i)
        computed = crcUpdate(computed, frame[i]);
    const quint16 received = quint16(frame[m_expectedLength + 1] | (frame[m_expectedLength + 2] << 8));
    const qint32 length = m_expectedLength;
    resetReceiver();

    if (received == computed) {
        Q_EMIT messageReceived(QByteArray(reinterpret_cast<const char *>(frame) + 1, length));
    } else {
        qDebug().noquote() << "[RX]  ** CRC ERROR **";
        Q_EMIT parseError(QStringLiteral("CRC invalide : %1 / calculé %2").arg(received).arg(computed));
    }
    return true;
}
