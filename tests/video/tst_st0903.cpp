// The VMTI local set: codecs of the VMTI, VTarget, Algorithm and Ontology
// sets, and the series decoders with their errors.
#include <video/klv/klvbytes.h>
#include <video/klv/klvdecoder.h>
#include <video/klv/klvleaf.h>
#include <video/klv/klvregistry.h>
#include <video/klv/st0903.h>

#include "klvtestbytes.h"

#include <QtTest>

#include <cmath>
#include <stdexcept>

namespace {

// Runs f and turns its outcome into text, so that one column can hold both cases: an empty string
// means that nothing was thrown. Just std::runtime_error and its descendants are caught. Any other
// exception escapes and the test does not pass as an expected error.
template<typename F>
QString errorOf(F &&f)
{
    try {
        f();
    } catch (const std::runtime_error &e) {
        return QString::fromLatin1(e.what());
    }
    return QString();
}

} // namespace

class tst_St0903 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { KlvDecoder decoder; }

    // A tag number has a meaning only within its set: tag 5 is the confidence in 0x13 but the
    // number of detected targets in 0x03. The codes 0x03, 0x13, 0x14 and 0x15 are the VMTI,
    // VTarget, Algorithm and Ontology sets.
    void decodeValue_data()
    {
        QTest::addColumn<int>("setCode");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");

        QTest::newRow("centroid column of 3 bytes") << 0x13 << 20 << QByteArray("000100") << 256.0;
        QTest::newRow("centroid column of 5 bytes") << 0x13 << 20 << QByteArray("0000000100") << NaN;
        // Six bytes are the longest centroid: 0x010000000000 is 2^40. The same digits with one
        // more byte are refused in the next row.
        QTest::newRow("centroid of 6 bytes") << 0x13 << 1 << QByteArray("010000000000") << 1099511627776.0;
        QTest::newRow("centroid of 7 bytes") << 0x13 << 1 << QByteArray("01000000000000") << NaN;
        // A value of no bytes is NaN and not 0, which would be a valid pixel number.
        QTest::newRow("centroid empty") << 0x13 << 1 << QByteArray("") << NaN;
        // The byte holds hundredths: 0x50 is 80, which decodes to 0.80.
        QTest::newRow("confidence 0x50") << 0x13 << 5 << QByteArray("50") << 0.8;
        // Decoding doesn't clamp, so a byte above 100 shows up as a confidence above 1. The
        // encoder does clamp, as its test shows.
        QTest::newRow("confidence 0xFF") << 0x13 << 5 << QByteArray("FF") << 2.55;
        QTest::newRow("confidence of two bytes") << 0x13 << 5 << QByteArray("0050") << NaN;
        QTest::newRow("priority of two bytes") << 0x13 << 4 << QByteArray("0001") << NaN;
        // The color takes exactly three bytes, read as one number: 0xFF0000 is 255 * 65536.
        QTest::newRow("color of three bytes") << 0x13 << 8 << QByteArray("FF0000") << 16711680.0;
        QTest::newRow("color of two bytes") << 0x13 << 8 << QByteArray("FF00") << NaN;
        // ST 1201 shifts its steps so that zero falls exactly on one of them when the range spans
        // it. That is why these bytes must give 0.0 and not merely something close.
        QTest::newRow("location offset 0, ST 1201") << 0x13 << 10 << QByteArray("266667") << 0.0;
        QTest::newRow("location offset NaN pattern") << 0x13 << 11 << QByteArray("FFFF") << NaN;
        // 0x0384 is 900, the number of one-unit steps from the low end of the range up to zero.
        QTest::newRow("target height 0, ST 1201") << 0x13 << 12 << QByteArray("0384") << 0.0;
        QTest::newRow("box offset 0, ST 1201") << 0x13 << 16 << QByteArray("266667") << 0.0;
        // 0x2D00 is 11520, here in steps of 2^-7. The course angle of the UAS set reads the same
        // bytes as 180 because its wider range has steps twice as large.
        QTest::newRow("horizontal fov 90, ST 1201") << 0x03 << 11 << QByteArray("2D00") << 90.0;
        // With a single byte the step is 2 degrees: 0x2D is 45, which gives 90 again.
        QTest::newRow("vertical fov of one byte") << 0x03 << 12 << QByteArray("2D") << 90.0;
        QTest::newRow("frame width 1920") << 0x03 << 8 << QByteArray("0780") << 1920.0;
        QTest::newRow("frame width of one byte") << 0x03 << 8 << QByteArray("FF") << 255.0;
        QTest::newRow("frame height of three bytes") << 0x03 << 9 << QByteArray("010000") << 65536.0;
        // Three bytes is the limit. 65536 was accepted in the row before, and it is the added
        // leading zero that makes this one invalid.
        QTest::newRow("frame height of four bytes") << 0x03 << 9 << QByteArray("00010000") << NaN;
        QTest::newRow("frame number of one byte") << 0x03 << 7 << QByteArray("07") << 7.0;
        QTest::newRow("frame number of four bytes") << 0x03 << 7 << QByteArray("01000000") << 16777216.0;
        QTest::newRow("frame number of five bytes") << 0x03 << 7 << QByteArray("0001000000") << NaN;
        QTest::newRow("targets detected of three bytes") << 0x03 << 5 << QByteArray("000102") << 258.0;
        QTest::newRow("targets reported of one byte") << 0x03 << 6 << QByteArray("02") << 2.0;
        QTest::newRow("version of one byte") << 0x03 << 4 << QByteArray("05") << 5.0;
        QTest::newRow("version of three bytes") << 0x03 << 4 << QByteArray("000005") << NaN;
        // The checksum needs exactly two bytes, whereas counts such as the version may also be
        // shorter.
        QTest::newRow("checksum of one byte") << 0x03 << 1 << QByteArray("01") << NaN;
        QTest::newRow("checksum of two bytes") << 0x03 << 1 << QByteArray("0102") << 258.0;
        QTest::newRow("precision time stamp") << 0x03 << 2 << QByteArray("000459F4A6AA4AA8") << 1224807209913000.0;
        QTest::newRow("algorithm id of one byte") << 0x14 << 1 << QByteArray("07") << 7.0;
        QTest::newRow("algorithm class") << 0x14 << 4 << QByteArray("03") << 3.0;
        QTest::newRow("algorithm confidence") << 0x14 << 5 << QByteArray("64") << 1.0;
        QTest::newRow("ontology id of two bytes") << 0x15 << 1 << QByteArray("0102") << 258.0;
        QTest::newRow("ontology confidence") << 0x15 << 3 << QByteArray("19") << 0.25;
    }

    void decodeValue()
    {
        QFETCH(int, setCode);
        QFETCH(int, tag);
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        const KLVRegistry::Codec *codec = KLVRegistry::instance().find(
            KLVBer::syntheticKey(uint8_t(setCode), uint32_t(tag)));
        // A tag without a codec comes back as null, and stopping here prevents a call through it.
        QVERIFY(codec);
        const double decoded = codec->decode(bytes(value));
        if (std::isnan(expected))
            QVERIFY2(std::isnan(decoded), qPrintable(QString::number(decoded)));
        else
            QCOMPARE(decoded, expected);
    }

    void encodeValue_data()
    {
        QTest::addColumn<int>("setCode");
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("expected");

        // The encoder accepts a confidence as a fraction or as a percentage: 0.8 and 80 both
        // become 80 hundredths, 0x50.
        QTest::newRow("confidence as a fraction") << 0x13 << 5 << 0.8 << QByteArray("50");
        QTest::newRow("confidence as a percentage") << 0x13 << 5 << 80.0 << QByteArray("50");
        // The ceiling is 100, or 0x64, although the byte could hold 255.
        QTest::newRow("confidence clamped") << 0x13 << 5 << 250.0 << QByteArray("64");
        QTest::newRow("centroid in the fewest bytes") << 0x13 << 1 << 256.0 << QByteArray("0100");
        // Zero still needs one byte. Dropping all leading zeros would leave an empty value, which
        // decodes to NaN.
        QTest::newRow("centroid zero") << 0x13 << 1 << 0.0 << QByteArray("00");
        // The largest six-byte number is 2^48 - 1. Anything above it is clamped to that, as a
        // seventh byte would make the value unreadable.
        QTest::newRow("centroid clamped to 6 bytes") << 0x13 << 1 << 1e20 << QByteArray("FFFFFFFFFFFF");
        // Halves go up: 2.5 is written as 3. The airspeed codec of the UAS set truncates instead.
        QTest::newRow("history rounds") << 0x13 << 6 << 2.5 << QByteArray("03");
        // Leading zeros stay, because a color of fewer than three bytes would be refused on
        // reading.
        QTest::newRow("color fixed width") << 0x13 << 8 << 1.0 << QByteArray("000001");
        QTest::newRow("time stamp") << 0x03 << 2 << 256.0 << QByteArray("0000000000000100");
        QTest::newRow("frame width") << 0x03 << 8 << 1920.0 << QByteArray("0780");
        QTest::newRow("horizontal fov") << 0x03 << 11 << 90.0 << QByteArray("2D00");
        QTest::newRow("location offset") << 0x13 << 10 << 0.0 << QByteArray("266667");
    }

    void encodeValue()
    {
        QFETCH(int, setCode);
        QFETCH(int, tag);
        QFETCH(double, value);
        const KLVRegistry::Codec *codec = KLVRegistry::instance().find(
            KLVBer::syntheticKey(uint8_t(setCode), uint32_t(tag)));
        QVERIFY(codec);
        QTEST(toHex(codec->encode(value)), "expected");
    }

    // Counts the codecs over all four sets, so a tag registered by accident or lost is noticed
    // even if no value row covers it.
    void registeredTags()
    {
        int count = 0;
        for (uint8_t setCode : {0x03, 0x13, 0x14, 0x15}) {
            for (uint32_t tag = 0; tag < 256; ++tag)
                count += KLVRegistry::instance().find(KLVBer::syntheticKey(setCode, tag)) != nullptr;
        }
        // The total for tags 0 to 255 in the four sets. Registering another codec in them means
        // changing this number.
        QCOMPARE(count, 35);
        QCOMPARE(QString::fromLatin1(misb::st0903::tagName(0x13, 23)), QStringLiteral("VTARGET_DETECTION_STATUS"));
        QCOMPARE(QString::fromLatin1(misb::st0903::tagName(0x13, 107)), QStringLiteral("VTARGET_VOBJECT_SERIES"));
        // A tag without a name gives an empty string.
        QCOMPARE(QString::fromLatin1(misb::st0903::tagName(0x03, 14)), QString());
        QCOMPARE(QString::fromLatin1(misb::st0903::tagName(0x15, 4)), QStringLiteral("ONTOLOGY_FAMILY"));
    }

    // Each pack is a BER length, the target id as a BER-OID number, then tag, length and value
    // items. In the failing rows the list of ids is empty, even where the first pack was good: an
    // error discards the whole series.
    void vtargetSeries_data()
    {
        QTest::addColumn<QByteArray>("series");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QList<quint64>>("ids");

        // The pack is 5 bytes long. 81 00 is the id: the top bit of 0x81 says that another byte
        // follows, and 1 * 128 + 0 is 128. Then 04 01 07 is tag 4, one byte long, with the value
        // 7.
        QTest::newRow("id 128 with its priority") << QByteArray("058100040107") << "" << QList<quint64> {128};
        // The targets keep the order of the series and are not sorted by id.
        QTest::newRow("two targets, ids in any order") << QByteArray(
            "0409040107"
            "0402040101") << "" << QList<quint64> {9, 2};
        // 81 04 is a length in long form: one length byte follows, and it says 4. It must act just
        // like a plain 04.
        QTest::newRow("long-form pack length") << QByteArray("810401040107") << "" << QList<quint64> {1};
        QTest::newRow("empty series") << QByteArray("") << "" << QList<quint64> {};
        // After the id 1 a single byte is left, a tag without a length, so no item can be read.
        QTest::newRow("lone tag byte after the id")
            << QByteArray("020105") << "VTarget pack contained no TLVs" << QList<quint64> {};
        QTest::newRow("same id twice") << QByteArray(
            "0401040107"
            "0401040102") << "Duplicate targetId encountered while decoding vTarget series"
                                       << QList<quint64> {};
        // Both bytes have the top bit set and so promise a further one that the pack doesn't
        // contain.
        QTest::newRow("id never ends") << QByteArray("028080") << "BER OID did not terminate before end of buffer"
                                       << QList<quint64> {};
        // The id uses up the only byte of the pack. A target without items is an error and not an
        // empty target.
        QTest::newRow("id only") << QByteArray("0105") << "VTarget pack missing payload items" << QList<quint64> {};
        QTest::newRow("empty pack") << QByteArray("00") << "Empty vTarget pack" << QList<quint64> {};
        // The length says six, but four bytes follow.
        QTest::newRow("pack longer than the series")
            << QByteArray("0601040107") << "Truncated vTarget pack" << QList<quint64> {};
        // 0x82 announces two length bytes and the series ends there.
        QTest::newRow("length cut short")
            << QByteArray("82") << "Invalid BER length inside vTarget series" << QList<quint64> {};
        // The length is 2^64 - 1. Added to a position it would wrap around to a small number, so
        // this row tells whether the length is held against the bytes that remain.
        QTest::newRow("huge declared length")
            << QByteArray("88FFFFFFFFFFFFFFFF01") << "Truncated vTarget pack" << QList<quint64> {};
    }

    void vtargetSeries()
    {
        QFETCH(QByteArray, series);
        QFETCH(QString, error);
        QFETCH(QList<quint64>, ids);
        std::vector<misb::st0903::VTargetEntry> targets;
        // The assignment happens only if the decoder returns. After an exception targets is still
        // the empty vector from above, which is what the failing rows compare with.
        QCOMPARE(errorOf([&] { targets = misb::st0903::decode_vtarget_series(bytes(series)); }), error);
        QList<quint64> decodedIds;
        for (const auto &t : targets) {
            decodedIds << t.targetId;
            QCOMPARE(t.set.setCode(), uint8_t(0x13));
        }
        QCOMPARE(decodedIds, ids);
    }

    // Looks inside a decoded target, where the series test checks just the ids and the set code.
    void vtargetPackValues()
    {
        const auto targets = misb::st0903::decode_vtarget_series(bytes("058100040107"));
        QCOMPARE(targets.size(), size_t(1));
        // The cast gives null if the first child isn't a leaf. The pointer refers into targets,
        // which therefore has to live until the last check.
        const auto *priority = dynamic_cast<const KLVLeaf *>(targets[0].set.children().at(0).get());
        QVERIFY(priority);
        // keyTag recovers the tag number from the synthetic key under which the item was stored.
        QCOMPARE(KLVBer::keyTag(priority->key()), 4u);
        QCOMPARE(priority->value(), 7.0);
    }

    // Elements of a plain series have no id in front: after the length come the items of the set
    // directly.
    void setSeries_data()
    {
        QTest::addColumn<QByteArray>("series");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("sets");

        // The first element is three bytes, tag 1 with the value 7. The second is four bytes, tag
        // 2 with two bytes of text.
        QTest::newRow("two algorithms") << QByteArray(
            "03010107"
            "0402024142") << "" << 2;
        QTest::newRow("empty element") << QByteArray("00") << "Series element must not be empty" << 0;
        // The length says five, but four bytes follow.
        QTest::newRow("element past the end") << QByteArray("0501020001") << "Truncated local set inside series" << 0;
        // The first element is complete, but 0x83 announces three length bytes that aren't there.
        // The error takes the good element with it, hence no sets.
        QTest::newRow("length cut short") << QByteArray("0301010783") << "Invalid BER length inside series" << 0;
        // Inside an element a cut-short value only ends that set.
        QTest::newRow("truncated element inside a set") << QByteArray("0401010705") << "" << 1;
    }

    void setSeries()
    {
        QFETCH(QByteArray, series);
        QFETCH(QString, error);
        std::vector<KLVSet> sets;
        // The series itself doesn't say which kind of set it holds. The caller passes the code,
        // and the loop below checks that each set carries it.
        QCOMPARE(errorOf([&] { sets = misb::st0903::decode_series(bytes(series), 0x14); }), error);
        QTEST(int(sets.size()), "sets");
        for (const KLVSet &set : sets)
            QCOMPARE(set.setCode(), uint8_t(0x14));
    }
};

QTEST_GUILESS_MAIN(tst_St0903)
#include "tst_st0903.moc"
