#include "plaintexteditwidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

} // namespace

PlainTextEditWidget::PlainTextEditWidget(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QVariant PlainTextEditWidget::value() const
{
    return toPlainText();
}

void PlainTextEditWidget::setValue(const QJsonValue &value)
{
    // The same text written again would still announce a change and put the
    // cursor back at the start: when a second editor of the same setting
    // echoes what the operator is typing here, nothing may move.
    const QString text = textOf(value);
    if (text != toPlainText())
        setPlainText(text);
}
