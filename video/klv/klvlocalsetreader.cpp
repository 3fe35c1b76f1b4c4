#include "klvlocalsetreader.h"

bool KlvLocalSetReader::nextLongForm()
{
    const size_t size = m_bytes.size();
    // A local element needs at least its tag and the first length byte; a
    // universal one is read only while 18 bytes remain.
    if (size - m_pos < (m_universal ? 18u : 2u))
        return false;
    size_t lengthPos = 0;
    if (m_universal) {
        m_key = m_bytes.subspan(m_pos, 16);
        lengthPos = m_pos + 16;
    } else {
        size_t tagSize = 0;
        if (!KLVBer::readOid(m_bytes, m_pos, &m_tag, &tagSize))
            return false;
        lengthPos = m_pos + tagSize;
    }
    uint64_t length = 0;
    size_t lengthSize = 0;
    if (!KLVBer::readLength(m_bytes, lengthPos, &length, &lengthSize))
        return false;
    const size_t valuePos = lengthPos + lengthSize;
    if (length > size - valuePos)
        return false;
    m_value = m_bytes.subspan(valuePos, static_cast<size_t>(length));
    m_pos = valuePos + static_cast<size_t>(length);
    return true;
}
