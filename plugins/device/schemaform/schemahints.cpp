/*
 * Reads optional schema members and turns them into text or into settings on widgets the caller
 * supplies. jsonText is the shared step from a JSON value to text, used by both the tool tip and
 * the placeholder, and appendLine builds the tip line by line. Nothing is kept between calls.
 */
#include "schemahints.h"

#include <support/jsonnumber.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace SchemaHints {

QString jsonText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return JsonNumber::text(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}

QString uiWidgetHint(const QJsonObject &schema)
{
    // The first key present decides even if its value is not a text: with "x-ui-widget" set to 5
    // the result is empty and "widget" is not consulted.
    for (const auto key : {"x-ui-widget"_L1, "ui:widget"_L1, "widget"_L1}) {
        if (schema.contains(key))
            return schema.value(key).toString();
    }
    return {};
}

double multipleOfStep(const QJsonObject &schema)
{
    const QJsonValue step = schema.value("multipleOf"_L1);
    return step.isDouble() ? step.toDouble() : 0.0;
}

QString appendLine(const QString &text, const QString &line)
{
    if (line.isEmpty())
        return text;
    return text.isEmpty() ? line : text + u'\n' + line;
}

QString toolTipText(const QJsonObject &schema)
{
    QString tip = appendLine({}, schema.value("description"_L1).toString());
    // Presence is tested, not the value, so a minimum of 0 still gets its line. A description
    // "Port" with minimum 1 and maximum 9 gives "Port", "min: 1" and "max: 9".
    if (schema.contains("minimum"_L1))
        tip = appendLine(tip,
                         QCoreApplication::translate("QObject", "min: %1").arg(jsonText(schema.value("minimum"_L1))));
    if (schema.contains("maximum"_L1))
        tip = appendLine(tip,
                         QCoreApplication::translate("QObject", "max: %1").arg(jsonText(schema.value("maximum"_L1))));
    if (schema.contains("default"_L1))
        tip = appendLine(tip,
                         QCoreApplication::translate("QObject", "def: %1").arg(jsonText(schema.value("default"_L1))));
    return tip;
}

void applyToolTip(QWidget *widget, const QJsonObject &schema)
{
    const QString tip = toolTipText(schema);
    if (!tip.isEmpty())
        widget->setToolTip(tip);
}

void applyExamplePlaceholder(QLineEdit *edit, const QJsonObject &schema)
{
    if (!schema.contains("examples"_L1) && !schema.contains("example"_L1))
        return;
    // An "examples" that is empty or not an array gives way to the single "example".
    const QJsonArray examples = schema.value("examples"_L1).toArray();
    edit->setPlaceholderText(jsonText(examples.isEmpty() ? schema.value("example"_L1) : examples.first()));
}

} // namespace SchemaHints
