#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// Every tag of every local set is known by a 16-byte key. Tags that arrive as
// local tags get a synthetic key built from their set code and tag number.
using KLVKey = std::array<uint8_t, 16>;

// BER lengths, BER-OID numbers and synthetic keys shared by the KLV nodes and
// the local-set decoders. Readers never trust the stream: they report failure
// instead of reading past the end, and compare lengths with what remains
// without forming pointers past the buffer.
namespace KLVBer {

// Set codes of the synthetic keys (byte 12).
enum SetCode : uint8_t {
    St0601Set = 0x01,
    VmtiSet = 0x03,
    VTargetPack = 0x13,
    AlgorithmSet = 0x14,
    OntologySet = 0x15,
};

// Largest tag number a synthetic key can carry (bytes 13 to 15).
constexpr uint32_t MaxSyntheticTag = 0xFFFFFF;

// Reads a BER length starting at pos. Returns false when pos is at the end or
// when a long form announces more bytes than remain. A long form with more
// than 8 bytes keeps the low 64 bits; 0x80 alone is length 0.
bool readLength(std::span<const uint8_t> bytes, size_t pos, uint64_t *length, size_t *fieldSize);

// Appends a BER length: short form below 128, else the shortest long form.
void appendLength(std::vector<uint8_t> &out, uint64_t length);

// Reads a BER-OID number (7 bits per byte, high bit set on every byte but the
// last). Returns false when the buffer ends before the last byte. Numbers
// wider than 64 bits keep their low 64 bits.
bool readOid(std::span<const uint8_t> bytes, size_t pos, uint64_t *value, size_t *fieldSize);

// Appends a BER-OID number in the fewest bytes.
void appendOid(std::vector<uint8_t> &out, uint64_t value);

// The synthetic key of a tag: 06 0E 2B 34 02 0B 01 01 01 01 01 01, the set
// code, then the tag number big-endian in bytes 13 to 15 (bytes 13 and 14 are
// zero for every tag below 256).
KLVKey syntheticKey(uint8_t setCode, uint32_t tag);

// The tag number a synthetic key carries.
uint32_t keyTag(const KLVKey &key);

// True when key has the synthetic prefix, whatever its set code and tag.
inline bool isSyntheticKey(const KLVKey &key)
{
    static constexpr uint8_t prefix[12] = {0x06, 0x0E, 0x2B, 0x34, 0x02, 0x0B, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    return std::memcmp(key.data(), prefix, sizeof prefix) == 0;
}

} // namespace KLVBer
