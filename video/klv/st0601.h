#pragma once

#include "klvregistry.h"
#include "klvtagtable.h"

// The UAS Datalink local set (MISB ST 0601): its universal key, its checksum,
// its tag table and the codecs registered from it.
namespace misb::st0601 {

// The tag carrying the VMTI local set.
constexpr uint32_t VmtiTag = 74;

// 06 0E 2B 34 02 0B 01 01 0E 01 03 01 01 00 00 00
const KLVKey &uasKey();

// The 16-bit running sum of the local set: bytes at even positions count
// shifted left by 8, bytes at odd positions unshifted, wrapping at 16 bits.
uint16_t checksum(std::span<const uint8_t> bytes);

// The names and value formats of the set's tags.
const KlvTagTable &tagTable();

// Adds the codec of every known tag (set code 0x01) to registry; calling it
// again replaces each entry with an equal codec.
void register_st0601(KLVRegistry &registry);

// The JSON name of a tag, "" for tags without one.
const char *tagName(uint32_t tag);

// Tags whose raw value is text (platform designation, image source sensor,
// image coordinate system, platform call sign, communications method).
bool isTextTag(uint32_t tag);

namespace detail {

// Unsigned value of (min, max) spread linearly over 1, 2 or 4 bytes.
Codec codec_u8_linear(double min, double max);
Codec codec_u16_linear(double min, double max);
Codec codec_u32_linear(double min, double max);
// Signed value of -range .. range over 2 or 4 bytes; the most negative
// integer is the error code and reads as NaN.
Codec codec_s16_symmetric(double range);
Codec codec_s32_symmetric(double range);
// Microseconds since 1970 in 8 bytes.
Codec codec_time_u64();
Codec codec_u8_direct();
Codec codec_u16_direct();
// Pixels in steps of two, one byte.
Codec codec_px_step2_u8();
// Unsigned integer of 1 to maxBytes bytes, written in the fewest bytes.
Codec codec_uint_variable(int maxBytes);
// ST 1201 mapping of [min, max]; reads any length from 1 to 8 bytes and
// writes length bytes.
Codec codec_imapb(double min, double max, int length);

} // namespace detail

} // namespace misb::st0601
