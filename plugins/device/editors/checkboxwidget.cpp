/*
 * Edits a bool as a tick box, which JSON of another type leaves unchanged.
 */
#include "checkboxwidget.h"

CheckboxWidget::CheckboxWidget(QWidget *parent)
    : QCheckBox(parent)
{
}

QVariant CheckboxWidget::value() const
{
    return isChecked();
}

void CheckboxWidget::setValue(const QJsonValue &value)
{
    if (value.isBool())
        setChecked(value.toBool());
}
