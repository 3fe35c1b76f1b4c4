/*
 * Declares a Qt line edit that a descriptor form can load from JSON and read back.
 */
#pragma once

#include "iconfigwidget.h"

#include <QLineEdit>

// A one-line text setting.
class LineEditWidget
    : public QLineEdit
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit LineEditWidget(QWidget *parent = nullptr);

    QVariant value() const override;
    void setValue(const QJsonValue &value) override;
};
