#pragma once

#include <geokit/geokit_global.h>

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

namespace geokit {

class GeoServiceProvider;
class QuickPluginParameter;

// A geo-service provider in QML. The provider is made once, with the name and
// the parameter values that hold when the element completes (or sooner, when
// a Map completes first and needs it); later changes do not remake it.
class GEOKIT_EXPORT QuickPlugin
    : public QObject
    , public QQmlParserStatus
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Plugin)
    Q_MOC_INCLUDE("quickpluginparameter.h")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool allowExperimental READ allowExperimental WRITE setAllowExperimental NOTIFY allowExperimentalChanged)
    Q_PROPERTY(QStringList availableServiceProviders READ availableServiceProviders CONSTANT)
    Q_PROPERTY(bool isAttached READ isAttached NOTIFY attached)
    Q_PROPERTY(QQmlListProperty<geokit::QuickPluginParameter> parameters READ parameters)
    Q_CLASSINFO("DefaultProperty", "parameters")

public:
    explicit QuickPlugin(QObject *parent = nullptr);
    ~QuickPlugin() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    bool allowExperimental() const { return m_allowExperimental; }
    void setAllowExperimental(bool allow);
    QStringList availableServiceProviders() const;
    bool isAttached() const { return m_provider != nullptr; }
    QQmlListProperty<QuickPluginParameter> parameters();

    QVariantMap parameterMap() const;
    // Makes the provider now if the element has not done so yet.
    GeoServiceProvider *provider();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void nameChanged(const QString &name);
    void allowExperimentalChanged(bool allow);
    void attached();

private:
    static void appendParameter(QQmlListProperty<QuickPluginParameter> *list, QuickPluginParameter *parameter);
    static qsizetype parameterCount(QQmlListProperty<QuickPluginParameter> *list);
    static QuickPluginParameter *parameterAt(QQmlListProperty<QuickPluginParameter> *list, qsizetype index);
    static void clearParameters(QQmlListProperty<QuickPluginParameter> *list);

    QString m_name;
    bool m_allowExperimental = false;
    bool m_complete = false;
    QList<QuickPluginParameter *> m_parameters;
    std::unique_ptr<GeoServiceProvider> m_provider;
};

} // namespace geokit
