#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// Makes the video inputs the tests play, records and compares, with the
// ffmpeg command line and the klvmux tool, and starts the network peers
// (ffmpeg as live HTTP/UDP/RTP sender, GStreamer's RTSP server) on 127.0.0.1.
class VideoFixtures
{
public:
    explicit VideoFixtures(const QString &folder);

    QString path(const QString &name) const;

    // Runs a program to completion; false (with its standard error in
    // `errors`) when it fails or takes longer than timeoutMs. The time-out
    // only guards against a hang: eight tests encoding at once on a busy
    // machine take minutes over what one takes alone in seconds.
    static bool run(const QString &program, const QStringList &arguments, QString *errors = nullptr,
                    int timeoutMs = 300000);

    // ffmpeg with "-hide_banner -loglevel error -y" in front of `arguments`.
    static bool ffmpeg(const QStringList &arguments, QString *errors = nullptr);

    // An H.264 test pattern with a 440 Hz tone: 320 x 240, `fps` (a rational
    // such as "25" or "30000/1001"), key frame every second, no B-frames.
    bool makeH264(const QString &name, double seconds, const QString &fps = QStringLiteral("25"), bool withAudio = true,
                  const QStringList &extra = {});

    // Deterministic, all different, KLV local sets (UAS key, BER length,
    // value) of varied sizes, some over 127 bytes, holding bytes that look
    // like TS sync bytes and start codes.
    static QList<QByteArray> klvPayloads(int count);

    // Remuxes `video` into `name` (MPEG-TS) with a KLV data stream carrying
    // `payloads`, one per video frame; optionally with an empty DVB subtitle
    // stream.
    bool makeKlvTs(const QString &video, const QString &name, const QList<QByteArray> &payloads,
                   bool withSubtitle = false);

    // "type:codec" of each stream, in order, as ffprobe reports them.
    static QStringList probeStreams(const QString &file);
    static int countVideoFrames(const QString &file);
    // The packets of one stream (ffprobe's specifier, e.g. "v:0"), in file
    // order: presentation time in seconds and key flag.
    struct Packet
    {
        double ptsTime = 0;
        bool key = false;
    };
    static QList<Packet> probePackets(const QString &file, const QString &stream);
    // The payloads of the first KLV data stream of a file, in order.
    static QList<QByteArray> extractKlv(const QString &file);
    // Decodes every stream; true when ffmpeg reports no error.
    static bool decodesCleanly(const QString &file, QString *errors = nullptr);

    static quint16 freeTcpPort();
    static quint16 freeUdpPort();
    static bool isListening(quint16 tcpPort);

    // How long a peer may take to get ready (to listen, to send) on a busy
    // machine. A peer that is ready sooner is used at once; this only bounds
    // the wait for one that never gets there.
    static constexpr int peerStartMs = 60000;

    // A peer process that is killed when the pointer goes.
    struct PeerKiller
    {
        void operator()(QProcess *process) const;
    };
    using Peer = std::unique_ptr<QProcess, PeerKiller>;
    static Peer startPeer(const QString &program, const QStringList &arguments);
    // The first line a peer writes on its standard output once it is ready,
    // without its end of line; empty when it ends or takes longer than
    // peerStartMs before writing one.
    static QByteArray readyLine(QProcess *peer);
    // Streams `file` in real time, looping, to a live output (the arguments
    // after "-c copy", e.g. "-f mpegts -listen 1 http://...").
    static Peer streamLive(const QString &file, const QStringList &output);
    // GStreamer's RTSP server; `port` receives its port.
    static Peer startRtspServer(const QString &tsFile, quint16 *port);
    // An HTTP server on 127.0.0.1:`port` that streams `file` live, looping,
    // as MPEG-TS at httpLiveUrl(port) to any number of clients, each from
    // where the stream is when it connects; null when it never listens.
    static Peer serveHttpLive(const QString &file, quint16 port);
    static QString httpLiveUrl(quint16 port);

private:
    QString m_folder;
};
