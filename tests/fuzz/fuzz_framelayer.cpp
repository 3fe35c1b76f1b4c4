// Fuzz target: the frame layer's receiver. The input is fed read by read in
// chunks whose sizes come from its first byte; no message may exceed a LEN's
// worth of bytes, and whatever came before, a start byte and a whole frame
// are received.
#include <device/protocol/comtalvekprotocol.h>
#include <tools/payloadsim/framepipe.h>

#include <QBuffer>
#include <QCoreApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_framelayer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    ComTalvekProtocol framer(&sink);

    FramePipe link;
    ComTalvekProtocol receiver(&link);
    QByteArrayList messages;
    QObject::connect(&receiver, &ComTalvekProtocol::messageReceived,
                     [&messages](const QByteArray &message) { messages << message; });

    const size_t chunk = size ? 1 + data[0] % 64 : 1;
    for (size_t at = size ? 1 : 0; at < size; at += chunk)
        link.feed(QByteArray(reinterpret_cast<const char *>(data) + at, qsizetype(std::min(chunk, size - at))));
    for (const QByteArray &message : std::as_const(messages)) {
        if (message.size() > 255)
            std::abort();
    }

    messages.clear();
    const QByteArray payload = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                       qsizetype(std::min<size_t>(size, 254)));
    link.feed(QByteArray(1, char(0xAA)) + framer.sendMessage(payload));
    if (messages.size() != 1 || messages.first() != QByteArray(1, '\0') + payload)
        std::abort();
    return 0;
}
