#include "klvdecoder.h"

#include "klvjsonbuilder.h"
#include "klvpacketreader.h"
#include "st0601.h"
#include "st0903.h"

// The record and the objects reused from one packet to the next.
struct KlvDecoder::Work
{
    KlvRecord record;
    KlvJsonBuilder builder;
};

KlvDecoder::KlvDecoder(QObject *parent)
    : QObject(parent)
    , m_work(std::make_unique<Work>())
{
    misb::st0601::register_st0601(KLVRegistry::instance());
    misb::st0903::register_st0903(KLVRegistry::instance());
}

KlvDecoder::~KlvDecoder() = default;

KlvMetadataObject KlvDecoder::decode(const QByteArray &payload) const
{
    try {
        KlvPacketReader::read(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(payload.constData()), size_t(payload.size())),
            m_work->record);
        return m_work->builder.build(m_work->record);
    } catch (const std::exception &) {
        // Nothing in the decode throws on malformed input; this only keeps an
        // exhausted allocator from leaving the decoder.
        m_work->record.clear();
        return QJsonObject {{QLatin1String("error"), QLatin1String("Failed to decode ST0601 local set")}};
    }
}
