/*
 * Reads and writes the variable-length numbers of KLV streams and packs local tags into 16-byte
 * keys. The readers work on a span and a position, and set their outputs only on success, so a
 * caller can advance by the field size they return. The append functions produce the shortest
 * form, which the readers turn back into the same number.
 */
#include "klvber.h"

namespace KLVBer {

namespace {
// isSyntheticKey() compares against its own copy of these bytes, so the two must stay equal.
constexpr std::array<uint8_t, 12> SyntheticPrefix = {0x06, 0x0E, 0x2B, 0x34, 0x02, 0x0B,
                                                     0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
}

bool readLength(std::span<const uint8_t> bytes, size_t pos, uint64_t *length, size_t *fieldSize)
{
    if (pos >= bytes.size())
        return false;
    const uint8_t first = bytes[pos];
    if (first < 0x80) {
        *length = first;
        *fieldSize = 1;
        return true;
    }
    const size_t count = first & 0x7F;
    // pos is below the size here, so the subtraction cannot wrap; adding count to pos is avoided.
    if (count > bytes.size() - pos - 1)
        return false;
    // Big-endian: 82 01 00 gives 256 with a field size of 3.
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = (value << 8) | bytes[pos + 1 + i];
    *length = value;
    *fieldSize = count + 1;
    return true;
}

void appendLength(std::vector<uint8_t> &out, uint64_t length)
{
    if (length < 0x80) {
        out.push_back(static_cast<uint8_t>(length));
        return;
    }
    int count = 1;
    // The limit is tested first because a shift by 64 bits would be undefined. 200 needs one byte
    // (81 C8), 256 two (82 01 00).
    while (count < 8 && (length >> (8 * count)) != 0)
        ++count;
    out.push_back(static_cast<uint8_t>(0x80 | count));
    for (int i = count - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(length >> (8 * i)));
}

bool readOid(std::span<const uint8_t> bytes, size_t pos, uint64_t *value, size_t *fieldSize)
{
    uint64_t v = 0;
    for (size_t i = pos; i < bytes.size(); ++i) {
        // 81 48 gives (1 << 7) | 0x48 = 200.
        v = (v << 7) | (bytes[i] & 0x7F);
        if (!(bytes[i] & 0x80)) {
            *value = v;
            *fieldSize = i - pos + 1;
            return true;
        }
    }
    return false;
}

void appendOid(std::vector<uint8_t> &out, uint64_t value)
{
    int groups = 1;
    // Ten groups of seven bits cover 64 bits, and the limit keeps the largest shift at 63.
    while (groups < 10 && (value >> (7 * groups)) != 0)
        ++groups;
    for (int i = groups - 1; i >= 0; --i) {
        const auto bits = static_cast<uint8_t>((value >> (7 * i)) & 0x7F);
        out.push_back(i > 0 ? static_cast<uint8_t>(bits | 0x80) : bits);
    }
}

KLVKey syntheticKey(uint8_t setCode, uint32_t tag)
{
    KLVKey key {};
    for (size_t i = 0; i < SyntheticPrefix.size(); ++i)
        key[i] = SyntheticPrefix[i];
    key[12] = setCode;
    // Only the low 24 bits are kept: a tag above MaxSyntheticTag would share its key with a
    // smaller one.
    key[13] = static_cast<uint8_t>(tag >> 16);
    key[14] = static_cast<uint8_t>(tag >> 8);
    key[15] = static_cast<uint8_t>(tag);
    return key;
}

uint32_t keyTag(const KLVKey &key)
{
    // Leaves out the set code, so tags of different sets can give the same number; callers look at
    // byte 12 where that matters.
    return (uint32_t(key[13]) << 16) | (uint32_t(key[14]) << 8) | key[15];
}

} // namespace KLVBer
