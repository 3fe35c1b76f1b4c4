// The KLV node tree: BER lengths and BER-OID tags, synthetic keys, element
// framing, local-set decoding and the codec registry.
#include <video/klv/klvber.h>
#include <video/klv/klvbytes.h>
#include <video/klv/klvdecoder.h>
#include <video/klv/klvleaf.h>
#include <video/klv/klvregistry.h>
#include <video/klv/klvset.h>

#include "klvtestbytes.h"

#include <QtTest>

#include <cmath>
#include <stdexcept>

namespace {

// One child as text: "leaf TAG VALUE" or "bytes TAG HEX", with the set code
// of its key.
QString describe(const KLVNodePtr &node)
{
    // The dynamic type shows how the set treated the element: a leaf means a codec was found for
    // its key, bytes mean the value was kept as it came. Byte 12 of the key, the set code, prints
    // in decimal, so set 0x13 reads "19".
    if (const auto *leaf = dynamic_cast<const KLVLeaf *>(node.get())) {
        return QStringLiteral("leaf %1/%2 %3")
            .arg(leaf->key()[12])
            .arg(KLVBer::keyTag(leaf->key()))
            .arg(std::isnan(leaf->value()) ? QStringLiteral("nan") : QString::number(leaf->value()));
    }
    // The cast is unchecked: a node that is not a leaf is taken for KLVBytes. A nested set passed
    // in here would be undefined behaviour.
    const auto *raw = static_cast<const KLVBytes *>(node.get());
    return QStringLiteral("bytes %1/%2 %3")
        .arg(raw->key()[12])
        .arg(KLVBer::keyTag(raw->key()))
        .arg(QString::fromLatin1(toHex(raw->value())));
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data". The codec registry
// is shared by the whole process, so what one slot adds to it is still there for the slots that
// follow.
class tst_KLVSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the other slots. The decoder itself is dropped at once, but the codecs stay in
    // the shared registry; without them "0502FFFF" would come back as bytes instead of the leaf
    // 360.
    void initTestCase()
    {
        // The decoder fills the registry with the ST 0601 and ST 0903 codecs.
        KlvDecoder decoder;
    }

    void readLength_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("length");
        QTest::addColumn<int>("fieldSize");

        QTest::newRow("short form") << QByteArray("7F") << true << quint64(127) << 1;
        QTest::newRow("zero") << QByteArray("00") << true << quint64(0) << 1;
        // The high bit of 0x81 marks the long form and its low seven bits count the length bytes:
        // one, holding 0x80 = 128. The field is two bytes in all.
        QTest::newRow("0x81 0x80 is 128") << QByteArray("8180") << true << quint64(128) << 2;
        // A count of zero means no length bytes follow, so this reads as length 0. BER itself uses
        // 0x80 for the indefinite form, which is not supported as such here.
        QTest::newRow("0x80 alone is 0") << QByteArray("80") << true << quint64(0) << 1;
        QTest::newRow("three bytes") << QByteArray("83010000") << true << quint64(65536) << 4;
        QTest::newRow("eight bytes") << QByteArray("88FFFFFFFFFFFFFFFF") << true << quint64(UINT64_MAX) << 9;
        // The first of the nine bytes, 0xAB, is shifted out at the top; the remaining eight give
        // 0x0102 = 258. The field size still counts all ten bytes, so a reader lands on the right
        // offset.
        QTest::newRow("nine bytes keep the low 64 bits")
            << QByteArray("89AB0000000000000102") << true << quint64(0x0102) << 10;
        // 0x82 announces two length bytes and one follows.
        QTest::newRow("long form cut short") << QByteArray("8201") << false << quint64(0) << 0;
        QTest::newRow("127 announced bytes, none there") << QByteArray("FF") << false << quint64(0) << 0;
        QTest::newRow("nothing") << QByteArray("") << false << quint64(0) << 0;
    }

    void readLength()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, ok);
        const std::vector<uint8_t> b = bytes(input.constData());
        uint64_t length = 0;
        size_t fieldSize = 0;
        QCOMPARE(KLVBer::readLength(b, 0, &length, &fieldSize), ok);
        // On failure the outputs are not compared, so the zeros in the failing rows assert
        // nothing.
        if (ok) {
            QTEST(quint64(length), "length");
            QTEST(int(fieldSize), "fieldSize");
        }
    }

    void appendLength_data()
    {
        QTest::addColumn<quint64>("length");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("0") << quint64(0) << QByteArray("00");
        QTest::newRow("127") << quint64(127) << QByteArray("7F");
        // 127 is the largest length that fits the one-byte form. 128 has the high bit set and
        // would read as a long-form marker, so it needs the 0x81 prefix.
        QTest::newRow("128") << quint64(128) << QByteArray("8180");
        QTest::newRow("255") << quint64(255) << QByteArray("81FF");
        QTest::newRow("256") << quint64(256) << QByteArray("820100");
        QTest::newRow("65536") << quint64(65536) << QByteArray("83010000");
        QTest::newRow("2^64-1") << quint64(UINT64_MAX) << QByteArray("88FFFFFFFFFFFFFFFF");
    }

    void appendLength()
    {
        QFETCH(quint64, length);
        std::vector<uint8_t> out;
        KLVBer::appendLength(out, length);
        QTEST(toHex(out), "expected");
    }

    void oid_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("value");
        QTest::addColumn<int>("fieldSize");

        QTest::newRow("one byte") << QByteArray("7F") << true << quint64(127) << 1;
        // A set high bit says another byte follows, and each byte adds seven bits: 1 * 128 + 0 =
        // 128. As a length, 0x81 0x00 would read as 0, so the two encodings must not be mixed up.
        QTest::newRow("0x81 0x00 is 128") << QByteArray("8100") << true << quint64(128) << 2;
        // 1 * 128 * 128 = 16384; the middle byte contributes nothing but its continuation bit.
        QTest::newRow("three bytes") << QByteArray("818000") << true << quint64(16384) << 3;
        QTest::newRow("bytes after the number") << QByteArray("0105") << true << quint64(1) << 1;
        QTest::newRow("no last byte") << QByteArray("8080") << false << quint64(0) << 0;
        QTest::newRow("empty") << QByteArray("") << false << quint64(0) << 0;
        // Eleven bytes carry 77 one bits. The upper 13 are lost, which leaves 64 ones.
        QTest::newRow("wider than 64 bits keeps the low bits")
            << QByteArray("FFFFFFFFFFFFFFFFFFFF7F") << true << quint64(UINT64_MAX) << 11;
    }

    void oid()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, ok);
        QFETCH(quint64, value);
        const std::vector<uint8_t> b = bytes(input.constData());
        uint64_t read = 0;
        size_t fieldSize = 0;
        QCOMPARE(KLVBer::readOid(b, 0, &read, &fieldSize), ok);
        if (!ok)
            return;
        QCOMPARE(quint64(read), value);
        QTEST(int(fieldSize), "fieldSize");
        // The over-wide row cannot make the round trip: 64 bits need ten bytes of seven, and its
        // input has eleven.
        if (value != UINT64_MAX) {
            std::vector<uint8_t> written;
            KLVBer::appendOid(written, value);
            // Two hex digits per byte: for "0105" the field is one byte, so "01" is compared and
            // the trailing 05 is left out.
            QCOMPARE(toHex(written), input.left(2 * int(fieldSize)));
        }
    }

    void syntheticKey()
    {
        // The set code sits in byte 12 and the tag in the last three bytes, high byte first. Tag
        // 300 below therefore ends the key with 00 01 2C.
        const KLVKey checksumKey = KLVBer::syntheticKey(0x01, 1);
        QCOMPARE(toHex(std::vector<uint8_t>(checksumKey.begin(), checksumKey.end())),
                 QByteArray("060E2B34020B01010101010101000001"));
        const KLVKey key = KLVBer::syntheticKey(0x13, 300);
        QCOMPARE(key[12], uint8_t(0x13));
        QCOMPARE(KLVBer::keyTag(key), 300u);
        QVERIFY(KLVBer::isSyntheticKey(key));
        QVERIFY(KLVBer::syntheticKey(0x01, 5) < KLVBer::syntheticKey(0x01, 6));
        // Keys sort by set code before tag: byte 12 is compared ahead of the tag bytes, so tag 255
        // of set 1 still comes before tag 1 of set 3.
        QVERIFY(KLVBer::syntheticKey(0x01, 255) < KLVBer::syntheticKey(0x03, 1));
    }

    void decodeLocalSet_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("setCode");
        QTest::addColumn<QStringList>("children");

        QTest::newRow("tag without codec keeps its bytes")
            << QByteArray("0102ABCD") << 0x01 << QStringList {"bytes 1/1 ABCD"};
        QTest::newRow("registered tag is decoded") << QByteArray("0502FFFF") << 0x01 << QStringList {"leaf 1/5 360"};
        // Tag 5 takes two bytes. With one byte the child is kept as a leaf with NaN, so a bad
        // value neither throws nor stops the rest of the set.
        QTest::newRow("value of the wrong length gives NaN")
            << QByteArray("0501FF") << 0x01 << QStringList {"leaf 1/5 nan"};
        QTest::newRow("repeated tag gives two children in order")
            << QByteArray("0502FFFF05020000") << 0x01 << QStringList {"leaf 1/5 360", "leaf 1/5 0"};
        // Tag 13 declares four bytes and one is left. Decoding stops there without an error and
        // keeps the children read so far.
        QTest::newRow("last element longer than what remains")
            << QByteArray("0502FFFF0D0401") << 0x01 << QStringList {"leaf 1/5 360"};
        QTest::newRow("long-form length cut short")
            << QByteArray("0502FFFF0D8401") << 0x01 << QStringList {"leaf 1/5 360"};
        // 0x81 0x02 is longer than needed for 2 but valid, so the reader must accept lengths that
        // appendLength would not write.
        QTest::newRow("long-form length of a value")
            << QByteArray("058102FFFF") << 0x01 << QStringList {"leaf 1/5 360"};
        QTest::newRow("lone tag byte at the end") << QByteArray("0502FFFF05") << 0x01 << QStringList {"leaf 1/5 360"};
        QTest::newRow("tag 128 in BER-OID form") << QByteArray("8100020102") << 0x01 << QStringList {"leaf 1/128 258"};
        // 0x80 carries seven zero bits and a continuation bit, so the tag is 0 * 128 + 5 = 5,
        // followed by length 2.
        QTest::newRow("0x80 is not tag 128: it continues into the next byte")
            << QByteArray("800502FFFF") << 0x01 << QStringList {"leaf 1/5 360"};
        QTest::newRow("tag that never ends") << QByteArray("8080") << 0x01 << QStringList {};
        // FF FF FF 7F is 28 one bits, 268435455, above the 16777215 that three tag bytes can hold.
        // Its length is still read, so the AA is stepped over and tag 5 after it is found.
        QTest::newRow("tag beyond any key is skipped")
            << QByteArray("FFFFFF7F01AA0502FFFF") << 0x01 << QStringList {"leaf 1/5 360"};
        QTest::newRow("empty value") << QByteArray("") << 0x01 << QStringList {};
        QTest::newRow("zero-length element") << QByteArray("0300") << 0x01 << QStringList {"bytes 1/3 "};
        QTest::newRow("set code decides the keys")
            << QByteArray("0401071102FFFF") << 0x13 << QStringList {"leaf 19/4 7", "bytes 19/17 FFFF"};
        // The length is 2^64-1 with one byte left. A bounds check that added it to an offset would
        // wrap around and pass; it has to be compared with what remains.
        QTest::newRow("huge declared length") << QByteArray("0588FFFFFFFFFFFFFFFF00") << 0x01 << QStringList {};
    }

    void decodeLocalSet()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, setCode);
        KLVSet set(false, uint8_t(setCode));
        set.decode(bytes(input.constData()));
        QStringList children;
        for (const KLVNodePtr &child : set.children())
            children << describe(child);
        QTEST(children, "children");
    }

    void decodeUniversalSet()
    {
        const KLVKey heading = KLVBer::syntheticKey(0x01, 5);
        const KLVKey unknown = KLVBer::syntheticKey(0x7F, 1);
        std::vector<uint8_t> value(heading.begin(), heading.end());
        // A universal element is the 16-byte key, a BER length and the value; here two bytes that
        // decode to 360.
        value.insert(value.end(), {0x02, 0xFF, 0xFF});
        value.insert(value.end(), unknown.begin(), unknown.end());
        value.insert(value.end(), {0x01, 0xAB});
        // A final key whose value is cut short ends the set.
        value.insert(value.end(), unknown.begin(), unknown.end());
        // Five bytes are declared and one is there. This tail is 16 + 2 = 18 bytes, the part cut
        // off in the encoding check at the end.
        value.insert(value.end(), {0x05, 0x00});

        // The set code is 0x00 although the keys below carry 0x01 and 0x7F: universal elements
        // bring their whole key, and the children keep it.
        KLVSet set(true, 0x00);
        set.decode(value);
        QCOMPARE(set.children().size(), size_t(2));
        const auto *leaf = dynamic_cast<const KLVLeaf *>(set.children()[0].get());
        QVERIFY(leaf);
        // The child takes over the universal framing from its set.
        QVERIFY(!leaf->local());
        QCOMPARE(leaf->value(), 360.0);
        const auto *raw = dynamic_cast<const KLVBytes *>(set.children()[1].get());
        QVERIFY(raw);
        QCOMPARE(raw->key(), unknown);
        QCOMPARE(toHex(raw->value()), QByteArray("AB"));
        // Encoding a universal set writes whole keys.
        QCOMPARE(set.encode(), std::vector<uint8_t>(value.begin(), value.end() - 18));
    }

    // A node that decodes a single element reports bad framing by throwing, whereas a set stops
    // quietly and keeps what it has. The expected text is the exception's message; empty means
    // that decoding succeeds.
    void elementErrors_data()
    {
        QTest::addColumn<bool>("leaf");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("error");

        const QByteArray key = "060E2B34020B01010101010101000005";
        QTest::newRow("declared 3, two present") << false << true << QByteArray("05030000") << "Length mismatch";
        QTest::newRow("other tag") << false << true << QByteArray("0602FFFF") << "Tag mismatch";
        // Both bytes have the continuation bit, so no tag can be read; this is reported as a
        // mismatch, not as a length error.
        QTest::newRow("unterminated tag") << false << true << QByteArray("8585") << "Tag mismatch";
        QTest::newRow("one byte") << true << true << QByteArray("05") << "Too short";
        QTest::newRow("long form cut short") << true << true << QByteArray("058201") << "Length parse error";
        // Seventeen bytes, a key and one more, are too few. The "universal, cut short" row has
        // eighteen and gets as far as the length check.
        QTest::newRow("universal, too short") << false << false << QByteArray(key + "01") << "Too short";
        QTest::newRow("universal, other key")
            << false << false << QByteArray("060E2B34020B0101010101010100000602FFFF") << "UL mismatch";
        QTest::newRow("universal, cut short") << true << false << QByteArray(key + "02FF") << "Length mismatch";
        // A leaf needs a codec to turn bytes into a number. Tag and length are correct here, so
        // the missing codec is what fails.
        QTest::newRow("leaf without codec") << true << true << QByteArray("0301AA") << "Unknown UL";
        QTest::newRow("bytes after the value are ignored") << true << true << QByteArray("0502FFFF00") << "";
    }

    void elementErrors()
    {
        QFETCH(bool, leaf);
        QFETCH(bool, local);
        QFETCH(QByteArray, element);
        QFETCH(QString, error);
        // The leaf row without codec uses tag 3, which has none.
        const uint32_t tag = element.startsWith("03") ? 3 : 5;
        const KLVKey key = KLVBer::syntheticKey(0x01, tag);
        std::unique_ptr<KLVNode> node;
        if (leaf)
            node = std::make_unique<KLVLeaf>(key, 0.0, local);
        else
            node = std::make_unique<KLVBytes>(key, std::vector<uint8_t> {}, local);
        // Stays empty when nothing is thrown, so one comparison covers failing and succeeding
        // rows.
        QString thrown;
        try {
            node->decode(bytes(element.constData()));
        } catch (const std::runtime_error &e) {
            thrown = QString::fromLatin1(e.what());
        }
        QCOMPARE(thrown, error);
        // The cast relies on the rows: the one without an error is a leaf row. The leaf began at
        // 0.0, so 360 proves that decode stored the value.
        if (error.isEmpty())
            QCOMPARE(static_cast<KLVLeaf *>(node.get())->value(), 360.0);
    }

    void encode()
    {
        const KLVLeaf heading(KLVBer::syntheticKey(0x01, 5), 360.0, true);
        QCOMPARE(toHex(heading.encode()), QByteArray("0502FFFF"));
        const KLVLeaf wide(KLVBer::syntheticKey(0x01, 128), 258.0, true);
        QCOMPARE(toHex(wide.encode()), QByteArray("8100020102"));
        // 200 is above 127, so the length takes two bytes, 81 C8. With the one-byte tag the header
        // is three bytes, and 3 + 200 = 203.
        const KLVBytes raw(KLVBer::syntheticKey(0x01, 3), std::vector<uint8_t>(200, 0xAA), true);
        const std::vector<uint8_t> rawBytes = raw.encode();
        QCOMPARE(toHex(std::vector<uint8_t>(rawBytes.begin(), rawBytes.begin() + 3)), QByteArray("0381C8"));
        QCOMPARE(rawBytes.size(), size_t(203));

        // Building a leaf without a codec is allowed; the missing codec shows when it is encoded.
        const KLVLeaf unregistered(KLVBer::syntheticKey(0x7F, 9), 1.0, true);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, unregistered.encode());

        // A decoded set encodes back to its elements, framing normalised.
        KLVSet set(false, 0x01);
        set.decode(bytes("0502FFFF0302ABCD"));
        QCOMPARE(toHex(set.encode()), QByteArray("0502FFFF0302ABCD"));
        // A set writes its children alone, with no key or length of its own, so an empty one gives
        // no bytes.
        QVERIFY(KLVSet(false, 0x01).encode().empty());
    }

    void registryReplaces()
    {
        KLVRegistry &registry = KLVRegistry::instance();
        // Set code 0x7E is used by no other slot, so the key is free at the start and the codecs
        // left behind disturb nothing else.
        const KLVKey key = KLVBer::syntheticKey(0x7E, 1);
        QVERIFY(!registry.find(key));
        const size_t before = registry.size();
        registry.add(key,
                     {[](double) { return std::vector<uint8_t> {1}; }, [](std::span<const uint8_t>) { return 1.0; }});
        // The same key again: the second codec takes the place of the first, so the size grows by
        // one and both functions answer with 2.
        registry.add(key,
                     {[](double) { return std::vector<uint8_t> {2}; }, [](std::span<const uint8_t>) { return 2.0; }});
        QCOMPARE(registry.size(), before + 1);
        const KLVRegistry::Codec *codec = registry.find(key);
        QVERIFY(codec);
        QCOMPARE(codec->decode({}), 2.0);
        QCOMPARE(codec->encode(0), std::vector<uint8_t> {2});

        // Keys outside the synthetic form are found through the ordered map.
        KLVKey universal = key;
        // One changed byte at the front makes the key non-synthetic while set code and tag stay
        // the same. The two lookups below show that the entries do not collide.
        universal[0] = 0x07;
        registry.add(universal,
                     {[](double) { return std::vector<uint8_t> {}; }, [](std::span<const uint8_t>) { return 3.0; }});
        QCOMPARE(registry.find(universal)->decode({}), 3.0);
        QCOMPARE(registry.find(key)->decode({}), 2.0);

        // Registering the tables again changes nothing.
        const size_t filled = registry.size();
        // Constructing another decoder registers its codecs a second time over the existing keys.
        KlvDecoder again;
        QCOMPARE(registry.size(), filled);
    }
};

QTEST_GUILESS_MAIN(tst_KLVSet)
#include "tst_klvset.moc"
