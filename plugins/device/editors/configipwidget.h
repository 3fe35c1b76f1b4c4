#pragma once

#include "iconfigwidget.h"
#include "ipwidget.h"

// A text setting shown as an IPv4 address. Its value is the address only
// when all four octets are valid: a partly typed or out-of-range address is
// marked on the fields and gives no value, so that it is never written.
class ConfigIPWidget
    : public IPWidget
    , public IConfigWidget
{
    Q_OBJECT

public:
    explicit ConfigIPWidget(QWidget *parent = nullptr);

    QVariant value() const override;
    void setValue(const QJsonValue &value) override;

Q_SIGNALS:
    // The operator changed the address (a value loaded by a program is not
    // announced, as with a line edit).
    void addressEdited();

private:
    bool m_loading = false;
};
