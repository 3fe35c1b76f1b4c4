#pragma once

#include "iconfigwidget.h"

#include <QDoubleSpinBox>

// A decimal setting, from 0 to 999999 with two decimals unless a descriptor
// says otherwise.
class DoubleSpinBoxWidget
    : public QDoubleSpinBox
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit DoubleSpinBoxWidget(QWidget *parent = nullptr);

    QVariant value() const override;
    void setValue(const QJsonValue &value) override;
};
