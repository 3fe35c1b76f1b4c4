/*
 * Turns a binary ST 0601 payload into a JSON object keyed by tag names. KlvDecoder::decode removes
 * the packet frame when the payload starts with the universal key, or else takes the whole payload
 * as the set. KLVSet parses the items and setToObject walks them: a KLVLeaf gives its value, raw
 * bytes become text or hexadecimal, and tag 74 goes through vmtiObject into nested objects and
 * arrays. The constructor fills the shared registry with the codecs beforehand. Problems with the
 * frame or the set come back as an object with an "error" entry.
 */
#include "klvdecoder.h"

#include "klvbytes.h"
#include "klvleaf.h"
#include "klvset.h"
#include "st0601.h"
#include "st0903.h"

#include <QJsonArray>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr uint32_t VmtiTag = 74;

// Byte 12 of an item's key is its set code, which decides whose name table is asked; the tag alone
// would be ambiguous.
QLatin1String nameOf(const KLVKey& key)
{
    const uint8_t setCode = key[12];
    const uint32_t tag = KLVBer::keyTag(key);
    if (setCode == KLVBer::St0601Set)
        return QLatin1String(misb::st0601::tagName(tag));
    return QLatin1String(misb::st0903::tagName(setCode, tag));
}

bool isTextTag(const KLVKey& key)
{
    const uint8_t setCode = key[12];
    const uint32_t tag = KLVBer::keyTag(key);
    if (setCode == KLVBer::St0601Set)
        return misb::st0601::isTextTag(tag);
    return misb::st0903::isTextTag(setCode, tag);
}

QString hexText(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    // Room for the prefix and two digits per byte, so the appends need not reallocate: 01 AB
    // becomes 0x01AB. An empty value shows as 0x alone.
    text.reserve(2 + 2 * qsizetype(bytes.size()));
    text += QLatin1String("0x");
    for (uint8_t b : bytes) {
        text += QLatin1Char(digits[b >> 4]);
        text += QLatin1Char(digits[b & 0x0F]);
    }
    return text;
}

// Text tags hold printable Latin-1 (NUL, tab and line breaks allowed); any
// other byte shows the value as hexadecimal instead.
QJsonValue rawValue(const KLVBytes& node)
{
    const std::vector<uint8_t>& bytes = node.value();
    if (isTextTag(node.key())) {
        // Bytes from 0x7F up fail, so one accented Latin-1 letter turns the whole value into
        // hexadecimal. all_of is true for no bytes, so an empty text value becomes an empty string
        // and not 0x.
        const bool printable = std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) {
            return b == 0x00 || b == 0x09 || b == 0x0A || b == 0x0D || (b >= 0x20 && b <= 0x7E);
        });
        if (printable)
            return QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    return hexText(bytes);
}

// A repeated tag collects its values in an array, in stream order.
void addValue(QJsonObject& object, QLatin1String name, const QJsonValue& value)
{
    // Values 5, 6 and 7 under one name are stored as 5, then [5, 6], then [5, 6, 7]. toArray
    // returns a separate array, so the longer one has to be assigned back.
    const auto it = object.find(name);
    if (it == object.end()) {
        object.insert(name, value);
    } else if (it->isArray()) {
        QJsonArray values = it->toArray();
        values.append(value);
        *it = values;
    } else {
        *it = QJsonArray{*it, value};
    }
}

// Declared early because the calls form a circle: setToObject calls vmtiObject, which reaches
// setToObject again through targetArray and seriesArray.
QJsonObject setToObject(const KLVSet& set);

QJsonArray targetArray(std::span<const uint8_t> bytes)
{
    QJsonArray targets;
    // The whole series is decoded before the first pass, so a malformed one throws with no partial
    // array built. vmtiObject catches that.
    for (const misb::st0903::VTargetEntry& entry : misb::st0903::decode_vtarget_series(bytes)) {
        QJsonObject target = setToObject(entry.set);
        // The id comes first and a tag of the pack with the same name wins.
        if (!target.contains(QLatin1String("VTARGET_ID")))
            target.insert(QLatin1String("VTARGET_ID"), double(entry.targetId));
        targets.append(target);
    }
    return targets;
}

QJsonArray seriesArray(std::span<const uint8_t> bytes, uint8_t setCode)
{
    QJsonArray sets;
    for (const KLVSet& set : misb::st0903::decode_series(bytes, setCode))
        sets.append(setToObject(set));
    return sets;
}

QJsonObject vmtiObject(std::span<const uint8_t> bytes)
{
    KLVSet vmti(false, KLVBer::VmtiSet);
    vmti.decode(bytes);
    QJsonObject object;
    for (const KLVNodePtr& child : vmti.children()) {
        if (const auto* leaf = dynamic_cast<const KLVLeaf*>(child.get())) {
            addValue(object, nameOf(leaf->key()), leaf->value());
            continue;
        }
        // The unchecked cast requires that a child which is not a KLVLeaf is a KLVBytes. Another
        // node type would have to be handled above this line.
        const auto* raw = static_cast<const KLVBytes*>(child.get());
        const uint32_t tag = KLVBer::keyTag(raw->key());
        // A malformed series is left out alone; the rest of the packet is
        // reported.
        try {
            // Inside this switch, continue moves on to the next child, while break leads to the
            // plain raw output below. insert replaces an earlier entry, so of two well-formed
            // series with the same tag the later one stays, unlike the values gathered by
            // addValue.
            switch (tag) {
            case misb::st0903::VTargetSeries:
                object.insert(nameOf(raw->key()), targetArray(raw->value()));
                continue;
            case misb::st0903::AlgorithmSeries:
                object.insert(nameOf(raw->key()), seriesArray(raw->value(), KLVBer::AlgorithmSet));
                continue;
            case misb::st0903::OntologySeries:
                object.insert(nameOf(raw->key()), seriesArray(raw->value(), KLVBer::OntologySet));
                continue;
            default:
                break;
            }
        } catch (const std::runtime_error&) {
            continue;
        }
        addValue(object, nameOf(raw->key()), rawValue(*raw));
    }
    return object;
}

QJsonObject setToObject(const KLVSet& set)
{
    QJsonObject object;
    for (const KLVNodePtr& child : set.children()) {
        if (const auto* leaf = dynamic_cast<const KLVLeaf*>(child.get())) {
            addValue(object, nameOf(leaf->key()), leaf->value());
            continue;
        }
        const auto* raw = static_cast<const KLVBytes*>(child.get());
        // The set code is checked along with the tag, as this function also serves packs and sets
        // in which 74 would not mean a VMTI set.
        if (raw->key()[12] == KLVBer::St0601Set && KLVBer::keyTag(raw->key()) == VmtiTag) {
            object.insert(nameOf(raw->key()), vmtiObject(raw->value()));
            continue;
        }
        addValue(object, nameOf(raw->key()), rawValue(*raw));
    }
    return object;
}

QJsonObject errorObject(const char* message)
{
    return QJsonObject{{QLatin1String("error"), QLatin1String(message)}};
}

} // namespace

KlvDecoder::KlvDecoder(QObject* parent)
    : QObject(parent)
{
    misb::st0601::register_st0601(KLVRegistry::instance());
    misb::st0903::register_st0903(KLVRegistry::instance());
}

KlvMetadataObject KlvDecoder::decode(const QByteArray& payload) const
{
    if (payload.isEmpty())
        return errorObject("Empty payload");

    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(payload.constData()),
                                         size_t(payload.size()));
    const size_t n = bytes.size();
    const KLVKey& uasKey = misb::st0601::uasKey();
    // The size test comes first so that std::equal does not read past the end of a short payload.
    const bool hasUasUL = n >= uasKey.size() && std::equal(uasKey.begin(), uasKey.end(), bytes.begin());

    std::span<const uint8_t> setValue = bytes;
    bool crcChecked = false;
    bool crcOk = false;
    if (hasUasUL) {
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(bytes, uasKey.size(), &length, &lengthSize))
            return errorObject("Invalid BER length after UAS UL");
        const size_t start = uasKey.size() + lengthSize;
        // start lies within the payload, so the subtraction cannot wrap, whereas start + length
        // could for a huge length.
        if (length > n - start)
            return errorObject("Packet shorter than declared payload");
        if (n >= 18) {
            // Reported only: a packet with a wrong sum is still decoded.
            crcChecked = true;
            // The sum is the last two bytes of the payload, high byte first, and covers what
            // precedes them, key and length field included.
            const uint16_t expected = uint16_t((bytes[n - 2] << 8) | bytes[n - 1]);
            crcOk = misb::st0601::checksum(bytes.first(n - 2)) == expected;
        }
        setValue = bytes.subspan(start, static_cast<size_t>(length));
        const size_t size = setValue.size();
        // Cuts off a closing checksum item, tag 1 with length 2 and its two bytes, so it is not
        // reported as a value. The size test must come first, as size - 4 would wrap for a shorter
        // set.
        if (size >= 4 && setValue[size - 4] == 0x01 && setValue[size - 3] == 0x02)
            setValue = setValue.first(size - 4);
    }

    try {
        KLVSet set(false, KLVBer::St0601Set);
        set.decode(setValue);
        QJsonObject object = setToObject(set);
        object.insert(QLatin1String("_hasUasUL"), hasUasUL);
        // When no sum was compared, as for a payload without the key, both entries are absent
        // rather than false, so a reader has to test for them.
        if (crcChecked) {
            object.insert(QLatin1String("_crcChecked"), true);
            object.insert(QLatin1String("_crcOk"), crcOk);
        }
        return QJsonObject{{QLatin1String("ST0601"), object}};
    } catch (...) {
        // Nothing in the set decode throws on malformed input; this only keeps
        // an exhausted allocator or the like from leaving the decoder.
        return errorObject("Failed to decode ST0601 local set");
    }
}
