/*
 * Tests ComTalvekProtocol both ways: what sendMessage() writes is compared with fixed bytes and
 * with referenceFrame(), and bytes fed in are compared with the messages and errors that come out.
 * A frame is AA, LEN, 00, the payload and a CRC, low byte first; behind the start byte, AA is sent
 * as 5A 00 and 5A as 5A 5A. LEN counts the 00 and the payload, and a received message keeps that
 * 00 in front. QBuffer and FramePipe give exact control over writes and reads, while UdpPair
 * brings in real datagrams and the event loop.
 */
#include "logcapture.h"
#include "referenceframe.h"
#include <device/protocol/comtalvekprotocol.h>
#include <tools/payloadsim/framepipe.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

// fromHex() skips characters that are not hex digits, so the spaces in the strings only group the
// bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// pattern(3) is 00 25 4A. As 37 is odd, no value repeats within 256 bytes: pattern(254, 5) holds
// 254 different ones, AA and 5A among them, so escaping is exercised too.
QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + seed) & 0xFF);
    return bytes;
}

// The first short payload whose CRC has the byte `special` in the chosen half.
QByteArray payloadWithCrcByte(uchar special, bool high)
{
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            QByteArray payload;
            payload.append(char(a)).append(char(b));
            // 03 is LEN for two payload bytes plus the 00 behind it. The CRC covers the bytes as
            // they are before escaping and leaves out the start byte.
            const quint16 crc = referenceCrc(QByteArray("\x03\x00", 2) + payload);
            if ((high ? crc >> 8 : crc & 0xFF) == special)
                return payload;
        }
    }
    // Not finding one does not pass unnoticed: the frame of an empty payload ends in 01 00 31 33,
    // without the 5A that frames() demands in its CRC rows.
    return {};
}

// Collects what a frame layer hands on.
struct Receiver
{
    // The lambdas capture this, so a Receiver must stay where it is while the protocol can still
    // emit. With the protocol as context object, the connections end when it is destroyed.
    explicit Receiver(ComTalvekProtocol *protocol)
    {
        QObject::connect(protocol, &ComTalvekProtocol::messageReceived, protocol,
                         [this](const QByteArray &m) { messages << m; });
        QObject::connect(protocol, &ComTalvekProtocol::parseError, protocol, [this](const QString &e) { errors << e; });
    }
    QByteArrayList messages;
    QStringList errors;
};

// Two UDP sockets on 127.0.0.1 connected to each other.
struct UdpPair
{
    QUdpSocket a;
    QUdpSocket b;

    // Port 0 lets the system choose free ports, so both sockets must be bound before either can
    // connect to the other's localPort(). Once connected, they can use plain write(), and each
    // takes datagrams only from its partner.
    bool open()
    {
        if (!a.bind(QHostAddress::LocalHost, 0) || !b.bind(QHostAddress::LocalHost, 0))
            return false;
        a.connectToHost(QHostAddress::LocalHost, b.localPort());
        b.connectToHost(QHostAddress::LocalHost, a.localPort());
        return a.waitForConnected(2000) && b.waitForConnected(2000);
    }
};

} // namespace

// The test functions share no state. Devices are declared before the protocol that uses them and
// so outlive it, except where a test deletes one early on purpose.
class tst_ComTalvekProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crcCheckValue();
    void frames_data();
    void frames();
    void receive_data();
    void receive();
    void sendWithoutOpenDevice();
    void refusesTooLongPayload();
    void udpRoundTrip();
    void udpSplitAtEveryBoundary();
    void twoLinksKeepTheirOwnState();
    void udpEmptyDatagramsDoNotStall();
    void receiverMayDestroyTheFrameLayer();
};

void tst_ComTalvekProtocol::crcCheckValue()
{
    // 0x31C3 is the well-known check value of CRC-16/XMODEM for these nine digits. The reference
    // is pinned to it first, because the later tests lean on it.
    QCOMPARE(referenceCrc("123456789"), quint16(0x31C3));
    // The table-driven CRC of the frame layer agrees with the reference.
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    ComTalvekProtocol protocol(&buffer);
    const QByteArray payload("123456789");
    const QByteArray frame = protocol.sendMessage(payload);
    // 0A is LEN: nine payload bytes plus the 00.
    const quint16 crc = referenceCrc(QByteArray("\x0A\x00", 2) + payload);
    QByteArray crcBytes;
    crcBytes.append(char(crc & 0xFF)).append(char(crc >> 8));
    // Comparing the last two bytes directly works only while neither CRC byte of this payload is
    // AA or 5A; an escaped one would take two places.
    QCOMPARE(frame.right(2), crcBytes);
}

void tst_ComTalvekProtocol::frames_data()
{
    QTest::addColumn<QByteArray>("payload");
    // An empty wire column means that no fixed bytes are given, and the frame is then compared
    // with referenceFrame() alone.
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("empty payload") << QByteArray() << hex("AA 01 00 3133");
    // LEN is 3 + 1 = 04, and the CRC 0xE837 goes out low byte first as 37 E8.
    QTest::newRow("01 02 03") << hex("010203") << hex("AA 04 00 010203 37E8");
    QTest::newRow("one AA byte") << hex("AA") << hex("AA 02 00 5A00 C07A");
    QTest::newRow("only AA and 5A") << hex("AA5A5AAAAA5A") << QByteArray();
    // 89 + 1 = 90 = 0x5A, and in the next row 169 + 1 = 170 = 0xAA, so here the length byte itself
    // has to be escaped.
    QTest::newRow("89 bytes: LEN 5A") << pattern(89) << QByteArray();
    QTest::newRow("169 bytes: LEN AA") << pattern(169) << QByteArray();
    QTest::newRow("254 bytes") << pattern(254, 5) << QByteArray();
    QTest::newRow("CRC low byte AA") << payloadWithCrcByte(0xAA, false) << QByteArray();
    QTest::newRow("CRC high byte AA") << payloadWithCrcByte(0xAA, true) << QByteArray();
    QTest::newRow("CRC low byte 5A") << payloadWithCrcByte(0x5A, false) << QByteArray();
    QTest::newRow("CRC high byte 5A") << payloadWithCrcByte(0x5A, true) << QByteArray();
}

// Sent as the wire format says, written in one call, and received intact.
void tst_ComTalvekProtocol::frames()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, wire);

    QBuffer sink;
    QVERIFY(sink.open(QIODevice::WriteOnly));
    ComTalvekProtocol sender(&sink);
    const QByteArray frame = sender.sendMessage(payload);
    if (!wire.isEmpty())
        QCOMPARE(frame.toHex(' '), wire.toHex(' '));
    QCOMPARE(frame.toHex(' '), referenceFrame(payload).toHex(' '));
    QCOMPARE(sink.data(), frame);
    // Only the start byte may be a plain AA; the receiver depends on this to recognise where a
    // frame begins.
    QCOMPARE(frame.lastIndexOf(char(0xAA)), 0);

    if (payload.size() == 89)
        QCOMPARE(frame.mid(1, 2), hex("5A5A"));
    if (payload.size() == 169)
        QCOMPARE(frame.mid(1, 2), hex("5A00"));
    // With one or both bytes escaped, the CRC takes three or four places on the wire, so a 5A must
    // be among the last four.
    if (QByteArray(QTest::currentDataTag()).startsWith("CRC"))
        QVERIFY(frame.right(4).contains(char(0x5A)));

    FramePipe link;
    ComTalvekProtocol receiver(&link);
    Receiver got(&receiver);
    link.feed(frame);
    QCOMPARE(got.messages, QByteArrayList {QByteArray(1, '\0') + payload});
    QVERIFY(got.errors.isEmpty());
}

void tst_ComTalvekProtocol::receive_data()
{
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<QStringList>("errors");
    // Number of bytes skipped outside a frame while the receiver waits for a start byte.
    QTest::addColumn<int>("dropped");

    const QByteArray f123 = hex("AA 04 00 010203 37E8");
    const QByteArray fAA = hex("AA 02 00 5A00 C07A");

    QTest::newRow("one frame") << QByteArrayList {f123} << QByteArrayList {hex("00010203")} << QStringList {} << 0;
    QTest::newRow("two frames in one read")
        << QByteArrayList {f123 + fAA} << QByteArrayList {hex("00010203"), hex("00AA")} << QStringList {} << 0;
    // The pending escape has to survive from one read to the next: the 00 that opens the second
    // read means AA only because of the 5A before it.
    QTest::newRow("split between 5A and the byte it escapes")
        << QByteArrayList {hex("AA 02 00 5A"), hex("00 C07A")} << QByteArrayList {hex("00AA")} << QStringList {} << 0;
    QTest::newRow("split after the start byte")
        << QByteArrayList {hex("AA"), hex("04"), hex("00 01"), hex("0203 37"), hex("E8")}
        << QByteArrayList {hex("00010203")} << QStringList {} << 0;
    QTest::newRow("bytes before and between frames")
        << QByteArrayList {hex("1122") + f123 + hex("33") + fAA} << QByteArrayList {hex("00010203"), hex("00AA")}
        << QStringList {} << 3;
    // The AA behind 5A is used up by the error and opens no frame. The 7 bytes 04 00 01 02 03 37
    // E8 are then dropped, until the AA of f123 arrives.
    QTest::newRow("5A then AA: invalid escape, no frame starts")
        << QByteArrayList {hex("AA 04 00 01 5A AA 04 00 01 02 03 37 E8"), f123} << QByteArrayList {hex("00010203")}
        << QStringList {"Séquence de stuffing invalide : 0x5A 0xaa"} << 7;
    // The error discards the frame at the pair 5A 01, which leaves 02 03 37 E8 to drop: 4 bytes.
    QTest::newRow("5A then 01") << QByteArrayList {hex("AA 04 00 5A 01 0203 37E8"), f123}
                                << QByteArrayList {hex("00010203")}
                                << QStringList {"Séquence de stuffing invalide : 0x5A 0x01"} << 4;
    // 37 E9 reads as 0xE937 = 59703, while the content gives 0xE837 = 59447. The bad frame was
    // read to its end, so the next AA follows directly and nothing is dropped.
    QTest::newRow("wrong CRC, then a good frame")
        << QByteArrayList {hex("AA 04 00 010203 37E9") + f123} << QByteArrayList {hex("00010203")}
        << QStringList {"CRC invalide : 59703 / calculé 59447"} << 0;
    // With LEN 0 even the 00 byte is absent. The CRC then covers LEN alone, the CRC of a single 00
    // is 0000, and the message is empty.
    QTest::newRow("LEN 0 and CRC 00 00") << QByteArrayList {hex("AA 00 0000")} << QByteArrayList {QByteArray()}
                                         << QStringList {} << 0;
    // An unescaped AA cannot be content, so it abandons the partial frame, with no error and
    // without counting its bytes as dropped.
    QTest::newRow("start byte inside a frame restarts it")
        << QByteArrayList {hex("AA 04 00 01") + f123} << QByteArrayList {hex("00010203")} << QStringList {} << 0;
    // The middle copy has lost its AA, so its 7 bytes are dropped although the rest of the frame
    // is intact.
    QTest::newRow("every frame needs its start byte")
        << QByteArrayList {f123 + f123.mid(1) + f123} << QByteArrayList {hex("00010203"), hex("00010203")}
        << QStringList {} << 7;
}

void tst_ComTalvekProtocol::receive()
{
    QFETCH(QByteArrayList, reads);
    QFETCH(QByteArrayList, messages);
    QFETCH(QStringList, errors);
    QFETCH(int, dropped);

    FramePipe link;
    ComTalvekProtocol protocol(&link);
    Receiver got(&protocol);
    LogCapture log;
    // Messages and errors are compared right after the last feed(), without running the event
    // loop, so they must be emitted during the call.
    for (const QByteArray &read : reads)
        link.feed(read);
    QCOMPARE(got.messages, messages);
    QCOMPARE(got.errors, errors);
    // The first dropped byte is told at once, the others in a summary.
    QCOMPARE(log.count(QStringLiteral("[RX]    ignoré (pas encore sync)")), dropped > 0 ? 1 : 0);
    // With 7 dropped bytes the summary says "(6 de plus)". It contains the text of the first line
    // as well, so the shorter text is then counted twice. The summary comes later, hence the wait.
    if (dropped > 1) {
        QTRY_COMPARE(log.count(QStringLiteral("[RX]    ignoré (pas encore sync) (%1 de plus)").arg(dropped - 1)), 1);
        QCOMPARE(log.count(QStringLiteral("[RX]    ignoré (pas encore sync)")), 2);
    }
    if (!errors.isEmpty() && errors.first().startsWith(QLatin1String("CRC")))
        QCOMPARE(log.count(QStringLiteral("[RX]  ** CRC ERROR **")), 1);
    if (!errors.isEmpty() && errors.first().contains(QLatin1String("0x01")))
        QCOMPARE(log.count(QStringLiteral("[RX]  ** séquence de stuffing invalide 0x5A 0X01 ** – reset")), 1);
}

void tst_ComTalvekProtocol::sendWithoutOpenDevice()
{
    LogCapture log;
    // Three ways to have nothing to write to: no device, a buffer never opened and a socket never
    // connected. Each send returns an empty array and logs the error once, which makes the count
    // of 3 below.
    ComTalvekProtocol noDevice(nullptr);
    QVERIFY(noDevice.sendMessage(hex("01")).isEmpty());

    QBuffer closed;
    ComTalvekProtocol overClosed(&closed);
    QVERIFY(overClosed.sendMessage(hex("01")).isEmpty());
    QVERIFY(closed.data().isEmpty());

    QUdpSocket socket;
    ComTalvekProtocol overSocket(&socket);
    QVERIFY(overSocket.sendMessage(hex("01")).isEmpty());
    QCOMPARE(log.count(QStringLiteral("[ComTalvekProtocol] send message error !!")), 3);

    // A device destroyed under the frame layer stops it without a crash.
    auto *gone = new QBuffer;
    QVERIFY(gone->open(QIODevice::ReadWrite));
    ComTalvekProtocol overGone(gone);
    delete gone;
    QVERIFY(overGone.sendMessage(hex("01")).isEmpty());
    // Called directly, since a deleted device can no longer signal; the slot must cope with the
    // missing device by itself.
    overGone.onReadyRead();
}

void tst_ComTalvekProtocol::refusesTooLongPayload()
{
    QBuffer sink;
    QVERIFY(sink.open(QIODevice::WriteOnly));
    ComTalvekProtocol protocol(&sink);
    LogCapture log;
    // LEN would have to be 256: refused rather than sent with a length of 0.
    QVERIFY(protocol.sendMessage(pattern(255)).isEmpty());
    QVERIFY(sink.data().isEmpty());
    QCOMPARE(log.messages(QtWarningMsg),
             QStringList {"[ComTalvekProtocol] send message error !! payload of 255 bytes exceeds 254"});

    // The longest payload allowed: LEN is 255 = FF, which needs no escape and so stands unchanged
    // at index 1. It also shows that a refusal leaves the protocol usable.
    const QByteArray frame = protocol.sendMessage(pattern(254));
    QCOMPARE(uchar(frame.at(1)), uchar(0xFF));
}

void tst_ComTalvekProtocol::udpRoundTrip()
{
    UdpPair udp;
    QVERIFY(udp.open());
    ComTalvekProtocol left(&udp.a);
    ComTalvekProtocol right(&udp.b);
    Receiver atRight(&right);
    Receiver atLeft(&left);

    // The empty payload still makes a whole frame and counts as a message, so five sends must give
    // five messages.
    const QByteArrayList payloads {hex("03004080"), hex("AA5A00AA5A"), QByteArray(), pattern(254, 9), pattern(89)};
    for (const QByteArray &payload : payloads)
        QVERIFY(!left.sendMessage(payload).isEmpty());
    QTRY_COMPARE(atRight.messages.size(), payloads.size());
    // Compared index by index, so the order of arrival is checked as well.
    for (qsizetype i = 0; i < payloads.size(); ++i)
        QCOMPARE(atRight.messages.at(i), QByteArray(1, '\0') + payloads.at(i));

    // The answer uses the same two sockets, so one protocol object must be able to send and
    // receive over a single device.
    QVERIFY(!right.sendMessage(hex("10 00 80 5A")).isEmpty());
    QTRY_COMPARE(atLeft.messages, QByteArrayList {hex("00 10 00 80 5A")});
    QVERIFY(atRight.errors.isEmpty());
    QVERIFY(atLeft.errors.isEmpty());
}

// One stream of frames, cut in two at every byte boundary in turn, and then
// sent one byte per datagram: the receiver always rebuilds the same messages.
void tst_ComTalvekProtocol::udpSplitAtEveryBoundary()
{
    UdpPair udp;
    QVERIFY(udp.open());
    ComTalvekProtocol receiver(&udp.b);
    Receiver got(&receiver);

    const QByteArrayList payloads {hex("AA5A01"), payloadWithCrcByte(0xAA, false), hex("5A5A"),
                                   payloadWithCrcByte(0x5A, true)};
    QByteArray stream;
    QByteArrayList expected;
    for (const QByteArray &payload : payloads) {
        // The 11 behind each frame lies outside it: the receiver has to skip it and wait for the
        // next AA, wherever the cut falls.
        stream += referenceFrame(payload) + hex("11");
        expected << QByteArray(1, '\0') + payload;
    }

    // The separator bytes are dropped with a debug line each; keep the output short.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Filter rules apply to the whole process, so they are reset on every way out, a failed check
    // included.
    const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // The same receiver serves every cut, so state left over from one round would spoil the next.
    // Each write() sends one datagram, which keeps the two pieces apart.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        got.messages.clear();
        QCOMPARE(udp.a.write(stream.left(cut)), cut);
        QCOMPARE(udp.a.write(stream.mid(cut)), stream.size() - cut);
        QTRY_COMPARE(got.messages.size(), expected.size());
        QVERIFY2(got.messages == expected, qPrintable(QStringLiteral("cut at %1").arg(cut)));
    }

    got.messages.clear();
    for (const char byte : std::as_const(stream))
        QCOMPARE(udp.a.write(&byte, 1), qint64(1));
    QTRY_COMPARE(got.messages.size(), expected.size());
    QCOMPARE(got.messages, expected);
    QVERIFY(got.errors.isEmpty());
}

void tst_ComTalvekProtocol::twoLinksKeepTheirOwnState()
{
    UdpPair one;
    UdpPair two;
    QVERIFY(one.open());
    QVERIFY(two.open());
    ComTalvekProtocol first(&one.b);
    ComTalvekProtocol second(&two.b);
    Receiver gotFirst(&first);
    Receiver gotSecond(&second);

    // The first stream's read ends on an escape byte while the second stream
    // is read: each receiver must keep its own pending escape.
    const QByteArray s1 = referenceFrame(hex("015A02"));
    const QByteArray s2 = referenceFrame(hex("03AA04"));
    // s1 starts AA 04 00 01 5A 5A 02, with its first 5A at index 4, so cut1 is 5 and the first
    // part ends on the escape byte. s2 has 5A 00 at the same place, so cut2 is 5 too.
    const qsizetype cut1 = s1.indexOf(char(0x5A)) + 1;
    const qsizetype cut2 = s2.indexOf(char(0x5A)) + 1;

    QSignalSpy firstRead(&one.b, &QIODevice::readyRead);
    QSignalSpy secondRead(&two.b, &QIODevice::readyRead);
    // The waits make sure that both first halves have arrived before the rest is sent. If the two
    // receivers shared one escape flag, the AA that opens s2 would be taken for the byte behind
    // s1's 5A and raise an error.
    one.a.write(s1.left(cut1));
    QVERIFY(firstRead.wait());
    two.a.write(s2.left(cut2));
    QVERIFY(secondRead.wait());
    two.a.write(s2.mid(cut2));
    one.a.write(s1.mid(cut1));

    QTRY_COMPARE(gotFirst.messages, QByteArrayList {hex("00015A02")});
    QTRY_COMPARE(gotSecond.messages, QByteArrayList {hex("0003AA04")});
    QVERIFY(gotFirst.errors.isEmpty());
    QVERIFY(gotSecond.errors.isEmpty());
}

// Empty datagrams between and inside frames are read and skipped; none of
// them leaves the socket with unread data that would stop it notifying.
void tst_ComTalvekProtocol::udpEmptyDatagramsDoNotStall()
{
    QUdpSocket sender;
    QUdpSocket socket;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    QVERIFY(socket.bind(QHostAddress::LocalHost, 0));
    socket.connectToHost(QHostAddress::LocalHost, sender.localPort());
    QVERIFY(socket.waitForConnected(2000));
    ComTalvekProtocol receiver(&socket);
    Receiver got(&receiver);

    const QByteArray frame = referenceFrame(hex("0102AA"));
    const auto send = [&](const QByteArray &bytes) {
        // For an empty datagram writeDatagram() returns 0, which equals size() and so counts as
        // sent.
        return sender.writeDatagram(bytes, QHostAddress::LocalHost, socket.localPort()) == bytes.size();
    };
    QByteArrayList expected;
    for (int round = 0; round < 20; ++round) {
        // left(3) is AA 04 00, so the next two empty datagrams fall inside the frame and the one
        // after mid(3) falls behind it.
        QVERIFY(send(frame.left(3)));
        QVERIFY(send(QByteArray()));
        QVERIFY(send(QByteArray()));
        QVERIFY(send(frame.mid(3)));
        QVERIFY(send(QByteArray()));
        expected << hex("000102AA");
    }
    QTRY_COMPARE(got.messages.size(), expected.size());
    QCOMPARE(got.messages, expected);
}

void tst_ComTalvekProtocol::receiverMayDestroyTheFrameLayer()
{
    FramePipe link;
    // On the heap, so that the slot below can delete it while its own signal is still being
    // emitted.
    auto *protocol = new ComTalvekProtocol(&link);
    int messages = 0;
    connect(protocol, &ComTalvekProtocol::messageReceived, this, [&](const QByteArray &) {
        ++messages;
        delete protocol;
    });
    // Two good frames in one read. The first message deletes the protocol, so the receiving code
    // must stop after that emit without touching its members, and the count stays at 1.
    link.feed(hex("AA 04 00 010203 37E8 AA 04 00 010203 37E8"));
    QCOMPARE(messages, 1);

    auto *failing = new ComTalvekProtocol(&link);
    int errors = 0;
    connect(failing, &ComTalvekProtocol::parseError, this, [&](const QString &) {
        ++errors;
        delete failing;
    });
    // The CRC 00 00 in place of 37 E8 raises the error that deletes the protocol. The pair 5A 01
    // further on would raise a second one if parsing continued.
    link.feed(hex("AA 04 00 010203 0000 AA 04 00 5A 01"));
    QCOMPARE(errors, 1);
}

QTEST_GUILESS_MAIN(tst_ComTalvekProtocol)
#include "tst_comtalvekprotocol.moc"
