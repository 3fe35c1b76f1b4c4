#include "configipwidget.h"

#include <support/ipv4text.h>

ConfigIPWidget::ConfigIPWidget(QWidget *parent)
    : IPWidget(parent)
{
    setMaximumWidth(200);
    // Loading an address fills the fields one by one, each step a change of
    // the address: none of those is the operator's.
    connect(this, &IPWidget::ipAddressChanged, this, [this] {
        if (!m_loading)
            Q_EMIT addressEdited();
    });
}

QVariant ConfigIPWidget::value() const
{
    return Ipv4Text::isAddress(ipAddress()) ? QVariant(ipAddress()) : QVariant();
}

void ConfigIPWidget::setValue(const QJsonValue &value)
{
    if (!value.isString())
        return;
    m_loading = true;
    setIpAddress(value.toString());
    m_loading = false;
}
