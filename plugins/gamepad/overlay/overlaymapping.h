#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct PastilleBinding;

// How the gamepad overlay's nodes become bridges of an action profile and
// back: catalogues of callable references, their tasks with a call's
// arguments filled in, and the files that hold mappings and catalogues.

// The first reference of `catalogue` whose trimmed "name" equals `name`,
// ignoring letter case; an empty object when none does or `name` is blank.
QJsonObject findRefDefinition(const QJsonArray &catalogue, const QString &name);

// The reference's "tasks" (its "items" when it has no tasks), each object
// with every "param:NAME" value replaced by that argument of `args`; elements
// that are not objects are dropped.
QJsonArray expandRefTasks(const QJsonObject &definition, const QJsonObject &args);

// `value` with every text "param:NAME" (trimmed, the prefix in any letter
// case) replaced by the argument NAME of `args`, found by exact name, else
// ignoring letter case; a text naming no argument stays as it is.
QJsonValue substituteParams(const QJsonValue &value, const QJsonObject &args);

// A call with "ref" (its "action" when "ref" is empty, absent when both are),
// "action" as given (absent when null) and "args" always an object.
QJsonObject normalizeActionCall(const QJsonObject &call);

// A catalogue entry's name, trimmed and in lower case, for an object or a
// text; empty for anything else.
QString refDefinitionKey(const QJsonValue &entry);

// The references a document offers: the document itself when it is an array,
// else its "ref" array, else the "ref" array of its "services" object.
QJsonArray extractRefDefinitions(const QJsonDocument &document);

// The bridge one node writes: from the node's input (its pastille's title when
// that is an input key) to the tasks of its tool box's call `call`, expanded
// from `catalogue` when the call's action is found there. An empty object
// when the node has no action.
QJsonObject nodeBridge(const PastilleBinding &binding, const QString &title, const QJsonObject &call,
                       const QJsonArray &catalogue);

// An action profile holding only `bridges`, as the mapping export writes it.
QJsonObject mappingExportDocument(const QJsonArray &bridges);

// Reads a whole JSON file (an object or an array). On failure `error`, when
// given, says why in the operator's words.
bool readJsonDocumentFile(const QString &path, QJsonDocument *document, QString *error);

// Writes `object` as indented JSON, whole or not at all: a failed write leaves
// the file as it was.
bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString *error);

// Writes a mapping file over `path`. A file already there that cannot be read
// as an action profile is first kept aside as "<name>.bak", with a warning in
// the log, and `keptAside` names it; when it cannot be kept aside, nothing is
// written.
bool writeMappingFile(const QString &path, const QJsonObject &object, QString *error, QString *keptAside);
