#pragma once

#include "klvber.h"

#include <array>
#include <unordered_set>

// Splits a series of the VMTI set: BER-length-prefixed local sets (the
// Algorithm and Ontology series) or VTarget packs, each a BER-OID target id
// followed by the pack's elements. A malformed member makes the whole series
// malformed; error() then says why, in the texts the node decoders throw.
class KlvSeriesReader
{
public:
    enum class Kind { LocalSets, VTargets };

    KlvSeriesReader(std::span<const uint8_t> bytes, Kind kind)
        : m_bytes(bytes)
        , m_kind(kind)
    {
    }

    // Moves to the next member; false at the end of the series (error() is
    // null) or at a malformed member (error() says why).
    bool next();

    // The member's set value: the whole member of a local-set series, the
    // pack after its id for a VTarget series.
    std::span<const uint8_t> set() const { return m_set; }
    uint64_t targetId() const { return m_targetId; }
    const char *error() const { return m_error; }

    // Reads the whole series: true when every member is well formed.
    static bool isWellFormed(std::span<const uint8_t> bytes, Kind kind);

private:
    bool fail(const char *error);
    // Whether this id was seen before in the series; remembers it.
    bool seenBefore(uint64_t id);

    std::span<const uint8_t> m_bytes;
    Kind m_kind;
    size_t m_pos = 0;
    std::span<const uint8_t> m_set;
    uint64_t m_targetId = 0;
    const char *m_error = nullptr;
    // A series holds a few targets: a linear search beats hashing until a
    // hostile one holds thousands, which go to the hash set.
    std::array<uint64_t, 32> m_fewIds;
    size_t m_fewCount = 0;
    std::unordered_set<uint64_t> m_manyIds;
};
