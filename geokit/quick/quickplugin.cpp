/*
 * Collects a name and parameters from QML and builds one service provider from them, on completion
 * or at the first earlier call of provider(). Both ways meet in provider(), which emits attached()
 * once the object is stored. From then on the name and the experimental flag are frozen, while the
 * parameter list can still change without effect on the provider.
 */
#include "quickplugin.h"

#include "quickpluginparameter.h"
#include <geokit/geokitlog.h>
#include <geokit/providers/geoserviceprovider.h>

#include <QJSValue>
#include <QQmlEngine>

namespace geokit {

QuickPlugin::QuickPlugin(QObject *parent)
    : QObject(parent)
{
}

QuickPlugin::~QuickPlugin() = default;

void QuickPlugin::setName(const QString &name)
{
    if (m_name == name)
        return;
    if (m_provider) {
        qCWarning(geokitLog) << "[Plugin] the provider" << m_name << "is already made; not renamed to" << name;
        return;
    }
    m_name = name;
    Q_EMIT nameChanged(name);
    // An element completed without a name has no provider yet, so naming it later makes one at
    // once.
    if (m_complete)
        provider();
}

void QuickPlugin::setAllowExperimental(bool allow)
{
    if (m_allowExperimental == allow || m_provider)
        return;
    m_allowExperimental = allow;
    Q_EMIT allowExperimentalChanged(allow);
}

QStringList QuickPlugin::availableServiceProviders() const
{
    return GeoServiceProvider::availableServiceProviders();
}

QQmlListProperty<QuickPluginParameter> QuickPlugin::parameters()
{
    return QQmlListProperty<QuickPluginParameter>(this, nullptr, &QuickPlugin::appendParameter,
                                                  &QuickPlugin::parameterCount, &QuickPlugin::parameterAt,
                                                  &QuickPlugin::clearParameters);
}

void QuickPlugin::appendParameter(QQmlListProperty<QuickPluginParameter> *list, QuickPluginParameter *parameter)
{
    static_cast<QuickPlugin *>(list->object)->m_parameters.append(parameter);
}

qsizetype QuickPlugin::parameterCount(QQmlListProperty<QuickPluginParameter> *list)
{
    return static_cast<QuickPlugin *>(list->object)->m_parameters.size();
}

QuickPluginParameter *QuickPlugin::parameterAt(QQmlListProperty<QuickPluginParameter> *list, qsizetype index)
{
    // value() gives null for an index out of range.
    return static_cast<QuickPlugin *>(list->object)->m_parameters.value(index);
}

void QuickPlugin::clearParameters(QQmlListProperty<QuickPluginParameter> *list)
{
    static_cast<QuickPlugin *>(list->object)->m_parameters.clear();
}

// Null and nameless parameters are skipped; when two share a name, the later one wins.
QVariantMap QuickPlugin::parameterMap() const
{
    QVariantMap map;
    for (const QuickPluginParameter *parameter : m_parameters) {
        if (!parameter || parameter->name().isEmpty())
            continue;
        QVariant value = parameter->value();
        // A value from a QML script can arrive wrapped in a QJSValue; it is unwrapped so that the
        // provider gets ordinary variants.
        if (value.metaType() == QMetaType::fromType<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        map.insert(parameter->name(), value);
    }
    return map;
}

// Returns null while the name is empty. The plug-in keeps ownership of the result.
GeoServiceProvider *QuickPlugin::provider()
{
    if (m_provider || m_name.isEmpty())
        return m_provider.get();
    m_provider = std::make_unique<GeoServiceProvider>(m_name, parameterMap(), m_allowExperimental);
    m_provider->setQmlEngine(qmlEngine(this));
    // Emitted last, so that a slot calling provider() again gets the finished object, with its QML
    // engine set, instead of starting another.
    Q_EMIT attached();
    return m_provider.get();
}

void QuickPlugin::classBegin()
{
}

void QuickPlugin::componentComplete()
{
    m_complete = true;
    // Does nothing if a map has already asked for the provider.
    provider();
}

} // namespace geokit
