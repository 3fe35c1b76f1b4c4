#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The floating-point-to-integer mapping of MISB ST 1201 (IMAPB): a value of
// [a, b] is written as an unsigned integer of L bytes whose top bit is kept
// for special values (infinities, NaN). The scale follows the number of bytes
// that arrive, so one mapping reads every length from 1 to 8 bytes.
class Imapb
{
public:
    Imapb(double a, double b);

    // NaN for a length outside 1..8, a NaN pattern or a reserved pattern;
    // plus or minus infinity for their patterns.
    double decode(std::span<const uint8_t> bytes) const;

    // x clamped to [a, b] and written in length bytes (1..8); NaN and the
    // infinities are written as their special patterns.
    std::vector<uint8_t> encode(double x, int length) const;

private:
    struct Scale
    {
        double forward;
        double reverse;
        double zOffset;
    };
    Scale scale(int length) const;

    double m_a;
    double m_b;
    int m_bPow;
};
