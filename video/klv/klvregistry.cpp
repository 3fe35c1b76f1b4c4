/*
 * Stores codecs in one map and keeps pointers to those with synthetic keys of small tags in
 * per-set tables, which find() consults instead of searching the map.
 */
#include "klvregistry.h"

KLVRegistry &KLVRegistry::instance()
{
    static KLVRegistry registry;
    return registry;
}

void KLVRegistry::add(const KLVKey &key, const Codec &codec)
{
    // Map entries stay put as others are added, so the address indexed below remains good.
    Codec &entry = m_codecs[key];
    entry.encode = codec.encode;
    entry.decode = codec.decode;
    if (KLVBer::isSyntheticKey(key) && KLVBer::keyTag(key) < 256) {
        std::unique_ptr<TagIndex> &index = m_synthetic[key[12]];
        if (!index)
            index = std::make_unique<TagIndex>(TagIndex {});
        (*index)[key[15]] = &entry;
    }
}

const KLVRegistry::Codec *KLVRegistry::find(const KLVKey &key) const
{
    if (KLVBer::isSyntheticKey(key) && KLVBer::keyTag(key) < 256) {
        const TagIndex *index = m_synthetic[key[12]].get();
        return index ? (*index)[key[15]] : nullptr;
    }
    const auto it = m_codecs.find(key);
    return it == m_codecs.end() ? nullptr : &it->second;
}
