#pragma once

#include <automation/actionrules.h>

#include <QJSEngine>
#include <QJSValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The values of action profiles as the engine evaluates them at run time:
// named parameters, positional arguments, property relays and JavaScript
// transforms; the truth of conditions; conversions by type word; device type
// names and device or packet identifiers. It owns the script engine in which
// transforms run.
class ActionValues
{
public:
    // Object names are looked up under the root of engine (its topmost
    // ancestor), found afresh at every use.
    explicit ActionValues(QObject *engine);

    ActionValues(const ActionValues &) = delete;
    ActionValues &operator=(const ActionValues &) = delete;

    // Makes helper a script global called name; with member, only that
    // member of it, so that scripts call it as a plain function.
    void publish(const QString &name, QObject *helper, const QString &member = QString());

    QObject *root() const;

    QVariant evaluateValue(const QJsonValue &value, const QVariantList &args, const RefParams &params = std::nullopt);
    bool evaluateCondition(const QJsonValue &value, const QVariantList &args, const RefParams &params = std::nullopt);

    static QVariant convertToPreferredType(const QVariant &value, const QString &typeWord);
    // The device types are named as the contract's enumeration names them,
    // in its order; only the bare names count (no "IComInterface::gimbal").
    static QStringList deviceTypeNames();
    // Any type outside the enumeration reads as "userType".
    static QString deviceTypeName(IComInterface::DeviceType type);
    static IComInterface::DeviceType deviceTypeFromName(const QString &name, bool *valid);
    static IdOrName readIdOrName(const QJsonObject &object, const QString &member);
    // Writes value into the property that spec ("prop:object.property")
    // names, the object looked up under root, else among all widgets.
    static void setPropertySpec(const QString &spec, const QVariant &value, QObject *root);

private:
    QVariant evaluateTransform(const QString &expression, const QVariantList &args, const RefParams &params);
    QJSValue scriptArgument(const QVariant &value);

    QObject *m_engine;
    QJSEngine m_js;
    // How many arg_N globals the last transform left in the script engine.
    int m_boundArgCount = 0;
};
