/*
 * Converts between doubles and big-endian integers of 1 to 8 bytes. The constructor fixes the
 * range and its power-of-two exponent, and scale() derives the factors for a given length, which
 * decode() and encode() share so that they invert each other to within one step. Both deal with
 * the special patterns before any scaling.
 */
#include "imapb.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The bounds may come in either order. m_bPow is the exponent of the smallest power of two that
// covers the range: -900 to 19000 is 19900 wide, which gives 15. The lower limit inside log2 keeps
// equal bounds from producing minus infinity.
Imapb::Imapb(double a, double b)
    : m_a(std::min(a, b))
    , m_b(std::max(a, b))
    , m_bPow(static_cast<int>(std::ceil(std::log2(std::max(m_b - m_a, std::numeric_limits<double>::min())))))
{
}

Imapb::Scale Imapb::scale(int length) const
{
    // The top bit is not used for scaling: 2 bytes give 15, so with m_bPow 15 both factors are 1.
    const int dPow = 8 * length - 1;
    Scale s;
    s.forward = std::ldexp(1.0, dPow - m_bPow);
    s.reverse = std::ldexp(1.0, m_bPow - dPow);
    // Shifts the integer grid so that zero maps to an integer exactly when the
    // range straddles it.
    const double scaledA = s.forward * m_a;
    // With forward 1 and m_a -0.5 the offset is 0.5: zero encodes as floor(0.5 + 0.5) = 1 and
    // decodes as (1 - 0.5) - 0.5 = 0.
    s.zOffset = (m_a < 0 && m_b > 0) ? scaledA - std::floor(scaledA) : 0.0;
    return s;
}

double Imapb::decode(std::span<const uint8_t> bytes) const
{
    const size_t length = bytes.size();
    if (length < 1 || length > 8)
        return std::numeric_limits<double>::quiet_NaN();
    uint64_t v = 0;
    for (uint8_t b : bytes)
        v = (v << 8) | b;
    const uint64_t topBit = uint64_t(1) << (8 * length - 1);
    if (v & topBit) {
        // Only the full-range value itself (top bit alone) is an ordinary
        // number; other patterns with the top bit set are special values.
        if (v != topBit) {
            // The high five bits select the kind: 0xC8 >> 3 is 0x19 and 0xE8 >> 3 is 0x1D, the
            // bytes that encode() writes.
            switch (bytes[0] >> 3) {
            case 0x19:
                return std::numeric_limits<double>::infinity();
            case 0x1D:
                return -std::numeric_limits<double>::infinity();
            default:
                return std::numeric_limits<double>::quiet_NaN();
            }
        }
    }
    const Scale s = scale(static_cast<int>(length));
    return s.reverse * (static_cast<double>(v) - s.zOffset) + m_a;
}

std::vector<uint8_t> Imapb::encode(double x, int length) const
{
    length = std::clamp(length, 1, 8);
    std::vector<uint8_t> out(static_cast<size_t>(length), 0);
    if (std::isnan(x)) {
        out[0] = 0xD0;
        return out;
    }
    if (std::isinf(x)) {
        out[0] = x > 0 ? 0xC8 : 0xE8;
        return out;
    }
    const Scale s = scale(length);
    // Rounds down, so a decoded value lies less than one step below x, apart from floating-point
    // rounding.
    const double y = std::floor(s.forward * (std::clamp(x, m_a, m_b) - m_a) + s.zOffset);
    // A range whose width is a power of two reaches this value at its upper bound; decode()
    // accepts it as a number.
    const double top = std::ldexp(1.0, 8 * length - 1);
    const uint64_t v = static_cast<uint64_t>(std::clamp(y, 0.0, top));
    for (int i = 0; i < length; ++i)
        out[static_cast<size_t>(length - 1 - i)] = static_cast<uint8_t>(v >> (8 * i));
    return out;
}
