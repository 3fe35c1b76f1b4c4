// Bounded random mutation of valid packets and series, run on a build of the
// decoders instrumented with AddressSanitizer and UndefinedBehaviorSanitizer:
// no input may crash the decoders, read out of bounds, overflow, or throw
// anything but their documented runtime errors; and the packet decoder must
// give, for every input, the object that the node tree converted member by
// member gives.
#include "klvpacketbuilder.h"
#include <video/klv/klvbytes.h>
#include <video/klv/klvdecoder.h>
#include <video/klv/klvleaf.h>
#include <video/klv/klvset.h>
#include <video/klv/st0903.h>

#include <video/klv/st0601.h>

#include <QtTest>

#include <random>
#include <stdexcept>

namespace {

using B = KlvPacketBuilder;

// Valid starting points for each decoder under test: whole packets, a lone element without the
// packet key, a bare set and a length-prefixed series. The mutator also splices them with each
// other, so a kind of structure missing here is seldom reached by chance.
QList<QByteArray> seeds()
{
    // A series entry starts with its target number in BER-OID form, here 5, and its elements
    // follow without a key of their own.
    const QByteArray target = B::berOid(5) + B::element(1, B::hex("0FD2C0")) + B::element(10, B::hex("266667"))
                              + B::element(12, B::hex("0384")) + B::element(17, B::hex("0A0B"));
    const QByteArray algorithm = B::element(1, B::hex("01")) + B::element(2, "KCF") + B::element(5, B::hex("50"));
    // The series elements carry a BER length before each member, inside the length of the element
    // itself. That gives nested lengths which a mutation can make disagree.
    const QByteArray vmti = B::element(3, "Tracker") + B::element(8, B::hex("0780")) + B::element(11, B::hex("2D00"))
                            + B::element(101, B::berLength(quint64(target.size())) + target)
                            + B::element(102, B::berLength(quint64(algorithm.size())) + algorithm)
                            + B::element(103, B::hex("0401010305"));
    // The 300-byte value needs a long-form BER length (82 01 2C), and tag 128 is the first that
    // needs two BER-OID bytes (81 00), so both multi-byte forms are among the seeds.
    return {
        B::typicalPacket(),
        KlvPacketBuilder().add(74, vmti).add(10, "MQ1-B").addHex(2, "000459F4A6AA4AA8").packet(),
        KlvPacketBuilder().add(3, QByteArray(300, 'x')).addHex(128, "0102").addHex(112, "2D00").packet(),
        B::element(74, vmti),
        vmti,
        B::berLength(quint64(target.size())) + target,
        // A packet that repeats one tag to its end.
        KlvPacketBuilder().add(8, QByteArray(1, 'x')).add(8, QByteArray(1, 'y')).add(74, vmti).add(74, vmti).packet(),
    };
}

// The reference: the node tree of the local set, converted member by member
// with plain object operations. A repeated name collects an array; the VMTI
// object and the series replace an earlier occurrence, and a malformed
// series is left out.
void addMember(QJsonObject &object, const char *name, const QJsonValue &value)
{
    const QString key = QString::fromLatin1(name);
    if (!object.contains(key)) {
        object.insert(key, value);
        return;
    }
    // The second value under a name turns the single one into an array, and later ones are
    // appended: x alone stays "x", then y gives ["x", "y"]. The array is a copy, so it has to be
    // inserted again.
    QJsonArray values = object.value(key).isArray() ? object.value(key).toArray() : QJsonArray {object.value(key)};
    values.append(value);
    object.insert(key, values);
}

// Text is given as a string only if the tag is a text tag and every byte is printable ASCII, NUL,
// tab, line feed or carriage return; otherwise the bytes become hex. Bytes 0A 0B give "0x0A0B",
// because 0B is not in the accepted list. An empty value is an empty string for a text tag and
// "0x" for the others.
QJsonValue rawValue(const KLVBytes &node)
{
    // Byte 12 of a node's key holds the code of the set it belongs to, and that code decides which
    // table the tag is looked up in. The same tag number means different things in different sets.
    const uint8_t setCode = node.key()[12];
    const uint32_t tag = KLVBer::keyTag(node.key());
    const bool text = setCode == 0x01 ? misb::st0601::isTextTag(tag) : misb::st0903::isTextTag(setCode, tag);
    const QByteArray bytes(reinterpret_cast<const char *>(node.value().data()), qsizetype(node.value().size()));
    const bool printable = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const uchar b = uchar(c);
        return b == 0 || b == 9 || b == 10 || b == 13 || (b >= 0x20 && b <= 0x7E);
    });
    if (text && printable)
        return QString::fromLatin1(bytes);
    return QString("0x" + bytes.toHex().toUpper());
}

const char *nameOf(const KLVKey &key)
{
    const uint32_t tag = KLVBer::keyTag(key);
    return key[12] == 0x01 ? misb::st0601::tagName(tag) : misb::st0903::tagName(key[12], tag);
}

// Walks the children in packet order, which matters because repeated names are collected or
// replaced as they come. Leaves give their decoded value; the other children are cast to KLVBytes
// unchecked, so a third kind of child node would need its own branch before the cast. Nested sets
// and series come back through this same function.
QJsonObject referenceSet(const KLVSet &set)
{
    QJsonObject object;
    for (const KLVNodePtr &child : set.children()) {
        if (const auto *leaf = dynamic_cast<const KLVLeaf *>(child.get())) {
            addMember(object, nameOf(leaf->key()), leaf->value());
            continue;
        }
        const auto &raw = static_cast<const KLVBytes &>(*child);
        const uint8_t setCode = raw.key()[12];
        const uint32_t tag = KLVBer::keyTag(raw.key());
        const QString name = QString::fromLatin1(nameOf(raw.key()));
        // The nested set is decoded from the raw value with its own set code, 0x03, so that its
        // children are named from the right table. Insert, not addMember, makes a later occurrence
        // replace an earlier one.
        if (setCode == 0x01 && tag == 74) {
            KLVSet vmti(false, 0x03);
            vmti.decode(raw.value());
            object.insert(name, referenceSet(vmti));
            continue;
        }
        if (setCode == 0x03 && tag >= 101 && tag <= 103) {
            // The array is inserted only after every member has been decoded. An error in the
            // third member therefore drops the first two as well, and leaves an earlier occurrence
            // of the series in place.
            try {
                QJsonArray members;
                if (tag == 101) {
                    for (const misb::st0903::VTargetEntry &entry : misb::st0903::decode_vtarget_series(raw.value())) {
                        QJsonObject target = referenceSet(entry.set);
                        // Inserted after the members, so the number read from the entry wins over
                        // any member of the same name.
                        target.insert("VTARGET_ID", double(entry.targetId));
                        members.append(target);
                    }
                } else {
                    for (const KLVSet &member : misb::st0903::decode_series(raw.value(), tag == 102 ? 0x14 : 0x15))
                        members.append(referenceSet(member));
                }
                object.insert(name, members);
            } catch (const std::runtime_error &) {
            }
            continue;
        }
        addMember(object, nameOf(raw.key()), rawValue(raw));
    }
    return object;
}

// Builds the whole expected object, errors included, from the payload. The checks must keep this
// order and these exact texts, since the test compares the result with the decoder's output as
// JSON text.
QJsonObject reference(const QByteArray &payload)
{
    const auto error = [](const char *message) { return QJsonObject {{"error", message}}; };
    if (payload.isEmpty())
        return error("Empty payload");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t *>(payload.constData()),
                                         size_t(payload.size()));
    const QByteArray key = KlvPacketBuilder::uasKey();
    const bool hasKey = payload.startsWith(key);
    std::span<const uint8_t> value = bytes;
    QJsonObject flags {{"_hasUasUL", hasKey}};
    if (hasKey) {
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(bytes, 16, &length, &lengthSize))
            return error("Invalid BER length after UAS UL");
        // The declared length is compared with what is left after the 16 key bytes and the length
        // field. Adding to the length instead could overflow, as a mutated BER length can be close
        // to 2^64.
        if (length > bytes.size() - 16 - lengthSize)
            return error("Packet shorter than declared payload");
        // The checksum covers the payload up to its last two bytes, which hold it with the high
        // byte first. These are the last bytes of the payload, not of the declared length. A key
        // followed by a zero length is 17 bytes and gets neither flag.
        if (bytes.size() >= 18) {
            flags.insert("_crcChecked", true);
            flags.insert("_crcOk", KlvPacketBuilder::checksum(payload.chopped(2))
                                       == quint16((uchar(payload.at(payload.size() - 2)) << 8)
                                                  | uchar(payload.at(payload.size() - 1))));
        }
        value = bytes.subspan(16 + lengthSize, size_t(length));
        // A value ending in 01 02 and two more bytes ends in the checksum element, tag 1 with
        // length 2. It is cut off so that it does not show up as a member.
        if (value.size() >= 4 && value[value.size() - 4] == 1 && value[value.size() - 3] == 2)
            value = value.first(value.size() - 4);
    }
    KLVSet set(false, 0x01);
    set.decode(value);
    QJsonObject object = referenceSet(set);
    // The flags go in last, so no decoded member can replace them.
    for (auto it = flags.begin(); it != flags.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonObject {{"ST0601", object}};
}

class Mutator
{
public:
    explicit Mutator(uint32_t seed)
        : m_random(seed)
    {
    }

    // The argument must be above zero, since it is the divisor; callers test for an empty input
    // first.
    int below(int n) { return int(m_random() % uint32_t(n)); }

    QByteArray mutate(QByteArray bytes, const QList<QByteArray> &pool)
    {
        // Values that sit on the edges of BER lengths, BER-OID tags and the
        // special patterns of the codecs.
        static const char interesting[] = {0x00,       0x01,       0x02,       0x7F,       char(0x80), char(0x81),
                                           char(0x82), char(0x84), char(0x88), char(0x89), char(0xC8), char(0xFF)};
        const int steps = 1 + below(4);
        for (int s = 0; s < steps; ++s) {
            const qsizetype size = bytes.size();
            const qsizetype at = size ? below(int(size)) : 0;
            switch (below(8)) {
            case 0:
                if (size)
                    bytes[at] = char(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                if (size)
                    bytes[at] = interesting[below(int(sizeof interesting))];
                break;
            case 2:
                if (size)
                    bytes[at] = char(below(256));
                break;
            case 3:
                bytes.insert(at, QByteArray(1 + below(8), char(below(256))));
                break;
            case 4:
                // Since at is below size, the limit is at least 1: with size 10 and at 8, one or
                // two bytes are removed.
                if (size)
                    bytes.remove(at, 1 + below(int(qMin<qsizetype>(16, size - at))));
                break;
            case 5:
                if (size)
                    bytes.insert(at, bytes.mid(below(int(size)), 1 + below(32)));
                break;
            case 6:
                // Cuts at least one byte from an input that has any.
                bytes.truncate(size ? below(int(size)) : 0);
                break;
            case 7: {
                const QByteArray &other = pool[below(int(pool.size()))];
                bytes = bytes.left(at) + other.mid(other.isEmpty() ? 0 : below(int(other.size())));
                break;
            }
            }
        }
        return bytes;
    }

    QByteArray randomBytes()
    {
        QByteArray bytes(below(64), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(below(256));
        return bytes;
    }

private:
    std::mt19937 m_random;
};

std::span<const uint8_t> span(const QByteArray &b)
{
    return std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
}

// The lower-level decoders on the same input: only their documented errors
// may leave them.
void exerciseNodes(const QByteArray &input, int variant)
{
    const std::span<const uint8_t> bytes = span(input);
    try {
        switch (variant % 5) {
        case 0:
            misb::st0903::decode_vtarget_series(bytes);
            break;
        case 1:
            // Case 1 sees variants 1, 6, 11 and so on, odd and even in turn, so both set codes are
            // used.
            misb::st0903::decode_series(bytes, uint8_t(variant % 2 ? 0x14 : 0x15));
            break;
        case 2: {
            KLVSet set(true, 0x00);
            set.decode(bytes);
            set.encode();
            break;
        }
        case 3: {
            KLVLeaf leaf(KLVBer::syntheticKey(0x01, input.isEmpty() ? 5 : uint8_t(input[0]) % 128), 0.0, true);
            leaf.decode(bytes);
            leaf.encode();
            break;
        }
        case 4: {
            // Variants 4 and 14 are not multiples of 3 and use 0x13, while 9 is one and uses 0x03.
            KLVSet set(false, uint8_t(variant % 3 ? 0x13 : 0x03));
            set.decode(bytes);
            set.encode();
            break;
        }
        }
    } catch (const std::runtime_error &) {
    }
}

} // namespace

class tst_KlvDecoderFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mutatedInputs()
    {
        const QList<QByteArray> pool = seeds();
        // One decoder serves all iterations, so anything it wrongly kept from an earlier input
        // would show up as a difference from the reference.
        const KlvDecoder decoder;
        Mutator mutator(20240611);
        constexpr int Iterations = 300000;
        for (int i = 0; i < Iterations; ++i) {
            // Every tenth input is 0 to 63 random bytes; the others are mutated seeds. A failure
            // prints the input in hex, which is enough to rerun it alone.
            const QByteArray input = i % 10 == 9 ? mutator.randomBytes()
                                                 : mutator.mutate(pool[mutator.below(int(pool.size()))], pool);
            const KlvMetadataObject decoded = decoder.decode(input);
            QVERIFY2(decoded.size() == 1 && (decoded.contains("error") || decoded.value("ST0601").isObject()),
                     input.toHex().constData());
            // JSON objects keep their keys sorted, so the texts are equal whatever the order in
            // which the two sides inserted members.
            QVERIFY2(QJsonDocument(decoded).toJson() == QJsonDocument(reference(input)).toJson(),
                     input.toHex().constData());
            // Same bytes, same object, whatever was decoded in between.
            if (i % 7 == 0) {
                QVERIFY2(QJsonDocument(decoder.decode(input)).toJson() == QJsonDocument(decoded).toJson(),
                         input.toHex().constData());
            }
            exerciseNodes(input, i);
        }
    }
};

QTEST_GUILESS_MAIN(tst_KlvDecoderFuzz)
#include "tst_klvdecoderfuzz.moc"
