/*
 * Turns a caller's arguments into the JSON object sent with a ROS service call. prepare builds the
 * default request from the typedefs, lays the arguments over it, keeps what differs and last drops
 * the shadowed underscore members. The default comes from a builder that follows nested types by
 * name, with two guards against endless descriptions: a set of the types under construction and a
 * count of the values made.
 */
#include "rosservicerequest.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString typeKey = QStringLiteral("type");

// rosapi describes what the onboard computer says it has: a type that holds
// itself, or arrays of arrays of millions of elements, must not build
// without end. Past this many values, a default is left empty; defaults only
// decide which arguments go out, so a shorter default costs nothing but a
// member sent that could have been left out.
constexpr int valueBudget = 100000;

// Builds default objects from typedefs keyed by type name. One builder serves one request, so its
// value count bounds the whole default and not each field.
class DefaultBuilder
{
public:
    explicit DefaultBuilder(const QJsonArray &typedefs)
    {
        for (const QJsonValue &typedefValue : typedefs) {
            const QJsonObject typedefObject = typedefValue.toObject();
            m_types.insert(typedefObject.value(typeKey).toString(), typedefObject);
        }
    }

    QJsonObject objectFor(const QString &type)
    {
        const auto it = m_types.constFind(type);
        // A type with no typedef, or one already being built further up, ends as an empty object:
        // a type A with a field "next" of type A gives {"next": {}}.
        if (it == m_types.constEnd() || m_building.contains(type))
            return {};
        m_building.insert(type);
        const QJsonArray names = it->value(QStringLiteral("fieldnames")).toArray();
        const QJsonArray types = it->value(QStringLiteral("fieldtypes")).toArray();
        const QJsonArray lengths = it->value(QStringLiteral("fieldarraylen")).toArray();
        QJsonObject object;
        const qsizetype fields = std::min(names.size(), types.size());
        for (qsizetype i = 0; i < fields; ++i) {
            const int length = i < lengths.size() ? lengths.at(i).toInt() : 0;
            object.insert(names.at(i).toString(), valueFor(types.at(i).toString(), length));
        }
        // Released once built, so the set holds only the types on the current path and two sibling
        // fields of one type both get a full default.
        m_building.remove(type);
        return object;
    }

private:
    QJsonValue valueFor(const QString &type, int length)
    {
        // Arrays and their elements count alike: a float64 field of length 3 uses four of the
        // budget. Past the budget the value is null.
        if (++m_values > valueBudget)
            return QJsonValue();
        if (length >= 1) {
            QJsonArray array;
            // Elements are asked for with length 0, which makes them single values. The budget is
            // tested here too, or a huge length would still loop to its end.
            for (int i = 0; i < length && m_values <= valueBudget; ++i)
                array.append(valueFor(type, 0));
            return array;
        }
        static const QSet<QString> integers {
            QStringLiteral("int8"),  QStringLiteral("uint8"),  QStringLiteral("int16"), QStringLiteral("uint16"),
            QStringLiteral("int32"), QStringLiteral("uint32"), QStringLiteral("int64"), QStringLiteral("uint64"),
            QStringLiteral("byte"),  QStringLiteral("char")};
        if (type == QLatin1String("bool"))
            return false;
        if (type == QLatin1String("string"))
            return QString();
        if (type == QLatin1String("time") || type == QLatin1String("duration"))
            return QJsonObject {{QStringLiteral("secs"), 0}, {QStringLiteral("nsecs"), 0}};
        // ROS 2 names the parts sec and nanosec where ROS 1 has secs and nsecs, so each family
        // needs its own default.
        if (type == QLatin1String("builtin_interfaces/Time") || type == QLatin1String("builtin_interfaces/Duration"))
            return QJsonObject {{QStringLiteral("sec"), 0}, {QStringLiteral("nanosec"), 0}};
        if (integers.contains(type))
            return 0;
        if (type == QLatin1String("float32") || type == QLatin1String("float64"))
            return 0.0;
        return objectFor(type);
    }

    QHash<QString, QJsonObject> m_types;
    QSet<QString> m_building;
    int m_values = 0;
};

QJsonValue dataValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QVariantList:
        return QJsonArray::fromVariantList(value.toList());
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    default:
        return QJsonValue::fromVariant(value);
    }
}

} // namespace

namespace RosServiceRequest {

QJsonObject defaultObject(const QJsonArray &typedefs)
{
    if (typedefs.isEmpty())
        return {};
    const QString root = typedefs.first().toObject().value(typeKey).toString();
    if (root.isEmpty())
        return {};
    return DefaultBuilder(typedefs).objectFor(root);
}

QJsonObject argumentsOf(const QVariant &arguments)
{
    if (!arguments.isValid() || arguments.isNull())
        return {};
    switch (arguments.metaType().id()) {
    case QMetaType::QVariantMap:
        return QJsonObject::fromVariantMap(arguments.toMap());
    case QMetaType::QVariantHash:
        return QJsonObject::fromVariantHash(arguments.toHash());
    case QMetaType::QJsonObject:
        return arguments.toJsonObject();
    default:
        break;
    }
    if (arguments.metaType() == QMetaType::fromType<QJsonValue>() && arguments.toJsonValue().isObject())
        return arguments.toJsonValue().toObject();
    if (arguments.metaType() == QMetaType::fromType<QJsonDocument>() && arguments.toJsonDocument().isObject())
        return arguments.toJsonDocument().object();
    if (arguments.canConvert<QVariantMap>())
        return QJsonObject::fromVariantMap(arguments.toMap());
    return {{QStringLiteral("data"), dataValue(arguments)}};
}

// Only a pair of objects is merged; an array or plain value replaces the default whole. {"a":
// {"x": 5}} over {"a": {"x": 0, "y": 0}} gives {"a": {"x": 5, "y": 0}}.
QJsonObject overlay(const QJsonObject &defaults, const QJsonObject &arguments)
{
    QJsonObject result = defaults;
    for (auto it = arguments.constBegin(); it != arguments.constEnd(); ++it) {
        const QJsonValue base = result.value(it.key());
        if (base.isObject() && it.value().isObject())
            result.insert(it.key(), overlay(base.toObject(), it.value().toObject()));
        else
            result.insert(it.key(), it.value());
    }
    return result;
}

QJsonObject difference(const QJsonObject &value, const QJsonObject &defaults)
{
    QJsonObject result;
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        if (!defaults.contains(it.key())) {
            result.insert(it.key(), it.value());
            continue;
        }
        const QJsonValue base = defaults.value(it.key());
        if (base.isObject() && it.value().isObject()) {
            // A nested object equal to its default is left out altogether and not sent as {}.
            // Arrays are compared whole, so one changed element sends the full array.
            const QJsonObject nested = difference(it.value().toObject(), base.toObject());
            if (!nested.isEmpty())
                result.insert(it.key(), nested);
        } else if (it.value() != base) {
            result.insert(it.key(), it.value());
        }
    }
    return result;
}

QJsonObject withoutShadowed(const QJsonObject &object)
{
    QJsonObject result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Looked up in the object as it came, not in the result, so the order of members does not
        // matter. {"_x": 1, "x": 2} gives {"x": 2}, while a lone "_x" stays.
        if (it.key().startsWith(QLatin1Char('_')) && object.contains(it.key().mid(1)))
            continue;
        result.insert(it.key(),
                      it.value().isObject() ? QJsonValue(withoutShadowed(it.value().toObject())) : it.value());
    }
    return result;
}

// Shadowing is judged after the difference, so "_x" goes only when "x" is itself sent: with x
// defaulting to false, {"x": false, "_x": 1} is sent as {"_x": 1}. Without typedefs the default is
// {} and the arguments all count as different.
QJsonObject prepare(const QJsonArray &requestTypedefs, const QVariant &arguments)
{
    const QJsonObject defaults = defaultObject(requestTypedefs);
    return withoutShadowed(difference(overlay(defaults, argumentsOf(arguments)), defaults));
}

} // namespace RosServiceRequest
