/*
 * Supplies codecs, JSON names and series splitters for the VMTI set nested in the UAS local set
 * and for the packs and sets nested inside that. Codecs are filed under a key made of set code and
 * tag, and the name and text lookups choose by the same pair, so one tag number can mean different
 * things in different sets. The two series decoders cut a run of bytes into length-prefixed
 * elements and decode each as a KLVSet of the given code. They throw on the first malformed
 * element, so a caller gets the whole series or nothing.
 */
#include "st0903.h"

#include "st0601.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace misb::st0903 {

namespace {

using misb::st0601::detail::Codec;

// Row of a name table. A tag above 255 in a table would not compile, as brace initialisation
// forbids narrowing it to one byte.
struct TagName
{
    uint8_t tag;
    const char *name;
};

constexpr TagName VmtiNames[] = {
    {1, "VMTI_CHECKSUM"},
    {2, "VMTI_PRECISION_TIMESTAMP"},
    {3, "VMTI_SYSTEM_NAME"},
    {4, "VMTI_LS_VERSION"},
    {5, "VMTI_TOTAL_TARGETS_DETECTED"},
    {6, "VMTI_NUM_TARGETS_REPORTED"},
    {7, "VMTI_FRAME_NUMBER"},
    {8, "VMTI_FRAME_WIDTH"},
    {9, "VMTI_FRAME_HEIGHT"},
    {10, "VMTI_SOURCE_SENSOR"},
    {11, "VMTI_HORIZONTAL_FOV"},
    {12, "VMTI_VERTICAL_FOV"},
    {13, "VMTI_MIIS_ID"},
    {101, "VMTI_VTARGET_SERIES"},
    {102, "VMTI_ALGORITHM_SERIES"},
    {103, "VMTI_ONTOLOGY_SERIES"},
};

constexpr TagName VTargetNames[] = {
    {1, "VTARGET_CENTROID"},
    {2, "VTARGET_BBOX_TOP_LEFT_PIXEL"},
    {3, "VTARGET_BBOX_BOTTOM_RIGHT_PIXEL"},
    {4, "VTARGET_PRIORITY"},
    {5, "VTARGET_CONFIDENCE_LEVEL"},
    {6, "VTARGET_HISTORY"},
    {7, "VTARGET_PERCENT_TARGET_PIXELS"},
    {8, "VTARGET_COLOR"},
    {9, "VTARGET_INTENSITY"},
    {10, "VTARGET_LOCATION_OFFSET_LAT"},
    {11, "VTARGET_LOCATION_OFFSET_LON"},
    {12, "VTARGET_LOCATION_HAE"},
    {13, "VTARGET_BBOX_TOP_LEFT_LAT_OFFSET"},
    {14, "VTARGET_BBOX_TOP_LEFT_LON_OFFSET"},
    {15, "VTARGET_BBOX_BOTTOM_RIGHT_LAT_OFFSET"},
    {16, "VTARGET_BBOX_BOTTOM_RIGHT_LON_OFFSET"},
    {17, "VTARGET_LOCATION_PACK"},
    {18, "VTARGET_GEOSPATIAL_CONTOUR_SERIES"},
    {19, "VTARGET_CENTROID_ROW"},
    {20, "VTARGET_CENTROID_COLUMN"},
    {21, "VTARGET_FPA_INDEX_PACK"},
    {22, "VTARGET_ALGORITHM_ID"},
    {23, "VTARGET_DETECTION_STATUS"},
    {101, "VTARGET_VMASK"},
    {102, "VTARGET_VOBJECT"},
    {103, "VTARGET_VFEATURE"},
    {104, "VTARGET_VTRACKER"},
    {105, "VTARGET_VCHIP"},
    {106, "VTARGET_VCHIP_SERIES"},
    {107, "VTARGET_VOBJECT_SERIES"},
};

constexpr TagName AlgorithmNames[] = {
    {1, "ALGORITHM_ID"},    {2, "ALGORITHM_NAME"},       {3, "ALGORITHM_VERSION"},
    {4, "ALGORITHM_CLASS"}, {5, "ALGORITHM_CONFIDENCE"},
};

constexpr TagName OntologyNames[] = {
    {1, "ONTOLOGY_ID"},
    {2, "ONTOLOGY_URI"},
    {3, "ONTOLOGY_CONFIDENCE"},
    {4, "ONTOLOGY_FAMILY"},
};

// The array is taken by reference, so N follows the table and added rows are found with no other
// change. Tags are compared at full width: 257 does not match row 1. A miss gives an empty string,
// not a null pointer.
template<size_t N>
const char *findName(const TagName (&table)[N], uint32_t tag)
{
    for (const TagName &row : table) {
        if (row.tag == tag)
            return row.name;
    }
    return "";
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Unsigned integer of exactly width bytes.
Codec fixedUnsigned(size_t width)
{
    // Largest value that fits: 255 for one byte, 65535 for two, 16777215 for three. A double has
    // 53 bits of precision, so the eight-byte constant is stored as 2^64, one more than a uint64_t
    // holds.
    const double full = width == 8 ? 18446744073709551615.0 : std::ldexp(1.0, static_cast<int>(8 * width)) - 1.0;
    return {
        [=](double x) {
            // NaN would pass through clamp, and converting it to an integer is undefined, so it is
            // written as 0. Other values are limited, then rounded: in one byte -3 gives 0, 2.5
            // gives 3 and 300 gives 255.
            const double k = std::isnan(x) ? 0.0 : std::round(std::clamp(x, 0.0, full));
            // With eight bytes the clamp can leave k at 2^64, where the cast would be undefined;
            // such values become the largest uint64_t instead.
            const uint64_t v = k >= 18446744073709551615.0 ? std::numeric_limits<uint64_t>::max()
                                                           : static_cast<uint64_t>(k);
            std::vector<uint8_t> out(width);
            // Fills from the last byte backwards, which gives big-endian order: 300 in two bytes
            // becomes 01 2C.
            for (size_t i = 0; i < width; ++i)
                out[width - 1 - i] = static_cast<uint8_t>(v >> (8 * i));
            return out;
        },
        [=](std::span<const uint8_t> bytes) {
            // Demands the exact width, unlike the variable-length codecs: a single byte in a
            // two-byte item reads as NaN, not as a small number.
            if (bytes.size() != width)
                return NaN;
            uint64_t v = 0;
            for (uint8_t b : bytes)
                v = (v << 8) | b;
            // Exact up to 2^53; a larger eight-byte value is rounded to the nearest double.
            return static_cast<double>(v);
        },
    };
}

// One byte of 0..100 read as a fraction; encoding takes a fraction or a
// percentage.
Codec percent()
{
    return {
        [](double x) {
            if (std::isnan(x))
                x = 0;
            // Tells a fraction from a percentage by size: 0.85 becomes 85, while 85 stays as it
            // is. The value 1 counts as a fraction and is written as 100, so one percent has to be
            // passed as 0.01.
            if (x <= 1)
                x *= 100;
            return std::vector<uint8_t> {static_cast<uint8_t>(std::round(std::clamp(x, 0.0, 100.0)))};
        },
        [](std::span<const uint8_t> bytes) {
            if (bytes.size() != 1)
                return NaN;
            return bytes[0] / 100.0;
        },
    };
}

} // namespace

// Tags left out here, such as the series 101 to 103 of the VMTI set, get no codec from this
// function. vmtiObject relies on that for the series: it splits them only when they arrive as raw
// bytes, not as a KLVLeaf.
void register_st0903(KLVRegistry &registry)
{
    using misb::st0601::detail::codec_imapb;
    using misb::st0601::detail::codec_uint_variable;
    const auto add = [&registry](uint8_t setCode, uint32_t tag, const Codec &codec) {
        registry.add(KLVBer::syntheticKey(setCode, tag), codec);
    };

    // Counters, version and frame size are written in as few bytes as their
    // value needs, up to the item's maximum.
    add(KLVBer::VmtiSet, 1, fixedUnsigned(2));
    add(KLVBer::VmtiSet, 2, fixedUnsigned(8));
    add(KLVBer::VmtiSet, 4, codec_uint_variable(2));
    add(KLVBer::VmtiSet, 5, codec_uint_variable(3));
    add(KLVBer::VmtiSet, 6, codec_uint_variable(3));
    add(KLVBer::VmtiSet, 7, codec_uint_variable(4));
    add(KLVBer::VmtiSet, 8, codec_uint_variable(3));
    add(KLVBer::VmtiSet, 9, codec_uint_variable(3));
    add(KLVBer::VmtiSet, 11, codec_imapb(0, 180, 2));
    add(KLVBer::VmtiSet, 12, codec_imapb(0, 180, 2));

    // Six bytes hold at most 281474976710655, below 2^53, so tags 1 to 3 pass through a double
    // without loss.
    add(KLVBer::VTargetPack, 1, codec_uint_variable(6));
    add(KLVBer::VTargetPack, 2, codec_uint_variable(6));
    add(KLVBer::VTargetPack, 3, codec_uint_variable(6));
    add(KLVBer::VTargetPack, 4, fixedUnsigned(1));
    add(KLVBer::VTargetPack, 5, percent());
    add(KLVBer::VTargetPack, 6, codec_uint_variable(2));
    add(KLVBer::VTargetPack, 7, percent());
    add(KLVBer::VTargetPack, 8, fixedUnsigned(3));
    add(KLVBer::VTargetPack, 9, codec_uint_variable(3));
    add(KLVBer::VTargetPack, 10, codec_imapb(-19.2, 19.2, 3));
    add(KLVBer::VTargetPack, 11, codec_imapb(-19.2, 19.2, 3));
    add(KLVBer::VTargetPack, 12, codec_imapb(-900, 19000, 2));
    // The corner offsets share the mapping of tags 10 and 11. In three bytes the span of 38.4
    // rounds up to 64 and is spread over 2^23, so one step is 1/131072.
    for (uint32_t tag = 13; tag <= 16; ++tag)
        add(KLVBer::VTargetPack, tag, codec_imapb(-19.2, 19.2, 3));
    add(KLVBer::VTargetPack, 19, codec_uint_variable(4));
    add(KLVBer::VTargetPack, 20, codec_uint_variable(4));
    add(KLVBer::VTargetPack, 22, codec_uint_variable(3));
    add(KLVBer::VTargetPack, 23, fixedUnsigned(1));

    add(KLVBer::AlgorithmSet, 1, codec_uint_variable(3));
    add(KLVBer::AlgorithmSet, 4, fixedUnsigned(1));
    add(KLVBer::AlgorithmSet, 5, percent());

    add(KLVBer::OntologySet, 1, codec_uint_variable(3));
    add(KLVBer::OntologySet, 3, percent());
}

std::vector<KLVSet> decode_series(std::span<const uint8_t> bytes, uint8_t setCode)
{
    std::vector<KLVSet> sets;
    size_t p = 0;
    // Each pass takes one length and the element behind it, then moves p past both: 02 AA BB 01 CC
    // is cut into AA BB and CC. An empty series gives an empty vector.
    while (p < bytes.size()) {
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(bytes, p, &length, &lengthSize))
            throw std::runtime_error("Invalid BER length inside series");
        const size_t start = p + lengthSize;
        // Compares with the bytes that remain instead of computing start + length, which could
        // wrap for a huge length. Once this passes, length fits a size_t and the casts below lose
        // nothing.
        if (length > bytes.size() - start)
            throw std::runtime_error("Truncated local set inside series");
        if (length == 0)
            throw std::runtime_error("Series element must not be empty");
        KLVSet set(false, setCode);
        set.decode(bytes.subspan(start, static_cast<size_t>(length)));
        sets.push_back(std::move(set));
        p = start + static_cast<size_t>(length);
    }
    return sets;
}

// Differs from decode_series in that each pack opens with a target id ahead of its items, and that
// id must be unique in the series.
std::vector<VTargetEntry> decode_vtarget_series(std::span<const uint8_t> bytes)
{
    std::vector<VTargetEntry> targets;
    std::vector<uint64_t> seen;
    size_t p = 0;
    while (p < bytes.size()) {
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(bytes, p, &length, &lengthSize))
            throw std::runtime_error("Invalid BER length inside vTarget series");
        const size_t start = p + lengthSize;
        if (length > bytes.size() - start)
            throw std::runtime_error("Truncated vTarget pack");
        if (length == 0)
            throw std::runtime_error("Empty vTarget pack");
        const std::span<const uint8_t> pack = bytes.subspan(start, static_cast<size_t>(length));
        uint64_t targetId = 0;
        size_t idSize = 0;
        // A BER OID carries seven bits per byte, with the top bit set on all but the last: 81 00
        // is 128 and idSize is 2. Reading from pack instead of bytes stops an unfinished id from
        // running into the next target.
        if (!KLVBer::readOid(pack, 0, &targetId, &idSize))
            throw std::runtime_error("BER OID did not terminate before end of buffer");
        if (idSize == pack.size())
            throw std::runtime_error("VTarget pack missing payload items");
        // A series holds a few dozen targets at most: a linear search beats
        // hashing here.
        if (std::find(seen.begin(), seen.end(), targetId) != seen.end())
            throw std::runtime_error("Duplicate targetId encountered while decoding vTarget series");
        seen.push_back(targetId);
        KLVSet set(false, KLVBer::VTargetPack);
        // The id has no tag or length of its own, so it must be skipped or its bytes would be
        // parsed as the first item.
        set.decode(pack.subspan(idSize));
        // A set encodes to nothing exactly when it has no element.
        if (set.children().empty())
            throw std::runtime_error("VTarget pack contained no TLVs");
        targets.push_back({targetId, std::move(set)});
        p = start + static_cast<size_t>(length);
    }
    return targets;
}

const char *tagName(uint8_t setCode, uint32_t tag)
{
    switch (setCode) {
    case KLVBer::VmtiSet:
        return findName(VmtiNames, tag);
    case KLVBer::VTargetPack:
        return findName(VTargetNames, tag);
    case KLVBer::AlgorithmSet:
        return findName(AlgorithmNames, tag);
    case KLVBer::OntologySet:
        return findName(OntologyNames, tag);
    default:
        return "";
    }
}

// The set code has to be looked at first: tag 2 is text in the Algorithm and Ontology sets but an
// eight-byte number in the VMTI set.
bool isTextTag(uint8_t setCode, uint32_t tag)
{
    switch (setCode) {
    case KLVBer::VmtiSet:
        return tag == 3;
    case KLVBer::AlgorithmSet:
        return tag == 2 || tag == 3;
    case KLVBer::OntologySet:
        return tag == 2 || tag == 4;
    default:
        return false;
    }
}

} // namespace misb::st0903
