#include "klvset.h"

#include "klvbytes.h"
#include "klvleaf.h"
#include "klvlocalsetreader.h"
#include "klvregistry.h"

#include <algorithm>

KLVSet::KLVSet(bool universal, uint8_t setCode)
    : m_universal(universal)
    , m_setCode(setCode)
{
}

std::vector<uint8_t> KLVSet::encode() const
{
    std::vector<uint8_t> out;
    for (const KLVNodePtr &child : m_children) {
        const std::vector<uint8_t> bytes = child->encode();
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

void KLVSet::decode(std::span<const uint8_t> bytes)
{
    m_children.clear();
    const KLVRegistry &registry = KLVRegistry::instance();
    KlvLocalSetReader reader(bytes, m_universal);
    while (reader.next()) {
        if (!reader.hasSyntheticKey())
            continue;
        KLVKey key;
        if (m_universal)
            std::copy(reader.key().begin(), reader.key().end(), key.begin());
        else
            key = KLVBer::syntheticKey(m_setCode, static_cast<uint32_t>(reader.tag()));
        const std::span<const uint8_t> value = reader.value();
        if (const KLVRegistry::Codec *codec = registry.find(key)) {
            m_children.push_back(std::make_shared<KLVLeaf>(key, codec->decode(value), !m_universal));
        } else {
            m_children.push_back(
                std::make_shared<KLVBytes>(key, std::vector<uint8_t>(value.begin(), value.end()), !m_universal));
        }
    }
}
