#pragma once

#include "iconfigwidget.h"

#include <QSpinBox>

// A whole-number setting, from 0 to 999999 unless a descriptor widens it.
class SpinBoxWidget
    : public QSpinBox
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit SpinBoxWidget(QWidget *parent = nullptr);

    QVariant value() const override;
    void setValue(const QJsonValue &value) override;
};
