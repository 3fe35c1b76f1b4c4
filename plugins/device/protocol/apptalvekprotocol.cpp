#include "apptalvekprotocol.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLatin1String>
#include <QVarLengthArray>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>

namespace {

const QLatin1String kUint8Element("Uint8");
const QLatin1String kReqCmd("reqcmd");

enum class NumericType { None, UInt8, Int8, UInt16, Int16, UInt32, Int32, UInt64, Int64, Float32 };

struct TypeInfo
{
    // Canonical name: every normalised type text is a copy of it and shares
    // its characters.
    QString name;
    int size;
    NumericType numeric;
};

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

const TypeInfo &uint8Type()
{
    return typeTable().front();
}

// Where the characters of each canonical name live, side by side.
struct TypeTexts
{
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
        if (data == texts.data[i] && type.size() == texts.size[i])
            return &typeTable()[i];
    }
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
        return quint32(*static_cast<const int *>(value.constData()));
    default:
        return value.toUInt();
    }
}

// Numeric types are matched without regard to case.
const TypeInfo *numericType(const QString &type)
{
    if (const TypeInfo *info = exactType(type))
        return info->numeric != NumericType::None ? info : nullptr;
    for (const TypeInfo &info : typeTable()) {
        if (info.numeric != NumericType::None && type.compare(info.name, Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

// "0x"/"0X" hexadecimal or decimal text.
qint64 parseDecOrHex(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return t.mid(2).toLongLong(ok, 16);
    return t.toLongLong(ok, 10);
}

// A class code is one byte: anything that is not a whole number from 0 to
// 255 gives 0.
uchar readClassCode(const QJsonValue &value)
{
    qint64 code = -1;
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && d >= 0 && d <= 255)
            code = qint64(d);
    } else if (value.isString()) {
        bool ok = false;
        code = parseDecOrHex(value.toString(), &ok);
        if (!ok)
            code = -1;
    }
    return (code >= 0 && code <= 255) ? uchar(code) : uchar(0);
}

// A bloc id keeps the low byte of whatever number it is given.
uchar readBlocId(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && std::fabs(d) < 9.0e18)
            return uchar(qint64(d) & 0xFF);
        return 0;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 id = parseDecOrHex(value.toString(), &ok);
        return ok ? uchar(id & 0xFF) : uchar(0);
    }
    return 0;
}

// A number, or text holding one; anything else leaves the fallback.
double readNumber(const QJsonValue &value, double fallback)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return fallback;
}

QString numberText(double d)
{
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
}

// Width in bits of one "bit" entry; missing, unusable or not positive gives 1.
int readBitWidth(const QJsonValue &value)
{
    int width = 0;
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d >= 1 && d < 1.0e9)
            width = int(d);
    } else if (value.isString()) {
        bool ok = false;
        width = value.toString().trimmed().toInt(&ok, 0);
        if (!ok)
            width = 0;
    }
    return width > 0 ? width : 1;
}

void readBits(ItemDescription &item, const QJsonValue &bitValue)
{
    item.bitsSingle.clear();
    item.bitsRange.clear();
    const int bitCount = 8 * AppTalvekProtocol::typeSize(item.type);
    int position = 0;

    auto readEntry = [&](const QJsonObject &entry) {
        const int width = readBitWidth(entry.value(QLatin1String("size")));
        if (position >= bitCount)
            return;
        const int take = qMin(width, bitCount - position);
        const QString name = entry.value(QLatin1String("name")).toString();
        const QString description = entry.value(QLatin1String("description")).toString();
        if (take == 1)
            item.bitsSingle.append(BitDescription {quint32(position), name, description});
        else
            item.bitsRange.append(BitRangeDescription {position, position + take - 1, name, description});
        position += take;
    };

    if (bitValue.isObject()) {
        readEntry(bitValue.toObject());
    } else if (bitValue.isArray()) {
        const QJsonArray entries = bitValue.toArray();
        for (const QJsonValue &entry : entries) {
            if (!entry.isObject())
                continue;
            readEntry(entry.toObject());
            if (position >= bitCount)
                break;
        }
    }
}

ItemDescription readItem(const QJsonObject &object)
{
    ItemDescription item;

    const QJsonValue offset = object.value(QLatin1String("offset"));
    if (offset.isDouble() || offset.isString()) {
        const QString text = offset.isDouble() ? numberText(offset.toDouble()) : offset.toString();
        if (text.contains(QLatin1String("N+"), Qt::CaseInsensitive)) {
            item.offsetIsNPlus = true;
            bool ok = false;
            const int n = text.mid(text.indexOf(QLatin1Char('+')) + 1).trimmed().toInt(&ok, 10);
            item.offsetNValue = ok ? n : 0;
        } else {
            bool ok = false;
            const uint n = text.trimmed().toUInt(&ok, 10);
            item.offset = ok ? n : 0;
        }
    }

    item.type = AppTalvekProtocol::normalizeTypeName(object.value(QLatin1String("type")).toString());
    item.name = object.value(QLatin1String("name")).toString().trimmed();
    item.description = object.value(QLatin1String("description")).toString().trimmed();
    item.unit = object.value(QLatin1String("unit")).toString().trimmed();
    item.isBitField = item.type.startsWith(QLatin1String("BitField"), Qt::CaseInsensitive);
    item.isString = item.type.compare(QLatin1String("String"), Qt::CaseInsensitive) == 0;

    if (object.contains(QLatin1String("scaling")))
        item.scaling = readNumber(object.value(QLatin1String("scaling")), item.scaling);
    if (object.contains(QLatin1String("min")))
        item.minValue = readNumber(object.value(QLatin1String("min")), item.minValue);
    if (object.contains(QLatin1String("max")))
        item.maxValue = readNumber(object.value(QLatin1String("max")), item.maxValue);

    if (item.isBitField)
        readBits(item, object.value(QLatin1String("bit")));
    return item;
}

ItemDescription makeDynamicArray(const QString &name)
{
    ItemDescription item;
    item.name = name;
    item.type = uint8Type().name;
    item.elementType = kUint8Element;
    item.isDynamicArray = true;
    item.description = QStringLiteral("Dynamic array of %1").arg(name);
    return item;
}

// Two "UInt8" items X(0) and X(N-1) declare one byte array X that runs to the
// end of the bloc; it goes after every other item.
void mergeDynamicArrays(QList<ItemDescription> &items)
{
    const QLatin1String uint8("UInt8");
    for (;;) {
        qsizetype first = -1;
        qsizetype last = -1;
        QString base;
        for (qsizetype i = 0; i < items.size() && first < 0; ++i) {
            const ItemDescription &a = items.at(i);
            if (a.type != uint8 || !a.name.endsWith(QLatin1String("(0)")))
                continue;
            const QString aBase = a.name.chopped(3).trimmed();
            for (qsizetype j = 0; j < items.size(); ++j) {
                const ItemDescription &b = items.at(j);
                if (j == i || b.type != uint8 || !b.name.endsWith(QLatin1String("(N-1)")))
                    continue;
                if (b.name.chopped(5).trimmed().compare(aBase, Qt::CaseInsensitive) == 0) {
                    first = i;
                    last = j;
                    base = aBase;
                    break;
                }
            }
        }
        if (first < 0)
            return;
        items.removeAt(qMax(first, last));
        items.removeAt(qMin(first, last));
        items.append(makeDynamicArray(base));
    }
}

int bitCountOf(const ItemDescription &item)
{
    const int bits = 8 * AppTalvekProtocol::typeSize(item.type);
    return bits < 1 ? 8 : bits;
}

quint32 rangeMask(int width)
{
    return width >= 32 ? 0xFFFFFFFFu : ((quint32(1) << width) - 1);
}

// Items are addressed without regard to case; the first match wins.
template<typename Bloc>
auto findItem(Bloc &bloc, const QString &name) -> decltype(&bloc.items.first())
{
    for (auto &item : bloc.items) {
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

// The state a caller means for one bit: a boolean as such, a number by being
// non-zero, a text by reading "true", "on" or "1".
bool bitStateOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (ok)
        return n != 0;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("on") || text == QLatin1String("1");
}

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
    if (x > convLow && x < convHigh)
        return quint64(qint64(x));
    return x > 0 ? typeMax : quint64(typeMin);
}

quint64 toRawUInt64(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double two63 = 9223372036854775808.0;
    constexpr double two64 = 18446744073709551616.0;
    if (x <= -1.0)
        return 0;
    if (x >= two64)
        return std::numeric_limits<quint64>::max();
    if (x >= two63)
        return quint64(x - two63) + (quint64(1) << 63);
    return quint64(x);
}

quint32 floatBits(double x)
{
    float f;
    if (std::isfinite(x) && std::fabs(x) > double(std::numeric_limits<float>::max()))
        f = x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    else
        f = float(x);
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

void encodeNumeric(uchar *dst, qint64 room, const TypeInfo &info, double x)
{
    if (info.size > room)
        return;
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

AppTalvekProtocol::AppTalvekProtocol(QObject *parent)
    : QObject(parent)
{
}

QString AppTalvekProtocol::normalizeTypeName(const QString &type)
{
    static const QHash<QString, int> canonical = [] {
        QHash<QString, int> map;
        const auto add = [&map](int index, std::initializer_list<const char *> spellings) {
            for (const char *spelling : spellings)
                map.insert(QString::fromLatin1(spelling), index);
        };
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

int AppTalvekProtocol::typeSize(const QString &type)
{
    const TypeInfo *info = exactType(type);
    return info ? info->size : 0;
}

bool AppTalvekProtocol::parseProtocolFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[AppTalvekProtocol] Cannot open file:" << path;
        return false;
    }
    const QByteArray text = file.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString()
                                                                       : QStringLiteral("root is not an object");
        qWarning().noquote() << "[AppTalvekProtocol] JSON parse error:" << reason;
        return false;
    }

    const QJsonValue protocol = document.object().value(QLatin1String("protocol"));
    if (!protocol.isObject()) {
        qWarning().noquote() << "[AppTalvekProtocol] Missing 'protocol' object.";
        return false;
    }
    const QJsonValue classes = protocol.toObject().value(QLatin1String("classes"));
    if (!classes.isObject()) {
        qWarning().noquote() << "[AppTalvekProtocol] Missing 'classes' object inside 'protocol'.";
        return false;
    }

    const QJsonObject classObjects = classes.toObject();
    for (auto cls = classObjects.constBegin(); cls != classObjects.constEnd(); ++cls) {
        if (!cls.value().isObject())
            continue;
        const QJsonObject classObject = cls.value().toObject();
        const uchar code = readClassCode(classObject.value(QLatin1String("classCode")));
        const QString classKey = cls.key().trimmed().toLower();
        m_classCodes.insert(classKey, code);
        m_classNames.insert(code, cls.key().trimmed());
        m_blocIndex[classKey];

        for (const QLatin1String kind : {QLatin1String("Commands"), QLatin1String("Status")}) {
            const QJsonValue kindValue = classObject.value(kind);
            if (!kindValue.isObject())
                continue;
            const QJsonObject blocObjects = kindValue.toObject();
            for (auto bloc = blocObjects.constBegin(); bloc != blocObjects.constEnd(); ++bloc) {
                if (bloc.value().isObject()) {
                    readBloc(kind, code, classKey, bloc.key(), bloc.value().toObject());
                } else if (bloc.value().isArray()) {
                    const QJsonArray many = bloc.value().toArray();
                    for (const QJsonValue &element : many) {
                        if (element.isObject())
                            readBloc(kind, code, classKey, bloc.key(), element.toObject());
                    }
                }
            }
        }
    }
    return true;
}

void AppTalvekProtocol::readBloc(const QString &kind, uchar classCode, const QString &classKey, const QString &name,
                                 const QJsonObject &object)
{
    BlocDescription bloc;
    bloc.name = name;
    bloc.description = object.value(QLatin1String("description")).toString().trimmed();
    bloc.classCode = classCode;
    bloc.id = readBlocId(object.value(QLatin1String("id")));

    const QJsonValue items = object.value(QLatin1String("item"));
    const auto appendItem = [&bloc](const QJsonObject &itemObject) {
        ItemDescription item = readItem(itemObject);
        item.type = normalizeTypeName(item.type);
        bloc.items.append(item);
    };
    if (items.isObject()) {
        appendItem(items.toObject());
    } else if (items.isArray()) {
        const QJsonArray list = items.toArray();
        for (const QJsonValue &element : list) {
            if (element.isObject())
                appendItem(element.toObject());
        }
    }

    const QString blocKeyName = name.trimmed().toLower();
    if (blocKeyName == kReqCmd)
        bloc.items = {makeRequestItem()};
    else
        mergeDynamicArrays(bloc.items);

    autoLayoutBloc(bloc);

    const uchar id = bloc.id;
    m_blocs.insert(blocKey(classCode, id), bloc);
    m_blocIndex[classKey][kind.toLower()].insert(blocKeyName, BlocRef(classCode, id));
}

void AppTalvekProtocol::autoLayoutBloc(BlocDescription &bloc)
{
    quint32 sum = 0;
    bool variableSeen = false;
    for (ItemDescription &item : bloc.items) {
        item.type = normalizeTypeName(item.type);
        const int size = typeSize(item.type);
        const bool variable = item.isString
                              || (item.isDynamicArray
                                  && item.elementType.compare(kUint8Element, Qt::CaseInsensitive) == 0)
                              || size < 0;
        if (variableSeen) {
            qWarning().noquote() << "[autoLayoutBloc] champ après un champ variable:" << item.name << "dans bloc"
                                 << bloc.name << "- placer les champs variables en dernier.";
        }
        item.offset = sum + 3;
        item.offsetIsNPlus = false;
        if (variable)
            variableSeen = true;
        else
            sum += quint32(size);
    }
    bloc.variableSize = variableSeen;
    bloc.minSize = variableSeen ? sum + 2 : 0;
    bloc.fixedSize = variableSeen ? 0 : sum + 2;
}

ItemDescription AppTalvekProtocol::makeRequestItem()
{
    ItemDescription item;
    item.name = QStringLiteral("REQID");
    item.description = QStringLiteral("Requested bloc ID");
    item.offset = 3;
    item.isDynamicArray = true;
    item.elementType = kUint8Element;
    return item;
}

BlocDescription AppTalvekProtocol::makeRequestBloc(uchar classCode)
{
    BlocDescription bloc;
    bloc.name = QStringLiteral("REQCMD");
    bloc.description = QStringLiteral("Request one or more bloc IDs");
    bloc.classCode = classCode;
    bloc.id = 0x40;
    bloc.variableSize = true;
    bloc.minSize = 2;
    bloc.fixedSize = 0;
    bloc.items = {makeRequestItem()};
    return bloc;
}

QMap<quint16, BlocDescription> AppTalvekProtocol::blocs() const
{
    return m_blocs;
}

BlocDescription *AppTalvekProtocol::blocByCode(uchar classCode, uchar id)
{
    const auto it = m_blocs.find(blocKey(classCode, id));
    return it != m_blocs.end() ? &it.value() : nullptr;
}

const BlocDescription *AppTalvekProtocol::constBloc(uchar classCode, uchar id) const
{
    const auto it = m_blocs.constFind(blocKey(classCode, id));
    return it != m_blocs.cend() ? &it.value() : nullptr;
}

// The request bloc exists for every class: asking for id 0x40 of a class
// that lacks it makes it.
BlocDescription *AppTalvekProtocol::blocOrRequestBloc(uchar classCode, uchar id)
{
    if (BlocDescription *bloc = blocByCode(classCode, id))
        return bloc;
    if (id != 0x40)
        return nullptr;
    return &m_blocs.insert(blocKey(classCode, id), makeRequestBloc(classCode)).value();
}

BlocDescription *AppTalvekProtocol::findBloc(const QString &className, const QString &blocName, const QString &kind,
                                             uchar *classCode, uchar *id)
{
    const QString classKey = className.trimmed().toLower();
    const QString blocKeyName = blocName.trimmed().toLower();
    const QString kindKey = kind.trimmed().toLower();

    if (blocKeyName == kReqCmd) {
        const uchar code = m_classCodes.value(classKey, 0);
        BlocDescription *bloc = blocOrRequestBloc(code, 0x40);
        if (classCode)
            *classCode = code;
        if (id)
            *id = 0x40;
        return bloc;
    }

    const auto cls = m_blocIndex.constFind(classKey);
    if (cls == m_blocIndex.cend())
        return nullptr;

    const auto lookUp = [&](const QString &kindName, BlocRef *ref) {
        const auto kindIt = cls->constFind(kindName);
        if (kindIt == cls->cend())
            return false;
        const auto blocIt = kindIt->constFind(blocKeyName);
        if (blocIt == kindIt->cend())
            return false;
        *ref = *blocIt;
        return true;
    };

    BlocRef ref;
    bool found = false;
    if (!kindKey.isEmpty())
        found = lookUp(kindKey, &ref);
    else
        found = lookUp(QStringLiteral("commands"), &ref) || lookUp(QStringLiteral("status"), &ref);
    if (!found)
        return nullptr;

    BlocDescription *bloc = blocByCode(ref.first, ref.second);
    if (bloc) {
        if (classCode)
            *classCode = ref.first;
        if (id)
            *id = ref.second;
    }
    return bloc;
}

QString AppTalvekProtocol::className(uchar classCode) const
{
    const auto it = m_classNames.constFind(classCode);
    return it != m_classNames.cend() ? *it : QStringLiteral("device_%1").arg(int(classCode));
}

QString AppTalvekProtocol::blocName(uchar classCode, uchar id) const
{
    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc || bloc->name.isEmpty())
        return QStringLiteral("bloc_%1").arg(int(id));
    return bloc->name;
}

QStringList AppTalvekProtocol::propertyNames(uchar classCode, uchar id, bool withBits) const
{
    QStringList names;
    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc)
        return names;
    for (const ItemDescription &item : bloc->items) {
        names.append(item.name);
        if (!withBits || !item.isBitField)
            continue;
        for (const BitDescription &bit : item.bitsSingle) {
            if (!bit.name.isEmpty())
                names.append(item.name + QLatin1Char('.') + bit.name);
        }
        for (const BitRangeDescription &range : item.bitsRange) {
            if (!range.name.isEmpty())
                names.append(item.name + QLatin1Char('.') + range.name);
        }
    }
    return names;
}

QVariant AppTalvekProtocol::decodeItem(const ItemDescription &item, const QByteArray &itemBytes)
{
    const qint64 length = itemBytes.size();
    const qint64 p = qint64(item.offset) - 3;
    if (p < 0 || p >= length)
        return {};
    const uchar *data = reinterpret_cast<const uchar *>(itemBytes.constData());

    if (item.isDynamicArray && item.elementType == kUint8Element)
        return itemBytes.mid(p);
    if (item.isBitField) {
        const int n = qMax(typeSize(item.type), 1);
        if (p + n - 1 >= length)
            return {};
        quint32 raw = 0;
        for (int k = 0; k < qMin(n, 4); ++k)
            raw |= quint32(data[p + k]) << (8 * k);
        return QVariant::fromValue<quint32>(raw);
    }
    if (item.isString)
        return QString::fromUtf8(itemBytes.constData() + p, length - p);
    if (const TypeInfo *info = numericType(item.type)) {
        if (p + info->size - 1 < length)
            return decodeNumeric(data + p, *info) * item.scaling;
    }
    return {};
}

// The bloc's items in the order of their names (declaration order among equal
// names), kept per bloc so that the decoded map is built by appending. The
// cache holds copies of the names it was sorted by: a renamed item no longer
// shares its characters with them, so comparing character pointers tells
// whether the order still holds, and a stale order is rebuilt, never used.
const QList<qsizetype> &AppTalvekProtocol::nameOrder(const BlocDescription &bloc) const
{
    NameOrder &cache = m_nameOrder[blocKey(bloc.classCode, bloc.id)];
    const QList<ItemDescription> &items = bloc.items;
    bool valid = cache.names.size() == items.size();
    for (qsizetype i = 0; valid && i < items.size(); ++i) {
        valid = items.at(i).name.constData() == cache.names.at(i).constData()
                && items.at(i).name.size() == cache.names.at(i).size();
    }
    if (!valid) {
        cache.names.clear();
        for (const ItemDescription &item : items)
            cache.names.append(item.name);
        cache.order.resize(items.size());
        std::iota(cache.order.begin(), cache.order.end(), 0);
        std::stable_sort(cache.order.begin(), cache.order.end(),
                         [&items](qsizetype a, qsizetype b) { return items.at(a).name < items.at(b).name; });
    }
    return cache.order;
}

QMap<QString, QVariant> AppTalvekProtocol::decodeBloc(uchar classCode, uchar id, const QByteArray &itemBytes) const
{
    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc) {
        qWarning().noquote() << "[decodeBloc] unknown bloc class" << int(classCode) << "id" << int(id);
        return {};
    }

    // Items in name order: each entry goes at the end of the map. Equal names
    // come together, the later declared last, and that one wins.
    std::map<QString, QVariant> values;
    for (const qsizetype index : nameOrder(*bloc)) {
        const ItemDescription &item = bloc->items.at(index);
        QVariant value = decodeItem(item, itemBytes);
        if (!value.isValid())
            continue;
        if (!values.empty() && values.rbegin()->first == item.name)
            values.rbegin()->second = std::move(value);
        else
            values.emplace_hint(values.end(), item.name, std::move(value));
    }
    return QMap<QString, QVariant>(std::move(values));
}

QByteArray AppTalvekProtocol::encodeBloc(uchar classCode, uchar id, const QMap<QString, QVariant> &values)
{
    const BlocDescription *bloc = blocOrRequestBloc(classCode, id);
    if (!bloc) {
        qWarning().noquote() << "[encodeBloc] unknown bloc class" << int(classCode) << "id" << int(id);
        return {};
    }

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
    if (bloc->variableSize) {
        bodySize = bloc->minSize;
        variableBytes.resize(bloc->items.size());
        for (qsizetype i = 0; i < bloc->items.size(); ++i) {
            const ItemDescription &item = bloc->items.at(i);
            if (item.isDynamicArray)
                variableBytes[i] = QByteArray::fromHex(valueOf(item).toString().toLatin1());
            else if (item.isString)
                variableBytes[i] = valueOf(item).toString().toUtf8();
            else
                continue;
            bodySize += variableBytes[i].size();
        }
        bodySize = qMax<qint64>(bodySize, 3);
    } else {
        bodySize = bloc->fixedSize;
    }

    // The length byte holds at most 255: a longer body would go out with a
    // wrapped length and be misread by the payload.
    if (bodySize > 255) {
        qWarning().noquote() << "[encodeBloc] bloc too long for its length byte: class" << int(classCode) << "id"
                             << int(id) << "size" << bodySize;
        return {};
    }

    QByteArray encoded(bodySize + 1, '\0');
    uchar *body = reinterpret_cast<uchar *>(encoded.data()) + 1;
    for (qsizetype i = 0; i < bloc->items.size(); ++i) {
        const ItemDescription &item = bloc->items.at(i);
        const qint64 p = qint64(item.offset) - 1;
        if (p < 0 || p >= bodySize)
            continue;
        const qint64 room = bodySize - p;

        if (item.isDynamicArray && item.elementType == kUint8Element) {
            const QByteArray bytes = bloc->variableSize ? variableBytes[i]
                                                        : QByteArray::fromHex(valueOf(item).toString().toLatin1());
            std::memcpy(body + p, bytes.constData(), size_t(qMin<qint64>(bytes.size(), room)));
        } else if (item.isBitField) {
            const int n = qMax(typeSize(item.type), 1);
            const quint32 raw = unsignedOf(valueOf(item));
            for (int k = 0; k < n && k < room; ++k)
                body[p + k] = k < 4 ? uchar(raw >> (8 * k)) : uchar(0);
        } else if (item.isString) {
            const QByteArray bytes = bloc->variableSize ? variableBytes[i] : valueOf(item).toString().toUtf8();
            std::memcpy(body + p, bytes.constData(), size_t(qMin<qint64>(bytes.size(), room)));
        } else if (const TypeInfo *info = numericType(item.type)) {
            double x = numberOf(valueOf(item));
            if (item.scaling != 0)
                x /= item.scaling;
            encodeNumeric(body + p, room, *info, x);
        }
    }

    body[0] = classCode;
    body[1] = id;
    encoded[0] = char(uchar(bodySize));
    return encoded;
}

bool AppTalvekProtocol::applyBlocPayload(uchar classCode, uchar id, const QByteArray &itemBytes)
{
    const QMap<QString, QVariant> values = decodeBloc(classCode, id, itemBytes);
    bool any = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (setItemValue(classCode, id, it.key(), it.value()))
            any = true;
    }
    return any;
}

bool AppTalvekProtocol::setItemValue(uchar classCode, uchar id, const QString &name, const QVariant &value)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString itemName = dot < 0 ? name : name.left(dot).trimmed();

    BlocDescription *bloc = blocOrRequestBloc(classCode, id);
    if (!bloc)
        return false;
    ItemDescription *item = findItem(*bloc, itemName);
    if (!item)
        return false;

    // What the signals need is copied first: a receiver may change the model
    // (even reload the bloc) while it is being told.
    const QString declaredName = item->name;
    const int bitCount = bitCountOf(*item);

    if (dot < 0) {
        if (item->value == value)
            return true;
        const QVariant oldValue = item->value;
        item->value = value;
        const bool isBitField = item->isBitField;
        const QList<BitDescription> singles = item->bitsSingle;
        const QList<BitRangeDescription> ranges = item->bitsRange;
        Q_EMIT itemValueChanged(classCode, id, declaredName, value);
        Q_EMIT dataChanged(classCode, id, declaredName, value);
        if (isBitField) {
            const quint32 oldRaw = oldValue.toUInt();
            const quint32 newRaw = value.toUInt();
            for (const BitDescription &bit : singles) {
                const quint32 num = bit.num % 32;
                const bool oldState = (oldRaw >> num) & 1u;
                const bool newState = (newRaw >> num) & 1u;
                if (oldState == newState)
                    continue;
                Q_EMIT itemValueChanged(classCode, id, declaredName + QLatin1Char('.') + bit.name, newState);
                Q_EMIT dataChanged(classCode, id, declaredName, bit.name, newState);
            }
            for (const BitRangeDescription &range : ranges) {
                const int width = range.last - range.first + 1;
                if (width < 1 || range.last >= bitCount || range.first < 0)
                    continue;
                const quint32 oldPart = (oldRaw >> range.first) & rangeMask(width);
                const quint32 newPart = (newRaw >> range.first) & rangeMask(width);
                if (oldPart == newPart)
                    continue;
                Q_EMIT itemValueChanged(classCode, id, declaredName + QLatin1Char('.') + range.name,
                                        QVariant::fromValue<quint32>(newPart));
                Q_EMIT dataChanged(classCode, id, declaredName, range.name, QVariant::fromValue<quint32>(newPart));
            }
        }
        return true;
    }

    if (!item->isBitField)
        return false;
    const QString subName = name.mid(dot + 1).trimmed();
    const quint32 raw = item->value.toUInt();

    int bitNumber = -1;
    for (const BitDescription &bit : std::as_const(item->bitsSingle)) {
        if (bit.name.compare(subName, Qt::CaseInsensitive) == 0) {
            bitNumber = int(bit.num % 32);
            break;
        }
    }
    if (bitNumber < 0) {
        bool ok = false;
        const uint n = subName.toUInt(&ok, 0);
        if (ok && n < uint(bitCount))
            bitNumber = int(n);
    }

    quint32 newRaw = raw;
    QVariant partValue;
    if (bitNumber >= 0) {
        const bool state = bitStateOf(value);
        newRaw = state ? (raw | (1u << bitNumber)) : (raw & ~(1u << bitNumber));
        partValue = state;
    } else {
        const BitRangeDescription *range = nullptr;
        for (const BitRangeDescription &candidate : std::as_const(item->bitsRange)) {
            if (candidate.name.compare(subName, Qt::CaseInsensitive) == 0) {
                range = &candidate;
                break;
            }
        }
        if (!range)
            return false;
        // A range is written only when it fits one byte of the caller's value.
        const int width = range->last - range->first + 1;
        if (range->last - range->first >= 8 || range->last >= bitCount || width < 1 || range->first < 0)
            return false;
        const quint32 mask = rangeMask(width);
        const quint32 part = value.toUInt() & mask;
        newRaw = (raw & ~(mask << range->first)) | (part << range->first);
        partValue = QVariant::fromValue<quint32>(part);
    }

    if (newRaw == raw)
        return true;
    const QVariant stored = QVariant::fromValue<quint32>(newRaw);
    item->value = stored;
    Q_EMIT itemValueChanged(classCode, id, declaredName, stored);
    Q_EMIT dataChanged(classCode, id, declaredName, stored);
    Q_EMIT itemValueChanged(classCode, id, declaredName + QLatin1Char('.') + subName, partValue);
    Q_EMIT dataChanged(classCode, id, declaredName, subName, partValue);
    return true;
}

bool AppTalvekProtocol::setItemValue(const QString &className, const QString &blocName, const QString &itemName,
                                     const QVariant &value, const QString &kind)
{
    uchar classCode = 0;
    uchar id = 0;
    if (!findBloc(className, blocName, kind, &classCode, &id)) {
        QString text = QStringLiteral("[setItemValue(name)] bloc not found: %1/%2").arg(className, blocName);
        if (!kind.isEmpty())
            text += QStringLiteral(" (%1)").arg(kind);
        qWarning().noquote() << text;
        return false;
    }
    return setItemValue(classCode, id, itemName, value);
}

QVariant AppTalvekProtocol::itemValue(uchar classCode, uchar id, const QString &name, bool *ok) const
{
    if (ok)
        *ok = false;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString itemName = dot < 0 ? name : name.left(dot).trimmed();

    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc)
        return {};
    const ItemDescription *item = findItem(*bloc, itemName);
    if (!item)
        return {};

    if (dot < 0) {
        if (ok)
            *ok = true;
        return item->value;
    }

    if (!item->isBitField)
        return {};
    const QString subName = name.mid(dot + 1).trimmed();
    const quint32 raw = item->value.toUInt();
    const int bitCount = bitCountOf(*item);

    QVariant result;
    for (const BitDescription &bit : item->bitsSingle) {
        if (bit.name.compare(subName, Qt::CaseInsensitive) == 0) {
            result = bool((raw >> (bit.num % 32)) & 1u);
            break;
        }
    }
    if (!result.isValid()) {
        bool isNumber = false;
        const uint n = subName.toUInt(&isNumber, 0);
        if (isNumber && n < uint(bitCount))
            result = bool((raw >> n) & 1u);
    }
    if (!result.isValid()) {
        for (const BitRangeDescription &range : item->bitsRange) {
            if (range.name.compare(subName, Qt::CaseInsensitive) != 0)
                continue;
            const int width = range.last - range.first + 1;
            if (width >= 1 && range.last < bitCount && range.first >= 0)
                result = QVariant::fromValue<quint32>((raw >> range.first) & rangeMask(width));
            break;
        }
    }
    if (result.isValid() && ok)
        *ok = true;
    return result;
}
