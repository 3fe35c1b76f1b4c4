#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

// One parameter of a callable reference as the gamepad's action editors show
// it: a normalised type word and the default value already turned into the
// text an argument field holds.
struct ActionParamInfo
{
    QString name;
    QString type;
    QString defaultText;
};

// One callable reference of a catalogue, its parameters in the reference's
// own order.
struct ActionRefInfo
{
    QString name;
    QList<ActionParamInfo> params;
};

// The rules both gamepad action editors share: how a catalogue of callable
// references is read and how argument texts become JSON values and back. The
// engine converts each argument to its parameter's type itself; the editors
// only decide whether a text is written as a number, a boolean or a string.
namespace ActionCallRules {

// A parameter type word reduced to "int", "double", "bool" or "string"; an
// unknown word is kept as written, trimmed and in lower case.
QString normalizeParamType(const QString &word);

// The references of a catalogue array, in order. Elements that are not
// objects and references without a name are skipped; parameters without a
// name are kept only when keepUnnamedParams is set.
QList<ActionRefInfo> readCatalogue(const QJsonArray &refs, bool keepUnnamedParams);

// The text an argument field shows for a JSON value of a parameter type.
QString jsonToArgumentText(const QJsonValue &value, const QString &type);

// Expressions saved by older editors carry backslash-escaped quotes; the
// engine wants them plain.
QString unescapeExpression(const QString &text);

// True for a text that the engine evaluates itself rather than converts.
bool isExpression(const QString &text);

// The JSON value written for an argument text of a parameter type.
QJsonValue argumentTextToJson(const QString &text, const QString &type);

} // namespace ActionCallRules
