/*
 * Stands in for a device behind IComInterface, with the test playing the device's part. Code under
 * test calls the overridden methods; the test sets status, profiles and stored values through the
 * setters, then inspects the public members. Reads and writes are kept apart: a write only adds to
 * the log.
 */
#pragma once

#include <interfaces/icominterface.h>

#include <QJsonArray>
#include <QList>
#include <QVariant>

// A device interface that a test owns and drives: it records every write and
// answers reads from a table the test fills.
class FakeComInterface : public IComInterface
{
    Q_OBJECT

public:
    // One setValue() call. The overload by name leaves both ids at -1, the overload by id leaves
    // both names empty, so a check can tell which one was used.
    struct Write
    {
        QString device;
        QString category;
        int deviceId = -1;
        int catId = -1;
        QString property;
        QVariant value;
    };

    explicit FakeComInterface(DeviceType type = videoprocessing, QObject *parent = nullptr);

    void comConnect(QString connection) override;
    void comDisconnect() override;
    void abort() override;
    void *reserved() override { return nullptr; }
    QString getAllDeviceInfoAsJson() override;
    void setValue(QString deviceName, QString catName, QString propertyName, QVariant value) override;
    void setValue(int deviceId, int catId, QString propertyName, QVariant value) override;
    DeviceType deviceType() override { return m_type; }
    QStringList noCodeApp() override { return m_profiles; }
    QVariant value(QString deviceName, QString catName, QString propertyName) override;
    ComStatus status() override { return m_status; }
    QJsonArray fonctions() override { return m_fonctions; }

    void setProfiles(const QStringList &paths);
    void setStatus(ComStatus status);
    void setStoredValue(const QString &device, const QString &category, const QString &property, const QVariant &value);

    QList<Write> writes;
    QString lastConnection;
    // Filled directly by the test; fonctions() returns it as it stands, and no signal announces a
    // change.
    QJsonArray m_fonctions;

private:
    DeviceType m_type;
    ComStatus m_status = noCom;
    QStringList m_profiles;
    QHash<QString, QVariant> m_values;
};
