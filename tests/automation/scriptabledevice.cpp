/*
 * Hands both invokable setValue forms on to FakeComInterface, so a write through the meta-object
 * ends in the same base code.
 */
#include "scriptabledevice.h"

void ScriptableDevice::setValue(QString deviceName, QString catName, QString propertyName, QVariant value)
{
    FakeComInterface::setValue(deviceName, catName, propertyName, value);
}

void ScriptableDevice::setValue(int deviceId, int catId, QString propertyName, QVariant value)
{
    FakeComInterface::setValue(deviceId, catId, propertyName, value);
}
