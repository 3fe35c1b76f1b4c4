#pragma once

#include <fakecominterface.h>

// A device interface that, like the payload plug-in's, also offers both
// setValue forms as invokable methods, so that writes by names reach it
// through the meta-object.
class ScriptableDevice : public FakeComInterface
{
    Q_OBJECT

public:
    using FakeComInterface::FakeComInterface;

    Q_INVOKABLE void setValue(QString deviceName, QString catName, QString propertyName, QVariant value) override;
    Q_INVOKABLE void setValue(int deviceId, int catId, QString propertyName, QVariant value) override;
};
