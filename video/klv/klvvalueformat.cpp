/*
 * Converts the value bytes of a tag to a double and back, as directed by a kind, a byte width and
 * a range set at construction. The named factories go through one private constructor, which also
 * works out the step that decode() multiplies by. decode() checks the length before it reads an
 * integer and scales it; encode() clamps, then rounds or truncates, and writes big-endian bytes.
 * The Imapb kind hands both directions to m_imapb, and codec() wraps a copy of the format for the
 * registry.
 */
#include "klvvalueformat.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Two64 = 18446744073709551616.0;

// Every number of every packet is read here: the usual widths in one load.
uint64_t readBigEndian(std::span<const uint8_t> bytes)
{
    const uint8_t *data = bytes.data();
    switch (bytes.size()) {
    case 1:
        return data[0];
    case 2:
        return qFromBigEndian<quint16>(data);
    case 4:
        return qFromBigEndian<quint32>(data);
    case 8:
        return qFromBigEndian<quint64>(data);
    // Widths such as 3 or 6 have no single load and are gathered byte by byte.
    default: {
        uint64_t v = 0;
        for (uint8_t b : bytes)
            v = (v << 8) | b;
        return v;
    }
    }
}

// Copies the sign bit into the bits above width bytes, which must be at least 1. For 0xFE in one
// byte, sign is 0x80 and the mask ~0xFF fills the upper bits, giving -2.
int64_t signExtend(uint64_t raw, size_t width)
{
    if (width >= 8)
        return static_cast<int64_t>(raw);
    const uint64_t sign = uint64_t(1) << (8 * width - 1);
    return (raw & sign) ? static_cast<int64_t>(raw | ~((sign << 1) - 1)) : static_cast<int64_t>(raw);
}

// Only the low width bytes of v are written, so a negative number cast to unsigned comes out in
// two's complement.
std::vector<uint8_t> writeBigEndian(uint64_t v, size_t width)
{
    std::vector<uint8_t> out(width);
    for (size_t i = 0; i < width; ++i)
        out[width - 1 - i] = static_cast<uint8_t>(v >> (8 * i));
    return out;
}

// Largest unsigned value of width bytes, as a double (2^64 for 8 bytes, which
// the conversions below saturate).
double unsignedFull(size_t width)
{
    return std::ldexp(1.0, static_cast<int>(8 * width)) - 1.0;
}

// Encoders clamp before converting to an integer; NaN has no place in a
// linear or direct value and is written as the range's low end.
double clampOrLow(double x, double lo, double hi)
{
    return std::isnan(x) ? lo : std::clamp(x, lo, hi);
}

// x (already clamped to [0, 2^64]) as an unsigned integer; 2^64 itself is not
// representable and saturates.
uint64_t toUnsigned(double x)
{
    return x >= Two64 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(x);
}

// Zero still takes one byte. For 300, the shift by 8 leaves 1 and the shift by 16 leaves 0, so the
// count is 2.
size_t fewestUnsignedBytes(uint64_t v, size_t maxWidth)
{
    size_t count = 1;
    while (count < maxWidth && (v >> (8 * count)) != 0)
        ++count;
    return count;
}

// The sign bit must fit too: 127 takes one byte but 128 takes two, while -128 still takes one.
size_t fewestSignedBytes(int64_t v, size_t maxWidth)
{
    size_t count = 1;
    while (count < maxWidth) {
        const int64_t low = -(int64_t(1) << (8 * count - 1));
        const int64_t high = (int64_t(1) << (8 * count - 1)) - 1;
        if (v >= low && v <= high)
            break;
        ++count;
    }
    return count;
}

} // namespace

KlvValueFormat::KlvValueFormat()
    : KlvValueFormat(Kind::Raw, 0, 0.0, 1.0)
{
}

// The step is computed from m_width, m_lo and m_hi, so those members must stay declared before
// m_step. Bounds given in reverse are sorted here.
KlvValueFormat::KlvValueFormat(Kind kind, int width, double lo, double hi)
    : m_kind(kind)
    , m_width(static_cast<uint8_t>(std::clamp(width, 0, 8)))
    , m_lo(std::min(lo, hi))
    , m_hi(std::max(lo, hi))
    , m_step(kind == Kind::Symmetric ? m_hi / (std::ldexp(1.0, 8 * m_width - 1) - 1.0)
                                     : (m_hi - m_lo) / unsignedFull(m_width))
    , m_imapb(lo, hi)
{
}

KlvValueFormat KlvValueFormat::linear(double min, double max, int width)
{
    return KlvValueFormat(Kind::Linear, width, min, max);
}

KlvValueFormat KlvValueFormat::symmetric(double range, int width)
{
    return KlvValueFormat(Kind::Symmetric, width, -range, range);
}

KlvValueFormat KlvValueFormat::direct(int width)
{
    return KlvValueFormat(Kind::Direct, width, 0.0, 1.0);
}

KlvValueFormat KlvValueFormat::fixed(int width)
{
    return KlvValueFormat(Kind::Fixed, width, 0.0, 1.0);
}

KlvValueFormat KlvValueFormat::variable(int maxWidth)
{
    return KlvValueFormat(Kind::Variable, std::max(maxWidth, 1), 0.0, 1.0);
}

KlvValueFormat KlvValueFormat::signedDirect(int width)
{
    return KlvValueFormat(Kind::SignedDirect, width, 0.0, 1.0);
}

KlvValueFormat KlvValueFormat::signedVariable(int maxWidth)
{
    return KlvValueFormat(Kind::SignedVariable, std::max(maxWidth, 1), 0.0, 1.0);
}

KlvValueFormat KlvValueFormat::pixelStep2()
{
    return KlvValueFormat(Kind::PixelStep2, 1, 0.0, 510.0);
}

KlvValueFormat KlvValueFormat::percent()
{
    return KlvValueFormat(Kind::Percent, 1, 0.0, 100.0);
}

KlvValueFormat KlvValueFormat::imapb(double min, double max, int width)
{
    return KlvValueFormat(Kind::Imapb, std::clamp(width, 1, 8), min, max);
}

double KlvValueFormat::decode(std::span<const uint8_t> bytes) const
{
    const size_t size = bytes.size();
    switch (m_kind) {
    case Kind::Raw:
        return NaN;
    case Kind::Linear:
        if (size != m_width)
            return NaN;
        // With a range of 0 to 510 in one byte the step is 2, so 0x80 reads as 256 and 0xFF as
        // 510.
        return m_step * static_cast<double>(readBigEndian(bytes)) + m_lo;
    case Kind::Symmetric: {
        if (size != m_width)
            return NaN;
        const uint64_t raw = readBigEndian(bytes);
        // In two bytes the error code is 0x8000. The remaining patterns are balanced around zero:
        // 0x7FFF reads as +range and 0x8001 as -range.
        const uint64_t errorCode = uint64_t(1) << (8 * size - 1);
        if (raw == errorCode)
            return NaN;
        return m_step * static_cast<double>(signExtend(raw, size));
    }
    case Kind::Direct:
    case Kind::Fixed:
        if (size != m_width)
            return NaN;
        return static_cast<double>(readBigEndian(bytes));
    case Kind::Variable:
        if (size < 1 || size > m_width)
            return NaN;
        return static_cast<double>(readBigEndian(bytes));
    case Kind::SignedDirect:
        if (size != m_width)
            return NaN;
        return static_cast<double>(signExtend(readBigEndian(bytes), size));
    case Kind::SignedVariable:
        if (size < 1 || size > m_width)
            return NaN;
        return static_cast<double>(signExtend(readBigEndian(bytes), size));
    case Kind::PixelStep2:
        if (size != 1)
            return NaN;
        return bytes[0] * 2.0;
    case Kind::Percent:
        if (size != 1)
            return NaN;
        return bytes[0] / 100.0;
    case Kind::Imapb:
        return m_imapb.decode(bytes);
    }
    return NaN;
}

std::vector<uint8_t> KlvValueFormat::encode(double x) const
{
    const size_t width = m_width;
    switch (m_kind) {
    case Kind::Raw:
        return {};
    case Kind::Linear: {
        const double full = unsignedFull(width);
        // The inverse of decode(), to the nearest step: with 0 to 510 in one byte, 256 gives 128.
        // The product can land slightly outside the range through floating-point error, hence the
        // second clamp.
        const double k = std::round(full / (m_hi - m_lo) * (clampOrLow(x, m_lo, m_hi) - m_lo));
        return writeBigEndian(toUnsigned(std::clamp(k, 0.0, full)), width);
    }
    case Kind::Symmetric: {
        const uint64_t errorCode = uint64_t(1) << (8 * width - 1);
        // A missing value survives a round trip here, since decode() turns this pattern back into
        // NaN.
        if (std::isnan(x))
            return writeBigEndian(errorCode, width);
        // Clamping keeps k within -full .. full, never on the error code.
        const double full = std::ldexp(1.0, static_cast<int>(8 * width - 1)) - 1.0;
        const double k = std::round(full / m_hi * std::clamp(x, -m_hi, m_hi));
        // The cast goes through a signed integer because converting a negative double straight to
        // unsigned is undefined.
        return writeBigEndian(static_cast<uint64_t>(static_cast<int64_t>(k)), width);
    }
    case Kind::Direct:
        // Truncation makes 2.7 into 2, where Fixed below would write 3.
        return writeBigEndian(toUnsigned(std::trunc(clampOrLow(x, 0.0, unsignedFull(width)))), width);
    case Kind::Fixed: {
        const double k = std::isnan(x) ? 0.0 : std::round(std::clamp(x, 0.0, unsignedFull(width)));
        return writeBigEndian(toUnsigned(k), width);
    }
    case Kind::Variable: {
        // Rounding comes before the bytes are counted, as it can add one: 255.6 becomes 256 and
        // needs two.
        const uint64_t v = toUnsigned(std::round(clampOrLow(x, 0.0, unsignedFull(width))));
        return writeBigEndian(v, fewestUnsignedBytes(v, width));
    }
    case Kind::SignedDirect:
    case Kind::SignedVariable: {
        // The range is lopsided, as two's complement is: -128 to 127 for one byte.
        const double high = std::ldexp(1.0, static_cast<int>(8 * width - 1));
        const double y = clampOrLow(x, -high, high - 1.0);
        const double k = m_kind == Kind::SignedDirect ? std::trunc(y) : std::round(y);
        // 2^63 - 1 is not a double: the top of the 8-byte range saturates.
        const int64_t v = k >= 9223372036854775807.0 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(k);
        // The fewest signed bytes for 200 are two, 00 C8, because C8 alone would read back as -56.
        const size_t count = m_kind == Kind::SignedDirect ? width : fewestSignedBytes(v, width);
        return writeBigEndian(static_cast<uint64_t>(v), count);
    }
    case Kind::PixelStep2:
        // An odd count goes up to the next even one: 101 halves to 50.5, is written as 51 and
        // reads back as 102.
        return writeBigEndian(static_cast<uint64_t>(std::round(clampOrLow(x, 0.0, 510.0) * 0.5)), 1);
    case Kind::Percent: {
        if (std::isnan(x))
            x = 0;
        // Input up to 1 is taken as a fraction and anything above as a percentage already: 0.42
        // and 42 both write 42. Exactly 1 means 100 percent, so one percent has to be passed as
        // 0.01.
        if (x <= 1)
            x *= 100;
        return {static_cast<uint8_t>(std::round(std::clamp(x, 0.0, 100.0)))};
    }
    case Kind::Imapb:
        return m_imapb.encode(x, static_cast<int>(width));
    }
    return {};
}

KLVRegistry::Codec KlvValueFormat::codec() const
{
    // The callables capture their own copy, so they remain usable after this object is gone.
    const KlvValueFormat format = *this;
    return {
        [format](double x) { return format.encode(x); },
        [format](std::span<const uint8_t> bytes) { return format.decode(bytes); },
    };
}
