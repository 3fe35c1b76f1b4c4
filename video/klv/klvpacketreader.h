#pragma once

#include "klvrecord.h"

#include <QByteArray>

// Reads the payload of one KLV data-stream packet into a flat record: the UAS
// universal key and BER length, the checksum, the ST 0601 local set with its
// VMTI set, target series and Algorithm and Ontology series. Lengths and
// counts from the stream are never trusted; malformed input ends a set
// silently, drops a malformed series alone, or gives one of the framing
// errors. Never throws.
namespace KlvPacketReader {

void read(std::span<const uint8_t> payload, KlvRecord &record);

} // namespace KlvPacketReader
