#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class DeviceUpdateService;
class LinkerDeviceModel;

// What the device cards' menu asks for one device, known by its key: update
// its onboard software, join its network, configure it, restart its start-up
// service. Each request finds the device's address in the device list,
// checks what it needs and says in a warning what is missing, else opens the
// matching dialog or sends the command to the onboard computer. The onboard
// account comes from the credential store at each request.
class DeviceRequestHandlers : public QObject
{
    Q_OBJECT

public:
    static inline const QString startupService = QStringLiteral("corvane-startup.service");

    explicit DeviceRequestHandlers(QObject *parent = nullptr);

    void setModel(LinkerDeviceModel *model);
    void setUpdateService(DeviceUpdateService *service);

public Q_SLOTS:
    void onRequestUpdate(const QString &usn);
    void onRequestIpConfig(const QString &usn);
    void onRequestConfig(const QString &usn);
    void onRequestRestart(const QString &usn);

private:
    void warn(const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::Warning);

    QPointer<LinkerDeviceModel> m_model;
    QPointer<DeviceUpdateService> m_updateService;
};
