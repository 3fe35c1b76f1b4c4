// Bounded random mutation of valid packets and series, run on a build of the
// decoders instrumented with AddressSanitizer and UndefinedBehaviorSanitizer:
// no input may crash the decoders, read out of bounds, overflow, or throw
// anything but their documented runtime errors.
#include <video/klv/klvbytes.h>
#include <video/klv/klvdecoder.h>
#include <video/klv/klvleaf.h>
#include "klvpacketbuilder.h"
#include <video/klv/klvset.h>
#include <video/klv/st0903.h>

#include <QtTest>

#include <random>
#include <stdexcept>

namespace {

using B = KlvPacketBuilder;

// Gives the mutator valid input to start from, so that many mutants get past the framing and reach
// the inner decoders. Besides whole packets there are a bare element, a bare set and a bare
// series, because exerciseNodes feeds the inner decoders directly. The 300-byte value brings in
// lengths of the long form.
QList<QByteArray> seeds()
{
    const QByteArray target = B::berOid(5) + B::element(1, B::hex("0FD2C0")) + B::element(10, B::hex("266667"))
                              + B::element(12, B::hex("0384")) + B::element(17, B::hex("0A0B"));
    const QByteArray algorithm = B::element(1, B::hex("01")) + B::element(2, "KCF") + B::element(5, B::hex("50"));
    const QByteArray vmti = B::element(3, "Tracker") + B::element(8, B::hex("0780")) + B::element(11, B::hex("2D00"))
                            + B::element(101, B::berLength(quint64(target.size())) + target)
                            + B::element(102, B::berLength(quint64(algorithm.size())) + algorithm)
                            + B::element(103, B::hex("0401010305"));
    return {
        B::typicalPacket(),
        KlvPacketBuilder().add(74, vmti).add(10, "MQ1-B").addHex(2, "000459F4A6AA4AA8").packet(),
        KlvPacketBuilder().add(3, QByteArray(300, 'x')).addHex(128, "0102").addHex(112, "2D00").packet(),
        B::element(74, vmti),
        vmti,
        B::berLength(quint64(target.size())) + target,
    };
}

// Owns the random generator, so one fixed seed determines the sequence of inputs and a failing
// iteration comes up again in the next run of the same build. An extra draw anywhere shifts
// everything after it.
class Mutator
{
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    // Gives a number from 0 to n - 1. n must be positive, since 0 would divide by zero; the
    // callers test for empty arrays first.
    int below(int n) { return int(m_random() % uint32_t(n)); }

    // Applies one to four changes on top of each other to its own copy of the input. Lengths
    // elsewhere in the bytes are not corrected, which is how inner and outer lengths come to
    // disagree.
    QByteArray mutate(QByteArray bytes, const QList<QByteArray>& pool)
    {
        // Values that sit on the edges of BER lengths, BER-OID tags and the
        // special patterns of the codecs.
        static const char interesting[] = {0x00, 0x01, 0x02, 0x7F, char(0x80), char(0x81),
                                           char(0x82), char(0x84), char(0x88), char(0x89), char(0xC8), char(0xFF)};
        const int steps = 1 + below(4);
        for (int s = 0; s < steps; ++s) {
            // Read again in each step because the step before may have changed the size, even to
            // zero. Position 0 then still suits the inserting cases, while those that touch an
            // existing byte are skipped.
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
                // at is below size, so the limit is at least 1 and the removal stays within the
                // array. With 3 bytes left it takes 1 to 3.
                if (size)
                    bytes.remove(at, 1 + below(int(qMin<qsizetype>(16, size - at))));
                break;
            case 5:
                // Repeats a piece of up to 32 bytes from elsewhere in the input, which can produce
                // repeated elements. mid() shortens the piece at the end of the array.
                if (size)
                    bytes.insert(at, bytes.mid(below(int(size)), 1 + below(32)));
                break;
            case 6:
                bytes.truncate(size ? below(int(size)) : 0);
                break;
            case 7: {
                // Joins the start of this input to the tail of a seed, so that elements of one
                // kind turn up inside the frame of another.
                const QByteArray& other = pool[below(int(pool.size()))];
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
        for (char& c : bytes)
            c = char(below(256));
        return bytes;
    }

private:
    std::mt19937 m_random;
};

// The span only points into the array, which must outlive it and stay unchanged while it is in
// use.
std::span<const uint8_t> span(const QByteArray& b)
{
    return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
}

// The lower-level decoders on the same input: only their documented errors
// may leave them.
void exerciseNodes(const QByteArray& input, int variant)
{
    const std::span<const uint8_t> bytes = span(input);
    // Only std::runtime_error is swallowed. std::out_of_range and std::length_error are logic
    // errors, so they escape and fail the run.
    try {
        switch (variant % 5) {
        case 0:
            misb::st0903::decode_vtarget_series(bytes);
            break;
        case 1:
            misb::st0903::decode_series(bytes, uint8_t(variant % 2 ? 0x14 : 0x15));
            break;
        // After a successful decode the set is encoded again, which walks the tree built from the
        // mutated input. If decode throws, encode is skipped.
        case 2: {
            KLVSet set(true, 0x00);
            set.decode(bytes);
            set.encode();
            break;
        }
        case 3: {
            // The first input byte picks the tag, so many kinds of leaf get their turn. The cast
            // comes before the remainder because a negative char would give a negative tag.
            KLVLeaf leaf(KLVBer::syntheticKey(0x01, input.isEmpty() ? 5 : uint8_t(input[0]) % 128), 0.0, true);
            leaf.decode(bytes);
            leaf.encode();
            break;
        }
        case 4: {
            KLVSet set(false, uint8_t(variant % 3 ? 0x13 : 0x03));
            set.decode(bytes);
            set.encode();
            break;
        }
        }
    } catch (const std::runtime_error&) {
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
        // One decoder serves the whole run, so whatever it keeps from one damaged input is in
        // place when the next arrives.
        const KlvDecoder decoder;
        Mutator mutator(20240611);
        constexpr int Iterations = 300000;
        for (int i = 0; i < Iterations; ++i) {
            // Nine inputs in ten are mutated seeds; the tenth is pure noise of at most 63 bytes.
            const QByteArray input = i % 10 == 9 ? mutator.randomBytes()
                                                  : mutator.mutate(pool[mutator.below(int(pool.size()))], pool);
            // Not wrapped in a try block, because the decoder has to report bad input as an error
            // object and not by throwing.
            const KlvMetadataObject decoded = decoder.decode(input);
            QVERIFY2(decoded.size() == 1 && (decoded.contains("error") || decoded.value("ST0601").isObject()),
                     input.toHex().constData());
            // Same bytes, same object, whatever was decoded in between.
            if (i % 7 == 0) {
                // The comparison is made on the text because NaN differs from itself, whereas in
                // text it becomes null on both sides. As 7 has no common factor with 10, noise is
                // rechecked as well as mutants.
                QVERIFY2(QJsonDocument(decoder.decode(input)).toJson() == QJsonDocument(decoded).toJson(),
                         input.toHex().constData());
            }
            exerciseNodes(input, i);
        }
    }
};

QTEST_GUILESS_MAIN(tst_KlvDecoderFuzz)
#include "tst_klvdecoderfuzz.moc"
