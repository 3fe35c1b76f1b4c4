#pragma once

#include "jsonschemaform.h"

#include <QJsonObject>

class QWidget;

// The leaf editors of the schema form: text (one line, plain text, date and
// time), integer, number, check box and drop-down list. Each builder makes
// its widget under the parent, gives the node its widget, getter and setter,
// applies the schema's default and hints, and returns the widget. Setters
// ignore, each in its own way, values of a type the editor cannot show.
namespace SchemaFieldEditors {

using Node = JsonSchemaForm::Node;

QWidget *buildString(const QJsonObject &schema, Node *node, QWidget *parent);
QWidget *buildInteger(const QJsonObject &schema, Node *node, QWidget *parent);
QWidget *buildNumber(const QJsonObject &schema, Node *node, QWidget *parent);
QWidget *buildBoolean(const QJsonObject &schema, Node *node, QWidget *parent);
QWidget *buildEnum(const QJsonObject &schema, Node *node, QWidget *parent);

} // namespace SchemaFieldEditors
