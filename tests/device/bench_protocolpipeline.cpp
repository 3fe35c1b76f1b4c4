#include <device/protocol/apptalvekprotocol.h>
#include <device/protocol/comtalvekprotocol.h>
#include <tools/payloadsim/framepipe.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Speed of the path a status bloc takes: encoded by the payload's side,
// framed, written, read back by the frame layer, deframed and decoded. The
// link is a frame pipe that feeds every write straight back to itself.
namespace {

const QString kOstrel = QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json");
constexpr uchar kGimbal = 0x00;
constexpr uchar kStatus2 = 0x91;

void fillStatus2(AppTalvekProtocol &model)
{
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("GUIMBALSTATE"), 1);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("GUIMBALMODE"), 3);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("INNERCOM"), 0x3F);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("STATUS1"), 0x1AA5A);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("TEMPTIMER"), 42);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("DEVICECOM"), 0x1F);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("TEMPPAN"), 38);
    model.setItemValue(kGimbal, kStatus2, QStringLiteral("TEMPTILT"), -12);
}

// encodeBloc -> sendMessage -> onReadyRead -> messageReceived -> decodeBloc
void StatusBlocPipeline(benchmark::State &state)
{
    AppTalvekProtocol payloadSide;
    AppTalvekProtocol stationSide;
    if (!payloadSide.parseProtocolFile(kOstrel) || !stationSide.parseProtocolFile(kOstrel)) {
        state.SkipWithError("OstrelV2 description missing");
        return;
    }
    fillStatus2(payloadSide);

    FramePipe link([&link](const QByteArray &bytes) { link.feed(bytes); });
    ComTalvekProtocol frames(&link);
    qsizetype decodedItems = 0;
    QObject::connect(&frames, &ComTalvekProtocol::messageReceived, [&](const QByteArray &message) {
        // Header byte, then LEN, class and id of the one bloc it carries; the
        // decoder reads the item bytes where they lie, as the link hands them.
        const auto values = stationSide.decodeBloc(
            uchar(message.at(2)), uchar(message.at(3)),
            QByteArray::fromRawData(message.constData() + 4, message.size() - 4));
        decodedItems += values.size();
        benchmark::DoNotOptimize(values);
    });

    for (auto _ : state) {
        const QByteArray bloc = payloadSide.encodeBloc(kGimbal, kStatus2);
        benchmark::DoNotOptimize(frames.sendMessage(bloc));
    }
    if (decodedItems != qsizetype(state.iterations()) * 8)
        state.SkipWithError("a bloc was lost on the way");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("blocs");
}
BENCHMARK(StatusBlocPipeline);

// The same, with the received bloc applied to the station's model as the
// device link does (values stored, change signals emitted).
void StatusBlocPipelineApplied(benchmark::State &state)
{
    AppTalvekProtocol payloadSide;
    AppTalvekProtocol stationSide;
    if (!payloadSide.parseProtocolFile(kOstrel) || !stationSide.parseProtocolFile(kOstrel)) {
        state.SkipWithError("OstrelV2 description missing");
        return;
    }
    FramePipe link([&link](const QByteArray &bytes) { link.feed(bytes); });
    ComTalvekProtocol frames(&link);
    QObject::connect(&frames, &ComTalvekProtocol::messageReceived, [&](const QByteArray &message) {
        benchmark::DoNotOptimize(
            stationSide.applyBlocPayload(uchar(message.at(2)), uchar(message.at(3)),
                                         QByteArray::fromRawData(message.constData() + 4, message.size() - 4)));
    });

    int tick = 0;
    for (auto _ : state) {
        payloadSide.setItemValue(kGimbal, kStatus2, QStringLiteral("TEMPTIMER"), tick++ & 0xFFFF);
        benchmark::DoNotOptimize(frames.sendMessage(payloadSide.encodeBloc(kGimbal, kStatus2)));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("blocs");
}
BENCHMARK(StatusBlocPipelineApplied);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
