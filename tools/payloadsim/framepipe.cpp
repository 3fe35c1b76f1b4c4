/*
 * Queues fed bytes until they are read, and passes written bytes straight to a callback.
 */
#include "framepipe.h"

#include <cstring>

FramePipe::FramePipe(Sink sink, QObject *parent)
    : QIODevice(parent)
    , m_sink(std::move(sink))
{
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so unread bytes stay
    // in m_inbound.
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void FramePipe::feed(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    m_inbound.append(bytes);
    Q_EMIT readyRead();
}

qint64 FramePipe::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin<qint64>(maxSize, m_inbound.size());
    std::memcpy(data, m_inbound.constData(), size_t(n));
    m_inbound.remove(0, n);
    return n;
}

qint64 FramePipe::writeData(const char *data, qint64 size)
{
    if (m_sink)
        m_sink(QByteArray(data, size));
    return size;
}
