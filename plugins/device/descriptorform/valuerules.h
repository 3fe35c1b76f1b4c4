#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

class ComboBoxWidget;

// The pieces of a descriptor's "valueRules" that need no editor table: which
// key a rule watches, whether it holds, and how a drop-down's choices are
// kept. Values compare by variant equality, under which numbers of different
// types compare by value.
namespace ValueRules {

// The key a rule's "dependsOn" names from the rule's own KEY: a name that
// begins with "/" is a whole key, any other is taken in the directory of KEY;
// empty when it resolves to nothing (no name, or a relative one under a key
// without "/").
QString resolveDependsOn(const QString &key, const QString &dependsOn);

// The rule holds for the watched value: by "equals" (a value, or an array of
// values), else by "in" (an array of values).
bool holds(const QJsonObject &rule, const QVariant &watched);

// RESULT, an object with "data", made to keep a selection that the data
// allow: its own "value", else the editor's current one, else the first
// datum.
QJsonObject withKeptSelection(QJsonObject result, const QVariant &current);

// The drop-down already shows RESULT's items and its current choice.
bool alreadyShows(const ComboBoxWidget &combo, const QJsonObject &result);

} // namespace ValueRules
