#include "klvpacketreader.h"

#include "klvlocalsetreader.h"
#include "klvseriesreader.h"
#include "st0601.h"
#include "st0903.h"

#include <algorithm>
#include <array>

namespace KlvPacketReader {

namespace {

const char *const St0601Name = "ST0601";
const char *const TargetIdName = "VTARGET_ID";
const char *const HasUasName = "_hasUasUL";
const char *const CrcCheckedName = "_crcChecked";
const char *const CrcOkName = "_crcOk";

// A number for a tag with a value format, text or hexadecimal for the others.
void addElement(const KlvTagSpec &spec, std::span<const uint8_t> value, KlvRecord &record)
{
    if (spec.format.isRaw())
        record.addRaw(spec.name, value, spec.text);
    else
        record.addNumber(spec.name, spec.format.decode(value));
}

// The elements of a set without nested sets.
void readPlainSet(const KlvTagTable &table, std::span<const uint8_t> bytes, KlvRecord &record)
{
    KlvLocalSetReader reader(bytes);
    while (reader.next()) {
        if (reader.hasSyntheticKey())
            addElement(table.spec(reader.tag()), reader.value(), record);
    }
}

// The members of a series; false, with the series' events taken back from
// the record, when a member is malformed.
bool readSeries(std::span<const uint8_t> bytes, uint32_t tag, KlvRecord &record)
{
    const bool targets = tag == misb::st0903::VTargetSeries;
    const KlvTagTable &table = misb::st0903::tagTable(
        targets ? KLVBer::VTargetPack
                : (tag == misb::st0903::AlgorithmSeries ? KLVBer::AlgorithmSet : KLVBer::OntologySet));
    const KlvRecord::Mark mark = record.mark();
    record.beginArray(misb::st0903::tagTable(KLVBer::VmtiSet).spec(tag).name);
    KlvSeriesReader reader(bytes, targets ? KlvSeriesReader::Kind::VTargets : KlvSeriesReader::Kind::LocalSets);
    while (reader.next()) {
        record.beginObject(nullptr);
        if (targets)
            record.addNumber(TargetIdName, static_cast<double>(reader.targetId()));
        readPlainSet(table, reader.set(), record);
        record.end();
    }
    if (reader.error()) {
        record.rollBack(mark);
        return false;
    }
    record.end();
    return true;
}

// The VMTI set. A series member holds the last well-formed occurrence of its
// tag; a malformed series is left out alone. Members of an object may come in
// any order, so the series are added after the other elements.
void readVmti(std::span<const uint8_t> bytes, KlvRecord &record)
{
    // A series is read once, where it is added; an earlier occurrence is
    // checked only when a later one comes, to stand in if the last is
    // malformed.
    struct Series
    {
        uint32_t tag;
        KlvSeriesReader::Kind kind;
        std::span<const uint8_t> last;
        std::span<const uint8_t> lastWellFormed;
        bool hasLast;
        bool hasWellFormed;
    };
    std::array<Series, 3> series = {{
        {misb::st0903::VTargetSeries, KlvSeriesReader::Kind::VTargets, {}, {}, false, false},
        {misb::st0903::AlgorithmSeries, KlvSeriesReader::Kind::LocalSets, {}, {}, false, false},
        {misb::st0903::OntologySeries, KlvSeriesReader::Kind::LocalSets, {}, {}, false, false},
    }};

    const KlvTagTable &table = misb::st0903::tagTable(KLVBer::VmtiSet);
    KlvLocalSetReader reader(bytes);
    while (reader.next()) {
        if (!reader.hasSyntheticKey())
            continue;
        const auto found = std::find_if(series.begin(), series.end(),
                                        [&reader](const Series &s) { return s.tag == reader.tag(); });
        if (found != series.end()) {
            if (found->hasLast && KlvSeriesReader::isWellFormed(found->last, found->kind)) {
                found->lastWellFormed = found->last;
                found->hasWellFormed = true;
            }
            found->last = reader.value();
            found->hasLast = true;
            continue;
        }
        addElement(table.spec(reader.tag()), reader.value(), record);
    }

    for (const Series &s : series) {
        if (s.hasLast && !readSeries(s.last, s.tag, record) && s.hasWellFormed)
            readSeries(s.lastWellFormed, s.tag, record);
    }
}

// The UAS set. The VMTI member holds the last occurrence of tag 74, added
// after the other elements.
void readUasSet(std::span<const uint8_t> bytes, KlvRecord &record)
{
    const KlvTagTable &table = misb::st0601::tagTable();
    std::span<const uint8_t> vmti;
    bool hasVmti = false;
    KlvLocalSetReader reader(bytes);
    while (reader.next()) {
        if (!reader.hasSyntheticKey())
            continue;
        if (reader.tag() == misb::st0601::VmtiTag) {
            vmti = reader.value();
            hasVmti = true;
            continue;
        }
        addElement(table.spec(reader.tag()), reader.value(), record);
    }
    if (hasVmti) {
        record.beginObject(table.spec(misb::st0601::VmtiTag).name);
        readVmti(vmti, record);
        record.end();
    }
}

} // namespace

void read(std::span<const uint8_t> payload, KlvRecord &record)
{
    record.clear();
    if (payload.empty())
        return record.setError("Empty payload");

    const size_t n = payload.size();
    const KLVKey &uasKey = misb::st0601::uasKey();
    const bool hasUasUL = n >= uasKey.size() && std::equal(uasKey.begin(), uasKey.end(), payload.begin());

    std::span<const uint8_t> setValue = payload;
    bool crcChecked = false;
    bool crcOk = false;
    if (hasUasUL) {
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(payload, uasKey.size(), &length, &lengthSize))
            return record.setError("Invalid BER length after UAS UL");
        const size_t start = uasKey.size() + lengthSize;
        if (length > n - start)
            return record.setError("Packet shorter than declared payload");
        if (n >= 18) {
            // Reported only: a packet with a wrong sum is still decoded.
            crcChecked = true;
            const uint16_t expected = uint16_t((payload[n - 2] << 8) | payload[n - 1]);
            crcOk = misb::st0601::checksum(payload.first(n - 2)) == expected;
        }
        setValue = payload.subspan(start, static_cast<size_t>(length));
        const size_t size = setValue.size();
        if (size >= 4 && setValue[size - 4] == 0x01 && setValue[size - 3] == 0x02)
            setValue = setValue.first(size - 4);
    }

    record.beginObject(St0601Name);
    readUasSet(setValue, record);
    record.addBool(HasUasName, hasUasUL);
    if (crcChecked) {
        record.addBool(CrcCheckedName, true);
        record.addBool(CrcOkName, crcOk);
    }
    record.end();
}

} // namespace KlvPacketReader
