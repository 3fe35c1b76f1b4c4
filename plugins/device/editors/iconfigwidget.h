#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>

// What a descriptor form asks of each of its editors, whatever widget it is:
// load it from a JSON value, read its value back. The key is the descriptor
// key under which the form registered the editor; only the form reads it.
class IConfigWidget
{
public:
    virtual ~IConfigWidget() = default;
    virtual QVariant value() const = 0;
    // A value of a kind the editor does not take leaves it as it is.
    virtual void setValue(const QJsonValue &value) = 0;

    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }

private:
    QString m_key;
};
