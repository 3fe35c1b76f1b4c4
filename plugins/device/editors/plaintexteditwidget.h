#pragma once

#include "iconfigwidget.h"

#include <QPlainTextEdit>

// A free text setting: any JSON value is shown as text, and the text is read
// back as it stands, never parsed.
class PlainTextEditWidget
    : public QPlainTextEdit
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit PlainTextEditWidget(QWidget *parent = nullptr);

    QVariant value() const override;
    void setValue(const QJsonValue &value) override;
};
