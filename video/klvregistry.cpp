/*
 * Keeps one process-wide table from a KLV key to its codec entries; adding a key again overwrites
 * both of them.
 */
#include "klvregistry.h"

KLVRegistry& KLVRegistry::instance()
{
    static KLVRegistry registry;
    return registry;
}

void KLVRegistry::add(const KLVKey& key, const Codec& codec)
{
    Codec& entry = m_codecs[key];
    entry.encode = codec.encode;
    entry.decode = codec.decode;
}

const KLVRegistry::Codec* KLVRegistry::find(const KLVKey& key) const
{
    const auto it = m_codecs.find(key);
    return it == m_codecs.end() ? nullptr : &it->second;
}
