/*
 * Converts a loosely typed QVariant into a rosbridge parameter value object, made of a type code
 * and one member holding the value. toType picks the target by code: scalar codes go through a
 * converter and then scalar, array codes through toArray, which runs element on each list item,
 * and other codes leave the choice to RosParamCatalogue. A converter returns an empty optional
 * when the value does not fit, and that emptiness travels up unchanged to the caller.
 */
#include "rosparamvalue.h"

#include "rosparamcatalogue.h"
#include "rosparamtype.h"

#include <support/jsonnumber.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

using namespace RosParamType;

bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Judges the stored type, not the value: a double holding 2.0 is not whole here. Callers use it to
// keep 64-bit integers out of a double, which is exact only up to 2^53.
bool isWhole(const QVariant &value)
{
    const int id = value.metaType().id();
    return isNumber(value) && id != QMetaType::Double && id != QMetaType::Float;
}

// The words true and false count in any case and with spaces around them, so " TRUE " gives true.
// Numbers, and texts such as "1" or "yes", give nothing.
std::optional<bool> toBool(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

std::optional<double> toDouble(const QVariant &value)
{
    bool ok = false;
    double number = 0.0;
    if (isNumber(value))
        number = value.toDouble(&ok);
    else if (value.metaType().id() == QMetaType::QString)
        number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> toInteger(const QVariant &value)
{
    bool ok = false;
    if (isWhole(value)) {
        const qint64 whole = value.toLongLong(&ok);
        // An unsigned value past qint64 would come back negative.
        if (ok && value.metaType().id() == QMetaType::ULongLong && value.toULongLong() > quint64(whole))
            return std::nullopt;
        return ok ? std::optional<qint64>(whole) : std::nullopt;
    }
    // The exact parse comes before the detour through double: "9007199254740993" is read as it
    // stands, whereas a double would round it to 9007199254740992.
    if (value.metaType().id() == QMetaType::QString) {
        const qint64 whole = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return whole;
    }
    // 2.0 or "2.0" is the whole number 2; 2.5 is no integer at all.
    const auto number = toDouble(value);
    // As a double this literal rounds up to 2^63, one past the largest qint64, hence >= on the
    // upper side. -2^63 is itself a valid qint64 and passes. Casting a double outside this range
    // would be undefined behaviour.
    constexpr double limit = 9223372036854775807.0;
    if (!number || std::trunc(*number) != *number || *number >= limit || *number < -limit)
        return std::nullopt;
    return qint64(*number);
}

// A text is passed on untrimmed, unlike in the other converters. Lists, maps and invalid variants
// match no branch and give nothing.
std::optional<QString> toText(const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QString)
        return value.toString();
    if (id == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (isWhole(value))
        return QString::number(value.toLongLong());
    if (isNumber(value))
        return JsonNumber::text(value.toDouble());
    return std::nullopt;
}

std::optional<QJsonValue> element(const QVariant &value, int arrayType)
{
    switch (arrayType) {
    // A byte must lie in 0 to 255: "255" gives 255, while 256 and -1 give nothing instead of
    // wrapping.
    case ByteArray:
        if (const auto byte = toInteger(value); byte && *byte >= 0 && *byte <= 255)
            return QJsonValue(*byte);
        return std::nullopt;
    case BoolArray:
        if (const auto flag = toBool(value))
            return QJsonValue(*flag);
        return std::nullopt;
    case IntegerArray:
        if (const auto whole = toInteger(value))
            return QJsonValue(*whole);
        return std::nullopt;
    case DoubleArray:
        if (const auto number = toDouble(value))
            return QJsonValue(*number);
        return std::nullopt;
    default:
        if (const auto text = toText(value))
            return QJsonValue(*text);
        return std::nullopt;
    }
}

// One item that does not convert refuses the whole list, so the result keeps the length and order
// of the input. For IntegerArray, ["1", 2.0] becomes [1, 2], but ["1", "x"] gives nothing. An
// empty list gives an empty array, and a single value is not wrapped into a list.
std::optional<QJsonObject> toArray(const QVariant &value, int arrayType)
{
    const int id = value.metaType().id();
    if (id != QMetaType::QVariantList && id != QMetaType::QStringList)
        return std::nullopt;
    QJsonArray array;
    for (const QVariant &item : value.toList()) {
        const auto converted = element(item, arrayType);
        if (!converted)
            return std::nullopt;
        array.append(*converted);
    }
    return QJsonObject {{QStringLiteral("type"), arrayType}, {RosParamValue::arrayMember(arrayType), array}};
}

template<typename T>
std::optional<QJsonObject> scalar(int type, const QString &member, const std::optional<T> &converted)
{
    // With Integer and 3 the result is {"type": 2, "integer_value": 3}.
    if (!converted)
        return std::nullopt;
    return QJsonObject {{QStringLiteral("type"), type}, {member, QJsonValue(*converted)}};
}

} // namespace

namespace RosParamValue {

QString arrayMember(int arrayType)
{
    switch (arrayType) {
    case ByteArray:
        return QStringLiteral("byte_array_value");
    case BoolArray:
        return QStringLiteral("bool_array_value");
    case IntegerArray:
        return QStringLiteral("integer_array_value");
    case DoubleArray:
        return QStringLiteral("double_array_value");
    default:
        return QStringLiteral("string_array_value");
    }
}

std::optional<QJsonObject> toType(const QVariant &value, int typeCode)
{
    switch (typeCode) {
    case Bool:
        return scalar(Bool, QStringLiteral("bool_value"), toBool(value));
    case Integer:
        return scalar(Integer, QStringLiteral("integer_value"), toInteger(value));
    case Double:
        return scalar(Double, QStringLiteral("double_value"), toDouble(value));
    case String:
        return scalar(String, QStringLiteral("string_value"), toText(value));
    case ByteArray:
    case BoolArray:
    case IntegerArray:
    case DoubleArray:
    case StringArray:
        return toArray(value, typeCode);
    // NotSet and unknown codes come here. An empty object from the catalogue becomes an empty
    // optional, so callers have one sign of failure to test.
    default: {
        const QJsonObject object = RosParamCatalogue::toParameterValue(value);
        if (object.isEmpty())
            return std::nullopt;
        return object;
    }
    }
}

QString typeName(int typeCode)
{
    switch (typeCode) {
    case Bool:
        return QStringLiteral("bool");
    case Integer:
        return QStringLiteral("integer");
    case Double:
        return QStringLiteral("double");
    case String:
        return QStringLiteral("string");
    case ByteArray:
        return QStringLiteral("byte array");
    case BoolArray:
        return QStringLiteral("bool array");
    case IntegerArray:
        return QStringLiteral("integer array");
    case DoubleArray:
        return QStringLiteral("double array");
    case StringArray:
        return QStringLiteral("string array");
    default:
        return QStringLiteral("value");
    }
}

QString shownTypeName(int typeCode)
{
    // The order must follow the RosParamType codes, since the code is the index: 3 picks "nombre
    // décimal". QT_TRANSLATE_NOOP only marks the literals; the lookup happens in translate below,
    // under the same context name.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("RosParamValue", "valeur"),
        QT_TRANSLATE_NOOP("RosParamValue", "vrai ou faux"),
        QT_TRANSLATE_NOOP("RosParamValue", "nombre entier"),
        QT_TRANSLATE_NOOP("RosParamValue", "nombre décimal"),
        QT_TRANSLATE_NOOP("RosParamValue", "texte"),
        QT_TRANSLATE_NOOP("RosParamValue", "liste d’octets"),
        QT_TRANSLATE_NOOP("RosParamValue", "liste de vrai ou faux"),
        QT_TRANSLATE_NOOP("RosParamValue", "liste de nombres entiers"),
        QT_TRANSLATE_NOOP("RosParamValue", "liste de nombres décimaux"),
        QT_TRANSLATE_NOOP("RosParamValue", "liste de textes"),
    };
    // Codes outside 1 to 9, negative ones included, fall back to entry 0, which keeps the index
    // inside the table.
    const int index = typeCode >= Bool && typeCode <= StringArray ? typeCode : 0;
    return QCoreApplication::translate("RosParamValue", names[index]);
}

} // namespace RosParamValue
