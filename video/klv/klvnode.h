#pragma once

#include "klvber.h"

#include <memory>

// Base of the KLV node tree: a leaf with a decoded value, a raw element, or a
// local set of child nodes. Decoders report malformed input by throwing
// std::runtime_error with a fixed message ("Too short", "Tag mismatch",
// "UL mismatch", "Length parse error", "Length mismatch", "Unknown UL").
class KLVNode
{
public:
    virtual ~KLVNode();

    // The node's bytes: an element (tag or key, BER length, value) for leaves
    // and raw nodes, the concatenated children for a set.
    virtual std::vector<uint8_t> encode() const = 0;

    // Reads one element (leaves and raw nodes) or a whole set value (sets).
    virtual void decode(std::span<const uint8_t> bytes) = 0;

protected:
    // Frames value with the key's tag as BER-OID (local) or the whole key.
    static std::vector<uint8_t> frame(const KLVKey &key, bool local, std::span<const uint8_t> value);

    // Checks that element is framed for key and returns its value bytes;
    // bytes after the value are ignored.
    static std::span<const uint8_t> unframe(const KLVKey &key, bool local, std::span<const uint8_t> element);
};

using KLVNodePtr = std::shared_ptr<KLVNode>;
