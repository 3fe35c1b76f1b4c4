/*
 * Setters for one name and one value that assign and signal only on a difference, so a binding
 * that writes the same value back stops there.
 */
#include "quickpluginparameter.h"

namespace geokit {

QuickPluginParameter::QuickPluginParameter(QObject *parent)
    : QObject(parent)
{
}

QuickPluginParameter::~QuickPluginParameter() = default;

void QuickPluginParameter::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged(name);
}

void QuickPluginParameter::setValue(const QVariant &value)
{
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged(value);
}

} // namespace geokit
