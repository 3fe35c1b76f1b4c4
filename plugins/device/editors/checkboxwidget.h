#pragma once

#include "iconfigwidget.h"

#include <QCheckBox>

// A bool setting: checked or not, without a text of its own.
class CheckboxWidget
    : public QCheckBox
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit CheckboxWidget(QWidget *parent = nullptr);

    QVariant value() const override;
    void setValue(const QJsonValue &value) override;
};
