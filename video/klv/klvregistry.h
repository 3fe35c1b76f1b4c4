#pragma once

#include "klvber.h"

#include <functional>
#include <map>
#include <memory>

namespace misb::st0601::detail {

// The value converter of one tag. decode never throws: a value it cannot
// read (wrong length, reserved error code) yields a quiet NaN.
struct Codec
{
    std::function<std::vector<uint8_t>(double)> encode;
    std::function<double(std::span<const uint8_t>)> decode;
};

} // namespace misb::st0601::detail

// The process-wide map from a tag's key to its value codec, ordered by key.
// The local-set registrations fill it; everything else only looks keys up.
// Not locked: it is written and read on the GUI thread only.
class KLVRegistry
{
public:
    using Codec = misb::st0601::detail::Codec;

    static KLVRegistry &instance();

    // Inserts the key if absent, then replaces its codec by copies of the
    // given callables.
    void add(const KLVKey &key, const Codec &codec);

    // The codec of key, or nullptr. Entries are never removed, so the pointer
    // stays valid; a later add() of the same key changes the codec it sees.
    const Codec *find(const KLVKey &key) const;

    size_t size() const { return m_codecs.size(); }

private:
    KLVRegistry() = default;
    KLVRegistry(const KLVRegistry &) = delete;
    KLVRegistry &operator=(const KLVRegistry &) = delete;

    using TagIndex = std::array<const Codec *, 256>;

    std::map<KLVKey, Codec> m_codecs;
    // Direct index of the synthetic keys of tags below 256, per set code: the
    // decoders look up every element of every packet.
    std::array<std::unique_ptr<TagIndex>, 256> m_synthetic;
};
