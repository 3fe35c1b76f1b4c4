/*
 * Takes JSON strings only; null, numbers and other kinds keep the current text.
 */
#include "lineeditwidget.h"

LineEditWidget::LineEditWidget(QWidget *parent)
    : QLineEdit(parent)
{
}

QVariant LineEditWidget::value() const
{
    return text();
}

void LineEditWidget::setValue(const QJsonValue &value)
{
    if (value.isString())
        setText(value.toString());
}
