// The ST 1201 floating-point mapping: scale per length, the zero offset of
// ranges that straddle zero, special values and round trips.
#include <video/klv/imapb.h>

#include "klvtestbytes.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace

// The two table tests pin exact bytes and values for one direction at a time, while roundTrip uses
// no fixed bytes and only limits how far a value may move. A mistake made alike in encode and
// decode could pass the round trip, so the tables are needed to catch it.
class tst_Imapb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");

        // 0..180 in 2 bytes: 2^8 covers the range, 15 value bits, scale 2^-7.
        QTest::newRow("fov 90") << 0.0 << 180.0 << QByteArray("2D00") << 90.0;
        QTest::newRow("fov 0") << 0.0 << 180.0 << QByteArray("0000") << 0.0;
        // One byte leaves 7 value bits, so the scale is 2^(8 - 7) = 2 and 0x2D = 45 gives 90. The
        // scale follows from the length of the value as well as from the range.
        QTest::newRow("fov, one byte") << 0.0 << 180.0 << QByteArray("2D") << 90.0;
        // -19.2..19.2 in 3 bytes: scale 2^-17 and a zero offset of 0.6, so
        // that 0 is exact.
        QTest::newRow("offset 0 is exact") << -19.2 << 19.2 << QByteArray("266667") << 0.0;
        // The offset moves the grid so that 0 falls on a step, which leaves the lowest pattern 0.6
        // of a step below -19.2 instead of on it.
        QTest::newRow("offset minimum") << -19.2 << 19.2 << QByteArray("000000") << -19.2 - 0.6 / 131072;
        // -900..19000 in 2 bytes: scale 1, integer offset.
        QTest::newRow("height 0") << -900.0 << 19000.0 << QByteArray("0384") << 0.0;
        // Numbers of this range leave the top bit clear, since even 180 is 180 * 128 = 0x5A00. A
        // set top bit therefore marks the patterns that are not ordinary numbers.
        QTest::newRow("positive infinity") << 0.0 << 180.0 << QByteArray("C800") << Inf;
        QTest::newRow("negative infinity") << 0.0 << 180.0 << QByteArray("E800") << -Inf;
        QTest::newRow("quiet NaN") << 0.0 << 180.0 << QByteArray("D000") << NaN;
        QTest::newRow("negative signalling NaN") << 0.0 << 180.0 << QByteArray("F800") << NaN;
        QTest::newRow("reserved pattern") << 0.0 << 180.0 << QByteArray("8001") << NaN;
        QTest::newRow("no bytes") << 0.0 << 180.0 << QByteArray("") << NaN;
        QTest::newRow("nine bytes") << 0.0 << 180.0 << QByteArray("000000000000000000") << NaN;
    }

    void decode()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        const double decoded = Imapb(a, b).decode(bytes(value));
        // NaN is unequal to itself under ==, so an expected NaN is tested by its kind and not by
        // comparison.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(decoded), qPrintable(QString::number(decoded)));
        else
            QCOMPARE(decoded, expected);
    }

    void encode_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("fov 90") << 0.0 << 180.0 << 90.0 << 2 << QByteArray("2D00");
        QTest::newRow("offset 0") << -19.2 << 19.2 << 0.0 << 3 << QByteArray("266667");
        // A value beyond the range is encoded as the nearer end: 500 becomes 180, which is 180 *
        // 128 = 0x5A00, and -5 becomes 0.
        QTest::newRow("clamped above") << 0.0 << 180.0 << 500.0 << 2 << QByteArray("5A00");
        QTest::newRow("clamped below") << 0.0 << 180.0 << -5.0 << 2 << QByteArray("0000");
        // Special values are told by the first byte, and the remaining bytes of the requested
        // length are zero.
        QTest::newRow("NaN") << 0.0 << 180.0 << NaN << 2 << QByteArray("D000");
        QTest::newRow("infinity") << 0.0 << 180.0 << Inf << 3 << QByteArray("C80000");
        QTest::newRow("minus infinity") << 0.0 << 180.0 << -Inf << 1 << QByteArray("E8");
    }

    void encode()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, value);
        QFETCH(int, length);
        // QTEST looks up the expected column by itself, so it is not fetched above.
        QTEST(toHex(Imapb(a, b).encode(value, length)), "expected");
    }

    void roundTrip_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("length");

        QTest::newRow("fov, 2 bytes") << 0.0 << 180.0 << 2;
        QTest::newRow("offsets, 3 bytes") << -19.2 << 19.2 << 3;
        QTest::newRow("height, 2 bytes") << -900.0 << 19000.0 << 2;
        QTest::newRow("height, 4 bytes") << -900.0 << 40000.0 << 4;
        QTest::newRow("rates, 8 bytes") << -1000.0 << 1000.0 << 8;
    }

    void roundTrip()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, length);
        const Imapb mapping(a, b);
        // One step of the scale: 2^(ceil(log2(b - a)) - (8 L - 1)).
        const double step = std::ldexp(1.0, int(std::ceil(std::log2(b - a))) - (8 * length - 1));
        for (int i = 0; i <= 100; ++i) {
            const double x = a + (b - a) * i / 100;
            const double back = mapping.decode(mapping.encode(x, length));
            // Encoding cuts off the fraction, so the result may lie below x by less than one step
            // but not above it. For 0..180 in 2 bytes, x = 1.8 gives 230.4, is stored as 230 and
            // comes back as 1.796875. The 1e-9 allows for rounding in double arithmetic, which
            // outweighs the 2^-52 step of the 8-byte row.
            QVERIFY2(back <= x + 1e-9 && x - back < step + 1e-9,
                     qPrintable(QStringLiteral("%1 -> %2").arg(x, 0, 'g', 17).arg(back, 0, 'g', 17)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Imapb)
#include "tst_imapb.moc"
