/*
 * Ties the tag numbers of the UAS Datalink local set to names and value formats, and supplies the
 * key and checksum that frame a packet. One table, built on first use, feeds registration and
 * lookup: register_st0601 turns its rows into codecs, while tagName and isTextTag read the same
 * rows when a decoded set becomes JSON. The functions in detail each wrap one KlvValueFormat as a
 * codec, and st0903.cpp builds its variable-length and ST 1201 items from them. KlvDecoder
 * registers in its constructor, so the codecs are in place before its first decode. The checksum
 * depends on its input alone.
 */
#include "st0601.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace misb::st0601 {

namespace detail {

// The last argument passed on is the width in bytes, so a range shares 256 raw values: 0 to 100
// moves in steps of about 0.39. The format object is a temporary that is gone when the function
// returns, so the codec has to carry its range and width itself. The same holds for the functions
// below.
Codec codec_u8_linear(double min, double max)
{
    return KlvValueFormat::linear(min, max, 1).codec();
}
// Two bytes give 65536 raw values, so the range also sets the resolution: 0 to 360 has steps of
// about 0.0055, while -900 to 19000 has steps of about 0.3. Widening a range makes each step
// coarser and changes the meaning of bytes already written.
Codec codec_u16_linear(double min, double max)
{
    return KlvValueFormat::linear(min, max, 2).codec();
}
// Four bytes keep wide ranges fine: 0 to 5000000 still has steps of about 0.0012.
Codec codec_u32_linear(double min, double max)
{
    return KlvValueFormat::linear(min, max, 4).codec();
}
// One number describes the scale because it is centred on zero: 20 means -20 to 20. With -32768
// kept as the error code, the raw values -32767 to 32767 carry the scale, which gives steps of
// about 0.0006 for a range of 20.
Codec codec_s16_symmetric(double range)
{
    return KlvValueFormat::symmetric(range, 2).codec();
}
// Works as the two-byte form does, with -2147483648 as the error code. A range of 90 has steps of
// about 0.00000004.
Codec codec_s32_symmetric(double range)
{
    return KlvValueFormat::symmetric(range, 4).codec();
}
// A codec passes its value as a double, which is exact for whole numbers up to 2^53. Counts of
// microseconds since 1970 stay below that until the year 2255, so present-day times survive the
// trip unrounded.
Codec codec_time_u64()
{
    return KlvValueFormat::direct(8).codec();
}
Codec codec_u8_direct()
{
    return KlvValueFormat::direct(1).codec();
}
Codec codec_u16_direct()
{
    return KlvValueFormat::direct(2).codec();
}
// The step of two lets a single byte reach past 255: a raw 100 stands for 200 pixels. An odd pixel
// count has no exact raw value.
Codec codec_px_step2_u8()
{
    return KlvValueFormat::pixelStep2().codec();
}
// maxBytes also bounds the value: 2 allows up to 65535, 3 up to 16777215. Because the fewest bytes
// are written, 200 takes one byte and 300 takes two, so a reader must go by the length of the item
// and not assume maxBytes.
Codec codec_uint_variable(int maxBytes)
{
    return KlvValueFormat::variable(maxBytes).codec();
}
// length matters for encoding only, as decoding takes the width from the bytes it is given. ST
// 1201 scales by powers of two: for 0 to 180 in two bytes the range rounds up to 256 and is spread
// over 2^15, so one step is 256 / 32768 = 1/128.
Codec codec_imapb(double min, double max, int length)
{
    return KlvValueFormat::imapb(min, max, length).codec();
}

} // namespace detail

// Hands out a reference to one shared key that lasts until the program ends, so a caller may hold
// on to the reference, as KlvDecoder::decode does.
const KLVKey &uasKey()
{
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. KlvDecoder::decode compares the key whole and looks for the packet length straight
    // after it, so the number of bytes matters as much as their values.
    static const KLVKey key = {0x06, 0x0E, 0x2B, 0x34, 0x02, 0x0B, 0x01, 0x01,
                               0x0E, 0x01, 0x03, 0x01, 0x01, 0x00, 0x00, 0x00};
    return key;
}

// Every packet is summed: eight bytes (four big-endian words) are added at a
// time. Byte-swapped, the four words lie in four 16-bit lanes; two 32-bit
// lanes take their sums, which cannot overflow within a block of 16384
// loads, and only the low 16 bits of the total are kept anyway.
uint16_t checksum(std::span<const uint8_t> bytes)
{
    // Keeps the low 16 bits of each 32-bit half. Applied to the word and to the word shifted right
    // by 16, it splits the four 16-bit words into two pairs and leaves 16 free bits above each for
    // carries.
    constexpr uint64_t LowWords = 0x0000FFFF0000FFFFull;
    // One load adds at most 2 * 65535 = 131070 to a lane, so a full block reaches at most 16384 *
    // 131070 = 2147450880, below the 4294967296 at which a lane overflows. Past that point the low
    // lane would carry into the high one and spoil its sum. The limit could be doubled at most.
    constexpr size_t LoadsPerBlock = 16384;
    const uint8_t *data = bytes.data();
    size_t loads = bytes.size() / 8;
    // May wrap without harm to the result: 2^32 is a multiple of 65536, so lost high carries leave
    // the low 16 bits as they were.
    uint32_t sum = 0;
    while (loads > 0) {
        const size_t block = std::min(loads, LoadsPerBlock);
        uint64_t lanes = 0;
        for (size_t i = 0; i < block; ++i, data += 8) {
            uint64_t word;
            // Copying through memcpy permits a load at any address, as a span may start anywhere
            // in a buffer and a direct uint64_t read would need alignment.
            std::memcpy(&word, data, sizeof word);
            // Puts the first byte of the stream on top whatever the byte order of the host, so
            // that each even-position byte is the high half of its 16-bit word. The bytes 01 to 08
            // become 0x0102030405060708.
            word = qFromBigEndian(word);
            // For that word the first term holds 0x0304 in the high lane and 0x0708 in the low
            // one, the second 0x0102 and 0x0506. The lanes grow by 0x0406 and 0x0C0E.
            lanes += (word & LowWords) + ((word >> 16) & LowWords);
        }
        // Folds both lanes into the total before the next block starts from zero. In the example
        // 0x0C0E + 0x0406 = 0x1014, the same as adding the four words one by one.
        sum += uint32_t(lanes) + uint32_t(lanes >> 32);
        loads -= block;
    }
    // At most seven bytes remain. The loads took a multiple of eight, so even and odd positions
    // still count from the start of the span. An empty span passes through the steps below
    // untouched and sums to 0.
    const uint8_t *const end = bytes.data() + bytes.size();
    for (; end - data >= 2; data += 2)
        sum += (uint32_t(data[0]) << 8) | data[1];
    // A byte left over sits at an even position and therefore counts as a high byte: 01 02 03
    // gives 0x0102 + 0x0300 = 0x0402.
    if (data != end)
        sum += uint32_t(*data) << 8;
    // The cast does the 16-bit wrap: FF FF 00 02 adds up to 0x10001 and returns 0x0001.
    return static_cast<uint16_t>(sum);
}

// The program's names of the set's tags and the formats of their values.
// Where payloads write the published standard's form, the standard's form is
// read: offset corners span +/-0.075 degrees, the flags (47) come in one byte
// or two, the newer tags written in ST 1201 form are read as such, the call
// sign (59) is text, and tags 131 to 137 take their published names and
// formats (take-off time in one to eight bytes, ST 1201, variable-length
// unsigned, ST 1201, text, signed, signed in one to eight bytes). The other
// newer tags are read as two-byte values.
const KlvTagTable &tagTable()
{
    using F = KlvValueFormat;
    // A row holds tag, name, format and, for text, a final true. Registration and both lookups
    // share the rows, so one edit changes decoding and output together. The names become JSON
    // keys: renaming one changes the output, and two tags with the same name would have their
    // values gathered in one array by addValue. Tag 74 has the raw format because setToObject
    // opens the nested VMTI set only from a KLVBytes node; as a KLVLeaf it would be reported as a
    // plain value.
    static const KlvTagTable table(KLVBer::St0601Set,
                                   {
                                       {2, "UNIX_TIMESTAMP", F::direct(8)},
                                       {5, "PLATFORM_HEADING_ANGLE", F::linear(0, 360, 2)},
                                       {6, "PLATFORM_PITCH_ANGLE", F::symmetric(20, 2)},
                                       {7, "PLATFORM_ROLL_ANGLE", F::symmetric(50, 2)},
                                       {8, "PLATFORM_TRUE_AIRSPEED", F::direct(1)},
                                       {9, "PLATFORM_INDICATED_AIRSPEED", F::direct(1)},
                                       {10, "PLATFORM_DESIGNATION", F::raw(), true},
                                       {11, "IMAGE_SOURCE_SENSOR", F::raw(), true},
                                       {12, "IMAGE_COORDINATE_SYSTEM", F::raw(), true},
                                       {13, "SENSOR_LATITUDE", F::symmetric(90, 4)},
                                       {14, "SENSOR_LONGITUDE", F::symmetric(180, 4)},
                                       {15, "SENSOR_TRUE_ALTITUDE", F::linear(-900, 19000, 2)},
                                       {16, "SENSOR_HORIZONTAL_FOV", F::linear(0, 180, 2)},
                                       {17, "SENSOR_VERTICAL_FOV", F::linear(0, 180, 2)},
                                       {18, "SENSOR_RELATIVE_AZIMUTH_ANGLE", F::linear(0, 360, 4)},
                                       {19, "SENSOR_RELATIVE_ELEVATION_ANGLE", F::symmetric(180, 4)},
                                       {20, "SENSOR_RELATIVE_ROLL_ANGLE", F::linear(0, 360, 4)},
                                       {21, "SLANT_RANGE", F::linear(0, 5000000, 4)},
                                       {22, "TARGET_WIDTH", F::linear(0, 10000, 2)},
                                       {23, "FRAME_CENTER_LATITUDE", F::symmetric(90, 4)},
                                       {24, "FRAME_CENTER_LONGITUDE", F::symmetric(180, 4)},
                                       {25, "FRAME_CENTER_ELEVATION", F::linear(-900, 19000, 2)},
                                       {26, "OFFSET_CORNER_LAT_PT1", F::symmetric(0.075, 2)},
                                       {27, "OFFSET_CORNER_LON_PT1", F::symmetric(0.075, 2)},
                                       {28, "OFFSET_CORNER_LAT_PT2", F::symmetric(0.075, 2)},
                                       {29, "OFFSET_CORNER_LON_PT2", F::symmetric(0.075, 2)},
                                       {30, "OFFSET_CORNER_LAT_PT3", F::symmetric(0.075, 2)},
                                       {31, "OFFSET_CORNER_LON_PT3", F::symmetric(0.075, 2)},
                                       {32, "OFFSET_CORNER_LAT_PT4", F::symmetric(0.075, 2)},
                                       {33, "OFFSET_CORNER_LON_PT4", F::symmetric(0.075, 2)},
                                       {34, "ICING_DETECTED", F::direct(1)},
                                       {35, "WIND_DIRECTION", F::linear(0, 360, 2)},
                                       {36, "WIND_SPEED", F::linear(0, 100, 1)},
                                       {37, "STATIC_PRESSURE", F::linear(0, 5000, 2)},
                                       {38, "DENSITY_ALTITUDE", F::linear(-900, 19000, 2)},
                                       {39, "OUTSIDE_AIR_TEMPERATURE", F::signedDirect(1)},
                                       {40, "TARGET_LATITUDE", F::symmetric(90, 4)},
                                       {41, "TARGET_LONGITUDE", F::symmetric(180, 4)},
                                       {42, "TARGET_LOCATION_ELEVATION", F::linear(-900, 19000, 2)},
                                       {43, "TARGET_TRACK_GATE_WIDTH", F::pixelStep2()},
                                       {44, "TARGET_TRACK_GATE_HEIGHT", F::pixelStep2()},
                                       {45, "TARGET_ERROR_CE90", F::linear(0, 4095, 2)},
                                       {46, "TARGET_ERROR_LE90", F::linear(0, 4095, 2)},
                                       {47, "GENERIC_FLAG_DATA01", F::variable(2)},
                                       {49, "DIFFERENTIAL_PRESSURE", F::linear(0, 5000, 2)},
                                       {50, "PLATFORM_ANGLE_OF_ATTACK", F::symmetric(20, 2)},
                                       {51, "PLATFORM_VERTICAL_SPEED", F::symmetric(180, 2)},
                                       {52, "PLATFORM_SIDESLIP_ANGLE", F::symmetric(20, 2)},
                                       {53, "AIRFIELD_BAROMETRIC_PRESSURE", F::linear(0, 5000, 2)},
                                       {54, "AIRFIELD_ELEVATION", F::linear(-900, 19000, 2)},
                                       {55, "RELATIVE_HUMIDITY", F::linear(0, 100, 1)},
                                       {56, "PLATFORM_GROUND_SPEED", F::direct(1)},
                                       {57, "GROUND_RANGE", F::linear(0, 5000000, 4)},
                                       {58, "PLATFORM_FUEL_REMAINING", F::linear(0, 10000, 2)},
                                       {59, "PLATFORM_CALL_SIGN", F::raw(), true},
                                       {60, "WEAPON_LOAD", F::direct(2)},
                                       {61, "WEAPON_FIRED", F::direct(1)},
                                       {62, "LASER_PRF_CODE", F::direct(2)},
                                       {63, "SENSOR_FOV_NAME", F::direct(1)},
                                       {64, "PLATFORM_MAGNETIC_HEADING", F::linear(0, 360, 2)},
                                       {65, "UAS_LS_VERSION_NUMBER", F::direct(1)},
                                       {67, "ALTERNATE_PLATFORM_LATITUDE", F::symmetric(90, 4)},
                                       {68, "ALTERNATE_PLATFORM_LONGITUDE", F::symmetric(180, 4)},
                                       {69, "ALTERNATE_PLATFORM_ALTITUDE", F::linear(-900, 19000, 2)},
                                       {71, "ALTERNATE_PLATFORM_HEADING", F::linear(0, 360, 2)},
                                       {72, "EVENT_START_TIME_UTC", F::direct(8)},
                                       {74, "VMTI_LOCAL_SET", F::raw()},
                                       {75, "SENSOR_ELLIPSOID_HEIGHT", F::linear(-900, 19000, 2)},
                                       {76, "ALTERNATE_PLATFORM_ELLIPSOID_HEIGHT", F::linear(-900, 19000, 2)},
                                       {77, "OPERATIONAL_MODE", F::direct(1)},
                                       {78, "FRAME_CENTER_HAE", F::linear(-900, 19000, 2)},
                                       {79, "SENSOR_NORTH_VELOCITY", F::symmetric(327, 2)},
                                       {80, "SENSOR_EAST_VELOCITY", F::symmetric(327, 2)},
                                       {81, "", F::direct(2)},
                                       {82, "CORNER_LAT_PT1_FULL", F::symmetric(90, 4)},
                                       {83, "CORNER_LON_PT1_FULL", F::symmetric(180, 4)},
                                       {84, "CORNER_LAT_PT2_FULL", F::symmetric(90, 4)},
                                       {85, "CORNER_LON_PT2_FULL", F::symmetric(180, 4)},
                                       {86, "CORNER_LAT_PT3_FULL", F::symmetric(90, 4)},
                                       {87, "CORNER_LON_PT3_FULL", F::symmetric(180, 4)},
                                       {88, "CORNER_LAT_PT4_FULL", F::symmetric(90, 4)},
                                       {89, "CORNER_LON_PT4_FULL", F::symmetric(180, 4)},
                                       {90, "PLATFORM_PITCH_ANGLE_FULL", F::symmetric(90, 4)},
                                       {91, "PLATFORM_ROLL_ANGLE_FULL", F::symmetric(90, 4)},
                                       {92, "PLATFORM_AOA_FULL", F::symmetric(90, 4)},
                                       {93, "PLATFORM_SIDESLIP_ANGLE_FULL", F::symmetric(180, 4)},
                                       {94, "MIIS_CORE_IDENTIFIER", F::direct(2)},
                                       {95, "SAR_MOTION_IMAGERY_LOCAL_SET", F::direct(2)},
                                       {96, "TARGET_WIDTH_EXTENDED", F::imapb(0, 1500000, 3)},
                                       {97, "RANGE_IMAGE_LOCAL_SET", F::direct(2)},
                                       {98, "GEO_REGISTRATION_LOCAL_SET", F::direct(2)},
                                       {99, "COMPOSITE_IMAGING_LOCAL_SET", F::direct(2)},
                                       {100, "SEGMENT_LOCAL_SET", F::direct(2)},
                                       {101, "AMEND_LOCAL_SET", F::direct(2)},
                                       {102, "SDCC_FLP", F::direct(2)},
                                       {103, "DENSITY_ALTITUDE_EXTENDED", F::imapb(-900, 40000, 3)},
                                       {104, "SENSOR_ELLIPSOID_HEIGHT_EXTENDED", F::imapb(-900, 40000, 3)},
                                       {105, "ALTERNATE_PLATFORM_ELLIPSOID_HEIGHT_EXTENDED", F::imapb(-900, 40000, 3)},
                                       {107, "OPERATIONAL_BASE", F::direct(2)},
                                       {108, "BROADCAST_SOURCE", F::direct(2)},
                                       {109, "RANGE_TO_RECOVERY_LOCATION", F::imapb(0, 21000, 3)},
                                       {110, "TIME_AIRBORNE", F::variable(4)},
                                       {111, "PROPULSION_UNIT_SPEED", F::variable(4)},
                                       {112, "PLATFORM_COURSE_ANGLE", F::imapb(0, 360, 2)},
                                       {113, "ALTITUDE_AGL", F::imapb(-900, 40000, 3)},
                                       {114, "RADAR_ALTIMETER", F::imapb(-900, 40000, 3)},
                                       {115, "CONTROL_COMMAND", F::direct(2)},
                                       {116, "CONTROL_COMMAND_VERIFICATION_LIST", F::direct(2)},
                                       {117, "SENSOR_AZIMUTH_RATE", F::imapb(-1000, 1000, 2)},
                                       {118, "SENSOR_ELEVATION_RATE", F::imapb(-1000, 1000, 2)},
                                       {119, "SENSOR_ROLL_RATE", F::imapb(-1000, 1000, 2)},
                                       {120, "ON_BOARD_MI_STORAGE_PERCENT_FULL", F::imapb(0, 100, 3)},
                                       {121, "ACTIVE_WAVELENGTH_LIST", F::direct(2)},
                                       {122, "COUNTRY_CODES", F::direct(2)},
                                       {123, "NUMBER_OF_NAVSATS_IN_VIEW", F::direct(2)},
                                       {124, "POSITIONING_METHOD_SOURCE", F::direct(2)},
                                       {125, "PLATFORM_STATUS", F::direct(2)},
                                       {126, "SENSOR_CONTROL_MODE", F::direct(2)},
                                       {127, "SENSOR_FRAME_RATE_PACK", F::direct(2)},
                                       {128, "WAVELENGTHS_LIST", F::direct(2)},
                                       {129, "TARGET_ID", F::direct(2)},
                                       {130, "AIRBASE_LOCATIONS", F::direct(2)},
                                       {131, "TAKE_OFF_TIME", F::variable(8)},
                                       {132, "TRANSMISSION_FREQUENCY", F::imapb(1, 99999, 3)},
                                       {133, "ON_BOARD_MI_STORAGE_CAPACITY", F::variable(4)},
                                       {134, "ZOOM_PERCENTAGE", F::imapb(0, 100, 2)},
                                       {135, "COMMUNICATIONS_METHOD", F::raw(), true},
                                       {136, "LEAP_SECONDS", F::signedVariable(4)},
                                       {137, "CORRECTION_OFFSET", F::signedVariable(8)},
                                       {138, "PAYLOAD_LIST", F::direct(2)},
                                       {139, "ACTIVE_PAYLOADS", F::direct(2)},
                                       {140, "WEAPONS_STORES", F::direct(2)},
                                       {141, "WAYPOINT_LIST", F::direct(2)},
                                       {142, "VIEW_DOMAIN", F::direct(2)},
                                   });
    return table;
}

// Takes the codecs from the rows that also give the names, so a tag added to the table needs no
// second step here. KlvDecoder passes the shared KLVRegistry::instance().
void register_st0601(KLVRegistry &registry)
{
    tagTable().registerCodecs(registry);
}

// For a tag in the table the pointer leads to a string literal, which lasts for the whole run.
// That matters to nameOf in klvdecoder.cpp, which wraps the pointer in a QLatin1String without
// copying the text.
const char *tagName(uint32_t tag)
{
    return tagTable().spec(tag).name;
}

// Reads the optional last field of a row. rawValue in klvdecoder.cpp asks this only for nodes that
// are not a KLVLeaf, so the flag belongs on rows with the raw format.
bool isTextTag(uint32_t tag)
{
    return tagTable().spec(tag).text;
}

} // namespace misb::st0601
