#include "comtalvekprotocol.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr uchar kStartByte = 0xAA;
constexpr uchar kEscapeByte = 0x5A;
constexpr quint16 kPolynomial = 0x1021;
// LEN, up to 255 message bytes and the two CRC bytes.
constexpr qsizetype kMaxFrame = 258;
// The largest UDP datagram.
constexpr qint64 kReadBufferSize = 65536;

const QString kUnsyncedLine = QStringLiteral("[RX]    ignoré (pas encore sync)");
const QString kEscapeLine = QStringLiteral("[RX]  ** séquence de stuffing invalide 0x5A ** – reset");
const QString kCrcLine = QStringLiteral("[RX]  ** CRC ERROR **");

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
    , m_readBuffer(new char[kReadBufferSize])
    , m_unsyncedLog(kUnsyncedLine)
    , m_escapeLog(kEscapeLine)
    , m_crcLog(kCrcLine)
{
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ kPolynomial) : quint16(crc << 1);
        m_crcTable[size_t(i)] = crc;
    }
    for (size_t i = 0; i < m_crcTable.size(); ++i)
        m_crcPairTable[i] = crcUpdate(m_crcTable[i], 0x00);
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
    const uchar header[2] = {len, 0x00};
    const auto *data = reinterpret_cast<const uchar *>(payload.constData());
    const quint16 crc = crcOf(crcOf(0, header, 2), data, n);
    out = appendStuffed(out, len);
    *out++ = 0x00;
    for (qsizetype i = 0; i < n; ++i)
        out = appendStuffed(out, data[i]);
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
    m_resumePending = false;
    if (!m_device)
        return;

    // A receiver of messageReceived or parseError may destroy this object;
    // the flag says so without touching the object again. Calls nest when a
    // receiver makes the device read again.
    bool destroyed = false;
    bool *const outerFlag = m_destroyedFlag;
    m_destroyedFlag = &destroyed;

    // One read takes one datagram of a UDP socket, whole, or what a buffered
    // device holds, up to the buffer. A read of nothing ends the turn: an
    // empty datagram is taken by it, and the socket tells of the next one.
    qint64 budget = maxBytesPerTurn;
    for (int reads = 0; reads < maxReadsPerTurn && budget > 0; ++reads) {
        if (m_device->bytesAvailable() <= 0 && reads > 0)
            break;
        const qint64 size = m_device->read(m_readBuffer.get(), kReadBufferSize);
        if (size <= 0)
            break;
        budget -= size;
        if (!receive(reinterpret_cast<const uchar *>(m_readBuffer.get()), size, destroyed)) {
            if (outerFlag)
                *outerFlag = true;
            return;
        }
        if (!m_device)
            break;
    }
    m_destroyedFlag = outerFlag;

    // What is left waits for the next turn, so that timers and other devices
    // get theirs.
    if (m_device && m_device->bytesAvailable() > 0 && !m_resumePending) {
        m_resumePending = true;
        QMetaObject::invokeMethod(this, &ComTalvekProtocol::onReadyRead, Qt::QueuedConnection);
    }
}

bool ComTalvekProtocol::receive(const uchar *data, qint64 size, const bool &destroyed)
{
    auto *frame = reinterpret_cast<uchar *>(m_rxBuffer.data());
    for (qint64 i = 0; i < size; ++i) {
        const uchar byte = data[i];
        // Most bytes are plain bytes of a frame past its LEN byte that do not
        // end it: they are stored here, everything else goes the long way.
        if (m_synced && !m_escapePending && m_expectedLength >= 0 && byte != kStartByte && byte != kEscapeByte
            && m_rxCount + 1 < m_expectedLength + 3) {
            frame[m_rxCount++] = byte;
            continue;
        }
        if (takeByte(byte) && destroyed)
            return false;
    }
    return true;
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
        m_unsyncedLog.hit(kUnsyncedLine);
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
            m_escapeLog.hit(QStringLiteral("[RX]  ** séquence de stuffing invalide 0x5A %1 ** – reset")
                                .arg(QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper()));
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

    const quint16 computed = crcOf(0, frame, m_expectedLength + 1);
    const quint16 received = quint16(frame[m_expectedLength + 1] | (frame[m_expectedLength + 2] << 8));
    const qint32 length = m_expectedLength;
    resetReceiver();

    if (received == computed) {
        Q_EMIT messageReceived(QByteArray(reinterpret_cast<const char *>(frame) + 1, length));
    } else {
        m_crcLog.hit(kCrcLine);
        Q_EMIT parseError(QStringLiteral("CRC invalide : %1 / calculé %2").arg(received).arg(computed));
    }
    return true;
}
