// klvmux: copies the video and audio streams of an input file into an
// MPEG-TS file and adds a KLV data stream holding the given packets, one per
// video frame.
//
//   klvmux [--sync] [--subtitle] VIDEO OUTPUT.ts PACKET_FILE...
//
// Each PACKET_FILE holds the payload of one KLV packet, written unchanged.
// Packet i goes with video packet i and takes its time stamp (kept
// non-decreasing, so inputs with B-frames still give a valid stream); there
// must be at least as many video packets as KLV packets.
//
// By default the stream is carried asynchronously (stream type 0x06 with the
// "KLVA" registration descriptor). --sync carries it synchronously (stream
// type 0x15); the 5-byte metadata access-unit header that FFmpeg's demuxer
// strips from such packets is then written before each payload, because
// FFmpeg's muxer does not add it.
//
// --subtitle also declares an empty DVB subtitle stream, so that readers meet
// a stream they do not record.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef AV_PROFILE_KLVA_SYNC
constexpr int KlvaSyncProfile = AV_PROFILE_KLVA_SYNC;
#else
constexpr int KlvaSyncProfile = FF_PROFILE_KLVA_SYNC;
#endif

namespace {

std::string errorText(int ret)
{
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(ret, message, sizeof message);
    return message;
}

bool readFile(const char *path, std::vector<uint8_t> *bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The metadata access-unit cell header of a synchronous KLV packet: service
// id, sequence number, flags (complete cell, random access point) and the
// payload length.
std::vector<uint8_t> withAccessUnitHeader(const std::vector<uint8_t> &payload, uint8_t sequence)
{
    std::vector<uint8_t> out = {0x00, sequence, 0xDF, uint8_t(payload.size() >> 8), uint8_t(payload.size())};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

struct Context
{
    AVFormatContext *input = nullptr;
    AVFormatContext *output = nullptr;
    AVPacket *packet = nullptr;
    ~Context()
    {
        av_packet_free(&packet);
        avformat_close_input(&input);
        if (output && !(output->oformat->flags & AVFMT_NOFILE))
            avio_closep(&output->pb);
        avformat_free_context(output);
    }
};

int fail(const std::string &message)
{
    std::fprintf(stderr, "klvmux: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    bool sync = false;
    bool subtitle = false;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--sync") == 0)
            sync = true;
        else if (std::strcmp(argv[first], "--subtitle") == 0)
            subtitle = true;
        else
            return fail(std::string("unknown option ") + argv[first]);
    }
    if (argc - first < 3) {
        std::fprintf(stderr, "usage: klvmux [--sync] [--subtitle] VIDEO OUTPUT.ts PACKET_FILE...\n");
        return 2;
    }
    const char *videoPath = argv[first];
    const char *outputPath = argv[first + 1];
    std::vector<std::vector<uint8_t>> payloads;
    for (int i = first + 2; i < argc; ++i) {
        std::vector<uint8_t> bytes;
        if (!readFile(argv[i], &bytes))
            return fail(std::string("cannot read ") + argv[i]);
        if (sync && bytes.size() > 0xFFFF)
            return fail(std::string(argv[i]) + " is too large for a synchronous access unit");
        payloads.push_back(sync ? withAccessUnitHeader(bytes, uint8_t(payloads.size())) : std::move(bytes));
    }

    av_log_set_level(AV_LOG_ERROR);
    Context ctx;
    int ret = avformat_open_input(&ctx.input, videoPath, nullptr, nullptr);
    if (ret < 0)
        return fail(std::string("cannot open ") + videoPath + ": " + errorText(ret));
    if ((ret = avformat_find_stream_info(ctx.input, nullptr)) < 0)
        return fail(std::string("cannot read stream information: ") + errorText(ret));
    const int videoIndex = av_find_best_stream(ctx.input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0)
        return fail(std::string(videoPath) + " has no video stream");

    if ((ret = avformat_alloc_output_context2(&ctx.output, nullptr, "mpegts", outputPath)) < 0)
        return fail("cannot create the MPEG-TS muxer: " + errorText(ret));
    // Video and audio keep their order; the KLV stream comes after them.
    std::vector<int> outIndex(ctx.input->nb_streams, -1);
    for (unsigned i = 0; i < ctx.input->nb_streams; ++i) {
        const AVCodecParameters *par = ctx.input->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        AVStream *out = avformat_new_stream(ctx.output, nullptr);
        if (!out)
            return fail("cannot create the output streams");
        if ((ret = avcodec_parameters_copy(out->codecpar, par)) < 0)
            return fail("cannot copy the stream parameters: " + errorText(ret));
        out->codecpar->codec_tag = 0;
        out->time_base = ctx.input->streams[i]->time_base;
        outIndex[i] = out->index;
    }
    AVStream *outKlv = avformat_new_stream(ctx.output, nullptr);
    if (!outKlv)
        return fail("cannot create the output streams");
    outKlv->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    outKlv->codecpar->codec_id = AV_CODEC_ID_SMPTE_KLV;
    if (sync)
        outKlv->codecpar->profile = KlvaSyncProfile;
    outKlv->time_base = AVRational {1, 90000};
    if (subtitle) {
        AVStream *sub = avformat_new_stream(ctx.output, nullptr);
        if (!sub)
            return fail("cannot create the output streams");
        sub->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
        sub->codecpar->codec_id = AV_CODEC_ID_DVB_SUBTITLE;
        sub->time_base = AVRational {1, 90000};
    }

    if ((ret = avio_open(&ctx.output->pb, outputPath, AVIO_FLAG_WRITE)) < 0)
        return fail(std::string("cannot create ") + outputPath + ": " + errorText(ret));
    if ((ret = avformat_write_header(ctx.output, nullptr)) < 0)
        return fail("cannot write the header: " + errorText(ret));

    ctx.packet = av_packet_alloc();
    size_t next = 0;
    int64_t lastKlvPts = AV_NOPTS_VALUE;
    while ((ret = av_read_frame(ctx.input, ctx.packet)) >= 0) {
        const int streamIndex = ctx.packet->stream_index;
        if (outIndex[streamIndex] < 0) {
            av_packet_unref(ctx.packet);
            continue;
        }
        const AVRational inBase = ctx.input->streams[streamIndex]->time_base;
        const AVRational outBase = ctx.output->streams[outIndex[streamIndex]]->time_base;
        const int64_t stamp = ctx.packet->pts != AV_NOPTS_VALUE ? ctx.packet->pts : ctx.packet->dts;
        av_packet_rescale_ts(ctx.packet, inBase, outBase);
        ctx.packet->stream_index = outIndex[streamIndex];
        ctx.packet->pos = -1;
        if ((ret = av_interleaved_write_frame(ctx.output, ctx.packet)) < 0)
            return fail("cannot write a packet: " + errorText(ret));
        if (streamIndex != videoIndex)
            continue;
        if (next < payloads.size()) {
            int64_t pts = stamp == AV_NOPTS_VALUE ? 0 : av_rescale_q(stamp, inBase, outKlv->time_base);
            if (lastKlvPts != AV_NOPTS_VALUE)
                pts = std::max(pts, lastKlvPts);
            lastKlvPts = pts;
            AVPacket *klv = av_packet_alloc();
            if (!klv || av_new_packet(klv, int(payloads[next].size())) < 0) {
                av_packet_free(&klv);
                return fail("out of memory");
            }
            if (!payloads[next].empty())
                std::memcpy(klv->data, payloads[next].data(), payloads[next].size());
            klv->stream_index = outKlv->index;
            klv->pts = klv->dts = pts;
            klv->flags |= AV_PKT_FLAG_KEY;
            ret = av_interleaved_write_frame(ctx.output, klv);
            av_packet_free(&klv);
            if (ret < 0)
                return fail("cannot write a KLV packet: " + errorText(ret));
            ++next;
        }
    }
    if (ret != AVERROR_EOF)
        return fail("read error: " + errorText(ret));
    if (next < payloads.size())
        return fail("more KLV packets than video packets");
    if ((ret = av_write_trailer(ctx.output)) < 0)
        return fail("cannot finish the file: " + errorText(ret));
    return 0;
}
