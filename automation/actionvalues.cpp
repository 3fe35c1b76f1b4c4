/*
 * Turns the JSON members of a profile into run-time values and back into effects on objects.
 * evaluateValue is the centre: it resolves parameters, arguments and scripts, and
 * evaluateCondition reduces its result to true or false. Scripts share one JavaScript engine,
 * whose global object is rebound with the current arguments and parameters before each transform;
 * helpers must be published before a script that uses them runs. The remaining functions are
 * static and convert types, device type names and identifiers, or write properties.
 */
#include "actionvalues.h"

#include "objectlookup.h"

#include <support/truthword.h>

#include <QApplication>
#include <QHash>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Numbers become doubles at every level, as profiles mean them.
QVariant jsonToVariant(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &element : value.toArray())
            list.append(jsonToVariant(element));
        return list;
    }
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), jsonToVariant(it.value()));
        return map;
    }
    // Null and undefined give the same empty variant, so a caller that must tell a missing member
    // apart has to test the JSON value first.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(truncated);
}

bool isNumericType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace

ActionValues::ActionValues(QObject *engine)
    : m_engine(engine)
{
}

// With a member given, only that property of the helper, such as a method, becomes the global, and
// scripts use it without the helper's name.
void ActionValues::publish(const QString &name, QObject *helper, const QString &member)
{
    // Without this the script engine may take ownership of a helper that has no parent and delete
    // it during garbage collection.
    QJSEngine::setObjectOwnership(helper, QJSEngine::CppOwnership);
    const QJSValue wrapper = m_js.newQObject(helper);
    m_js.globalObject().setProperty(name, member.isEmpty() ? wrapper : wrapper.property(member));
}

QObject *ActionValues::root() const
{
    return ObjectLookup::findAncestor(m_engine, QString());
}

void ActionValues::setPropertySpec(const QString &spec, const QVariant &value, QObject *root)
{
    // Cut before the prefix is checked, which is harmless because mid past the end gives an empty
    // string. "prop:lamp.color" splits into object lamp and property color.
    const QString rest = spec.mid(5);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (!spec.startsWith(QLatin1String("prop:")) || spec.size() <= 5 || dot < 1) {
        qWarning() << "[ActionManager] property spec mal formé:" << spec;
        return;
    }
    const QString objectName = rest.left(dot);
    const QString propertyName = rest.mid(dot + 1);

    QObject *target = ObjectLookup::findDescendant(root, objectName);
    if (!target) {
        // Fallback for widgets outside the root's tree. The loop does not stop at a match, so the
        // last widget of that name is taken.
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            if (widget->objectName() == objectName)
                target = widget;
        }
    }
    if (!target)
        return;

    // setProperty also returns false for a property the class does not declare, although it then
    // stores the value as a dynamic property.
    if (!target->setProperty(propertyName.toLatin1().constData(), value))
        qWarning() << "[ActionManager] setProperty KO:" << objectName << propertyName;
}

// Texts are tried in turn as parameter, property, transform and argument, and one that fits none
// is returned as it stands. Other JSON types are converted directly.
QVariant ActionValues::evaluateValue(const QJsonValue &value, const QVariantList &args, const RefParams &params)
{
    if (!value.isString())
        return jsonToVariant(value);

    const QString text = value.toString();

    if (text.startsWith(QLatin1String("param:"), Qt::CaseInsensitive)) {
        // The prefix matches in any case but the name does not: "PARAM: speed" finds speed, not
        // Speed.
        const QString name = text.mid(6).trimmed();
        if (params && params->contains(name))
            return params->value(name);
        qWarning() << "[ActionManager] param inconnu:" << name;
        return {};
    }

    // Evaluating this form has a side effect: with one argument the property is set to it and the
    // argument is returned. With none or several, the text is passed on as a literal.
    if (text.startsWith(QLatin1String("prop:")) && args.size() == 1) {
        setPropertySpec(text, args.first(), root());
        return args.first();
    }

    // The greedy group runs to the last parenthesis, so "transform(Math.max(arg_0, 1))" yields
    // "Math.max(arg_0, 1)". The dot option lets a script span lines.
    static const QRegularExpression transform(QStringLiteral("^\\s*transform\\s*\\(\\s*(.*)\\s*\\)\\s*$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = transform.match(text);
    if (match.hasMatch())
        return evaluateTransform(match.captured(1), args, params);

    if (text.startsWith(QLatin1String("arg_"))) {
        // Only plain digits are accepted, because toInt alone would also take a sign. An index
        // past the arguments leaves the text unchanged: "arg_5" with two arguments stays "arg_5".
        const QString digits = text.mid(4);
        const bool allDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        bool ok = false;
        const int index = allDigits ? digits.toInt(&ok) : -1;
        if (ok && index < args.size())
            return args.at(index);
    }

    return text;
}

// Device data and signal arguments reach the script as variables arg_0 ...
// arg_n and never as script text: a payload string cannot inject code, and
// arg_1 never collides with arg_10.
QJSValue ActionValues::scriptArgument(const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return QJSValue(value.toBool());
    if (isNumericType(type))
        return QJSValue(value.toDouble());
    if (type == QMetaType::QString) {
        const QString text = value.toString();
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok && std::isfinite(number))
            return QJSValue(number);
        return QJSValue(text);
    }
    return m_js.toScriptValue(value);
}

QVariant ActionValues::evaluateTransform(const QString &expression, const QVariantList &args, const RefParams &params)
{
    QJSValue global = m_js.globalObject();
    for (int i = 0; i < args.size(); ++i)
        global.setProperty(QStringLiteral("arg_%1").arg(i), scriptArgument(args.at(i)));
    // Arguments of an earlier, longer run must not linger.
    for (int i = int(args.size()); i < m_boundArgCount; ++i)
        global.deleteProperty(QStringLiteral("arg_%1").arg(i));
    // Remembers how many variables are bound for the next run: after three arguments, a run with
    // one deletes arg_1 and arg_2 and leaves 1 here.
    m_boundArgCount = int(args.size());

    // Built anew even without parameters, so param.x reads as undefined instead of raising an
    // error, and values of an earlier ref call are gone.
    QJSValue param = m_js.newObject();
    if (params) {
        for (auto it = params->cbegin(); it != params->cend(); ++it)
            param.setProperty(it.key(), m_js.toScriptValue(it.value()));
    }
    global.setProperty(QStringLiteral("param"), param);

    // A script can throw something that is not an Error object, which isError misses; the filled
    // stack trace reveals that case.
    QStringList stackTrace;
    const QJSValue result = m_js.evaluate(expression, QString(), 1, &stackTrace);
    if (result.isError() || !stackTrace.isEmpty()) {
        qWarning() << "[ActionManager] JS error:" << result.toString() << "expr=" << expression;
        return {};
    }
    return result.toVariant();
}

bool ActionValues::evaluateCondition(const QJsonValue &value, const QVariantList &args, const RefParams &params)
{
    // No condition means the task may run.
    if (value.isUndefined() || value.isNull())
        return true;

    const QVariant result = evaluateValue(value, args, params);
    // Numbers are true unless zero, and NaN counts as true. Lists and maps are false even when
    // filled.
    switch (result.typeId()) {
    case QMetaType::Bool:
        return result.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return result.toLongLong() != 0;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return result.toULongLong() != 0;
    case QMetaType::Double: {
        const double number = result.toDouble();
        return std::isnan(number) || number != 0.0;
    }
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return false;
    default:
        break;
    }

    // Words that TruthWord knows decide by their meaning; other text is true unless blank.
    const QString text = result.toString().trimmed().toLower();
    if (const std::optional<bool> truth = TruthWord::parse(text))
        return *truth;
    return !text.isEmpty();
}

// Parses the value's text first and falls back on the variant's own conversion when that fails. An
// empty or unknown type word returns the value unchanged.
QVariant ActionValues::convertToPreferredType(const QVariant &value, const QString &typeWord)
{
    const QString word = typeWord.trimmed().toLower();
    if (word.isEmpty())
        return value;

    const QString text = value.toString();
    bool ok = false;

    if (word == QLatin1String("string"))
        return text;

    if (word == QLatin1String("int") || word == QLatin1String("integer")) {
        // Base 0 reads the prefix: "0x1F" gives 31 and "010" gives 8.
        const qlonglong number = text.toLongLong(&ok, 0);
        if (!ok)
            return value.toInt();
        // A number outside the int range stays 64-bit, so "3000000000" keeps its value instead of
        // wrapping.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return number;
    }

    if (word == QLatin1String("int64") || word == QLatin1String("longlong") || word == QLatin1String("long")) {
        const qlonglong number = text.toLongLong(&ok, 0);
        return ok ? number : value.toLongLong();
    }

    if (word == QLatin1String("uint") || word == QLatin1String("uint64") || word == QLatin1String("ulonglong")
        || word == QLatin1String("ulong")) {
        const qulonglong number = text.toULongLong(&ok, 0);
        return ok ? number : value.toULongLong();
    }

    if (word == QLatin1String("number") || word == QLatin1String("double") || word == QLatin1String("float")) {
        const double number = text.toDouble(&ok);
        return ok ? number : value.toDouble();
    }

    if (word == QLatin1String("bool") || word == QLatin1String("boolean")) {
        // A real bool passes through; text is tried as a truth word before the general conversion.
        if (value.typeId() == QMetaType::Bool)
            return value;
        if (const std::optional<bool> truth = TruthWord::parse(text.trimmed().toLower()))
            return *truth;
        return value.toBool();
    }

    return value;
}

QStringList ActionValues::deviceTypeNames()
{
    const QMetaEnum types = QMetaEnum::fromType<IComInterface::DeviceType>();
    QStringList names;
    for (int i = 0; i < types.keyCount(); ++i)
        names.append(QString::fromLatin1(types.key(i)));
    return names;
}

QString ActionValues::deviceTypeName(IComInterface::DeviceType type)
{
    // valueToKey returns null for a value that is not in the enumeration.
    const char *key = QMetaEnum::fromType<IComInterface::DeviceType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QStringLiteral("userType");
}

// A failed lookup returns userType, so only the flag tells an unknown name from a real result. The
// flag pointer may be null.
IComInterface::DeviceType ActionValues::deviceTypeFromName(const QString &name, bool *valid)
{
    // Compared whole and with case: QMetaEnum::keyToValue would also take
    // the scoped form.
    const QString wanted = name.trimmed();
    const QMetaEnum types = QMetaEnum::fromType<IComInterface::DeviceType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        if (wanted == QLatin1String(types.key(i))) {
            if (valid)
                *valid = true;
            return IComInterface::DeviceType(types.value(i));
        }
    }
    if (valid)
        *valid = false;
    return IComInterface::userType;
}

// "given" separates an absent member from identifier 0. Types other than text and number count as
// absent.
IdOrName ActionValues::readIdOrName(const QJsonObject &object, const QString &member)
{
    const QJsonValue value = object.value(member);
    IdOrName result;
    if (value.isString()) {
        result.given = true;
        result.isName = true;
        result.name = value.toString().trimmed();
        // Text that parses as a number is an identifier: "0x1A" gives 26, while "pump" stays a
        // name. The name field keeps the text in both cases, so isName must be checked before
        // using it.
        bool ok = false;
        const int id = result.name.toInt(&ok, 0);
        if (ok) {
            result.isName = false;
            result.id = id;
        }
    } else if (value.isDouble()) {
        result.given = true;
        result.id = truncatedToInt(value.toDouble());
    }
    return result;
}
