/*
 * Bytes fed in wait in one buffer until read, while written bytes collect in another and never
 * come back.
 */
#include "feeddevice.h"

#include <cstring>

FeedDevice::FeedDevice(QObject *parent)
    : QIODevice(parent)
{
    // Unbuffered keeps QIODevice from reading ahead, so unread bytes stay in m_pending.
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void FeedDevice::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    Q_EMIT readyRead();
}

qint64 FeedDevice::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_pending.size());
    std::memcpy(data, m_pending.constData(), size_t(n));
    m_pending.remove(0, n);
    return n;
}

qint64 FeedDevice::writeData(const char *data, qint64 size)
{
    m_written.append(data, size);
    return size;
}
