#pragma once

#include "klvregistry.h"
#include "klvset.h"

// The VMTI local set (MISB ST 0903) carried in tag 74 of the UAS local set:
// the codecs of the VMTI set, VTarget pack, Algorithm and Ontology sets, and
// the decoders of the target and set series.
namespace misb::st0903 {

// VMTI tags that hold series.
enum SeriesTag : uint32_t {
    VTargetSeries = 101,
    AlgorithmSeries = 102,
    OntologySeries = 103,
};

// One target of a VTarget series: its id and its decoded pack.
struct VTargetEntry
{
    uint64_t targetId;
    KLVSet set;
};

// Adds the codecs of the four sets to registry (35 entries); calling it
// again replaces each entry with an equal codec.
void register_st0903(KLVRegistry &registry);

// Splits a series of BER-length-prefixed local sets and decodes each as a set
// of setCode. Throws std::runtime_error on a malformed series.
std::vector<KLVSet> decode_series(std::span<const uint8_t> bytes, uint8_t setCode);

// Splits a VTarget series into targets. Throws std::runtime_error on a
// malformed series.
std::vector<VTargetEntry> decode_vtarget_series(std::span<const uint8_t> bytes);

// The JSON name of a tag of one of the four sets, "" for tags without one.
const char *tagName(uint8_t setCode, uint32_t tag);

// Tags of the four sets whose raw value is text rather than hexadecimal.
bool isTextTag(uint8_t setCode, uint32_t tag);

} // namespace misb::st0903
