// klvdump: decodes every KLV packet of a file through KlvDecoder and prints one
// JSON object per line on standard output.
//
//   klvdump [--raw | --ts] FILE
//
// A file that starts with a SMPTE universal label is read as raw KLV (packets
// one after the other: 16-byte key, BER length, value); any other file is
// opened with libavformat and its KLV data stream is read (the first data
// stream coded as SMPTE KLV, else the first data stream). --raw and --ts
// force the choice.

#include <video/klv/klvber.h>
#include <video/klv/klvdecoder.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <cstdio>
#include <cstring>

namespace {

void print(const KlvDecoder &decoder, const QByteArray &payload)
{
    const QByteArray line = QJsonDocument(decoder.decode(payload)).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
}

bool startsWithLabel(const QByteArray &bytes)
{
    return bytes.size() >= 4 && bytes.startsWith(QByteArray::fromHex("060E2B34"));
}

// Splits raw KLV into packets. Bytes that do not start with a label, and a
// packet cut short at the end of the file, are handed to the decoder as they
// are, so that it reports them.
int dumpRaw(const QString &path, const KlvDecoder &decoder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "klvdump: cannot open %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const std::span<const uint8_t> all(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    size_t p = 0;
    while (p < all.size()) {
        size_t end = all.size();
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (startsWithLabel(bytes.mid(qsizetype(p), 4)) && KLVBer::readLength(all, p + 16, &length, &lengthSize)
            && length <= all.size() - (p + 16 + lengthSize)) {
            end = p + 16 + lengthSize + size_t(length);
        }
        print(decoder, bytes.mid(qsizetype(p), qsizetype(end - p)));
        p = end;
    }
    return 0;
}

int dumpMedia(const QString &path, const KlvDecoder &decoder)
{
    AVFormatContext *format = nullptr;
    int ret = avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (ret < 0) {
        char message[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(ret, message, sizeof message);
        std::fprintf(stderr, "klvdump: cannot open %s: %s\n", qPrintable(path), message);
        return 1;
    }
    int klvIndex = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters *par = format->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_DATA)
            continue;
        if (par->codec_id == AV_CODEC_ID_SMPTE_KLV) {
            klvIndex = int(i);
            break;
        }
        if (klvIndex < 0)
            klvIndex = int(i);
    }
    if (klvIndex < 0) {
        std::fprintf(stderr, "klvdump: %s has no KLV data stream\n", qPrintable(path));
        avformat_close_input(&format);
        return 1;
    }
    AVPacket *packet = av_packet_alloc();
    while ((ret = av_read_frame(format, packet)) >= 0) {
        if (packet->stream_index == klvIndex)
            print(decoder, QByteArray(reinterpret_cast<const char *>(packet->data), packet->size));
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    if (ret != AVERROR_EOF) {
        char message[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(ret, message, sizeof message);
        std::fprintf(stderr, "klvdump: read error in %s: %s\n", qPrintable(path), message);
        return 1;
    }
    return 0;
}

void usage()
{
    std::fprintf(stderr, "usage: klvdump [--raw | --ts] FILE\n");
}

} // namespace

int main(int argc, char **argv)
{
    enum class Mode { Guess, Raw, Media } mode = Mode::Guess;
    QString path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--raw") == 0) {
            mode = Mode::Raw;
        } else if (std::strcmp(argv[i], "--ts") == 0) {
            mode = Mode::Media;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            usage();
            return 2;
        } else if (path.isEmpty()) {
            path = QFile::decodeName(argv[i]);
        } else {
            usage();
            return 2;
        }
    }
    if (path.isEmpty()) {
        usage();
        return 2;
    }
    if (mode == Mode::Guess) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "klvdump: cannot open %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            return 1;
        }
        mode = startsWithLabel(file.read(4)) ? Mode::Raw : Mode::Media;
    }
    av_log_set_level(AV_LOG_ERROR);
    const KlvDecoder decoder;
    return mode == Mode::Raw ? dumpRaw(path, decoder) : dumpMedia(path, decoder);
}
