/*
 * Shows a decimal setting in a Qt spin box; JSON from which EditorNumber gets no number leaves the
 * current value alone.
 */
#include "doublespinboxwidget.h"

#include "editornumber.h"

DoubleSpinBoxWidget::DoubleSpinBoxWidget(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setMinimumWidth(100);
    setMaximum(999999.0);
}

QVariant DoubleSpinBoxWidget::value() const
{
    return QDoubleSpinBox::value();
}

void DoubleSpinBoxWidget::setValue(const QJsonValue &value)
{
    if (const auto number = EditorNumber::read(value))
        QDoubleSpinBox::setValue(*number);
}
