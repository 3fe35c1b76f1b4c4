/*
 * Runs ffmpeg, ffprobe and klvmux as child processes to make test inputs and read them back, and
 * starts the long-running senders and servers of the live tests. Files made by name land in the
 * one folder an object holds; the static functions take complete paths. Typically makeH264()
 * encodes a pattern, makeKlvTs() adds the data from klvPayloads(), and extractKlv() or the probe
 * functions read the result for comparison. One-shot programs block the caller until they end. A
 * live process comes back as a Peer, which kills it when destroyed, so the caller keeps the Peer
 * for as long as it needs the stream.
 */
#include "videofixtures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

VideoFixtures::VideoFixtures(const QString &folder)
    : m_folder(folder)
{
}

QString VideoFixtures::path(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

bool VideoFixtures::run(const QString &program, const QStringList &arguments, QString *errors, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start fails here without the wait for its end; timeoutMs counts only
    // from a successful start.
    const bool finished = process.waitForStarted() && process.waitForFinished(timeoutMs);
    if (!finished)
        process.kill();
    // Filled on success too: decodesCleanly() needs the messages of a run that exited with 0.
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Both checks are needed, as the exit code means nothing after a crash.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool VideoFixtures::ffmpeg(const QStringList &arguments, QString *errors)
{
    return run(QStringLiteral("ffmpeg"), QStringList {"-hide_banner", "-loglevel", "error", "-y"} + arguments, errors);
}

bool VideoFixtures::makeH264(const QString &name, double seconds, const QString &fps, bool withAudio,
                             const QStringList &extra)
{
    QStringList args {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=320x240:rate=%1").arg(fps)};
    if (withAudio)
        args << "-f"
             << "lavfi"
             << "-i"
             << "sine=frequency=440:sample_rate=48000";
    // These follow the inputs, so they apply to the output: -t ends the otherwise endless sources.
    // -g counts frames, so 25 is one second at 25 fps but about 0.83 s at 30000/1001.
    args << "-t" << QString::number(seconds) << "-c:v"
         << "libx264"
         << "-preset"
         << "ultrafast"
         << "-bf"
         << "0"
         << "-g"
         << "25"
         << "-pix_fmt"
         << "yuv420p";
    if (withAudio)
        args << "-c:a"
             << "aac";
    // Last before the output name, so that a caller's option overrides the same one above.
    args << extra << path(name);
    QString errors;
    const bool ok = ffmpeg(args, &errors);
    if (!ok)
        qWarning().noquote() << "ffmpeg failed:" << errors;
    return ok;
}

QList<QByteArray> VideoFixtures::klvPayloads(int count)
{
    static const char key[16] = {0x06, 0x0e, 0x2b, 0x34, 0x02, 0x0b, 0x01, 0x01,
                                 0x0e, 0x01, 0x03, 0x01, 0x01, 0x00, 0x00, 0x00};
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i) {
        // Lengths run from 8 to 307 and repeat only after 300 payloads: i = 0 gives 8, i = 4 gives
        // 156, i = 8 gives 304.
        const int n = 8 + (i * 37) % 300;
        QByteArray value(n, Qt::Uninitialized);
        for (int j = 0; j < n; ++j)
            value[j] = char((i * 7 + j * 13) & 0xff);
        // Bytes that a careless TS or Annex B handling would take for
        // structure: a sync byte and a start code.
        value[0] = char(i & 0xff);
        if (n > 6) {
            value[2] = char(0x47);
            value[3] = 0;
            value[4] = 0;
            value[5] = 1;
        }
        QByteArray packet(key, 16);
        // BER length: one byte below 128, otherwise 0x82 and two bytes, high byte first. 156
        // becomes 82 00 9C and 304 becomes 82 01 30.
        if (n < 128) {
            packet.append(char(n));
        } else {
            packet.append(char(0x82));
            packet.append(char(n >> 8));
            packet.append(char(n & 0xff));
        }
        out.append(packet + value);
    }
    return out;
}

bool VideoFixtures::makeKlvTs(const QString &video, const QString &name, const QList<QByteArray> &payloads,
                              bool withSubtitle)
{
    QStringList args;
    if (withSubtitle)
        args << QStringLiteral("--subtitle");
    args << video << path(name);
    for (qsizetype i = 0; i < payloads.size(); ++i) {
        // Scoped to one pass, so each file is closed, and its data written out, before klvmux
        // reads it. The argument order is the payload order.
        QFile file(path(name + QStringLiteral(".%1.klv").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(payloads.at(i)) != payloads.at(i).size())
            return false;
        args << file.fileName();
    }
    QString errors;
    const bool ok = run(QStringLiteral(KLVMUX_PATH), args, &errors);
    if (!ok)
        qWarning().noquote() << "klvmux failed:" << errors;
    return ok;
}

namespace {

// The "streams" array of ffprobe's JSON output for `file`.
QJsonArray probe(const QStringList &options, const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), QStringList {"-v", "error", "-of", "json"} + options + QStringList {file});
    process.waitForFinished(30000);
    // A failed start, a time-out or unreadable output all end as an empty array, the same as a
    // file without streams.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("streams").toArray();
}

} // namespace

QStringList VideoFixtures::probeStreams(const QString &file)
{
    QStringList out;
    for (const QJsonValue &stream : probe({"-show_entries", "stream=codec_type,codec_name"}, file))
        out.append(stream["codec_type"].toString() + QLatin1Char(':') + stream["codec_name"].toString());
    return out;
}

int VideoFixtures::countVideoFrames(const QString &file)
{
    // Counts packets without decoding them, which equals the frames when each packet holds one.
    // ffprobe writes the number as a JSON string; -1 stands for no video stream or no usable
    // number.
    const QJsonArray streams = probe(
        {"-select_streams", "v:0", "-count_packets", "-show_entries", "stream=nb_read_packets"}, file);
    bool ok = false;
    const int n = streams.isEmpty() ? -1 : streams.first()["nb_read_packets"].toString().toInt(&ok);
    return ok ? n : -1;
}

QList<VideoFixtures::Packet> VideoFixtures::probePackets(const QString &file, const QString &stream)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), {"-v", "error", "-of", "json", "-select_streams", stream, "-show_entries",
                                              "packet=pts_time,flags", file});
    process.waitForFinished(30000);
    QList<Packet> out;
    const QJsonArray packets =
        QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("packets").toArray();
    for (const QJsonValue &packet : packets)
        out.append({packet["pts_time"].toString().toDouble(), packet["flags"].toString().startsWith('K')});
    return out;
}

QList<QByteArray> VideoFixtures::extractKlv(const QString &file)
{
    // Each payload is a whole local set: split the data stream at the BER
    // lengths again.
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  {"-hide_banner", "-loglevel", "error", "-i", file, "-map", "0:d:0", "-c", "copy", "-f", "data", "-"});
    process.waitForFinished(30000);
    const QByteArray bytes = process.readAllStandardOutput();
    QList<QByteArray> out;
    qsizetype pos = 0;
    // 16 key bytes and at least one length byte.
    while (pos + 17 <= bytes.size()) {
        qsizetype p = pos + 16;
        qsizetype length = quint8(bytes[p++]);
        // Long form: the low 7 bits say how many length bytes follow. For 82 00 9C, n is 2, length
        // becomes 156 and p ends at 19, so the whole item is 175 bytes.
        if (length & 0x80) {
            const int n = length & 0x7f;
            length = 0;
            for (int i = 0; i < n && p < bytes.size(); ++i)
                length = (length << 8) | quint8(bytes[p++]);
        }
        // An item cut off at the end is left out, so the caller sees one payload fewer.
        if (p + length > bytes.size())
            break;
        out.append(bytes.mid(pos, p + length - pos));
        pos = p + length;
    }
    return out;
}

bool VideoFixtures::decodesCleanly(const QString &file, QString *errors)
{
    QString text;
    // ffmpeg can report decoding errors and still exit with 0, hence the check for empty output as
    // well.
    const bool ok = ffmpeg({"-i", file, "-f", "null", "-"}, &text);
    if (errors)
        *errors = text;
    return ok && text.trimmed().isEmpty();
}

quint16 VideoFixtures::freeTcpPort()
{
    QTcpServer server;
    // Port 0 lets the system pick an unused one; the socket closes on return, so the caller's own
    // server can bind it.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

quint16 VideoFixtures::freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

bool VideoFixtures::isListening(quint16 tcpPort)
{
    // /proc/net/tcp lists "local_address:port ... st" in hex; 0A is LISTEN.
    // Reading it does not take the single connection of "-listen 1".
    QFile file(QStringLiteral("/proc/net/tcp"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Four upper-case digits as in the table: 5004 is ":138C", 80 is ":0050". The colon keeps the
    // match to the whole port.
    const QString needle = QStringLiteral(":%1").arg(tcpPort, 4, 16, QLatin1Char('0')).toUpper();
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Field 1 is the local address and field 3 the state; the table covers IPv4 sockets only.
        if (fields.size() > 3 && fields.at(1).endsWith(needle.toLatin1()) && fields.at(3) == "0A")
            return true;
    }
    return false;
}

void VideoFixtures::PeerKiller::operator()(QProcess *process) const
{
    process->kill();
    // Waits for the end, so that no running process is deleted and its port is free again.
    process->waitForFinished();
    delete process;
}

VideoFixtures::Peer VideoFixtures::startPeer(const QString &program, const QStringList &arguments)
{
    Peer peer(new QProcess);
    // Errors go to the test's own output, while standard output stays readable for readyLine().
    peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer->start(program, arguments);
    if (!peer->waitForStarted())
        return nullptr;
    return peer;
}

QByteArray VideoFixtures::readyLine(QProcess *peer)
{
    const QDeadlineTimer deadline(peerStartMs);
    while (!peer->canReadLine()) {
        // Checked only when no full line is waiting, so a line written just before the peer ended
        // still counts. The short waits below let the loop notice an end or the deadline.
        if (peer->state() != QProcess::Running || deadline.hasExpired()) {
            qWarning().noquote() << peer->program() << "did not get ready";
            return QByteArray();
        }
        peer->waitForReadyRead(100);
    }
    return peer->readLine().trimmed();
}

VideoFixtures::Peer VideoFixtures::streamLive(const QString &file, const QStringList &output)
{
    // "-map 0" keeps every stream, data included; by default ffmpeg would leave the KLV stream
    // out.
    return startPeer(QStringLiteral("ffmpeg"), QStringList {"-hide_banner", "-loglevel", "error", "-nostdin", "-re",
                                                            "-stream_loop", "-1", "-i", file, "-map", "0", "-c", "copy"}
                                                   + output);
}

QString VideoFixtures::httpLiveUrl(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1/s.ts").arg(port);
}

VideoFixtures::Peer VideoFixtures::serveHttpLive(const QString &file, quint16 port)
{
    // Any number of clients: a view that restarts its decoder, as it does
    // when pictures come late on a busy machine, finds the stream again.
    Peer server = startPeer(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/httplive/httplive.py"), QString::number(port), file});
    // Returning null here also kills a server that started but did not report in time.
    if (!server || readyLine(server.get()) != "listening")
        return nullptr;
    return server;
}

VideoFixtures::Peer VideoFixtures::startRtspServer(const QString &tsFile, quint16 *port)
{
    Peer peer(new QProcess);
    peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer->start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/rtspserver/rtspserver.py"), tsFile});
    if (!peer->waitForStarted())
        return nullptr;
    // It prints its port once it listens. Before that it loads GStreamer's
    // plug-ins into a new registry (each test has a home of its own), which
    // takes many seconds on a busy machine.
    *port = static_cast<quint16>(readyLine(peer.get()).toUInt());
    return *port ? std::move(peer) : nullptr;
}
