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

    // Moves to the next element; false when there is none. Most elements
    // have a one-byte tag and a short-form length: they are read here.
    bool next()
    {
        const size_t size = m_bytes.size();
        if (!m_universal && size - m_pos >= 2 && m_bytes[m_pos] < 0x80 && m_bytes[m_pos + 1] < 0x80) {
            const size_t length = m_bytes[m_pos + 1];
            if (length > size - m_pos - 2)
                return false;
            m_tag = m_bytes[m_pos];
            m_value = m_bytes.subspan(m_pos + 2, length);
            m_pos += 2 + length;
            return true;
        }
        return nextLongForm();
    }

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
    bool nextLongForm();

    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    bool m_universal;
    uint64_t m_tag = 0;
    std::span<const uint8_t> m_key;
    std::span<const uint8_t> m_value;
};
