/*
 * Converts item values to and from the little-endian bytes of a bloc. encodeBloc produces the
 * length byte, class, id and items, while decodeItem reads one item from bytes that start just
 * after the id; both place items by the same offset, counted from the length byte. Types are
 * resolved through one static table: normalizeTypeName hands out its strings, and the look-ups
 * first compare character pointers against them. The tables are built on first use and only read
 * afterwards. Callers should normalise type names first, since typeSize knows only the canonical
 * spelling.
 */
#include "numericcodec.h"

#include <QDebug>
#include <QVarLengthArray>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// None marks table entries that numericType must not return: bit fields and strings, which are
// handled by the item's flags instead.
enum class NumericType { None, UInt8, Int8, UInt16, Int16, UInt32, Int32, UInt64, Int64, Float32 };

struct TypeInfo
{
    // Canonical name: every normalised type text is a copy of it and shares
    // its characters.
    QString name;
    // Bytes on the wire; -1 for String, whose length depends on its value.
    int size;
    NumericType numeric;
};

// The positions matter: normalizeTypeName refers to entries by index, so a type inserted in the
// middle means renumbering there, and TypeTexts repeats the count of 14.
const std::array<TypeInfo, 14> &typeTable()
{
    static const std::array<TypeInfo, 14> table = {{
        {QStringLiteral("UInt8"), 1, NumericType::UInt8},
        {QStringLiteral("Int8"), 1, NumericType::Int8},
        {QStringLiteral("UInt16"), 2, NumericType::UInt16},
        {QStringLiteral("Int16"), 2, NumericType::Int16},
        {QStringLiteral("UInt32"), 4, NumericType::UInt32},
        {QStringLiteral("Int32"), 4, NumericType::Int32},
        {QStringLiteral("UInt64"), 8, NumericType::UInt64},
        {QStringLiteral("Int64"), 8, NumericType::Int64},
        {QStringLiteral("Float32"), 4, NumericType::Float32},
        {QStringLiteral("BitField8"), 1, NumericType::None},
        {QStringLiteral("BitField16"), 2, NumericType::None},
        {QStringLiteral("BitField24"), 3, NumericType::None},
        {QStringLiteral("BitField32"), 4, NumericType::None},
        {QStringLiteral("String"), -1, NumericType::None},
    }};
    return table;
}

// Where the characters of each canonical name live, side by side.
struct TypeTexts
{
    // These pointers stay valid because the table is static and const, so its strings are neither
    // changed nor released while the codec is in use.
    std::array<const QChar *, 14> data;
    std::array<qsizetype, 14> size;
};

const TypeTexts &typeTexts()
{
    static const TypeTexts texts = [] {
        TypeTexts t;
        for (size_t i = 0; i < typeTable().size(); ++i) {
            t.data[i] = typeTable()[i].name.constData();
            t.size[i] = typeTable()[i].name.size();
        }
        return t;
    }();
    return texts;
}

// The canonical type with exactly this name, or null. The codec asks this for
// every item it touches; a type read from a description shares the canonical
// text, so comparing character pointers settles it without a string compare.
const TypeInfo *exactType(const QString &type)
{
    const TypeTexts &texts = typeTexts();
    const QChar *data = type.constData();
    for (size_t i = 0; i < texts.data.size(); ++i) {
        // The length is compared as well, since two strings can begin at the same address and
        // still differ in extent.
        if (data == texts.data[i] && type.size() == texts.size[i])
            return &typeTable()[i];
    }
    // Catches equal text held in its own storage, for instance a type name built by the caller.
    // The match is case-sensitive.
    for (const TypeInfo &info : typeTable()) {
        if (type == info.name)
            return &info;
    }
    return nullptr;
}

// QVariant::toDouble and toUInt, with the usual stored types read directly:
// the codec converts every item it encodes.
double numberOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    case QMetaType::UInt:
        return *static_cast<const uint *>(value.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong *>(value.constData()));
    case QMetaType::ULongLong:
        return double(*static_cast<const qulonglong *>(value.constData()));
    default:
        return value.toDouble();
    }
}

quint32 unsignedOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UInt:
        return *static_cast<const uint *>(value.constData());
    case QMetaType::Int:
        // A negative int keeps its bit pattern: -1 becomes 0xFFFFFFFF, setting every bit of a bit
        // field.
        return quint32(*static_cast<const int *>(value.constData()));
    default:
        return value.toUInt();
    }
}

// Numeric types are matched without regard to case.
const TypeInfo *numericType(const QString &type)
{
    // An exact hit settles the matter, so "String" gives null without the second scan. That scan
    // accepts "uint8" but not aliases such as "U8", which normalizeTypeName has to resolve
    // beforehand.
    if (const TypeInfo *info = exactType(type))
        return info->numeric != NumericType::None ? info : nullptr;
    for (const TypeInfo &info : typeTable()) {
        if (info.numeric != NumericType::None && type.compare(info.name, Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

// Shifting makes the result independent of the host's byte order: 0x1234 over two bytes is written
// as 34 12.
void writeLittleEndian(uchar *dst, quint64 raw, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        dst[k] = uchar(raw >> (8 * k));
}

// Integer value of x for an item type with limits [typeMin, typeMax], through
// the conversion type [convMin, convMax): x is truncated toward zero and its
// low bytes are what goes on the wire. A NaN gives 0; a value the conversion
// cannot hold (infinities included) saturates to the item type's limits rather
// than going through an undefined conversion.
quint64 toRawSigned(double x, double convLow, double convHigh, qint64 typeMin, quint64 typeMax)
{
    if (std::isnan(x))
        return 0;
    // Inside the conversion range there is no clamping to the item type: 300 for a UInt8 is 0x12C
    // and goes out as 0x2C. Only a value outside it saturates, so 3e9 goes out as 0xFF.
    if (x > convLow && x < convHigh)
        return quint64(qint64(x));
    // Casting a negative limit keeps its low bytes: -128 ends in 0x80, which is the Int8 minimum
    // on the wire.
    return x > 0 ? typeMax : quint64(typeMin);
}

// NaN and everything from -1 down give 0; values between -1 and 0 truncate to 0 in the last line.
quint64 toRawUInt64(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double two63 = 9223372036854775808.0;
    constexpr double two64 = 18446744073709551616.0;
    if (x <= -1.0)
        return 0;
    // The test is against 2^64 because the largest quint64 has no exact double.
    if (x >= two64)
        return std::numeric_limits<quint64>::max();
    // Subtracting 2^63 is exact for doubles in this range, so adding it back as an integer loses
    // nothing.
    if (x >= two63)
        return quint64(x - two63) + (quint64(1) << 63);
    return quint64(x);
}

quint32 floatBits(double x)
{
    float f;
    // Converting a finite double beyond the float range is undefined, so such a value is turned
    // into an infinity by hand: 1e39 gives the bits 0x7F800000. NaN fails the test and converts
    // normally.
    if (std::isfinite(x) && std::fabs(x) > double(std::numeric_limits<float>::max()))
        f = x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    else
        f = float(x);
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Writes x at dst in the item's wire format. An item that does not fit whole in room is left out,
// never cut in half.
void encodeNumeric(uchar *dst, qint64 room, const TypeInfo &info, double x)
{
    if (info.size > room)
        return;
    // All four limits are exclusive. The lower 32-bit one is a step below the minimum, so
    // -2147483648 and its fractions down to the limit still convert by truncation.
    constexpr double i32Low = -2147483649.0;
    constexpr double i32High = 2147483648.0;
    constexpr double i64Low = -9223372036854777856.0; // below -2^63, as a double
    constexpr double i64High = 9223372036854775808.0;
    quint64 raw = 0;
    switch (info.numeric) {
    case NumericType::UInt8:
        raw = toRawSigned(x, i32Low, i32High, 0, 0xFF);
        break;
    case NumericType::Int8:
        raw = toRawSigned(x, i32Low, i32High, -128, 127);
        break;
    case NumericType::UInt16:
        raw = toRawSigned(x, i32Low, i32High, 0, 0xFFFF);
        break;
    case NumericType::Int16:
        raw = toRawSigned(x, i32Low, i32High, -32768, 32767);
        break;
    case NumericType::Int32:
        raw = toRawSigned(x, i32Low, i32High, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    case NumericType::UInt32:
        // Goes through the 64-bit range because the upper half of UInt32 exceeds i32High: 3e9
        // would otherwise saturate to 0xFFFFFFFF.
        raw = toRawSigned(x, i64Low, i64High, 0, 0xFFFFFFFFu);
        break;
    case NumericType::Int64:
        raw = toRawSigned(x, i64Low, i64High, std::numeric_limits<qint64>::min(),
                          quint64(std::numeric_limits<qint64>::max()));
        break;
    case NumericType::UInt64:
        raw = toRawUInt64(x);
        break;
    case NumericType::Float32:
        raw = floatBits(x);
        break;
    case NumericType::None:
        return;
    }
    writeLittleEndian(dst, raw, info.size);
}

// Reads info.size bytes without checking, so the caller must have made sure they are there.
double decodeNumeric(const uchar *src, const TypeInfo &info)
{
    quint64 raw = 0;
    for (int k = 0; k < info.size; ++k)
        raw |= quint64(src[k]) << (8 * k);
    switch (info.numeric) {
    case NumericType::UInt8:
    case NumericType::UInt16:
    case NumericType::UInt32:
    case NumericType::UInt64:
        return double(raw);
    case NumericType::Int8:
        // The narrowing cast restores the sign: 0xFF becomes -1. The wider signed types below work
        // alike.
        return double(qint8(raw));
    case NumericType::Int16:
        return double(qint16(raw));
    case NumericType::Int32:
        return double(qint32(raw));
    case NumericType::Int64:
        return double(qint64(raw));
    case NumericType::Float32: {
        const quint32 bits = quint32(raw);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return double(f);
    }
    case NumericType::None:
        break;
    }
    return 0;
}

} // namespace

// Maps aliases to the canonical name without regard to case or outer spaces: " u16 " gives
// "UInt16". Unknown text comes back trimmed but otherwise as written. Canonical names map to
// themselves, so normalising twice is harmless.
QString NumericCodec::normalizeTypeName(const QString &type)
{
    static const QHash<QString, int> canonical = [] {
        QHash<QString, int> map;
        const auto add = [&map](int index, std::initializer_list<const char *> spellings) {
            for (const char *spelling : spellings)
                map.insert(QString::fromLatin1(spelling), index);
        };
        // The numbers are positions in typeTable, and the spellings must be upper case because the
        // look-up key is.
        add(0, {"UINT8", "U8", "BYTE"});
        add(1, {"INT8", "I8", "CHAR"});
        add(2, {"UINT16", "U16"});
        add(3, {"INT16", "I16"});
        add(4, {"UINT32", "U32"});
        add(5, {"INT32", "I32"});
        add(6, {"UINT64", "U64"});
        add(7, {"INT64", "I64"});
        add(8, {"FLOAT32", "FLOAT", "F32"});
        add(9, {"BITFIELD8", "BF8", "BITFIELD", "BIT", "BITS"});
        add(10, {"BITFIELD16", "BF16"});
        add(11, {"BITFIELD24", "BF24"});
        add(12, {"BITFIELD32", "BF32"});
        add(13, {"STRING", "STR"});
        return map;
    }();
    const QString trimmed = type.trimmed();
    const auto it = canonical.constFind(trimmed.toUpper());
    return it != canonical.cend() ? typeTable()[size_t(*it)].name : trimmed;
}

// Gives -1 for String and 0 for an unknown name, an alias or another casing.
int NumericCodec::typeSize(const QString &type)
{
    const TypeInfo *info = exactType(type);
    return info ? info->size : 0;
}

QVariant NumericCodec::decodeItem(const ItemDescription &item, const QByteArray &itemBytes)
{
    const qint64 length = itemBytes.size();
    // itemBytes begins after the id, so offset 3 is index 0. Widening before the subtraction makes
    // a smaller offset negative instead of wrapping.
    const qint64 p = qint64(item.offset) - 3;
    // With no bytes left even a string or byte array gives an invalid QVariant, not an empty
    // value.
    if (p < 0 || p >= length)
        return {};
    const uchar *data = reinterpret_cast<const uchar *>(itemBytes.constData());

    // Tested first because an array may also carry the type UInt8, which would decode as a single
    // number further down.
    if (item.isDynamicArray && item.elementType == byteElement)
        return itemBytes.mid(p);
    if (item.isBitField) {
        // A bit field of unknown width is read as one byte.
        const int n = qMax(typeSize(item.type), 1);
        if (p + n - 1 >= length)
            return {};
        quint32 raw = 0;
        for (int k = 0; k < qMin(n, 4); ++k)
            raw |= quint32(data[p + k]) << (8 * k);
        return QVariant::fromValue<quint32>(raw);
    }
    // A string has no length or terminator of its own and takes all the remaining bytes.
    if (item.isString)
        return QString::fromUtf8(itemBytes.constData() + p, length - p);
    if (const TypeInfo *info = numericType(item.type)) {
        // Too few bytes leave the item invalid. The raw value is multiplied by scaling here and
        // divided by it in encodeBloc: raw 25 with scaling 0.5 is 12.5.
        if (p + info->size - 1 < length)
            return decodeNumeric(data + p, *info) * item.scaling;
    }
    return {};
}

// Sizes the body first, then writes each item at its offset. Offsets and sizes must already be
// set, as autoLayoutBloc does.
QByteArray NumericCodec::encodeBloc(const BlocDescription &bloc, uchar classCode, uchar id,
                                    const QMap<QString, QVariant> &values)
{
    // A value given under the item's name overrides the one stored in the item. The reference
    // returned points into values or the bloc, and both outlive the call.
    const auto valueOf = [&values](const ItemDescription &item) -> const QVariant & {
        if (!values.isEmpty()) {
            const auto it = values.constFind(item.name);
            if (it != values.cend())
                return *it;
        }
        return item.value;
    };

    // The bytes of the variable items are worked out once: they size the
    // body and are then copied into it.
    QVarLengthArray<QByteArray, 8> variableBytes;
    qint64 bodySize = 0;
    if (bloc.variableSize) {
        bodySize = bloc.minSize;
        // Kept parallel to bloc.items, with fixed items leaving an empty entry, so the write loop
        // can use the same index.
        variableBytes.resize(bloc.items.size());
        for (qsizetype i = 0; i < bloc.items.size(); ++i) {
            const ItemDescription &item = bloc.items.at(i);
            // The value is taken as hex text, "0A1B" giving two bytes, whereas decodeItem returns
            // such an item as raw bytes.
            if (item.isDynamicArray)
                variableBytes[i] = QByteArray::fromHex(valueOf(item).toString().toLatin1());
            else if (item.isString)
                variableBytes[i] = valueOf(item).toString().toUtf8();
            else
                continue;
            bodySize += variableBytes[i].size();
        }
        // A variable bloc has at least one byte after class and id, so an empty value goes out as
        // a single zero byte.
        bodySize = qMax<qint64>(bodySize, 3);
    } else {
        bodySize = bloc.fixedSize;
    }

    // The length byte holds at most 255: a longer body would go out with a
    // wrapped length and be misread by the payload.
    if (bodySize > 255) {
        qWarning().noquote() << "[encodeBloc] bloc too long for its length byte: class" << int(classCode) << "id"
                             << int(id) << "size" << bodySize;
        return {};
    }

    // Filled with zeros, so bytes no item writes go out as 0. The extra byte in front is the
    // length, and body starts at the class byte.
    QByteArray encoded(bodySize + 1, '\0');
    uchar *body = reinterpret_cast<uchar *>(encoded.data()) + 1;
    for (qsizetype i = 0; i < bloc.items.size(); ++i) {
        const ItemDescription &item = bloc.items.at(i);
        // Relative to the class byte, offset 3 becomes 2, just behind the id.
        const qint64 p = qint64(item.offset) - 1;
        if (p < 0 || p >= bodySize)
            continue;
        const qint64 room = bodySize - p;

        if (item.isDynamicArray && item.elementType == byteElement) {
            // variableBytes is filled only for variable blocs; in a fixed one it is empty and must
            // not be indexed.
            const QByteArray bytes = bloc.variableSize ? variableBytes[i]
                                                       : QByteArray::fromHex(valueOf(item).toString().toLatin1());
            // Bytes beyond the body are dropped, which is how a value too long for a fixed bloc is
            // cut.
            std::memcpy(body + p, bytes.constData(), size_t(qMin<qint64>(bytes.size(), room)));
        } else if (item.isBitField) {
            const int n = qMax(typeSize(item.type), 1);
            const quint32 raw = unsignedOf(valueOf(item));
            // Unlike encodeNumeric, this writes as many low bytes as fit.
            for (int k = 0; k < n && k < room; ++k)
                body[p + k] = k < 4 ? uchar(raw >> (8 * k)) : uchar(0);
        } else if (item.isString) {
            const QByteArray bytes = bloc.variableSize ? variableBytes[i] : valueOf(item).toString().toUtf8();
            std::memcpy(body + p, bytes.constData(), size_t(qMin<qint64>(bytes.size(), room)));
        } else if (const TypeInfo *info = numericType(item.type)) {
            double x = numberOf(valueOf(item));
            // A scaling of 0 sends the value undivided, since dividing would give an infinity or
            // NaN.
            if (item.scaling != 0)
                x /= item.scaling;
            encodeNumeric(body + p, room, *info, x);
        }
    }

    // Written after the items, so an item with offset 1 or 2 cannot replace class or id. The
    // writes are unconditional: a fixed bloc needs a fixedSize of at least 2, which autoLayoutBloc
    // gives.
    body[0] = classCode;
    body[1] = id;
    // The length does not count itself: a bloc with one UInt16 has length 4 and takes five bytes.
    encoded[0] = char(uchar(bodySize));
    return encoded;
}
