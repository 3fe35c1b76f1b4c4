#include "st0601.h"

#include "imapb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace misb::st0601 {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

uint64_t readBigEndian(std::span<const uint8_t> bytes)
{
    uint64_t v = 0;
    for (uint8_t b : bytes)
        v = (v << 8) | b;
    return v;
}

std::vector<uint8_t> writeBigEndian(uint64_t v, size_t width)
{
    std::vector<uint8_t> out(width);
    for (size_t i = 0; i < width; ++i)
        out[width - 1 - i] = static_cast<uint8_t>(v >> (8 * i));
    return out;
}

// Encoders clamp before converting to an integer; NaN has no place in a
// linear or direct value and is written as the range's low end.
double clampOrLow(double x, double lo, double hi)
{
    return std::isnan(x) ? lo : std::clamp(x, lo, hi);
}

detail::Codec linear(double min, double max, size_t width)
{
    const double lo = std::min(min, max);
    const double hi = std::max(min, max);
    const double full = std::ldexp(1.0, static_cast<int>(8 * width)) - 1.0;
    return {
        [=](double x) {
            const double k = std::round(full / (hi - lo) * (clampOrLow(x, lo, hi) - lo));
            return writeBigEndian(static_cast<uint64_t>(std::clamp(k, 0.0, full)), width);
        },
        [=](std::span<const uint8_t> bytes) {
            if (bytes.size() != width)
                return NaN;
            return (hi - lo) / full * static_cast<double>(readBigEndian(bytes)) + lo;
        },
    };
}

detail::Codec symmetric(double range, size_t width)
{
    const double full = std::ldexp(1.0, static_cast<int>(8 * width - 1)) - 1.0;
    const uint64_t errorCode = uint64_t(1) << (8 * width - 1);
    return {
        [=](double x) {
            if (std::isnan(x))
                return writeBigEndian(errorCode, width);
            // Clamping keeps k within -full .. full, never on the error code.
            const double k = std::round(full / range * std::clamp(x, -range, range));
            return writeBigEndian(static_cast<uint64_t>(static_cast<int64_t>(k)), width);
        },
        [=](std::span<const uint8_t> bytes) {
            if (bytes.size() != width)
                return NaN;
            const uint64_t raw = readBigEndian(bytes);
            if (raw == errorCode)
                return NaN;
            // Sign-extend the two's complement value.
            const int64_t v = (raw & errorCode) ? static_cast<int64_t>(raw | ~((errorCode << 1) - 1))
                                                : static_cast<int64_t>(raw);
            return range / full * static_cast<double>(v);
        },
    };
}

detail::Codec direct(size_t width)
{
    const double full = std::ldexp(1.0, static_cast<int>(8 * width)) - 1.0;
    return {
        [=](double x) { return writeBigEndian(static_cast<uint64_t>(std::trunc(clampOrLow(x, 0.0, full))), width); },
        [=](std::span<const uint8_t> bytes) {
            if (bytes.size() != width)
                return NaN;
            return static_cast<double>(readBigEndian(bytes));
        },
    };
}

detail::Codec signed8()
{
    return {
        [](double x) {
            const auto v = static_cast<int8_t>(std::trunc(clampOrLow(x, -128.0, 127.0)));
            return std::vector<uint8_t> {static_cast<uint8_t>(v)};
        },
        [](std::span<const uint8_t> bytes) {
            if (bytes.size() != 1)
                return NaN;
            return static_cast<double>(static_cast<int8_t>(bytes[0]));
        },
    };
}

struct TagName
{
    uint8_t tag;
    const char *name;
};

// The program's names of the set's tags; tags not listed have the empty name.
constexpr TagName TagNames[] = {
    {2, "UNIX_TIMESTAMP"},
    {5, "PLATFORM_HEADING_ANGLE"},
    {6, "PLATFORM_PITCH_ANGLE"},
    {7, "PLATFORM_ROLL_ANGLE"},
    {8, "PLATFORM_TRUE_AIRSPEED"},
    {9, "PLATFORM_INDICATED_AIRSPEED"},
    {10, "PLATFORM_DESIGNATION"},
    {11, "IMAGE_SOURCE_SENSOR"},
    {12, "IMAGE_COORDINATE_SYSTEM"},
    {13, "SENSOR_LATITUDE"},
    {14, "SENSOR_LONGITUDE"},
    {15, "SENSOR_TRUE_ALTITUDE"},
    {16, "SENSOR_HORIZONTAL_FOV"},
    {17, "SENSOR_VERTICAL_FOV"},
    {18, "SENSOR_RELATIVE_AZIMUTH_ANGLE"},
    {19, "SENSOR_RELATIVE_ELEVATION_ANGLE"},
    {20, "SENSOR_RELATIVE_ROLL_ANGLE"},
    {21, "SLANT_RANGE"},
    {22, "TARGET_WIDTH"},
    {23, "FRAME_CENTER_LATITUDE"},
    {24, "FRAME_CENTER_LONGITUDE"},
    {25, "FRAME_CENTER_ELEVATION"},
    {26, "OFFSET_CORNER_LAT_PT1"},
    {27, "OFFSET_CORNER_LON_PT1"},
    {28, "OFFSET_CORNER_LAT_PT2"},
    {29, "OFFSET_CORNER_LON_PT2"},
    {30, "OFFSET_CORNER_LAT_PT3"},
    {31, "OFFSET_CORNER_LON_PT3"},
    {32, "OFFSET_CORNER_LAT_PT4"},
    {33, "OFFSET_CORNER_LON_PT4"},
    {34, "ICING_DETECTED"},
    {35, "WIND_DIRECTION"},
    {36, "WIND_SPEED"},
    {37, "STATIC_PRESSURE"},
    {38, "DENSITY_ALTITUDE"},
    {39, "OUTSIDE_AIR_TEMPERATURE"},
    {40, "TARGET_LATITUDE"},
    {41, "TARGET_LONGITUDE"},
    {42, "TARGET_LOCATION_ELEVATION"},
    {43, "TARGET_TRACK_GATE_WIDTH"},
    {44, "TARGET_TRACK_GATE_HEIGHT"},
    {45, "TARGET_ERROR_CE90"},
    {46, "TARGET_ERROR_LE90"},
    {47, "GENERIC_FLAG_DATA01"},
    {49, "DIFFERENTIAL_PRESSURE"},
    {50, "PLATFORM_ANGLE_OF_ATTACK"},
    {51, "PLATFORM_VERTICAL_SPEED"},
    {52, "PLATFORM_SIDESLIP_ANGLE"},
    {53, "AIRFIELD_BAROMETRIC_PRESSURE"},
    {54, "AIRFIELD_ELEVATION"},
    {55, "RELATIVE_HUMIDITY"},
    {56, "PLATFORM_GROUND_SPEED"},
    {57, "GROUND_RANGE"},
    {58, "PLATFORM_FUEL_REMAINING"},
    {60, "WEAPON_LOAD"},
    {61, "WEAPON_FIRED"},
    {62, "LASER_PRF_CODE"},
    {63, "SENSOR_FOV_NAME"},
    {64, "PLATFORM_MAGNETIC_HEADING"},
    {65, "UAS_LS_VERSION_NUMBER"},
    {67, "ALTERNATE_PLATFORM_LATITUDE"},
    {68, "ALTERNATE_PLATFORM_LONGITUDE"},
    {69, "ALTERNATE_PLATFORM_ALTITUDE"},
    {71, "ALTERNATE_PLATFORM_HEADING"},
    {72, "EVENT_START_TIME_UTC"},
    {74, "VMTI_LOCAL_SET"},
    {75, "SENSOR_ELLIPSOID_HEIGHT"},
    {76, "ALTERNATE_PLATFORM_ELLIPSOID_HEIGHT"},
    {77, "OPERATIONAL_MODE"},
    {78, "FRAME_CENTER_HAE"},
    {79, "SENSOR_NORTH_VELOCITY"},
    {80, "SENSOR_EAST_VELOCITY"},
    {82, "CORNER_LAT_PT1_FULL"},
    {83, "CORNER_LON_PT1_FULL"},
    {84, "CORNER_LAT_PT2_FULL"},
    {85, "CORNER_LON_PT2_FULL"},
    {86, "CORNER_LAT_PT3_FULL"},
    {87, "CORNER_LON_PT3_FULL"},
    {88, "CORNER_LAT_PT4_FULL"},
    {89, "CORNER_LON_PT4_FULL"},
    {90, "PLATFORM_PITCH_ANGLE_FULL"},
    {91, "PLATFORM_ROLL_ANGLE_FULL"},
    {92, "PLATFORM_AOA_FULL"},
    {93, "PLATFORM_SIDESLIP_ANGLE_FULL"},
    {94, "MIIS_CORE_IDENTIFIER"},
    {95, "SAR_MOTION_IMAGERY_LOCAL_SET"},
    {96, "TARGET_WIDTH_EXTENDED"},
    {97, "RANGE_IMAGE_LOCAL_SET"},
    {98, "GEO_REGISTRATION_LOCAL_SET"},
    {99, "COMPOSITE_IMAGING_LOCAL_SET"},
    {100, "SEGMENT_LOCAL_SET"},
    {101, "AMEND_LOCAL_SET"},
    {102, "SDCC_FLP"},
    {103, "DENSITY_ALTITUDE_EXTENDED"},
    {104, "SENSOR_ELLIPSOID_HEIGHT_EXTENDED"},
    {105, "ALTERNATE_PLATFORM_ELLIPSOID_HEIGHT_EXTENDED"},
    {107, "OPERATIONAL_BASE"},
    {108, "BROADCAST_SOURCE"},
    {109, "RANGE_TO_RECOVERY_LOCATION"},
    {110, "TIME_AIRBORNE"},
    {111, "PROPULSION_UNIT_SPEED"},
    {112, "PLATFORM_COURSE_ANGLE"},
    {113, "ALTITUDE_AGL"},
    {114, "RADAR_ALTIMETER"},
    {115, "CONTROL_COMMAND"},
    {116, "CONTROL_COMMAND_VERIFICATION_LIST"},
    {117, "SENSOR_AZIMUTH_RATE"},
    {118, "SENSOR_ELEVATION_RATE"},
    {119, "SENSOR_ROLL_RATE"},
    {120, "ON_BOARD_MI_STORAGE_PERCENT_FULL"},
    {121, "ACTIVE_WAVELENGTH_LIST"},
    {122, "COUNTRY_CODES"},
    {123, "NUMBER_OF_NAVSATS_IN_VIEW"},
    {124, "POSITIONING_METHOD_SOURCE"},
    {125, "PLATFORM_STATUS"},
    {126, "SENSOR_CONTROL_MODE"},
    {127, "SENSOR_FRAME_RATE_PACK"},
    {128, "WAVELENGTHS_LIST"},
    {129, "TARGET_ID"},
    {130, "AIRBASE_LOCATIONS"},
    {131, "PLATFORM_CALL_SIGN"},
    {132, "TAKE_OFF_TIME"},
    {133, "TRANSMISSION_FREQUENCY"},
    {134, "ON_BOARD_MI_STORAGE_CAPACITY"},
    {135, "ZOOM_PERCENTAGE"},
    {136, "COMMUNICATIONS_METHOD"},
    {137, "LEAP_SECONDS"},
    {138, "CORRECTION_OFFSET"},
    {139, "PAYLOAD_LIST"},
    {140, "ACTIVE_PAYLOADS"},
    {141, "WEAPONS_STORES"},
    {142, "WAYPOINT_LIST"},
};

constexpr uint32_t LastNamedTag = 142;

struct NameIndex
{
    const char *names[LastNamedTag + 1] = {};
    constexpr NameIndex()
    {
        for (const char *&name : names)
            name = "";
        for (const TagName &row : TagNames)
            names[row.tag] = row.name;
    }
};

constexpr NameIndex Names;

} // namespace

namespace detail {

Codec codec_u8_linear(double min, double max)
{
    return linear(min, max, 1);
}
Codec codec_u16_linear(double min, double max)
{
    return linear(min, max, 2);
}
Codec codec_u32_linear(double min, double max)
{
    return linear(min, max, 4);
}
Codec codec_s16_symmetric(double range)
{
    return symmetric(range, 2);
}
Codec codec_s32_symmetric(double range)
{
    return symmetric(range, 4);
}
Codec codec_u8_direct()
{
    return direct(1);
}
Codec codec_u16_direct()
{
    return direct(2);
}

Codec codec_time_u64()
{
    return {
        [](double x) {
            // 2^64 itself is not representable; anything from there on saturates.
            uint64_t v = 0;
            if (x >= 18446744073709551616.0)
                v = std::numeric_limits<uint64_t>::max();
            else if (x > 0)
                v = static_cast<uint64_t>(std::trunc(x));
            return writeBigEndian(v, 8);
        },
        [](std::span<const uint8_t> bytes) {
            if (bytes.size() != 8)
                return NaN;
            return static_cast<double>(readBigEndian(bytes));
        },
    };
}

Codec codec_px_step2_u8()
{
    return {
        [](double x) { return writeBigEndian(static_cast<uint64_t>(std::round(clampOrLow(x, 0.0, 510.0) * 0.5)), 1); },
        [](std::span<const uint8_t> bytes) {
            if (bytes.size() != 1)
                return NaN;
            return bytes[0] * 2.0;
        },
    };
}

Codec codec_uint_variable(int maxBytes)
{
    const size_t width = static_cast<size_t>(std::clamp(maxBytes, 1, 8));
    const double full = width == 8 ? 18446744073709551615.0 : std::ldexp(1.0, static_cast<int>(8 * width)) - 1.0;
    return {
        [=](double x) {
            const double k = std::round(clampOrLow(x, 0.0, full));
            const uint64_t v = k >= 18446744073709551615.0 ? std::numeric_limits<uint64_t>::max()
                                                           : static_cast<uint64_t>(k);
            size_t count = 1;
            while (count < width && (v >> (8 * count)) != 0)
                ++count;
            return writeBigEndian(v, count);
        },
        [=](std::span<const uint8_t> bytes) {
            if (bytes.empty() || bytes.size() > width)
                return NaN;
            return static_cast<double>(readBigEndian(bytes));
        },
    };
}

Codec codec_imapb(double min, double max, int length)
{
    const Imapb mapping(min, max);
    return {
        [=](double x) { return mapping.encode(x, length); },
        [=](std::span<const uint8_t> bytes) { return mapping.decode(bytes); },
    };
}

} // namespace detail

const KLVKey &uasKey()
{
    static const KLVKey key = {0x06, 0x0E, 0x2B, 0x34, 0x02, 0x0B, 0x01, 0x01,
                               0x0E, 0x01, 0x03, 0x01, 0x01, 0x00, 0x00, 0x00};
    return key;
}

uint16_t checksum(std::span<const uint8_t> bytes)
{
    uint16_t sum = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        sum = static_cast<uint16_t>(sum + (bytes[i] << (8 * ((i + 1) % 2))));
    return sum;
}

const char *tagName(uint32_t tag)
{
    return tag <= LastNamedTag ? Names.names[tag] : "";
}

bool isTextTag(uint32_t tag)
{
    return tag == 10 || tag == 11 || tag == 12;
}

void register_st0601(KLVRegistry &registry)
{
    using namespace detail;
    const auto add = [&registry](uint32_t tag, const Codec &codec) {
        registry.add(KLVBer::syntheticKey(KLVBer::St0601Set, tag), codec);
    };

    add(2, codec_time_u64());
    add(5, codec_u16_linear(0, 360));
    add(6, codec_s16_symmetric(20));
    add(7, codec_s16_symmetric(50));
    add(8, codec_u8_direct());
    add(9, codec_u8_direct());
    add(13, codec_s32_symmetric(90));
    add(14, codec_s32_symmetric(180));
    add(15, codec_u16_linear(-900, 19000));
    add(16, codec_u16_linear(0, 180));
    add(17, codec_u16_linear(0, 180));
    add(18, codec_u32_linear(0, 360));
    add(19, codec_s32_symmetric(180));
    add(20, codec_u32_linear(0, 360));
    add(21, codec_u32_linear(0, 5000000));
    add(22, codec_u16_linear(0, 10000));
    add(23, codec_s32_symmetric(90));
    add(24, codec_s32_symmetric(180));
    add(25, codec_u16_linear(-900, 19000));
    // Offset corners span +/-0.075 degrees, as payloads write them.
    for (uint32_t tag = 26; tag <= 33; ++tag)
        add(tag, codec_s16_symmetric(0.075));
    add(34, codec_u8_direct());
    add(35, codec_u16_linear(0, 360));
    add(36, codec_u8_linear(0, 100));
    add(37, codec_u16_linear(0, 5000));
    add(38, codec_u16_linear(-900, 19000));
    add(39, signed8());
    add(40, codec_s32_symmetric(90));
    add(41, codec_s32_symmetric(180));
    add(42, codec_u16_linear(-900, 19000));
    add(43, codec_px_step2_u8());
    add(44, codec_px_step2_u8());
    add(45, codec_u16_linear(0, 4095));
    add(46, codec_u16_linear(0, 4095));
    // The flags are one byte on the wire; some payloads send two.
    add(47, codec_uint_variable(2));
    add(49, codec_u16_linear(0, 5000));
    add(50, codec_s16_symmetric(20));
    add(51, codec_s16_symmetric(180));
    add(52, codec_s16_symmetric(20));
    add(53, codec_u16_linear(0, 5000));
    add(54, codec_u16_linear(-900, 19000));
    add(55, codec_u8_linear(0, 100));
    add(56, codec_u8_direct());
    add(57, codec_u32_linear(0, 5000000));
    add(58, codec_u16_linear(0, 10000));
    add(60, codec_u16_direct());
    add(61, codec_u8_direct());
    add(62, codec_u16_direct());
    add(63, codec_u8_direct());
    add(64, codec_u16_linear(0, 360));
    add(65, codec_u8_direct());
    add(67, codec_s32_symmetric(90));
    add(68, codec_s32_symmetric(180));
    add(69, codec_u16_linear(-900, 19000));
    add(71, codec_u16_linear(0, 360));
    add(72, codec_time_u64());
    add(75, codec_u16_linear(-900, 19000));
    add(76, codec_u16_linear(-900, 19000));
    add(77, codec_u8_direct());
    add(78, codec_u16_linear(-900, 19000));
    add(79, codec_s16_symmetric(327));
    add(80, codec_s16_symmetric(327));
    add(81, codec_u16_direct());
    for (uint32_t tag = 82; tag <= 88; tag += 2)
        add(tag, codec_s32_symmetric(90));
    for (uint32_t tag = 83; tag <= 89; tag += 2)
        add(tag, codec_s32_symmetric(180));
    add(90, codec_s32_symmetric(90));
    add(91, codec_s32_symmetric(90));
    add(92, codec_s32_symmetric(90));
    add(93, codec_s32_symmetric(180));
    // The newer tags are read as two-byte values, except those written in
    // ST 1201 form (at a length the payload chooses; the length given is the
    // one written when encoding) and the variable-length counters.
    for (uint32_t tag = 94; tag <= 142; ++tag) {
        switch (tag) {
        case 96:
            add(tag, codec_imapb(0, 1500000, 3));
            break;
        case 103:
        case 104:
        case 105:
        case 113:
        case 114:
            add(tag, codec_imapb(-900, 40000, 3));
            break;
        case 106:
            break;
        case 109:
            add(tag, codec_imapb(0, 21000, 3));
            break;
        case 110:
        case 111:
            add(tag, codec_uint_variable(4));
            break;
        case 112:
            add(tag, codec_imapb(0, 360, 2));
            break;
        case 117:
        case 118:
        case 119:
            add(tag, codec_imapb(-1000, 1000, 2));
            break;
        case 120:
            add(tag, codec_imapb(0, 100, 3));
            break;
        default:
            add(tag, codec_u16_direct());
            break;
        }
    }
}

} // namespace misb::st0601
