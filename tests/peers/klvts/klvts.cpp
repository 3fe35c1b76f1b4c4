// klvts INPUT OUTPUT PAYLOADS [--subtitle]
//
// Copies every video and audio stream of INPUT into OUTPUT (the container
// follows OUTPUT's extension, normally .ts) and adds one KLV data stream
// (AV_CODEC_ID_SMPTE_KLV, asynchronous carriage). PAYLOADS is a file of
// KLV packets laid end to end (16-byte key, BER length, value); payload k is
// written with the time stamp of the k-th video packet, until either runs
// out. --subtitle also declares an empty DVB subtitle stream, so that readers
// meet a stream type they do not record.
//
// Prints nothing on success; exits with 1 and a message on failure.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Returns 1 so that main() can print the message and end with one return statement. FFmpeg's error
// codes are negative; with the default 0 the second text stays empty.
int fail(const std::string &what, int err = 0)
{
    char text[256] = "";
    if (err < 0)
        av_strerror(err, text, sizeof text);
    std::fprintf(stderr, "klvts: %s %s\n", what.c_str(), text);
    return 1;
}

// Splits a file of concatenated KLV packets at their BER lengths.
bool splitPayloads(const std::vector<unsigned char> &bytes, std::vector<std::vector<unsigned char>> &out)
{
    size_t pos = 0;
    // An empty file passes and gives no packets.
    while (pos < bytes.size()) {
        size_t p = pos + 16;
        // A key needs at least one length byte after it, so exactly 16 remaining bytes are
        // refused.
        if (p >= bytes.size())
            return false;
        size_t length = bytes[p++];
        // Below 0x80 the byte is the length itself. Otherwise its low seven bits count the length
        // bytes that follow, highest first: 82 01 00 gives n = 2 and a length of 256.
        if (length & 0x80) {
            const int n = length & 0x7f;
            // Refuses 0x80, which names no length, and more than four length bytes. The bound is
            // checked before the loop below reads them.
            if (n == 0 || n > 4 || p + n > bytes.size())
                return false;
            length = 0;
            for (int i = 0; i < n; ++i)
                length = (length << 8) | bytes[p++];
        }
        if (p + length > bytes.size())
            return false;
        out.emplace_back(bytes.begin() + pos, bytes.begin() + p + length);
        // With a one-byte length of 5, the next packet starts 16 + 1 + 5 = 22 bytes further on.
        pos = p + length;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: klvts INPUT OUTPUT PAYLOADS [--subtitle]\n");
        return 2;
    }
    const bool withSubtitle = argc > 4 && std::strcmp(argv[4], "--subtitle") == 0;

    std::ifstream file(argv[3], std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::vector<unsigned char>> payloads;
    // A file that did not open has its fail bit set without end-of-file, and stops here.
    if (!file.good() && !file.eof())
        return fail("cannot read payloads");
    if (!splitPayloads(bytes, payloads))
        return fail("payload file is not a sequence of KLV packets");

    AVFormatContext *in = nullptr;
    int ret = avformat_open_input(&in, argv[1], nullptr, nullptr);
    if (ret < 0)
        return fail("cannot open input", ret);
    if ((ret = avformat_find_stream_info(in, nullptr)) < 0)
        return fail("no stream info", ret);

    AVFormatContext *out = nullptr;
    if ((ret = avformat_alloc_output_context2(&out, nullptr, nullptr, argv[2])) < 0)
        return fail("cannot create output", ret);

    // Output index for each input stream, -1 for those left out: video, subtitle, audio gives 0,
    // -1, 1.
    std::vector<int> map(in->nb_streams, -1);
    int video = -1;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVCodecParameters *par = in->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        AVStream *st = avformat_new_stream(out, nullptr);
        if (!st || avcodec_parameters_copy(st->codecpar, par) < 0)
            return fail("cannot add stream");
        // The tag belongs to the input's container; 0 lets the muxer choose one that fits the
        // output.
        st->codecpar->codec_tag = 0;
        st->time_base = in->streams[i]->time_base;
        map[i] = st->index;
        // Only the first video stream sets the pace of the payloads.
        if (video < 0 && par->codec_type == AVMEDIA_TYPE_VIDEO)
            video = static_cast<int>(i);
    }
    if (video < 0)
        return fail("input has no video");

    AVStream *klv = avformat_new_stream(out, nullptr);
    klv->codecpar->codec_type = AVMEDIA_TYPE_DATA;
    klv->codecpar->codec_id = AV_CODEC_ID_SMPTE_KLV;
    // The 90 kHz clock of MPEG transport streams.
    klv->time_base = AVRational {1, 90000};

    if (withSubtitle) {
        AVStream *sub = avformat_new_stream(out, nullptr);
        sub->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
        sub->codecpar->codec_id = AV_CODEC_ID_DVB_SUBTITLE;
        sub->time_base = AVRational {1, 90000};
    }

    if (!(out->oformat->flags & AVFMT_NOFILE) && (ret = avio_open(&out->pb, argv[2], AVIO_FLAG_WRITE)) < 0)
        return fail("cannot open output file", ret);
    // Comes after all streams are declared. It may also change their time bases, so the loop reads
    // them from the streams again.
    if ((ret = avformat_write_header(out, nullptr)) < 0)
        return fail("cannot write header", ret);

    AVPacket *pkt = av_packet_alloc();
    AVPacket *meta = av_packet_alloc();
    size_t next = 0;
    while (av_read_frame(in, pkt) >= 0) {
        const int i = pkt->stream_index;
        if (map[i] < 0) {
            av_packet_unref(pkt);
            continue;
        }
        const AVRational inTb = in->streams[i]->time_base;
        // A video packet with neither stamp takes no payload; the payload waits for the next one.
        const int64_t stamp = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
        if (i == video && next < payloads.size() && stamp != AV_NOPTS_VALUE) {
            const std::vector<unsigned char> &p = payloads[next++];
            if ((ret = av_new_packet(meta, static_cast<int>(p.size()))) < 0)
                return fail("out of memory", ret);
            std::memcpy(meta->data, p.data(), p.size());
            meta->stream_index = klv->index;
            // For example, stamp 512 at 1/12800 s is 0.04 s, which becomes 3600.
            meta->pts = meta->dts = av_rescale_q(stamp, inTb, klv->time_base);
            // Takes over the packet's data and leaves the packet blank, so meta and pkt are reused
            // without being unreferenced.
            if ((ret = av_interleaved_write_frame(out, meta)) < 0)
                return fail("cannot write KLV packet", ret);
        }
        av_packet_rescale_ts(pkt, inTb, out->streams[map[i]]->time_base);
        pkt->stream_index = map[i];
        // The byte position in the input means nothing in the output.
        pkt->pos = -1;
        if ((ret = av_interleaved_write_frame(out, pkt)) < 0)
            return fail("cannot write packet", ret);
    }
    // Also writes out packets still held for interleaving, so the file must stay open until here.
    if ((ret = av_write_trailer(out)) < 0)
        return fail("cannot write trailer", ret);

    av_packet_free(&pkt);
    av_packet_free(&meta);
    if (!(out->oformat->flags & AVFMT_NOFILE))
        avio_closep(&out->pb);
    avformat_free_context(out);
    avformat_close_input(&in);
    // Left-over payloads give exit code 1 although the output has been finished; surplus video
    // packets do not.
    return next == payloads.size() ? 0 : fail("fewer video packets than payloads");
}
