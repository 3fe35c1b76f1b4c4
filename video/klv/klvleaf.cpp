/*
 * Converts one element between its framed bytes and a double, using the codec that the registry
 * holds for its key. KLVNode adds and checks the framing; a key without a codec makes both
 * directions throw.
 */
#include "klvleaf.h"

#include "klvregistry.h"

#include <stdexcept>

KLVLeaf::KLVLeaf(const KLVKey &key, double value, bool local)
    : m_key(key)
    , m_value(value)
    , m_local(local)
{
}

std::vector<uint8_t> KLVLeaf::encode() const
{
    const KLVRegistry::Codec *codec = KLVRegistry::instance().find(m_key);
    if (!codec)
        throw std::runtime_error("Unknown UL");
    const std::vector<uint8_t> value = codec->encode(m_value);
    return frame(m_key, m_local, value);
}

void KLVLeaf::decode(std::span<const uint8_t> element)
{
    const std::span<const uint8_t> value = unframe(m_key, m_local, element);
    const KLVRegistry::Codec *codec = KLVRegistry::instance().find(m_key);
    if (!codec)
        throw std::runtime_error("Unknown UL");
    // Assigned last, so a framing error or an unknown key leaves the earlier value in place.
    m_value = codec->decode(value);
}
