#pragma once

#include "klvnode.h"

// An element whose key has no codec: it keeps the raw value bytes.
class KLVBytes final : public KLVNode
{
public:
    KLVBytes(const KLVKey &key, std::vector<uint8_t> value, bool local);

    std::vector<uint8_t> encode() const override;
    void decode(std::span<const uint8_t> element) override;

    const KLVKey &key() const { return m_key; }
    const std::vector<uint8_t> &value() const { return m_value; }
    bool local() const { return m_local; }

private:
    KLVKey m_key;
    std::vector<uint8_t> m_value;
    bool m_local;
};
