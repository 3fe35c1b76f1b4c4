#include "klvset.h"

#include "klvbytes.h"
#include "klvleaf.h"
#include "klvregistry.h"

#include <algorithm>

KLVSet::KLVSet(bool universal, uint8_t setCode)
    : m_universal(universal)
    , m_setCode(setCode)
{
}

std::vector<uint8_t> KLVSet::encode() const
{
    std::vector<uint8_t> out;
    for (const KLVNodePtr &child : m_children) {
        const std::vector<uint8_t> bytes = child->encode();
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

void KLVSet::decode(std::span<const uint8_t> bytes)
{
    m_children.clear();
    // An element takes at least three bytes in most sets; reserving avoids
    // regrowing the vector for every packet.
    m_children.reserve(std::min<size_t>(bytes.size() / 3 + 1, 64));
    const KLVRegistry &registry = KLVRegistry::instance();
    const size_t size = bytes.size();
    size_t p = 0;
    while (size - p >= (m_universal ? 18 : 2)) {
        KLVKey key;
        size_t lengthPos = 0;
        bool keyed = true;
        if (m_universal) {
            std::copy_n(bytes.begin() + p, key.size(), key.begin());
            lengthPos = p + key.size();
        } else {
            // Tags are BER-OID: tags from 128 on take two bytes (0x81 0x00 is 128).
            uint64_t tag = 0;
            size_t tagSize = 0;
            if (!KLVBer::readOid(bytes, p, &tag, &tagSize))
                break;
            lengthPos = p + tagSize;
            // No set the program reads has tags this large: such an element is
            // skipped rather than given a key that would alias another tag.
            keyed = tag <= KLVBer::MaxSyntheticTag;
            if (keyed)
                key = KLVBer::syntheticKey(m_setCode, static_cast<uint32_t>(tag));
        }
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(bytes, lengthPos, &length, &lengthSize))
            break;
        const size_t valuePos = lengthPos + lengthSize;
        if (length > size - valuePos)
            break;
        const std::span<const uint8_t> value = bytes.subspan(valuePos, static_cast<size_t>(length));
        if (keyed) {
            if (const KLVRegistry::Codec *codec = registry.find(key)) {
                m_children.push_back(std::make_shared<KLVLeaf>(key, codec->decode(value), !m_universal));
            } else {
                m_children.push_back(
                    std::make_shared<KLVBytes>(key, std::vector<uint8_t>(value.begin(), value.end()), !m_universal));
            }
        }
        p = valuePos + static_cast<size_t>(length);
    }
}
