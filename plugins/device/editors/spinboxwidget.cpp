#include "spinboxwidget.h"

#include "editornumber.h"

SpinBoxWidget::SpinBoxWidget(QWidget *parent)
    : QSpinBox(parent)
{
    setMinimumWidth(100);
    setMaximum(999999);
}

QVariant SpinBoxWidget::value() const
{
    return QSpinBox::value();
}

void SpinBoxWidget::setValue(const QJsonValue &value)
{
    // A number that is not whole or leaves the 32-bit range reads as 0, as
    // the JSON value's own integer conversion gives it.
    if (const auto number = EditorNumber::read(value))
        QSpinBox::setValue(QJsonValue(*number).toInt());
}
