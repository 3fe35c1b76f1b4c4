// Decoding speed of KLV packets: a typical stream (an ST 0601 set of the
// values a gimbal payload sends with every frame and a VMTI set with two
// targets, values changing from frame to frame), the node trees the tests
// and tools still use, and a hostile packet of one tag repeated.
#include "klvpacketbuilder.h"
#include <video/klv/klvbytes.h>
#include <video/klv/klvdecoder.h>
#include <video/klv/klvset.h>
#include <video/klv/st0903.h>

#include <benchmark/benchmark.h>

namespace {

// One second of a 60 frame/s stream: each packet has its own values.
QList<QByteArray> typicalStream()
{
    QList<QByteArray> packets;
    for (int frame = 0; frame < 60; ++frame)
        packets << KlvPacketBuilder::typicalPacket(frame);
    return packets;
}

} // namespace

// The whole decode of each packet to the JSON object the views read, the
// result let go before the next packet.
static void decodeTypicalStream(benchmark::State &state)
{
    const KlvDecoder decoder;
    const QList<QByteArray> packets = typicalStream();
    qsizetype i = 0;
    for (auto _ : state) {
        KlvMetadataObject object = decoder.decode(packets[i]);
        benchmark::DoNotOptimize(object);
        i = (i + 1) % packets.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(packets.front().size()) + "-byte packets");
}
BENCHMARK(decodeTypicalStream);

// The same, with the previous result still held while the next packet is
// decoded, as the video view holds its property until it is replaced.
static void decodeTypicalStreamHeld(benchmark::State &state)
{
    const KlvDecoder decoder;
    const QList<QByteArray> packets = typicalStream();
    qsizetype i = 0;
    KlvMetadataObject previous;
    for (auto _ : state) {
        KlvMetadataObject object = decoder.decode(packets[i]);
        benchmark::DoNotOptimize(object);
        previous = object;
        i = (i + 1) % packets.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(decodeTypicalStreamHeld);

// The node trees alone (UAS set, VMTI set, target series), without JSON.
static void decodeTypicalPacketNodes(benchmark::State &state)
{
    const KlvDecoder decoder;
    const QByteArray packet = KlvPacketBuilder::typicalPacket();
    const QByteArray vmti = KlvPacketBuilder::typicalVmtiSet();
    const std::span<const uint8_t> set(reinterpret_cast<const uint8_t *>(packet.constData()) + 18,
                                       size_t(packet.size()) - 22);
    const std::span<const uint8_t> vmtiSet(reinterpret_cast<const uint8_t *>(vmti.constData()), size_t(vmti.size()));
    for (auto _ : state) {
        KLVSet uas(false, 0x01);
        uas.decode(set);
        KLVSet targets(false, 0x03);
        targets.decode(vmtiSet);
        const auto &series = static_cast<const KLVBytes &>(*targets.children().back());
        benchmark::DoNotOptimize(misb::st0903::decode_vtarget_series(series.value()));
        benchmark::DoNotOptimize(uas);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(decodeTypicalPacketNodes);

// A hostile 64 KiB packet: one tag repeated over and over, each repeat a
// member of one array.
static void decodeRepeatedTagPacket(benchmark::State &state)
{
    const KlvDecoder decoder;
    KlvPacketBuilder builder;
    while (builder.localSet().size() < 65536 - 32)
        builder.addHex(8, "93");
    const QByteArray packet = builder.packet();
    for (auto _ : state) {
        KlvMetadataObject object = decoder.decode(packet);
        benchmark::DoNotOptimize(object);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(packet.size()) + "-byte packet");
}
BENCHMARK(decodeRepeatedTagPacket)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
