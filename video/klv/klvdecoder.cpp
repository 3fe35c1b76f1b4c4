/*
 * Turns packet bytes into JSON in two steps: KlvDecoder::decode() strips the outer key and length
 * and lets a KLVSet parse the rest, then addMembers() walks the children into a KlvObjectBuilder.
 * Byte 12 of a child's key selects the tag table that gives its name and tells whether it is text.
 * Nested VMTI data arrives as raw bytes and is parsed during that walk by vmtiObject(), whose
 * series helpers lead back to addMembers() for the inner sets.
 */
#include "klvdecoder.h"

#include "klvbytes.h"
#include "klvleaf.h"
#include "klvobjectbuilder.h"
#include "klvset.h"
#include "st0601.h"
#include "st0903.h"

#include <QJsonArray>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace {

constexpr uint32_t VmtiTag = 74;

// The object builder compares names by address: every name comes from the
// tag tables, and the empty name always through this one pointer.
const char *const EmptyName = "";

// An empty name from either table is replaced by EmptyName, since equal string literals may have
// different addresses.
const char *nameOf(const KLVKey &key)
{
    const uint8_t setCode = key[12];
    const uint32_t tag = KLVBer::keyTag(key);
    const char *name = setCode == KLVBer::St0601Set ? misb::st0601::tagName(tag) : misb::st0903::tagName(setCode, tag);
    return *name ? name : EmptyName;
}

// Tests for the exact type. Callers cast every other child to KLVBytes, so a further node type
// among a set's children would make those casts invalid.
bool isLeaf(const KLVNodePtr &node)
{
    const KLVNode &n = *node;
    return typeid(n) == typeid(KLVLeaf);
}

bool isTextTag(const KLVKey &key)
{
    const uint8_t setCode = key[12];
    const uint32_t tag = KLVBer::keyTag(key);
    if (setCode == KLVBer::St0601Set)
        return misb::st0601::isTextTag(tag);
    return misb::st0903::isTextTag(setCode, tag);
}

QString hexText(const std::vector<uint8_t> &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    // Sized exactly, because uninitialized text must be overwritten in full: 4A 0F gives "0x4A0F",
    // and an empty value gives "0x".
    QString text(2 + 2 * qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    *out++ = QLatin1Char('0');
    *out++ = QLatin1Char('x');
    for (uint8_t b : bytes) {
        *out++ = QLatin1Char(digits[b >> 4]);
        *out++ = QLatin1Char(digits[b & 0x0F]);
    }
    return text;
}

// Text tags hold printable Latin-1 (NUL, tab and line breaks allowed); any
// other byte shows the value as hexadecimal instead.
QJsonValue rawValue(const KLVBytes &node)
{
    const std::vector<uint8_t> &bytes = node.value();
    if (isTextTag(node.key())) {
        // True for an empty value as well, so an empty text tag becomes an empty string and not
        // "0x".
        const bool printable = std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) {
            return b == 0x00 || b == 0x09 || b == 0x0A || b == 0x0D || (b >= 0x20 && b <= 0x7E);
        });
        if (printable)
            return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    return hexText(bytes);
}

// Declared ahead because the calls form a circle: addMembers() uses vmtiObject(), which reaches
// both of these through the series helpers.
QJsonObject setToObject(const KLVSet &set);
void addMembers(KlvObjectBuilder &object, const KLVSet &set);

// The target number is a field of the entry and not a member of its set, so it is added
// separately, ahead of the members. A runtime_error from the series decoder passes through to
// vmtiObject().
QJsonArray targetArray(std::span<const uint8_t> bytes)
{
    QJsonArray targets;
    for (const misb::st0903::VTargetEntry &entry : misb::st0903::decode_vtarget_series(bytes)) {
        KlvObjectBuilder target;
        target.set("VTARGET_ID", double(entry.targetId));
        addMembers(target, entry.set);
        targets.append(target.build());
    }
    return targets;
}

// setCode tells the decoder which set the entries belong to, and so which names and text rules
// apply to their tags later.
QJsonArray seriesArray(std::span<const uint8_t> bytes, uint8_t setCode)
{
    QJsonArray sets;
    for (const KLVSet &set : misb::st0903::decode_series(bytes, setCode))
        sets.append(setToObject(set));
    return sets;
}

QJsonObject vmtiObject(std::span<const uint8_t> bytes)
{
    KLVSet vmti(false, KLVBer::VmtiSet);
    vmti.decode(bytes);
    KlvObjectBuilder object;
    for (const KLVNodePtr &child : vmti.children()) {
        if (isLeaf(child)) {
            const auto *leaf = static_cast<const KLVLeaf *>(child.get());
            object.add(nameOf(leaf->key()), leaf->value());
            continue;
        }
        const auto *raw = static_cast<const KLVBytes *>(child.get());
        const char *name = nameOf(raw->key());
        // A malformed series is left out alone; the rest of the packet is
        // reported.
        try {
            // The tag alone is enough here, as the children come from a set decoded with VmtiSet.
            // Inside the switch, continue moves on to the next child, while the default case
            // leaves the switch and reaches rawValue() below.
            switch (KLVBer::keyTag(raw->key())) {
            case misb::st0903::VTargetSeries:
                // The array is complete before set() is called, so a series that throws leaves no
                // partial member behind.
                object.set(name, targetArray(raw->value()));
                continue;
            case misb::st0903::AlgorithmSeries:
                object.set(name, seriesArray(raw->value(), KLVBer::AlgorithmSet));
                continue;
            case misb::st0903::OntologySeries:
                object.set(name, seriesArray(raw->value(), KLVBer::OntologySet));
                continue;
            default:
                break;
            }
        } catch (const std::runtime_error &) {
            // Other exceptions are not caught here; they end in the catch-all of
            // KlvDecoder::decode() and cost the whole packet.
            continue;
        }
        object.add(name, rawValue(*raw));
    }
    return object.build();
}

// The members of a set: numbers for leaves, the VMTI object for tag 74 of the
// UAS set, text or hexadecimal for other raw elements.
void addMembers(KlvObjectBuilder &object, const KLVSet &set)
{
    for (const KLVNodePtr &child : set.children()) {
        if (isLeaf(child)) {
            const auto *leaf = static_cast<const KLVLeaf *>(child.get());
            object.add(nameOf(leaf->key()), leaf->value());
            continue;
        }
        const auto *raw = static_cast<const KLVBytes *>(child.get());
        // Both parts are tested because this function also serves target, algorithm and ontology
        // sets, where the number 74 would not mean a VMTI set.
        if (raw->key()[12] == KLVBer::St0601Set && KLVBer::keyTag(raw->key()) == VmtiTag) {
            object.set(nameOf(raw->key()), vmtiObject(raw->value()));
            continue;
        }
        object.add(nameOf(raw->key()), rawValue(*raw));
    }
}

QJsonObject setToObject(const KLVSet &set)
{
    KlvObjectBuilder object;
    addMembers(object, set);
    return object.build();
}

QJsonObject errorObject(const char *message)
{
    return QJsonObject {{QLatin1String("error"), QLatin1String(message)}};
}

} // namespace

// Each new decoder registers the codecs on the same shared registry, before its decode() can be
// called.
KlvDecoder::KlvDecoder(QObject *parent)
    : QObject(parent)
{
    misb::st0601::register_st0601(KLVRegistry::instance());
    misb::st0903::register_st0903(KLVRegistry::instance());
}

// Accepts a full packet, with the UAS key and a length in front, or the bare content of the set.
// Framing errors return early with an error object; after that, only an exception during parsing
// or building gives one.
KlvMetadataObject KlvDecoder::decode(const QByteArray &payload) const
{
    if (payload.isEmpty())
        return errorObject("Empty payload");

    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t *>(payload.constData()),
                                         size_t(payload.size()));
    const size_t n = bytes.size();
    const KLVKey &uasKey = misb::st0601::uasKey();
    // The size is tested first, so that a payload shorter than the key is not read past its end.
    const bool hasUasUL = n >= uasKey.size() && std::equal(uasKey.begin(), uasKey.end(), bytes.begin());

    // Without the key the whole payload is taken as set content, no checksum is compared and the
    // "_crc" members are left out.
    std::span<const uint8_t> setValue = bytes;
    bool crcChecked = false;
    bool crcOk = false;
    if (hasUasUL) {
        uint64_t length = 0;
        size_t lengthSize = 0;
        if (!KLVBer::readLength(bytes, uasKey.size(), &length, &lengthSize))
            return errorObject("Invalid BER length after UAS UL");
        const size_t start = uasKey.size() + lengthSize;
        // readLength() succeeded, so start is at most n and the subtraction cannot wrap. With n =
        // 100 and a one-byte length, start is 17 and the length may be up to 83.
        if (length > n - start)
            return errorObject("Packet shorter than declared payload");
        // The key and a one-byte length already take 17 bytes; a packet that short has an empty
        // set and nothing to compare.
        if (n >= 18) {
            // Reported only: a packet with a wrong sum is still decoded.
            crcChecked = true;
            // The sum is the last two bytes of the payload, high byte first (12 34 is 0x1234), and
            // is compared with one computed over everything before them.
            const uint16_t expected = uint16_t((bytes[n - 2] << 8) | bytes[n - 1]);
            crcOk = misb::st0601::checksum(bytes.first(n - 2)) == expected;
        }
        setValue = bytes.subspan(start, static_cast<size_t>(length));
        const size_t size = setValue.size();
        // A checksum element at the end (tag 1, length 2, two bytes, such as 01 02 12 34) is cut
        // off, so that it does not show up as a member beside "_crcOk".
        if (size >= 4 && setValue[size - 4] == 0x01 && setValue[size - 3] == 0x02)
            setValue = setValue.first(size - 4);
    }

    try {
        KLVSet set(false, KLVBer::St0601Set);
        set.decode(setValue);
        KlvObjectBuilder object;
        addMembers(object, set);
        // Tells the reader of the object whether the key was there; "_crcOk" is added only
        // together with "_crcChecked", so a missing sum is not mistaken for a wrong one.
        object.set("_hasUasUL", hasUasUL);
        if (crcChecked) {
            object.set("_crcChecked", true);
            object.set("_crcOk", crcOk);
        }
        return QJsonObject {{QLatin1String("ST0601"), object.build()}};
    } catch (...) {
        // Nothing in the set decode throws on malformed input; this only keeps
        // an exhausted allocator or the like from leaving the decoder.
        return errorObject("Failed to decode ST0601 local set");
    }
}
