// The UAS local set: codec families, the tag table with its ranges, the
// checksum and the tag names.
#include <video/klv/klvber.h>
#include <video/klv/klvdecoder.h>
#include <video/klv/klvregistry.h>
#include <video/klv/st0601.h>

#include "klvtestbytes.h"

#include <QtTest>

#include <cmath>

namespace {

// Looks a tag up under set code 0x01, the one for the UAS set. A tag without a registered codec
// gives null, which tagTable relies on and the value tests check before they call the codec.
const KLVRegistry::Codec *codecOf(int tag)
{
    return KLVRegistry::instance().find(KLVBer::syntheticKey(0x01, uint32_t(tag)));
}

} // namespace

class tst_St0601 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other tests. The decoder is destroyed again at once; no test below uses
    // the object itself, they go through the registry or call the functions directly.
    void initTestCase() { KlvDecoder decoder; }

    // The values are hex text that bytes() turns into raw bytes. An expected NaN means that the
    // codec must refuse the input. A tolerance of 0 selects QCOMPARE, any other an absolute limit.
    void decodeValue_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");
        // Allowed error: one step of the tag's resolution for the values
        // printed with fewer digits in the published examples.
        QTest::addColumn<double>("tolerance");

        QTest::newRow("heading FFFF") << 5 << QByteArray("FFFF") << 360.0 << 0.0;
        QTest::newRow("heading 0000") << 5 << QByteArray("0000") << 0.0 << 0.0;
        // The full scale is 65535 steps, not 65536, so the middle pattern is about 180.0027
        // degrees and not 180.
        QTest::newRow("heading 8000") << 5 << QByteArray("8000") << 360.0 / 65535 * 32768 << 0.0;
        // The heading has a fixed width of two bytes. A shorter value is refused, not padded.
        QTest::newRow("heading of one byte") << 5 << QByteArray("FF") << NaN << 0.0;
        // The most negative 32-bit number is kept apart as an error code. The valid numbers
        // therefore run evenly from -2147483647 to 2147483647, which the next two rows map to -90
        // and 90.
        QTest::newRow("latitude error code") << 13 << QByteArray("80000000") << NaN << 0.0;
        QTest::newRow("latitude max") << 13 << QByteArray("7FFFFFFF") << 90.0 << 0.0;
        QTest::newRow("latitude min") << 13 << QByteArray("80000001") << -90.0 << 0.0;
        QTest::newRow("pitch error code") << 6 << QByteArray("8000") << NaN << 0.0;
        // Altitude has an offset: -900 plus the raw value times 19900 / 65535. Raw 0 is thus the
        // low end and not sea level.
        QTest::newRow("altitude 0000") << 15 << QByteArray("0000") << -900.0 << 0.0;
        QTest::newRow("altitude FFFF") << 15 << QByteArray("FFFF") << 19000.0 << 0.0;
        // This time tag takes exactly eight bytes, in contrast to tag 131 below, which accepts one
        // to eight.
        QTest::newRow("time of 7 bytes") << 2 << QByteArray("00000000000001") << NaN << 0.0;
        QTest::newRow("time 256") << 2 << QByteArray("0000000000000100") << 256.0 << 0.0;
        // The stored byte counts in steps of two: 0x64 is 100, which stands for 200.
        QTest::newRow("gate width 0x64") << 43 << QByteArray("64") << 200.0 << 0.0;
        // A signed byte: 0xF6 is 246, and 246 - 256 is -10.
        QTest::newRow("air temperature 0xF6") << 39 << QByteArray("F6") << -10.0 << 0.0;
        // A byte scaled to a range, with 255 steps covering 0 to 100.
        QTest::newRow("wind speed FF") << 36 << QByteArray("FF") << 100.0 << 0.0;
        QTest::newRow("tag 81 two bytes") << 81 << QByteArray("0102") << 258.0 << 0.0;
        QTest::newRow("tag 142 of three bytes") << 142 << QByteArray("010203") << NaN << 0.0;

        // Departures that conforming payloads need.
        QTest::newRow("offset corner max is 0.075") << 26 << QByteArray("7FFF") << 0.075 << 0.0;
        // 0x8001 is -32767 as a signed number, the lowest one in use, so it maps to the full
        // negative offset.
        QTest::newRow("offset corner min") << 33 << QByteArray("8001") << -0.075 << 0.0;
        // The flags may take one or two bytes, read as one big-endian number: 0x0102 is 256 + 2. A
        // third byte makes the value invalid.
        QTest::newRow("flags of one byte") << 47 << QByteArray("05") << 5.0 << 0.0;
        QTest::newRow("flags of two bytes") << 47 << QByteArray("0102") << 258.0 << 0.0;
        QTest::newRow("flags of three bytes") << 47 << QByteArray("010203") << NaN << 0.0;
        QTest::newRow("sideslip full spans 180") << 93 << QByteArray("7FFFFFFF") << 180.0 << 0.0;
        QTest::newRow("time airborne of one byte") << 110 << QByteArray("2A") << 42.0 << 0.0;
        // Leading zero bytes are accepted as long as the length is within four. The row after this
        // holds the same number in five bytes and is refused, so it is the length that decides and
        // not the size of the number.
        QTest::newRow("time airborne of four bytes") << 110 << QByteArray("00010000") << 65536.0 << 0.0;
        QTest::newRow("time airborne of five bytes") << 110 << QByteArray("0000010000") << NaN << 0.0;
        // ST 1201 values: 0..360 in two bytes scales by 2^-6, so 0x2D00 is 180.
        QTest::newRow("course angle, ST 1201") << 112 << QByteArray("2D00") << 180.0 << 0.0;
        // In ST 1201 the length sets the resolution. The extra byte makes the steps 256 times
        // finer, 2^-14, and 0x2D0000 times that is 180 again.
        QTest::newRow("course angle of three bytes") << 112 << QByteArray("2D0000") << 180.0 << 0.0;
        // ST 1201 stores the distance from the low end of the range, so zero isn't stored as zero
        // for a signed quantity. 0x3E80 is 16000 steps above that end.
        QTest::newRow("azimuth rate zero, ST 1201") << 117 << QByteArray("3E80") << 0.0 << 0.0;
        // A special pattern outside the ordinary values. The encoder test expects the same bytes
        // when NaN is written to tag 112.
        QTest::newRow("azimuth rate NaN pattern") << 117 << QByteArray("D000") << NaN << 0.0;
        // With three bytes the step is 2^-16, so the first byte is the whole percentage: 0x32 is
        // 50.
        QTest::newRow("storage full 50 %") << 120 << QByteArray("320000") << 50.0 << 0.0;
        // Tags 131 to 137 in their published formats. The take-off time is
        // an unsigned value of one to eight bytes: the published example
        // writes it in seven.
        QTest::newRow("131 example time in 7 bytes")
            << 131 << QByteArray("0459F4A6AA4AA8") << 1224807209913000.0 << 0.0;
        // The same number with a leading zero byte must decode to the same time.
        QTest::newRow("131 time in 8 bytes") << 131 << QByteArray("000459F4A6AA4AA8") << 1224807209913000.0 << 0.0;
        QTest::newRow("131 of one byte") << 131 << QByteArray("2A") << 42.0 << 0.0;
        // The number is just 1, but nine bytes exceed the longest length allowed.
        QTest::newRow("131 of nine bytes") << 131 << QByteArray("000000000000000001") << NaN << 0.0;
        // 0x0257C0 is 153536. In steps of 2^-6 that is 2399, and the range starts at 1, which
        // gives 2400.
        QTest::newRow("132 ST 1201 1..99999, example 2400") << 132 << QByteArray("0257C0") << 2400.0 << 0.0;
        QTest::newRow("132 of nine bytes") << 132 << QByteArray("000000000000000001") << NaN << 0.0;
        QTest::newRow("133 of one byte") << 133 << QByteArray("0A") << 10.0 << 0.0;
        QTest::newRow("133 of four bytes") << 133 << QByteArray("00010000") << 65536.0 << 0.0;
        QTest::newRow("133 of five bytes") << 133 << QByteArray("0000010000") << NaN << 0.0;
        // 0x3700 is 14080 in steps of 2^-8, hence 55. The third byte in the next row merely adds
        // finer fractions.
        QTest::newRow("134 ST 1201 0..100, example 55") << 134 << QByteArray("3700") << 55.0 << 0.0;
        QTest::newRow("134 of three bytes") << 134 << QByteArray("370000") << 55.0 << 0.0;
        // The sign comes from the top bit of the bytes present, whatever their number. A single
        // 0xFF is therefore -1 and not 255.
        QTest::newRow("136 signed, one byte") << 136 << QByteArray("FF") << -1.0 << 0.0;
        QTest::newRow("136 signed, two bytes") << 136 << QByteArray("0025") << 37.0 << 0.0;
        QTest::newRow("136 signed, four bytes") << 136 << QByteArray("FFFFFFDD") << -35.0 << 0.0;
        QTest::newRow("136 of five bytes") << 136 << QByteArray("0000000025") << NaN << 0.0;
        QTest::newRow("137 signed, one byte") << 137 << QByteArray("FF") << -1.0 << 0.0;
        // The sign bit is bit 23 here. Read without extending it, the value would be 16777016.
        QTest::newRow("137 signed, three bytes") << 137 << QByteArray("FFFF38") << -200.0 << 0.0;
        QTest::newRow("137 signed, eight bytes") << 137 << QByteArray("FFFFFFFFFFF0BDC0") << -1000000.0 << 0.0;
        // 0x0F has its top bit clear, so three bytes can hold this number as positive. Its
        // negative counterpart in three bytes is 0xF0BDC0, which the encoder test expects.
        QTest::newRow("137 positive") << 137 << QByteArray("0F4240") << 1000000.0 << 0.0;
        QTest::newRow("137 of nine bytes") << 137 << QByteArray("000000000000000001") << NaN << 0.0;

        // Examples printed with the published tag definitions.
        QTest::newRow("example time") << 2 << QByteArray("000459F4A6AA4AA8") << 1224807209913000.0 << 0.0;
        // 0x71C2 is 29122, and 29122 * 360 / 65535 is about 159.9744. The tolerance is one such
        // step, about 0.0055 degrees.
        QTest::newRow("example heading") << 5 << QByteArray("71C2") << 159.9744 << 360.0 / 65535;
        // 0xFD3D is -707 as a signed number, and -707 * 20 / 32767 is about -0.43153. The step is
        // 40 / 65534 because the error code takes one of the 65536 patterns.
        QTest::newRow("example pitch") << 6 << QByteArray("FD3D") << -0.4315251 << 40.0 / 65534;
        QTest::newRow("example roll") << 7 << QByteArray("08B8") << 3.405814 << 100.0 / 65534;
        QTest::newRow("example true airspeed") << 8 << QByteArray("93") << 147.0 << 0.0;
        QTest::newRow("example indicated airspeed") << 9 << QByteArray("9F") << 159.0 << 0.0;
        QTest::newRow("example sensor latitude") << 13 << QByteArray("5595B66D") << 60.17682296 << 1e-7;
        QTest::newRow("example sensor longitude") << 14 << QByteArray("5B5360C4") << 128.42675904 << 1e-7;
        // 0xC221 is 49697. Scaled by 19900 / 65535 it gives about 15090.72, and the offset of -900
        // brings it to 14190.72.
        QTest::newRow("example sensor altitude") << 15 << QByteArray("C221") << 14190.72 << 19900.0 / 65535;
        QTest::newRow("example horizontal fov") << 16 << QByteArray("CD9C") << 144.5713 << 180.0 / 65535;
        QTest::newRow("example vertical fov") << 17 << QByteArray("D917") << 152.6436 << 180.0 / 65535;
        // Unsigned from 0 to 360, while the relative elevation in the next row is signed: its
        // first byte 0x87 has the top bit set, so the angle is negative.
        QTest::newRow("example relative azimuth") << 18 << QByteArray("724A0A20") << 160.71921147 << 1e-7;
        QTest::newRow("example relative elevation") << 19 << QByteArray("87F84B86") << -168.79232483 << 1e-7;
        QTest::newRow("example relative roll") << 20 << QByteArray("7DC55ECE") << 176.86543819 << 1e-6;
        QTest::newRow("example slant range") << 21 << QByteArray("03830926") << 68590.98 << 0.01;
        QTest::newRow("example target width") << 22 << QByteArray("1281") << 722.8199 << 10000.0 / 65535;
        QTest::newRow("example frame center latitude") << 23 << QByteArray("F101A229") << -10.54238863 << 1e-7;
        QTest::newRow("example frame center longitude") << 24 << QByteArray("14BC082B") << 29.15789012 << 1e-7;
        QTest::newRow("example frame center elevation") << 25 << QByteArray("34F3") << 3216.037 << 19900.0 / 65535;
    }

    void decodeValue()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const KLVRegistry::Codec *codec = codecOf(tag);
        QVERIFY(codec);
        const double decoded = codec->decode(bytes(value));
        // NaN is not equal to itself under ==, so it needs a check of its own. The message shows
        // what was decoded instead.
        if (std::isnan(expected)) {
            QVERIFY2(std::isnan(decoded), qPrintable(QString::number(decoded)));
        } else if (tolerance == 0) {
            // For doubles QCOMPARE allows a tiny relative error. Around an expected 0.0 that
            // leaves no practical slack, so the zero rows demand an exact zero.
            QCOMPARE(decoded, expected);
        } else {
            QVERIFY2(std::abs(decoded - expected) <= tolerance,
                     qPrintable(QStringLiteral("%1 vs %2").arg(decoded, 0, 'g', 12).arg(expected, 0, 'g', 12)));
        }
    }

    // The opposite direction, with stress on input that has no exact place in the format: NaN,
    // values outside the range, and numbers whose length depends on their size.
    void encodeValue_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("pitch NaN gives the error code") << 6 << NaN << QByteArray("8000");
        QTest::newRow("pitch 25 clamps to 20") << 6 << 25.0 << QByteArray("7FFF");
        // Clamping must stop at -32767. One step further is 0x8000, which a reader would take for
        // the error code and not for -20 degrees.
        QTest::newRow("pitch -25 clamps to -20, never the error code") << 6 << -25.0 << QByteArray("8001");
        QTest::newRow("latitude NaN") << 13 << NaN << QByteArray("80000000");
        QTest::newRow("heading 360") << 5 << 360.0 << QByteArray("FFFF");
        QTest::newRow("heading out of range") << 5 << 400.0 << QByteArray("FFFF");
        // All 65536 patterns of the heading are valid angles, so there is no error code to write.
        // NaN becomes 0000, which reads back as a heading of 0.
        QTest::newRow("heading NaN writes the low end") << 5 << NaN << QByteArray("0000");
        QTest::newRow("altitude -900") << 15 << -900.0 << QByteArray("0000");
        // In C++, converting a negative, oversized or NaN double to an unsigned integer is
        // undefined, so the three cases from here on must be settled before the conversion: low
        // end, high end and zero.
        QTest::newRow("time below zero") << 2 << -5.0 << QByteArray("0000000000000000");
        QTest::newRow("time beyond 64 bits") << 2 << 1e30 << QByteArray("FFFFFFFFFFFFFFFF");
        QTest::newRow("time NaN") << 2 << NaN << QByteArray("0000000000000000");
        // The fraction is dropped, not rounded: 147.9 is written as 147, which is 0x93.
        QTest::newRow("airspeed truncates") << 8 << 147.9 << QByteArray("93");
        QTest::newRow("air temperature -10") << 39 << -10.0 << QByteArray("F6");
        // The low end of a signed byte, -128, is 0x80. Unlike for pitch, the clamp goes all the
        // way down to it.
        QTest::newRow("air temperature clamps") << 39 << -300.0 << QByteArray("80");
        QTest::newRow("gate width 200") << 43 << 200.0 << QByteArray("64");
        QTest::newRow("flags in one byte") << 47 << 5.0 << QByteArray("05");
        QTest::newRow("flags need two bytes") << 47 << 258.0 << QByteArray("0102");
        // 180 times 64 is 11520, or 0x2D00, the reverse of the decoding row.
        QTest::newRow("course angle 180") << 112 << 180.0 << QByteArray("2D00");
        QTest::newRow("course angle NaN") << 112 << NaN << QByteArray("D000");
        // The leading zero byte of the eight-byte form is dropped. The decoder accepts both forms,
        // but the encoder writes the short one.
        QTest::newRow("131 time in the fewest bytes") << 131 << 1224807209913000.0 << QByteArray("0459F4A6AA4AA8");
        QTest::newRow("131 small time") << 131 << 256.0 << QByteArray("0100");
        QTest::newRow("132 frequency 2400") << 132 << 2400.0 << QByteArray("0257C0");
        QTest::newRow("133 in the fewest bytes") << 133 << 65536.0 << QByteArray("010000");
        QTest::newRow("134 zoom 55") << 134 << 55.0 << QByteArray("3700");
        QTest::newRow("136 -1 in one byte") << 136 << -1.0 << QByteArray("FF");
        // The single byte 0xC8 would read back as -56, so a zero byte in front has to keep the
        // sign positive.
        QTest::newRow("136 200 needs two bytes") << 136 << 200.0 << QByteArray("00C8");
        QTest::newRow("137 -1 in one byte") << 137 << -1.0 << QByteArray("FF");
        // Two signed bytes reach down to -32768, three to -8388608, so three is the shortest
        // length that fits.
        QTest::newRow("137 -1000000 in three bytes") << 137 << -1000000.0 << QByteArray("F0BDC0");
    }

    void encodeValue()
    {
        QFETCH(int, tag);
        QFETCH(double, value);
        const KLVRegistry::Codec *codec = codecOf(tag);
        QVERIFY(codec);
        // Compares hex text so that a failure prints readable bytes. QTEST fetches the expected
        // column by its name.
        QTEST(toHex(codec->encode(value)), "expected");
    }

    // Calls the codec factories directly, without the registry, to reach argument orders and
    // limits apart from the tag table.
    void linearFactoriesIgnoreArgumentOrder()
    {
        using namespace misb::st0601::detail;
        const std::vector<uint8_t> value = bytes("4000");
        // The range runs from -100 to 100 either way. 0x4000 is about a quarter of the scale, so
        // both decode to roughly -50. Taking the arguments literally would mirror the result to
        // about +50.
        QCOMPARE(codec_u16_linear(100, -100).decode(value), codec_u16_linear(-100, 100).decode(value));
        QCOMPARE(toHex(codec_u8_linear(100, 0).encode(100)), QByteArray("FF"));
        QCOMPARE(toHex(codec_u32_linear(0, 360).encode(360)), QByteArray("FFFFFFFF"));
        // 0xC0000000 is -1073741824. The divisor is 2^31 - 1, so the result is slightly beyond
        // -90.
        QCOMPARE(codec_s32_symmetric(180).decode(bytes("C0000000")), -180.0 * 1073741824 / 2147483647);
        QCOMPARE(codec_u8_direct().decode(bytes("FF")), 255.0);
        QCOMPARE(codec_u16_direct().decode(bytes("FFFF")), 65535.0);
        // 1000 in steps of two is 500, which a byte can't hold. The result is clamped to 255 and
        // must not wrap.
        QCOMPARE(toHex(codec_px_step2_u8().encode(1000)), QByteArray("FF"));
        // A double has 53 bits of precision, so the largest 64-bit time becomes 2^64 on both sides
        // of the comparison.
        QCOMPARE(codec_time_u64().decode(bytes("FFFFFFFFFFFFFFFF")), 18446744073709551615.0);
    }

    // Codec and name are independent of each other. Text tags and the nested VMTI set have a name
    // but no numeric codec, tag 81 has a codec but no name, and some tags have neither. An empty
    // name stands for none.
    void tagTable_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("hasCodec");
        QTest::addColumn<QString>("name");

        QTest::newRow("checksum") << 1 << false << "";
        QTest::newRow("time") << 2 << true << "UNIX_TIMESTAMP";
        QTest::newRow("mission id") << 3 << false << "";
        QTest::newRow("tail number") << 4 << false << "";
        QTest::newRow("designation is text") << 10 << false << "PLATFORM_DESIGNATION";
        QTest::newRow("coordinate system is text") << 12 << false << "IMAGE_COORDINATE_SYSTEM";
        QTest::newRow("48") << 48 << false << "";
        QTest::newRow("call sign is text") << 59 << false << "PLATFORM_CALL_SIGN";
        QTest::newRow("66") << 66 << false << "";
        QTest::newRow("70") << 70 << false << "";
        QTest::newRow("73") << 73 << false << "";
        QTest::newRow("VMTI set") << 74 << false << "VMTI_LOCAL_SET";
        QTest::newRow("81 has a codec but no name") << 81 << true << "";
        QTest::newRow("106") << 106 << false << "";
        // The list tags, such as this one and 138 to 141, do have a codec, unlike the text tags.
        QTest::newRow("128") << 128 << true << "WAVELENGTHS_LIST";
        QTest::newRow("131") << 131 << true << "TAKE_OFF_TIME";
        QTest::newRow("132") << 132 << true << "TRANSMISSION_FREQUENCY";
        QTest::newRow("133") << 133 << true << "ON_BOARD_MI_STORAGE_CAPACITY";
        QTest::newRow("134") << 134 << true << "ZOOM_PERCENTAGE";
        QTest::newRow("135 is text") << 135 << false << "COMMUNICATIONS_METHOD";
        QTest::newRow("136") << 136 << true << "LEAP_SECONDS";
        QTest::newRow("137") << 137 << true << "CORRECTION_OFFSET";
        QTest::newRow("138") << 138 << true << "PAYLOAD_LIST";
        QTest::newRow("139") << 139 << true << "ACTIVE_PAYLOADS";
        QTest::newRow("140") << 140 << true << "WEAPONS_STORES";
        QTest::newRow("141") << 141 << true << "WAYPOINT_LIST";
        QTest::newRow("142") << 142 << true << "VIEW_DOMAIN";
        QTest::newRow("143") << 143 << false << "";
        QTest::newRow("300") << 300 << false << "";
    }

    void tagTable()
    {
        QFETCH(int, tag);
        QFETCH(bool, hasCodec);
        // Checks for presence alone; what the codecs compute is covered by the value tests.
        QCOMPARE(codecOf(tag) != nullptr, hasCodec);
        QTEST(QString::fromLatin1(misb::st0601::tagName(uint32_t(tag))), "name");
    }

    // Two tags sharing a name could not be told apart by it. Tags without a name all answer with
    // an empty string and are left out of the comparison.
    void namesAreUnique()
    {
        QSet<QString> names;
        for (uint32_t tag = 0; tag < 256; ++tag) {
            const QString name = QString::fromLatin1(misb::st0601::tagName(tag));
            if (name.isEmpty())
                continue;
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        // Pins the number of named tags from 0 to 255, so adding or removing a name has to be
        // matched here.
        QCOMPARE(names.size(), 133);
    }

    // Against the plain byte-by-byte sum, over lengths that end inside the
    // eight-byte loads, at a block of them and past it (odd lengths leave a
    // last byte alone).
    void checksumMatchesByteByByteSum_data()
    {
        QTest::addColumn<int>("size");

        // 15 is one full load and seven bytes over. 131072 is 128 KiB exactly, 131075 leaves three
        // bytes after it, and 262155 is twice 128 KiB plus eleven, that is one more load and three
        // single bytes.
        for (const int size : {1, 7, 8, 9, 15, 131071, 131072, 131075, 262155})
            QTest::addRow("%d bytes", size) << size;
    }

    void checksumMatchesByteByByteSum()
    {
        QFETCH(int, size);

        std::vector<uint8_t> data(static_cast<std::size_t>(size));
        // Bytes near 0xFF make every lane and the running sum wrap often.
        uint32_t state = 0x9E3779B9u + uint32_t(size);
        // The sequence follows from the size alone, so a failing row fails the same way on every
        // run.
        for (uint8_t &byte : data) {
            state = state * 1664525u + 1013904223u;
            // The shift leaves six bits, and with the two top bits set each byte lies between 0xC0
            // and 0xFF.
            byte = uint8_t(0xC0 | (state >> 26));
        }
        // The plain definition that the library result is measured against: bytes at even
        // positions are the high half of a 16-bit word, those at odd positions the low half. The
        // cast in each step keeps the sum modulo 65536.
        uint16_t reference = 0;
        for (std::size_t i = 0; i < data.size(); ++i)
            reference = uint16_t(reference + (i % 2 == 0 ? data[i] << 8 : data[i]));
        QCOMPARE(misb::st0601::checksum(data), reference);
    }

    void checksum()
    {
        // Even positions count shifted by 8: 0x0102 + 0x0300 = 0x0402.
        QCOMPARE(misb::st0601::checksum(bytes("010203")), quint16(0x0402));
        // The sum wraps at 16 bits.
        QCOMPARE(misb::st0601::checksum(bytes("FFFF0001")), quint16(0x0000));
        // No bytes give a sum of zero, not an error.
        QCOMPARE(misb::st0601::checksum({}), quint16(0));
        // Pins the sixteen bytes of the set's key in their order.
        QCOMPARE(toHex(std::vector<uint8_t>(misb::st0601::uasKey().begin(), misb::st0601::uasKey().end())),
                 QByteArray("060E2B34020B01010E01030101000000"));
    }
};

QTEST_GUILESS_MAIN(tst_St0601)
#include "tst_st0601.moc"
