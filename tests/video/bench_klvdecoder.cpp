// Decoding speed of one typical packet: an ST 0601 set of the values a gimbal
// payload sends with every frame and a VMTI set with two targets.
#include <video/klv/klvdecoder.h>
#include "klvpacketbuilder.h"
#include <video/klv/klvbytes.h>
#include <video/klv/klvset.h>
#include <video/klv/st0903.h>

#include <benchmark/benchmark.h>

// The whole decode, to the JSON object the views read.
static void decodeTypicalPacket(benchmark::State& state)
{
    const KlvDecoder decoder;
    const QByteArray packet = KlvPacketBuilder::typicalPacket();
    for (auto _ : state) {
        KlvMetadataObject object = decoder.decode(packet);
        benchmark::DoNotOptimize(object);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(packet.size()) + "-byte packet");
}
BENCHMARK(decodeTypicalPacket);

// The node trees alone (UAS set, VMTI set, target series), without building
// JSON: how much of the time above is spent in the decoders.
static void decodeTypicalPacketNodes(benchmark::State& state)
{
    const KlvDecoder decoder;
    const QByteArray packet = KlvPacketBuilder::typicalPacket();
    const QByteArray vmti = KlvPacketBuilder::typicalVmtiSet();
    const std::span<const uint8_t> set(reinterpret_cast<const uint8_t*>(packet.constData()) + 18,
                                       size_t(packet.size()) - 22);
    const std::span<const uint8_t> vmtiSet(reinterpret_cast<const uint8_t*>(vmti.constData()), size_t(vmti.size()));
    for (auto _ : state) {
        KLVSet uas(false, 0x01);
        uas.decode(set);
        KLVSet targets(false, 0x03);
        targets.decode(vmtiSet);
        const auto& series = static_cast<const KLVBytes&>(*targets.children().back());
        benchmark::DoNotOptimize(misb::st0903::decode_vtarget_series(series.value()));
        benchmark::DoNotOptimize(uas);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(decodeTypicalPacketNodes);

BENCHMARK_MAIN();
