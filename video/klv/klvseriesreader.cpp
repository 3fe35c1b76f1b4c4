/*
 * Walks a series of length-prefixed members, one for each call of next(), and leaves the current
 * member's bytes in set() as a view into the input. Target packs also give up their id, which must
 * not repeat within the series. The first malformed member ends the walk for good, so a caller
 * reads error() once next() returns false to tell a bad series from a finished one.
 */
#include "klvseriesreader.h"

#include "klvlocalsetreader.h"

#include <algorithm>

namespace {

// A pack counts as holding elements when at least one of them is read as a
// keyed element, as the node tree would keep it.
bool hasElement(std::span<const uint8_t> set)
{
    KlvLocalSetReader reader(set);
    while (reader.next()) {
        if (reader.hasSyntheticKey())
            return true;
    }
    return false;
}

} // namespace

bool KlvSeriesReader::fail(const char *error)
{
    m_error = error;
    m_pos = m_bytes.size();
    return false;
}

bool KlvSeriesReader::seenBefore(uint64_t id)
{
    if (m_manyIds.empty()) {
        const auto end = m_fewIds.begin() + m_fewCount;
        if (std::find(m_fewIds.begin(), end, id) != end)
            return true;
        if (m_fewCount < m_fewIds.size()) {
            m_fewIds[m_fewCount++] = id;
            return false;
        }
        // The 33rd distinct id brings the first 32 along; from then on the hash set is not empty
        // and alone answers.
        m_manyIds.insert(m_fewIds.begin(), m_fewIds.end());
    }
    return !m_manyIds.insert(id).second;
}

bool KlvSeriesReader::next()
{
    if (m_error || m_pos >= m_bytes.size())
        return false;
    const bool targets = m_kind == Kind::VTargets;
    uint64_t length = 0;
    size_t lengthSize = 0;
    if (!KLVBer::readLength(m_bytes, m_pos, &length, &lengthSize))
        return fail(targets ? "Invalid BER length inside vTarget series" : "Invalid BER length inside series");
    const size_t start = m_pos + lengthSize;
    // Comparing with the bytes left, not adding length to start, keeps a huge length from wrapping
    // round.
    if (length > m_bytes.size() - start)
        return fail(targets ? "Truncated vTarget pack" : "Truncated local set inside series");
    if (length == 0)
        return fail(targets ? "Empty vTarget pack" : "Series element must not be empty");
    const std::span<const uint8_t> member = m_bytes.subspan(start, static_cast<size_t>(length));
    m_pos = start + static_cast<size_t>(length);
    if (!targets) {
        m_set = member;
        return true;
    }

    size_t idSize = 0;
    if (!KLVBer::readOid(member, 0, &m_targetId, &idSize))
        return fail("BER OID did not terminate before end of buffer");
    if (idSize == member.size())
        return fail("VTarget pack missing payload items");
    if (seenBefore(m_targetId))
        return fail("Duplicate targetId encountered while decoding vTarget series");
    m_set = member.subspan(idSize);
    // An id followed only by bytes that yield no keyed element still fails the pack.
    if (!hasElement(m_set))
        return fail("VTarget pack contained no TLVs");
    return true;
}

bool KlvSeriesReader::isWellFormed(std::span<const uint8_t> bytes, Kind kind)
{
    KlvSeriesReader reader(bytes, kind);
    while (reader.next()) {}
    return !reader.error();
}
