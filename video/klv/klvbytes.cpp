/*
 * Carries a value through unchanged, leaving the key and length around it to frame() and
 * unframe().
 */
#include "klvbytes.h"

KLVBytes::KLVBytes(const KLVKey &key, std::vector<uint8_t> value, bool local)
    : m_key(key)
    , m_value(std::move(value))
    , m_local(local)
{
}

std::vector<uint8_t> KLVBytes::encode() const
{
    return frame(m_key, m_local, m_value);
}

void KLVBytes::decode(std::span<const uint8_t> element)
{
    const std::span<const uint8_t> value = unframe(m_key, m_local, element);
    // Copied, so the node does not depend on the element's buffer afterwards.
    m_value.assign(value.begin(), value.end());
}
