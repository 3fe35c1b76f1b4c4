// Fuzz target: the KLV packet decoder, and the node tree and series decoders
// on the same bytes. No input may crash them, read out of bounds or throw
// anything but the node decoders' documented errors; the same bytes decoded
// again (into the objects the decoder kept) give the same object.
#include <video/klv/klvdecoder.h>
#include <video/klv/klvleaf.h>
#include <video/klv/klvset.h>
#include <video/klv/st0903.h>

#include <QJsonDocument>

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const KlvDecoder decoder;
    const QByteArray payload = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const KlvMetadataObject object = decoder.decode(payload);
    if (object.size() != 1
        || !(object.contains(QLatin1String("error")) || object.value(QLatin1String("ST0601")).isObject()))
        std::abort();
    if (QJsonDocument(object).toJson() != QJsonDocument(decoder.decode(payload)).toJson())
        std::abort();

    const std::span<const uint8_t> bytes(data, size);
    try {
        KLVSet uas(false, KLVBer::St0601Set);
        uas.decode(bytes);
        uas.encode();
        KLVSet universal(true, 0x00);
        universal.decode(bytes);
        KLVLeaf leaf(KLVBer::syntheticKey(KLVBer::St0601Set, size ? data[0] % 128 : 5), 0.0, true);
        leaf.decode(bytes);
        leaf.encode();
    } catch (const std::runtime_error &) {
    }
    try {
        misb::st0903::decode_vtarget_series(bytes);
    } catch (const std::runtime_error &) {
    }
    try {
        misb::st0903::decode_series(bytes, KLVBer::AlgorithmSet);
    } catch (const std::runtime_error &) {
    }
    return 0;
}
