/*
 * Translates between the JSON of callable references and the texts of argument fields.
 * readCatalogue builds the parameter lists and passes each type word through normalizeParamType,
 * because jsonToArgumentText and argumentTextToJson compare with the normalised words only. In the
 * other direction argumentTextToJson first sets expressions apart, then parses by type and falls
 * back to the trimmed text when parsing fails. No state is kept between calls.
 */
#include <gamepad/actions/actioncallrules.h>

#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

const QString intType = QStringLiteral("int");
const QString doubleType = QStringLiteral("double");
const QString boolType = QStringLiteral("bool");
const QString stringType = QStringLiteral("string");
const QString inputArgument = QStringLiteral("arg_0");

ActionParamInfo readParam(const QJsonObject &param)
{
    QString typeWord = param.value(QStringLiteral("preferredType")).toString();
    // The second spelling of the key is read only when the first is absent, empty or not a string,
    // since toString gives an empty text in those cases.
    if (typeWord.isEmpty())
        typeWord = param.value(QStringLiteral("preferedType")).toString();

    ActionParamInfo info;
    info.name = param.value(QStringLiteral("name")).toString();
    info.type = ActionCallRules::normalizeParamType(typeWord);
    // Needs the normalised type: a missing default of an "integer" parameter becomes "0" only
    // because its type already reads "int".
    info.defaultText = ActionCallRules::jsonToArgumentText(param.value(QStringLiteral("default")), info.type);
    return info;
}

// A JSON number truncated toward zero into the 32-bit range, so that a huge
// stored value shows as the nearest integer the engine can hold instead of
// an undefined conversion.
qint32 truncatedInt(double value)
{
    const double truncated = std::trunc(value);
    // 3e9 stops at the upper test and gives 2147483647; -2.7 passes both tests and gives -2.
    if (truncated <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (truncated >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(truncated);
}

} // namespace

namespace ActionCallRules {

QString normalizeParamType(const QString &word)
{
    const QString type = word.trimmed().toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("int32") || type == QLatin1String("int64"))
        return intType;
    if (type == QLatin1String("float") || type == QLatin1String("number"))
        return doubleType;
    if (type == QLatin1String("boolean"))
        return boolType;
    if (type.isEmpty())
        return stringType;
    return type;
}

QList<ActionRefInfo> readCatalogue(const QJsonArray &refs, bool keepUnnamedParams)
{
    QList<ActionRefInfo> catalogue;
    for (const QJsonValue &element : refs) {
        if (!element.isObject())
            continue;
        const QJsonObject ref = element.toObject();
        ActionRefInfo info;
        info.name = ref.value(QStringLiteral("name")).toString();
        if (info.name.isEmpty())
            continue;
        const QJsonArray params = ref.value(QStringLiteral("params")).toArray();
        for (const QJsonValue &param : params) {
            if (!param.isObject())
                continue;
            const ActionParamInfo paramInfo = readParam(param.toObject());
            if (paramInfo.name.isEmpty() && !keepUnnamedParams)
                continue;
            info.params.append(paramInfo);
        }
        catalogue.append(info);
    }
    return catalogue;
}

QString jsonToArgumentText(const QJsonValue &value, const QString &type)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        // A missing value still gives these three types a text that argumentTextToJson can parse
        // back; strings and unknown types start empty.
        if (type == boolType)
            return QStringLiteral("false");
        if (type == intType)
            return QStringLiteral("0");
        if (type == doubleType)
            return QStringLiteral("0.0");
        return {};
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        if (type == intType)
            return QString::number(truncatedInt(value.toDouble()));
        // Six significant digits: 0.1 shows as "0.1", 1234567 as "1.23457e+06".
        return QString::number(value.toDouble(), 'g', 6);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object:
        break;
    }
    return {};
}

QString unescapeExpression(const QString &text)
{
    // Text with neither call in it keeps its backslashes, so an ordinary string with escaped
    // quotes isn't altered.
    if (!text.contains(QLatin1String("transform(")) && !text.contains(QLatin1String("state(")))
        return text;
    QString plain = text;
    // The form with two backslashes goes first. In the other order its last backslash and quote
    // would match the shorter form, and one backslash would stay behind.
    plain.replace(QLatin1String("\\\\\""), QLatin1String("\""));
    plain.replace(QLatin1String("\\\""), QLatin1String("\""));
    return plain;
}

bool isExpression(const QString &text)
{
    // "transform(" counts only at the very start, "state(" anywhere: "1 + state(x)" is an
    // expression, "1 + transform(x)" isn't.
    return text.startsWith(QLatin1String("transform(")) || text.contains(QLatin1String("state("));
}

QJsonValue argumentTextToJson(const QString &text, const QString &type)
{
    const QString plain = unescapeExpression(text.trimmed());
    // Written as a string whatever the type, so "arg_0" stays a string for an int parameter too.
    if (plain == inputArgument || isExpression(plain))
        return plain;

    if (type == boolType) {
        if (plain.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || plain == QLatin1String("1"))
            return true;
        if (plain.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || plain == QLatin1String("0"))
            return false;
        return plain;
    }
    if (type == intType) {
        bool ok = false;
        // The fixed base keeps leading zeros decimal: "010" gives 10. "1.5" doesn't parse and is
        // written as a string.
        const qint64 number = plain.toLongLong(&ok, 10);
        return ok ? QJsonValue(number) : QJsonValue(plain);
    }
    if (type == doubleType) {
        bool ok = false;
        // The C locale takes the dot as decimal point whatever the system language.
        const double number = QLocale::c().toDouble(plain, &ok);
        // JSON has no infinity or NaN: the writer would turn them into null
        // and the operator's text would be lost without a word.
        return ok && std::isfinite(number) ? QJsonValue(number) : QJsonValue(plain);
    }
    return plain;
}

} // namespace ActionCallRules
