#pragma once

#include "klvnode.h"

// An element whose key has a codec in the registry: it holds the decoded value.
class KLVLeaf final : public KLVNode
{
public:
    KLVLeaf(const KLVKey &key, double value, bool local);

    std::vector<uint8_t> encode() const override;
    void decode(std::span<const uint8_t> element) override;

    const KLVKey &key() const { return m_key; }
    double value() const { return m_value; }
    bool local() const { return m_local; }

private:
    KLVKey m_key;
    double m_value;
    bool m_local;
};
