// The klvdump tool end to end: KLV packets muxed with klvmux next to an H.264
// stream made by the ffmpeg command line, in both MPEG-TS carriages, and raw
// KLV files, decoded back through the tool.
#include "klvpacketbuilder.h"
#include <tools/klvdump/jsonlinewriter.h>
#include <video/klv/klvdecoder.h>

#include <QtTest>

namespace {

using B = KlvPacketBuilder;

// An exit code of -1 covers a program that did not start, did not finish or crashed, so a test for
// any real exit code fails in those cases.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // ends up here with the same message as one that hangs for two minutes.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it
        // still runs.
        process.waitForFinished();
        result.err = "did not finish";
        return result;
    }
    // After a crash exitCode() has no meaning, so the exit status is checked first.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Reads the tool's output as one JSON object per line. A line that is not JSON adds a warning and
// an empty object, so the count still matches the lines and the comparison fails at the right
// place.
QList<QJsonObject> lines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        objects << QJsonDocument::fromJson(line, &error).object();
        if (error.error != QJsonParseError::NoError)
            qWarning() << "not JSON:" << line;
    }
    return objects;
}

} // namespace

// initTestCase makes one short video and one file per packet, and the other tests run the tools on
// them. Expected objects come from a KlvDecoder in the test itself, because its values are tested
// elsewhere and only their way through the container and the tool matters here. The line writer is
// the exception: it is called directly.
class tst_KlvDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt runs this before the other tests and skips them if it fails, so a missing ffmpeg shows up
    // once, here.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_video = m_dir.filePath("video.ts");
        // One second at 25 frames gives 25 video packets, a number muxNeedsEnoughFrames depends
        // on. "-bf 0" turns B-frames off, so packets are stored in the order they are shown.
        const Run ffmpeg = run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                          "testsrc=size=160x120:rate=25", "-t", "1", "-c:v", "libx264", "-bf", "0",
                                          "-pix_fmt", "yuv420p", "-y", m_video});
        QVERIFY2(ffmpeg.exitCode == 0, ffmpeg.err.constData());

        m_packets = {
            B::typicalPacket(),
            KlvPacketBuilder().addHex(5, "8000").add(10, "MQ1-B").packet(),
            // A local set without the universal key.
            B::element(2, B::hex("0000000000000100")),
            // A key without a length: the decoder's error comes through too.
            B::uasKey(),
        };
        // The files are written in the order of m_packets, and mpegts relies on this when it
        // compares the decoded lines by index. fullOutputIsAnError opens packet0.klv by name.
        for (qsizetype i = 0; i < m_packets.size(); ++i) {
            QFile file(m_dir.filePath(QStringLiteral("packet%1.klv").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(m_packets[i]);
            m_packetFiles << file.fileName();
        }
    }

    void mpegts_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("asynchronous carriage") << QStringList {};
        QTest::newRow("synchronous carriage") << QStringList {"--sync"};
    }

    void mpegts()
    {
        QFETCH(QStringList, options);
        // The option goes into the file name, so the two rows write different files.
        const QString output = m_dir.filePath(QStringLiteral("klv%1.ts").arg(options.join(QString())));
        const Run mux = run(KLVMUX, options + QStringList {m_video, output} + m_packetFiles);
        QVERIFY2(mux.exitCode == 0, mux.err.constData());

        const Run probe = run("ffprobe", {"-hide_banner", "-loglevel", "error", "-show_entries",
                                          "stream=codec_type,codec_name", "-of", "csv=p=0", output});
        QCOMPARE(probe.exitCode, 0);
        // ffprobe lists the streams once more under their program.
        QStringList streams = QString::fromLatin1(probe.out).split('\n', Qt::SkipEmptyParts);
        streams.removeDuplicates();
        QCOMPARE(streams, QStringList({"h264,video", "klv,data"}));

        const Run dump = run(KLVDUMP, {output});
        QVERIFY2(dump.exitCode == 0, dump.err.constData());
        const QList<QJsonObject> decoded = lines(dump.out);
        // Also checked because the loop below would not notice extra lines. The packet without a
        // length counts too: it yields a line with an error and does not end the output.
        QCOMPARE(decoded.size(), m_packets.size());
        const KlvDecoder decoder;
        for (qsizetype i = 0; i < m_packets.size(); ++i)
            QCOMPARE(decoded[i], decoder.decode(m_packets[i]));
        QCOMPARE(decoded.last().value("error").toString(), QStringLiteral("Invalid BER length after UAS UL"));
    }

    void rawFile()
    {
        // Packets one after the other; bytes that are not a packet go to the
        // decoder as they are.
        const QByteArray trailer = B::element(8, B::hex("93"));
        const QString path = m_dir.filePath("stream.klv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_packets[0] + m_packets[1] + trailer);
        file.close();

        const KlvDecoder decoder;
        const QList<QJsonObject> expected = {decoder.decode(m_packets[0]), decoder.decode(m_packets[1]),
                                             decoder.decode(trailer)};
        // Without an option the tool has to recognise by itself that the file is not a transport
        // stream; --raw says so, and both must give the same lines.
        QCOMPARE(lines(run(KLVDUMP, {path}).out), expected);
        QCOMPARE(lines(run(KLVDUMP, {"--raw", path}).out), expected);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");

        // Exit code 1 means the work failed and 2 that the command line was wrong. VIDEO and
        // MISSING are replaced by real paths in failures().
        QTest::newRow("no data stream") << QStringList {"VIDEO"} << 1 << QByteArray("has no KLV data stream");
        QTest::newRow("missing file") << QStringList {"MISSING"} << 1 << QByteArray("cannot open");
        QTest::newRow("no file") << QStringList {} << 2 << QByteArray("usage");
        QTest::newRow("unknown option") << QStringList {"--json", "VIDEO"} << 2 << QByteArray("usage");
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        arguments.replaceInStrings("VIDEO", m_video);
        arguments.replaceInStrings("MISSING", m_dir.filePath("missing.ts"));
        const Run dump = run(KLVDUMP, arguments);
        QTEST(dump.exitCode, "exitCode");
        QVERIFY2(dump.err.contains(message), dump.err.constData());
        // Nothing may reach standard output on failure, so a reader of the lines cannot mistake a
        // message for data.
        QVERIFY(dump.out.isEmpty());
    }

    // The line writer gives the very text Qt's own writer gives: for the
    // decoder's objects (every kind of value, mutated packets) and for the
    // edges of numbers and strings.
    void writerMatchesQtWriter()
    {
        // The numbers lie where the choice of notation or the rounding of digits can differ, such
        // as 1e16, which is past 2^53. The escapes string passes its length 11 because it contains
        // a NUL, and the empty name holds the kinds of value that are not numbers or strings.
        QJsonObject edges {{"nan", std::numeric_limits<double>::quiet_NaN()},
                           {"inf", -std::numeric_limits<double>::infinity()},
                           {"negative zero", -0.0},
                           {"big", 1224807209913000.0},
                           {"tiny", -1e-7},
                           {"huge", 1e300},
                           {"fraction", 2.55},
                           {"whole", 700000.0},
                           {"whole beyond a double's integers", 1e16},
                           {"zeros after the digits", -1.2345678901234567e19},
                           {"point among the digits", 123456789012.5},
                           {"thousandth", 0.001},
                           {"ten thousandth", 0.0001},
                           {"escapes", QString::fromLatin1("E\tO\r\n\0/\"\\\x01\x1f", 11)},
                           {"beyond ASCII", QStringLiteral("caf\u00e9 \U0001F600")},
                           {"", QJsonArray {true, false, QJsonValue(), QJsonObject {}}}};
        QList<QJsonObject> objects {edges};
        const KlvDecoder decoder;
        for (int frame = 0; frame < 3; ++frame)
            objects << decoder.decode(B::typicalPacket(frame));
        for (const QByteArray &packet : std::as_const(m_packets))
            objects << decoder.decode(packet);
        QByteArray packet = B::typicalPacket();
        // The packet is not restored between rounds, so the damage adds up over 2000 steps. Each
        // step overwrites one byte and then cuts 0 to 49 bytes off the end for that decode only.
        for (int i = 0; i < 2000; ++i) {
            packet[(i * 7919) % packet.size()] = char(i * 31);
            objects << decoder.decode(packet.left(packet.size() - i % 50));
        }

        JsonLineWriter writer;
        for (const QJsonObject &object : std::as_const(objects)) {
            // The same writer is used throughout, so text left over from the object before would
            // show in the comparison.
            writer.clear();
            writer.append(object);
            const QByteArray text = QByteArray::fromStdString(writer.text());
            QVERIFY(text.endsWith('\n'));
            // Readers split the output at line ends, as lines() does, so a line break inside a
            // string must have been escaped.
            QCOMPARE(text.count('\n'), 1);
            QCOMPARE(text, QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
        }

        writer.clear();
        writer.append(QJsonObject {{"n", std::numeric_limits<double>::quiet_NaN()},
                                   {"z", -0.0},
                                   {"d", 0.8},
                                   {"s", QString::fromLatin1("a\0\x1f\"", 4)}});
        // The literal text fixes the result independently of Qt's writer: names come out sorted
        // although they went in as n, z, d, s, NaN becomes null, and -0.0 loses its sign.
        QCOMPARE(QByteArray::fromStdString(writer.text()),
                 QByteArray("{\"d\":0.8,\"n\":null,\"s\":\"a\\u0000\\u001f\\\"\",\"z\":0}\n"));
    }

    // A full disk is an error, not an empty success.
    void fullOutputIsAnError()
    {
        // /dev/full is a Linux device on which writing fails as on a full disk. QProcess is used
        // directly because run() collects the output itself.
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(KLVDUMP, {m_dir.filePath("packet0.klv")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("cannot write the output"));
    }

    void muxNeedsEnoughFrames()
    {
        // Thirty packets against the 25 frames of the video. Making that video longer would let
        // this succeed and fail the test.
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << m_packetFiles.first();
        const Run mux = run(KLVMUX, QStringList {m_video, m_dir.filePath("short.ts")} + many);
        QCOMPARE(mux.exitCode, 1);
        QVERIFY2(mux.err.contains("more KLV packets than video packets"), mux.err.constData());
    }

private:
    // Deletes the directory with the video, packets and outputs when the test object goes away.
    QTemporaryDir m_dir;
    QString m_video;
    QList<QByteArray> m_packets;
    QStringList m_packetFiles;
};

QTEST_GUILESS_MAIN(tst_KlvDump)
#include "tst_klvdump.moc"
