/*
 * A QObject pairing a name with a QVariant value for use from QML, where both can be bound because
 * each setter signals a real change.
 */
#pragma once

#include <geokit/geokit_global.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

// One named parameter of a Plugin, read when the Plugin makes its provider.
class GEOKIT_EXPORT QuickPluginParameter : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PluginParameter)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit QuickPluginParameter(QObject *parent = nullptr);
    ~QuickPluginParameter() override;

    QString name() const { return m_name; }
    void setName(const QString &name);
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);

Q_SIGNALS:
    void nameChanged(const QString &name);
    void valueChanged(const QVariant &value);

private:
    QString m_name;
    // Invalid until something is set, which QML reads as undefined.
    QVariant m_value;
};

} // namespace geokit
