#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class QLineEdit;
class QWidget;

// How the editing form shows schema values as text, and the hints it gives
// the operator: tool tips with a field's range and default, example
// placeholders, and the editor a schema asks for.
namespace SchemaHints {

// A string's text, a number's plain digits when it is whole (else its
// shortest exact text), "true" or "false";
// null, arrays and objects give an empty text.
QString jsonText(const QJsonValue &value);
// The first of "x-ui-widget", "ui:widget" and "widget" present, when it is
// a text.
QString uiWidgetHint(const QJsonObject &schema);
// "multipleOf" when it is a number, else 0.
double multipleOfStep(const QJsonObject &schema);
// The text with the line added below it; an empty line adds nothing.
QString appendLine(const QString &text, const QString &line);
// The description, then the minimum, maximum and default, one per line.
QString toolTipText(const QJsonObject &schema);
// Sets toolTipText on the widget when it is not empty.
void applyToolTip(QWidget *widget, const QJsonObject &schema);
// The first example as the placeholder, when the schema gives examples.
void applyExamplePlaceholder(QLineEdit *edit, const QJsonObject &schema);

} // namespace SchemaHints
