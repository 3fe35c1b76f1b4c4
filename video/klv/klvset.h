#pragma once

#include "klvnode.h"

// One decoded local set: its elements in stream order, each occurrence of a
// repeated tag a child of its own.
class KLVSet final : public KLVNode
{
public:
    // universal: elements keyed by whole 16-byte keys instead of local tags;
    // setCode: byte 12 of the synthetic keys the local tags get.
    KLVSet(bool universal, uint8_t setCode);

    // The children's encodings in order, with no key or length of the set.
    std::vector<uint8_t> encode() const override;

    // Decodes a set value (without its own key and length). Never throws on
    // malformed input: an element that is cut short, or whose tag or length
    // cannot be read, ends the set and the children before it stay.
    void decode(std::span<const uint8_t> bytes) override;

    const std::vector<KLVNodePtr> &children() const { return m_children; }
    bool universal() const { return m_universal; }
    uint8_t setCode() const { return m_setCode; }

private:
    std::vector<KLVNodePtr> m_children;
    bool m_universal;
    uint8_t m_setCode;
};
