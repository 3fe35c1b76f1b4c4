#pragma once

#include "klvber.h"

// Walks the elements of a local set value (without the set's own key and
// length) in stream order: tag (BER-OID) or 16-byte key, BER length, value.
// The walk ends at the end of the bytes or at the first element whose tag,
// length or value cannot be read; what came before stands.
class KlvLocalSetReader
{
public:
    // universal: elements keyed by whole 16-byte keys instead of local tags.
    explicit KlvLocalSetReader(std::span<const uint8_t> bytes, bool universal = false)
        : m_bytes(bytes)
        , m_universal(universal)
    {
    }

    // Moves to the next element; false when there is none.
    bool next();

    // The local tag (0 in the universal form).
    uint64_t tag() const { return m_tag; }
    // The 16-byte key (empty in the local form).
    std::span<const uint8_t> key() const { return m_key; }
    std::span<const uint8_t> value() const { return m_value; }

    // No set the program reads has tags above the synthetic keys' range:
    // such an element is read over rather than given a key that would alias
    // another tag.
    bool hasSyntheticKey() const { return m_universal || m_tag <= KLVBer::MaxSyntheticTag; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    bool m_universal;
    uint64_t m_tag = 0;
    std::span<const uint8_t> m_key;
    std::span<const uint8_t> m_value;
};
