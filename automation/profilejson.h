#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// How action profiles read their members, the same at every level.
namespace ProfileJson {

// A list member: an array as it is, one object as a list of one, anything
// else as nothing.
QJsonArray listOf(const QJsonValue &value);

// The objects of an array, in order; other elements are skipped.
QList<QJsonObject> objectsOf(const QJsonArray &array);

// A text member of another JSON type reads as an empty text.
QString textOf(const QJsonValue &value);

} // namespace ProfileJson
