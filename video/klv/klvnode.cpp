/*
 * Puts the tag or key and the BER length around a value, and takes them off again. Both directions
 * share one layout, so what differs between local and universal elements is the header before the
 * length. unframe returns a view into the caller's bytes, which must outlive it.
 */
#include "klvnode.h"

#include <algorithm>
#include <stdexcept>

KLVNode::~KLVNode() = default;

std::vector<uint8_t> KLVNode::frame(const KLVKey &key, bool local, std::span<const uint8_t> value)
{
    std::vector<uint8_t> out;
    out.reserve(value.size() + (local ? 4 : 16) + 9);
    if (local)
        KLVBer::appendOid(out, KLVBer::keyTag(key));
    else
        out.insert(out.end(), key.begin(), key.end());
    KLVBer::appendLength(out, value.size());
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

std::span<const uint8_t> KLVNode::unframe(const KLVKey &key, bool local, std::span<const uint8_t> element)
{
    size_t headerSize = 0;
    if (local) {
        if (element.size() < 2)
            throw std::runtime_error("Too short");
        uint64_t tag = 0;
        if (!KLVBer::readOid(element, 0, &tag, &headerSize) || tag != KLVBer::keyTag(key))
            throw std::runtime_error("Tag mismatch");
    } else {
        // Checked before the comparison below, which reads 16 bytes of the element.
        if (element.size() < 18)
            throw std::runtime_error("Too short");
        if (!std::equal(key.begin(), key.end(), element.begin()))
            throw std::runtime_error("UL mismatch");
        headerSize = key.size();
    }
    uint64_t length = 0;
    size_t lengthSize = 0;
    if (!KLVBer::readLength(element, headerSize, &length, &lengthSize))
        throw std::runtime_error("Length parse error");
    const size_t valueStart = headerSize + lengthSize;
    // Compared by subtraction because a 64-bit length added to valueStart could wrap. With 10
    // bytes and a 2-byte header, lengths up to 8 pass.
    if (length > element.size() - valueStart)
        throw std::runtime_error("Length mismatch");
    return element.subspan(valueStart, static_cast<size_t>(length));
}
