#pragma once

#include <gamepad/devices/axiscalibration.h>
#include <gamepad/devices/joystickbackend.h>

#include <interfaces/icominterface.h>

#include <QPointer>
#include <QTimer>

#include <array>

// One joystick slot as a device of the host. Once selected it polls its
// joystick, learns where each axis rests, and from the moment every axis it
// has is calibrated publishes axis and button changes as device data under
// "joy_N" and "but_N".
class ControlManette : public IComInterface
{
    Q_OBJECT
    Q_PROPERTY(int deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(uint vendorId READ vendorId WRITE setVendorId NOTIFY vendorIdChanged)
    Q_PROPERTY(uint productId READ productId WRITE setProductId NOTIFY productIdChanged)
    Q_PROPERTY(bool connected READ isConnected WRITE setConnected NOTIFY connectedChanged)
    Q_PROPERTY(QVariantList axes READ axes NOTIFY axesChanged)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)

public:
    static constexpr int DefaultPollingMs = 10;

    // -1 stands for no joystick: nothing is read, the timer drives nothing.
    explicit ControlManette(int deviceId, QObject *parent = nullptr);
    ~ControlManette() override;

    void comConnect(QString connection) override;
    void comDisconnect() override;
    void abort() override;
    void *reserved() override;
    QString getAllDeviceInfoAsJson() override;
    void setValue(QString deviceName, QString catName, QString propertyName, QVariant value) override;
    void setValue(int deviceId, int catId, QString propertyName, QVariant value) override;
    DeviceType deviceType() override;
    QStringList noCodeApp() override;
    QVariant value(QString deviceName, QString catName, QString propertyName) override;
    ComStatus status() override;
    QJsonArray fonctions() override;

    int deviceId() const { return m_deviceId; }
    void setDeviceId(int deviceId);
    QString name() const { return m_name; }
    void setName(const QString &name);
    uint vendorId() const { return m_vendorId; }
    void setVendorId(uint vendorId);
    uint productId() const { return m_productId; }
    void setProductId(uint productId);
    bool isConnected() const { return m_connected; }
    void setConnected(bool connected);
    QVariantList axes() const;
    QVariantList buttons() const;

    int pollingInterval() const { return m_pollTimer.interval(); }
    bool isPolling() const { return m_pollTimer.isActive(); }
    bool isReady() const { return m_ready; }

    // Forgets the calibration; publication stops until every axis the
    // joystick has rests again. Buttons keep their state.
    Q_INVOKABLE void resetAllBias();
    // Makes the host load the gamepad's action profile again.
    void republishNoCodeApp();
    // The profile's picture, else the stock picture of the product.
    QString imagePath() const;

public Q_SLOTS:
    void pollTick();

Q_SIGNALS:
    void axisChanged(int axis, double value);
    void buttonChanged(int button, bool pressed);
    void axesChanged();
    void buttonsChanged();
    void deviceIdChanged();
    void nameChanged();
    void vendorIdChanged();
    void productIdChanged();
    void connectedChanged();

private:
    void readIdentification();
    void readAxisPresence();
    void pollAxes(QStringList &keys, QVariantList &values);
    void pollButtons(QStringList &keys, QVariantList &values);
    bool allPresentAxesCalibrated() const;

    int m_deviceId;
    QString m_name;
    uint m_vendorId = 0;
    uint m_productId = 0;
    bool m_connected = false;
    std::array<double, JoystickBackend::AxisCount> m_axes {};
    std::array<bool, JoystickBackend::ButtonCount> m_buttons {};
    std::array<bool, JoystickBackend::AxisCount> m_hasAxis {};
    std::array<AxisCalibration, JoystickBackend::AxisCount> m_calibration {};
    bool m_ready = false;
    QTimer m_pollTimer;
};

Q_DECLARE_METATYPE(QList<QPointer<ControlManette>>)
