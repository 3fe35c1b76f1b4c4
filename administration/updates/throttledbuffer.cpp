/*
 * Doles out an in-memory upload body by allowance: opening grants one chunk, each timer tick adds
 * another, and reads spend what has been granted. readyRead tells the reader when to come back, so
 * an event loop must be running for the body to get past its first chunk.
 */
#include "throttledbuffer_p.h"

#include <algorithm>
#include <cstring>

ThrottledBuffer::ThrottledBuffer(QByteArray data, qint64 chunk, int intervalMs, QObject *parent)
    : QIODevice(parent)
    , m_data(std::move(data))
    , m_chunk(std::max<qint64>(chunk, 1))
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ThrottledBuffer::release);
}

bool ThrottledBuffer::isSequential() const
{
    return true;
}

bool ThrottledBuffer::open(OpenMode mode)
{
    if (!QIODevice::open(mode))
        return false;
    m_allowance = m_chunk;
    Q_EMIT readyRead();
    m_timer.start();
    return true;
}

qint64 ThrottledBuffer::bytesAvailable() const
{
    return m_allowance + QIODevice::bytesAvailable();
}

void ThrottledBuffer::release()
{
    if (m_pos >= m_data.size()) {
        m_timer.stop();
        return;
    }
    // Unspent allowance adds up but stays within what is left: with 300 bytes remaining and a
    // chunk of 1024, it becomes 300.
    m_allowance = std::min(m_allowance + m_chunk, m_data.size() - m_pos);
    Q_EMIT readyRead();
}

qint64 ThrottledBuffer::readData(char *data, qint64 maxSize)
{
    if (m_pos >= m_data.size())
        return -1;
    // Zero means "nothing yet"; the -1 above means the end, and would cut the body short here.
    if (m_allowance < 1)
        return 0;
    const qint64 n = std::min({maxSize, m_allowance, qint64(m_data.size()) - m_pos});
    std::memcpy(data, m_data.constData() + m_pos, size_t(n));
    m_pos += n;
    m_allowance -= n;
    if (m_pos >= m_data.size())
        m_timer.stop();
    return n;
}

qint64 ThrottledBuffer::writeData(const char *, qint64)
{
    return -1;
}
