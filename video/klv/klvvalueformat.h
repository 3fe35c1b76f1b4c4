#pragma once

#include "imapb.h"
#include "klvregistry.h"

#include <cstdint>
#include <span>
#include <vector>

// How the value bytes of one tag become a number and back. The tag tables of
// the local sets hold one per tag; the packet decoder reads values through it
// directly, and the registry's codecs are made from the same formats.
// Decoding never throws: a length the format does not accept, or a reserved
// error pattern, reads as a quiet NaN.
class KlvValueFormat
{
public:
    enum class Kind : uint8_t {
        Raw,            // no number: the bytes are text or hexadecimal
        Linear,         // unsigned, exactly `width` bytes, spread over [lo, hi]
        Symmetric,      // two's complement, exactly `width` bytes, over -range .. range;
                        // the most negative value is the error code
        Direct,         // unsigned, exactly `width` bytes; encoding truncates
        Fixed,          // unsigned, exactly `width` bytes; encoding rounds
        Variable,       // unsigned, 1 to `width` bytes; encoding rounds into the fewest bytes
        SignedDirect,   // two's complement, exactly `width` bytes; encoding truncates
        SignedVariable, // two's complement, 1 to `width` bytes; encoding rounds into the fewest bytes
        PixelStep2,     // one byte, pixels in steps of two
        Percent,        // one byte of 0 .. 100, read as a fraction
        Imapb,          // ST 1201 mapping of [lo, hi]: any length 1 .. 8, written in `width` bytes
    };

    KlvValueFormat();

    static KlvValueFormat raw() { return KlvValueFormat(); }
    static KlvValueFormat linear(double min, double max, int width);
    static KlvValueFormat symmetric(double range, int width);
    static KlvValueFormat direct(int width);
    static KlvValueFormat fixed(int width);
    static KlvValueFormat variable(int maxWidth);
    static KlvValueFormat signedDirect(int width);
    static KlvValueFormat signedVariable(int maxWidth);
    static KlvValueFormat pixelStep2();
    static KlvValueFormat percent();
    static KlvValueFormat imapb(double min, double max, int width);

    Kind kind() const { return m_kind; }
    bool isRaw() const { return m_kind == Kind::Raw; }

    double decode(std::span<const uint8_t> bytes) const;
    std::vector<uint8_t> encode(double x) const;

    // The registry's form of this format.
    KLVRegistry::Codec codec() const;

private:
    KlvValueFormat(Kind kind, int width, double lo, double hi);

    Kind m_kind;
    uint8_t m_width;
    double m_lo;
    double m_hi;
    // Linear: (hi - lo) per step; symmetric: range per step. Worked out once,
    // as every packet reads these values.
    double m_step;
    Imapb m_imapb;
};
