// The packet decoder: framing and checksum of UAS packets, the JSON form of
// every kind of value, the VMTI object with its series, and its errors.
#include "klvpacketbuilder.h"
#include <video/klv/klvdecoder.h>

#include <QtTest>

#include <cmath>

namespace {

using B = KlvPacketBuilder;

// Parses the expected object of a row. A typing mistake stops the whole run through qFatal;
// otherwise it would yield an empty object and look like a decoder failure.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad expected JSON %s: %s", text, qPrintable(error.errorString()));
    return document.object();
}

// Builds one entry of a target series: the BER length, then the target number in BER-OID form with
// no tag of its own, then the elements. The length counts the number too. Target 1 with the
// element 04 01 01 becomes 04 01 04 01 01, and number 300 takes two bytes, 82 2C.
QByteArray vtarget(quint64 id, const QByteArray &elements)
{
    const QByteArray pack = B::berOid(id) + elements;
    return B::berLength(quint64(pack.size())) + pack;
}

// Builds a series whose entries are plain local sets, each behind its BER length. Unlike a target,
// such an entry carries its number as an ordinary element with tag 1.
QByteArray seriesOf(const QList<QByteArray> &sets)
{
    QByteArray series;
    for (const QByteArray &set : sets)
        series += B::berLength(quint64(set.size())) + set;
    return series;
}

} // namespace

// The table tests build bytes by hand and compare the whole decoded object with JSON text, while
// NaN results have a test of their own because JSON text cannot express them. The later tests keep
// one decoder over several packets, since a decoder carries state from packet to packet that must
// not show in its results. When a new kind of value is added, a row in decode_data is the usual
// place for it.
class tst_KlvDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QJsonObject>("expected");

        // The key is 16 bytes long, which the byte counts and offsets in these tests rely on.
        const QByteArray key = B::uasKey();
        const QByteArray time = B::hex("0000000000000100");

        QTest::newRow("empty payload") << QByteArray() << json(R"({"error": "Empty payload"})");
        QTest::newRow("key alone") << key << json(R"({"error": "Invalid BER length after UAS UL"})");
        // 0x82 announces two length bytes but only one follows, so the length itself cannot be
        // read.
        QTest::newRow("key and a cut-short length")
            << QByteArray(key + B::hex("8201")) << json(R"({"error": "Invalid BER length after UAS UL"})");
        // The length says 16 bytes and 5 are there. Nothing of the partial set is decoded; the
        // error is the only member.
        QTest::newRow("declared length beyond the packet")
            << QByteArray(key + B::hex("10") + B::hex("0102030405"))
            << json(R"({"error": "Packet shorter than declared payload"})");
        // 0x88 announces eight length bytes, here the largest 64-bit number. A bounds check that
        // added it to an offset would wrap around and accept the packet, so this row guards the
        // way the comparison is made.
        QTest::newRow("huge declared length") << QByteArray(key + B::hex("88FFFFFFFFFFFFFFFF") + B::hex("0102"))
                                              << json(R"({"error": "Packet shorter than declared payload"})");
        // With no room for a checksum the two _crc members are left out altogether, which is
        // different from a checksum that was tested and found wrong.
        QTest::newRow("empty set, 17 bytes: no checksum")
            << QByteArray(key + B::hex("00")) << json(R"({"ST0601": {"_hasUasUL": true}})");
        QTest::newRow("time with its checksum")
            << KlvPacketBuilder().add(2, time).packet()
            << json(R"({"ST0601": {"UNIX_TIMESTAMP": 256, "_hasUasUL": true, "_crcChecked": true, "_crcOk": true}})");
        // The length 0x0A = 10 covers the tag, the length byte and the 8 bytes of time. A failed
        // checksum is only reported in _crcOk; the time stamp is still delivered.
        QTest::newRow("no checksum element: the sum is still checked")
            << QByteArray(key + B::hex("0A") + B::element(2, time))
            << json(R"({"ST0601": {"UNIX_TIMESTAMP": 256, "_hasUasUL": true, "_crcChecked": true, "_crcOk": false}})");
        // Without the key there is no packet frame to sum over, so the _crc members are absent and
        // _hasUasUL is false.
        QTest::newRow("no key: the whole payload is the set")
            << B::element(2, time) << json(R"({"ST0601": {"UNIX_TIMESTAMP": 256, "_hasUasUL": false}})");
        QTest::newRow("repeated tag gives an array")
            << KlvPacketBuilder().add(2, time).add(2, B::hex("0000000000000200")).packet()
            << json(
                   R"({"ST0601": {"UNIX_TIMESTAMP": [256, 512], "_hasUasUL": true, "_crcChecked": true, "_crcOk": true}})");
        // A second value turns the member into an array and a third must be appended to it, not
        // nested in a new array. localSet() gives the elements without key and checksum, hence the
        // missing _crc members.
        QTest::newRow("three repeats extend the array")
            << KlvPacketBuilder().addHex(8, "01").addHex(8, "02").addHex(8, "03").localSet()
            << json(R"({"ST0601": {"PLATFORM_TRUE_AIRSPEED": [1, 2, 3], "_hasUasUL": false}})");
        QTest::newRow("text tag") << B::element(10, "ABC")
                                  << json(R"({"ST0601": {"PLATFORM_DESIGNATION": "ABC", "_hasUasUL": false}})");
        // One byte that is not text turns the whole value into hexadecimal, including the 0x41
        // that would have been a letter.
        QTest::newRow("text tag with a byte outside text")
            << B::element(10, B::hex("41FF"))
            << json(R"({"ST0601": {"PLATFORM_DESIGNATION": "0x41FF", "_hasUasUL": false}})");
        // The explicit size 6 keeps the final NUL, which would otherwise end the C string and be
        // lost. These control characters count as text, so the value does not fall back to
        // hexadecimal.
        QTest::newRow("text tag with tab, line breaks and NUL")
            << B::element(11, QByteArray("E\tO\r\n\0", 6))
            << json(R"({"ST0601": {"IMAGE_SOURCE_SENSOR": "E\tO\r\n\u0000", "_hasUasUL": false}})");
        QTest::newRow("unnamed tag as hexadecimal")
            << B::element(3, B::hex("0102")) << json(R"({"ST0601": {"": "0x0102", "_hasUasUL": false}})");
        // Three different tags without a name meet under the empty name in the order of the
        // packet. Tag 81 has a numeric form, so the array may mix strings and numbers.
        QTest::newRow("unnamed tags share the empty name")
            << QByteArray(B::element(3, B::hex("0102")) + B::element(4, B::hex("0304"))
                          + B::element(81, B::hex("0001")))
            << json(R"({"ST0601": {"": ["0x0102", "0x0304", 1], "_hasUasUL": false}})");
        // An element of length zero still produces its member, with just the prefix as its value.
        QTest::newRow("empty raw value") << B::element(3, QByteArray())
                                         << json(R"({"ST0601": {"": "0x", "_hasUasUL": false}})");
        // packet() appends a real checksum after these elements, and only that closing one is
        // taken out of the result. An earlier element with tag 1 is treated as an unnamed raw
        // value, and the sum still holds because it covers the real packet.
        QTest::newRow("checksum element not at the end stays")
            << KlvPacketBuilder().addHex(1, "ABCD").addHex(5, "FFFF").packet()
            << json(R"({"ST0601": {"": "0xABCD", "PLATFORM_HEADING_ANGLE": 360,
                        "_hasUasUL": true, "_crcChecked": true, "_crcOk": true}})");
        // The last element has tag 13 and claims 4 bytes where one is left. It is dropped without
        // an error member, so a caller cannot tell from the result that the set was cut short.
        QTest::newRow("truncated last element keeps the earlier ones")
            << QByteArray(B::element(5, B::hex("FFFF")) + B::hex("0D0455"))
            << json(R"({"ST0601": {"PLATFORM_HEADING_ANGLE": 360, "_hasUasUL": false}})");
        // The items of the published all-items example, each under its own
        // name: the call sign is text and the take-off time comes in seven
        // bytes.
        QTest::newRow("call sign and tags 131 to 137 under their published names")
            << KlvPacketBuilder()
                   .add(59, "TOP GUN")
                   .addHex(131, "0459F4A6AA4AA8")
                   .addHex(132, "0257C0")
                   .addHex(133, "0A")
                   .addHex(134, "3700")
                   .add(135, "Frequency Hopping")
                   .addHex(136, "25")
                   .addHex(137, "F0BDC0")
                   .localSet()
            << json(R"({"ST0601": {"PLATFORM_CALL_SIGN": "TOP GUN", "TAKE_OFF_TIME": 1224807209913000,
                        "TRANSMISSION_FREQUENCY": 2400, "ON_BOARD_MI_STORAGE_CAPACITY": 10, "ZOOM_PERCENTAGE": 55,
                        "COMMUNICATIONS_METHOD": "Frequency Hopping", "LEAP_SECONDS": 37,
                        "CORRECTION_OFFSET": -1000000, "_hasUasUL": false}})");
        // Tag 128 does not fit the 7 bits of a single BER-OID byte and is written as 81 00. A
        // reader taking one byte per tag would lose its place here.
        QTest::newRow("tag 128 in BER-OID form")
            << B::element(128, B::hex("0102")) << json(R"({"ST0601": {"WAVELENGTHS_LIST": 258, "_hasUasUL": false}})");
        // The 200-byte value pushes both its own length and that of the set past 127, the limit of
        // the one-byte form. The expected text is built with arg() because the value appears as
        // 400 hexadecimal digits.
        QTest::newRow("long-form set length")
            << KlvPacketBuilder().add(3, QByteArray(200, 'x')).addHex(8, "93").packet()
            << json(QString(R"({"ST0601": {"": "0x%1", "PLATFORM_TRUE_AIRSPEED": 147,
                               "_hasUasUL": true, "_crcChecked": true, "_crcOk": true}})")
                        .arg(QString(QByteArray(200, 'x').toHex().toUpper()))
                        .toLatin1()
                        .constData());

        // Element 74 holds a local set with its own tag numbering: tag 8 is an airspeed outside it
        // and a frame width inside.
        QTest::newRow("VMTI frame size")
            << B::element(74, B::element(8, B::hex("0780")) + B::element(9, B::hex("0438")))
            << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_FRAME_WIDTH": 1920, "VMTI_FRAME_HEIGHT": 1080},
                        "_hasUasUL": false}})");
        // Integers are read at the length they come in, so one byte 0xFF gives 255 and no leading
        // zero is needed.
        QTest::newRow("VMTI frame width of one byte")
            << B::element(74, B::element(8, B::hex("FF")))
            << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_FRAME_WIDTH": 255}, "_hasUasUL": false}})");
        // Whether a value becomes text depends on its tag and not only on its bytes: "EO" is
        // printable, yet tag 10 of this set gives 0x454F while tag 3 gives text.
        QTest::newRow("VMTI text and hexadecimal members")
            << B::element(74, B::element(3, "Tracker") + B::element(10, "EO") + B::element(14, B::hex("01")))
            << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_SYSTEM_NAME": "Tracker", "VMTI_SOURCE_SENSOR": "0x454F",
                        "": "0x01"}, "_hasUasUL": false}})");
        // The number in front of each target becomes VTARGET_ID although it has no tag. The
        // confidence byte is a percentage, so 0x50 = 80 becomes 0.8. The second number, 300,
        // exercises the two-byte form.
        QTest::newRow("two targets") << B::element(
            74, B::element(101, vtarget(1, B::element(1, B::hex("0FD2C0")) + B::element(5, B::hex("50")))
                                    + vtarget(300, B::element(19, B::hex("0100")) + B::element(20, B::hex("02")))))
                                     << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_VTARGET_SERIES": [
                        {"VTARGET_ID": 1, "VTARGET_CENTROID": 1036992, "VTARGET_CONFIDENCE_LEVEL": 0.8},
                        {"VTARGET_ID": 300, "VTARGET_CENTROID_ROW": 256, "VTARGET_CENTROID_COLUMN": 2}]},
                        "_hasUasUL": false}})");
        // The rule for unnamed and repeated tags also holds inside a target: the two elements with
        // tag 30 gather in one array under the empty name.
        QTest::newRow("target with hexadecimal and unnamed members")
            << B::element(74, B::element(101, vtarget(7, B::element(17, B::hex("0A0B")) + B::element(30, B::hex("01"))
                                                             + B::element(30, B::hex("02")))))
            << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_VTARGET_SERIES": [
                        {"VTARGET_ID": 7, "VTARGET_LOCATION_PACK": "0x0A0B", "": ["0x01", "0x02"]}]},
                        "_hasUasUL": false}})");
        // The series 01 05 is one entry of length 1, a target number with no element after it,
        // which is rejected. The damage stays within that member: the frame width beside it and
        // the heading outside it survive.
        QTest::newRow("malformed target series is left out alone")
            << QByteArray(B::element(5, B::hex("FFFF"))
                          + B::element(74, B::element(8, B::hex("0780")) + B::element(101, B::hex("0105"))))
            << json(R"({"ST0601": {"PLATFORM_HEADING_ANGLE": 360, "VMTI_LOCAL_SET": {"VMTI_FRAME_WIDTH": 1920},
                        "_hasUasUL": false}})");
        // Confidences are percentages again: 0x64 = 100 gives 1 and 0x32 = 50 gives 0.5. The
        // second ontology has only a number, so an entry lists just the members it received and
        // nothing is filled in.
        QTest::newRow("algorithm and ontology series") << B::element(
            74, B::element(102, seriesOf({B::element(1, B::hex("01")) + B::element(2, "KCF") + B::element(3, "2.1")
                                          + B::element(4, B::hex("03")) + B::element(5, B::hex("64"))}))
                    + B::element(103, seriesOf({B::element(1, B::hex("0002")) + B::element(2, "urn:x")
                                                    + B::element(3, B::hex("32")) + B::element(4, "car"),
                                                B::element(1, B::hex("03"))})))
                                                       << json(R"({"ST0601": {"VMTI_LOCAL_SET": {
                        "VMTI_ALGORITHM_SERIES": [{"ALGORITHM_ID": 1, "ALGORITHM_NAME": "KCF", "ALGORITHM_VERSION": "2.1",
                                                   "ALGORITHM_CLASS": 3, "ALGORITHM_CONFIDENCE": 1}],
                        "VMTI_ONTOLOGY_SERIES": [{"ONTOLOGY_ID": 2, "ONTOLOGY_URI": "urn:x", "ONTOLOGY_CONFIDENCE": 0.5,
                                                  "ONTOLOGY_FAMILY": "car"}, {"ONTOLOGY_ID": 3}]},
                        "_hasUasUL": false}})");
        // A single 00 is an entry of length zero, which makes the algorithm series malformed. Its
        // member is missing altogether instead of being an empty array.
        QTest::newRow("malformed algorithm series keeps the ontology series")
            << B::element(74, B::element(102, B::hex("00")) + B::element(103, seriesOf({B::element(1, B::hex("03"))})))
            << json(
                   R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_ONTOLOGY_SERIES": [{"ONTOLOGY_ID": 3}]}, "_hasUasUL": false}})");
        // A repeated set replaces the earlier one, unlike a repeated plain value, which grows an
        // array. The two are not merged either, so the frame width of the first set is gone.
        QTest::newRow("repeated VMTI set: the last one wins")
            << QByteArray(B::element(74, B::element(8, B::hex("0780"))) + B::element(74, B::element(9, B::hex("0438"))))
            << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_FRAME_HEIGHT": 1080}, "_hasUasUL": false}})");
        QTest::newRow("repeated series: the last one wins")
            << B::element(74, B::element(101, vtarget(1, B::element(4, B::hex("01"))))
                                  + B::element(101, vtarget(2, B::element(4, B::hex("02")))))
            << json(
                   R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_VTARGET_SERIES": [{"VTARGET_ID": 2, "VTARGET_PRIORITY": 2}]},
                        "_hasUasUL": false}})");
        // A series that cannot be read does not undo the one before it.
        QTest::newRow("well-formed then malformed series: the well-formed one stays")
            << B::element(74,
                          B::element(101, vtarget(1, B::element(4, B::hex("01")))) + B::element(101, B::hex("0105")))
            << json(
                   R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_VTARGET_SERIES": [{"VTARGET_ID": 1, "VTARGET_PRIORITY": 1}]},
                        "_hasUasUL": false}})");
        // The first and third series can be read, while 00 is an empty entry and 0A claims ten
        // bytes that are not there. Number 2 must survive the malformed series that follows it.
        QTest::newRow("well-formed, malformed, well-formed series: the last well-formed one wins")
            << B::element(74, B::element(102, seriesOf({B::element(1, B::hex("01"))})) + B::element(102, B::hex("00"))
                                  + B::element(102, seriesOf({B::element(1, B::hex("02"))}))
                                  + B::element(102, B::hex("0A")))
            << json(R"({"ST0601": {"VMTI_LOCAL_SET": {"VMTI_ALGORITHM_SERIES": [{"ALGORITHM_ID": 2}]},
                        "_hasUasUL": false}})");
        // An empty set is a valid value and gives an empty object, so its member is present.
        QTest::newRow("empty VMTI set") << B::element(74, QByteArray())
                                        << json(R"({"ST0601": {"VMTI_LOCAL_SET": {}, "_hasUasUL": false}})");
    }

    // Compares complete objects, so a member too many fails a row just as a missing one does. A
    // new member in the decoder's output therefore means changing the expected text here.
    void decode()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QJsonObject, expected);
        const KlvDecoder decoder;
        const KlvMetadataObject decoded = decoder.decode(payload);
        QCOMPARE(decoded, expected);
    }

    void checksumMismatchStillDecodes()
    {
        QByteArray packet = KlvPacketBuilder().add(2, B::hex("0000000000000100")).packet();
        // The offset is 16 bytes of key, 1 of set length, 1 of tag and 1 of element length, which
        // puts the 8 time bytes at 19 to 26. The change turns 0x0100 into 0x0101 = 257 and leaves
        // the stored checksum as it was.
        packet[26] = char(0x01); // last byte of the time stamp
        const QJsonObject set = KlvDecoder().decode(packet).value("ST0601").toObject();
        QCOMPARE(set.value("UNIX_TIMESTAMP").toDouble(), 257.0);
        QCOMPARE(set.value("_crcChecked"), QJsonValue(true));
        QCOMPARE(set.value("_crcOk"), QJsonValue(false));
    }

    void invalidValuesAreNaN_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("path");

        // Heading needs two bytes, and a value of the wrong length is not stretched or cut to fit.
        // In the next row the length is right, but the pattern is reserved for an error and must
        // not come out as a latitude.
        QTest::newRow("wrong length") << B::element(5, B::hex("FF")) << QStringList {"PLATFORM_HEADING_ANGLE"};
        QTest::newRow("error code") << B::element(13, B::hex("80000000")) << QStringList {"SENSOR_LATITUDE"};
        QTest::newRow("VMTI checksum of one byte")
            << B::element(74, B::element(1, B::hex("01"))) << QStringList {"VMTI_LOCAL_SET", "VMTI_CHECKSUM"};
    }

    void invalidValuesAreNaN()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, path);
        // Follows the path from the outer set inwards, one name at a time. A name that is not
        // there yields an undefined value, which the isDouble check below reports.
        QJsonValue value = KlvDecoder().decode(payload).value("ST0601");
        for (const QString &name : path)
            value = value.toObject().value(name);
        QVERIFY(value.isDouble());
        QVERIFY(std::isnan(value.toDouble()));
    }

    void typicalPacket()
    {
        const KlvMetadataObject decoded = KlvDecoder().decode(KlvPacketBuilder::typicalPacket());
        const QJsonObject set = decoded.value("ST0601").toObject();
        // The time stamp is below 2^53, so a double holds it exactly and no tolerance is needed.
        QCOMPARE(set.value("UNIX_TIMESTAMP").toDouble(), 1224807209913000.0);
        QCOMPARE(set.value("IMAGE_SOURCE_SENSOR").toString(), QStringLiteral("EO"));
        // One step of a four-byte latitude is 180 / 2^32, about 4.2e-8 degrees, so 1e-7 allows for
        // the coarseness of the encoding and little more.
        QVERIFY(qAbs(set.value("SENSOR_LATITUDE").toDouble() - 60.17682296) < 1e-7);
        QCOMPARE(set.value("UAS_LS_VERSION_NUMBER").toDouble(), 13.0);
        QCOMPARE(set.value("_crcOk"), QJsonValue(true));
        const QJsonObject vmti = set.value("VMTI_LOCAL_SET").toObject();
        QCOMPARE(vmti.value("VMTI_FRAME_WIDTH").toDouble(), 1920.0);
        const QJsonArray targets = vmti.value("VMTI_VTARGET_SERIES").toArray();
        QCOMPARE(targets.size(), 2);
        QCOMPARE(targets[1].toObject().value("VTARGET_ID").toDouble(), 2.0);
        QCOMPARE(targets[1].toObject().value("VTARGET_CONFIDENCE_LEVEL").toDouble(), 0.6);
    }

    // Packets of one stream have the same members every time; a decoder must
    // give each packet its own values however packets of different shapes
    // alternate.
    void alternatingShapesDecodeAlike()
    {
        // The shapes differ in one respect at a time: the same two tags in both orders, one tag
        // repeated, and a set without a key. A decoder that recognised a shape by its tags alone,
        // without order or number, would mix up their values.
        const QList<QByteArray> packets = {
            KlvPacketBuilder::typicalPacket(),
            KlvPacketBuilder().addHex(5, "0000").addHex(8, "01").packet(),
            KlvPacketBuilder().addHex(8, "02").addHex(5, "FFFF").packet(),
            KlvPacketBuilder().addHex(5, "8000").addHex(8, "03").addHex(8, "04").packet(),
            B::element(3, B::hex("AA")),
        };
        const KlvDecoder decoder;
        QList<QJsonObject> first;
        for (const QByteArray &p : packets)
            first << decoder.decode(p);
        // The later rounds compare only against these first results, so a mistake made the same
        // way each time would go unseen. These two checks tie the first pass to known values.
        QCOMPARE(first[1].value("ST0601").toObject().value("PLATFORM_TRUE_AIRSPEED").toDouble(), 1.0);
        QCOMPARE(first[2].value("ST0601").toObject().value("PLATFORM_HEADING_ANGLE").toDouble(), 360.0);
        // Going backwards gives most packets a different predecessor than in the first pass, so
        // values left over from another shape would show.
        for (int round = 0; round < 3; ++round) {
            for (qsizetype i = packets.size() - 1; i >= 0; --i)
                QCOMPARE(decoder.decode(packets[i]), first[i]);
        }
    }

    // A packet that repeats one tag to its end (the input that froze the
    // view): every repeat is one member of one array, in order.
    void repeatedTagPacket()
    {
        KlvPacketBuilder builder;
        int count = 0;
        // An element takes 3 bytes here, so the loop ends after about 21800 of them. The 32 bytes
        // held back leave room for the key, the set length and the checksum, which keeps the
        // packet below 64 KiB.
        while (builder.localSet().size() < 65536 - 32)
            builder.add(8, QByteArray(1, char(count++ % 200)));
        const QJsonObject set = KlvDecoder().decode(builder.packet()).value("ST0601").toObject();
        const QJsonArray values = set.value("PLATFORM_TRUE_AIRSPEED").toArray();
        QCOMPARE(values.size(), count);
        QCOMPARE(values.first().toDouble(), 0.0);
        // The values run from 0 to 199 and start again, so the last one shows that the end of the
        // array has the right element, not just that the count is right.
        QCOMPARE(values.last().toDouble(), double((count - 1) % 200));
        QCOMPARE(set.value("_crcOk"), QJsonValue(true));
    }

    // The decoder writes a new packet's values into the objects of the last
    // packet of the same shape: what a caller still holds must not change,
    // whole or in part.
    void heldResultsStayAsTheyWere()
    {
        // The three packets have the same shape and go through one decoder, with the earlier
        // results kept alive across the later calls. Using a new decoder for each packet would
        // leave nothing to test.
        const KlvDecoder decoder;
        const KlvMetadataObject first = decoder.decode(KlvPacketBuilder::typicalPacket(0));
        // The copy goes through JSON text because a plain QJsonObject copy shares its data with
        // the original. A write into shared data would change both, and the comparison at the end
        // would still succeed.
        const QJsonObject firstCopy = QJsonDocument::fromJson(QJsonDocument(first).toJson()).object();
        // Only the inner object is kept and the outer ones are released at once. The decoder may
        // then be free to reuse the outer objects but not this inner one, which is the partial
        // case.
        QJsonObject vmti = decoder.decode(KlvPacketBuilder::typicalPacket(1))
                               .value("ST0601")
                               .toObject()
                               .value("VMTI_LOCAL_SET")
                               .toObject();
        const QJsonObject vmtiCopy = QJsonDocument::fromJson(QJsonDocument(vmti).toJson()).object();
        // Taken one level deeper, from inside the array. The second target's centroid grows by 2
        // per frame, so this one must stay at 0x07E900 + 2 while the third packet has + 4.
        const QJsonObject targetOf2 = vmti.value("VMTI_VTARGET_SERIES").toArray().at(1).toObject();
        const KlvMetadataObject third = decoder.decode(KlvPacketBuilder::typicalPacket(2));

        QCOMPARE(first, firstCopy);
        QCOMPARE(vmti, vmtiCopy);
        QCOMPARE(targetOf2.value("VTARGET_CENTROID").toDouble(), double(0x07E900 + 2));
        const QJsonObject thirdTarget = third.value("ST0601")
                                            .toObject()
                                            .value("VMTI_LOCAL_SET")
                                            .toObject()
                                            .value("VMTI_VTARGET_SERIES")
                                            .toArray()
                                            .at(1)
                                            .toObject();
        QCOMPARE(thirdTarget.value("VTARGET_CENTROID").toDouble(), double(0x07E900 + 4));
        QCOMPARE(third.value("ST0601").toObject().value("UNIX_TIMESTAMP").toDouble(), 1224807209913000.0 + 2 * 33333);
        // A packet of that shape decoded from scratch gives the same object.
        QCOMPARE(KlvDecoder().decode(KlvPacketBuilder::typicalPacket(2)), third);
    }

    // The class name is "KlvDecoder" only if the class carries its own meta-object; without
    // Q_OBJECT it would read "QObject". The decoder is not deleted here because its parent owns
    // it.
    void isQObject()
    {
        QObject parent;
        auto *decoder = new KlvDecoder(&parent);
        QCOMPARE(decoder->metaObject()->className(), "KlvDecoder");
        QCOMPARE(decoder->parent(), &parent);
    }
};

QTEST_GUILESS_MAIN(tst_KlvDecoder)
#include "tst_klvdecoder.moc"
