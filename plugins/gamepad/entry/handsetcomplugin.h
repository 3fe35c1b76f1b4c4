#pragma once

#include <interfaces/icominterfacemodelprovider.h>

#include <QJsonObject>
#include <QPointer>

class ManetteConfigurationWidget;
class QMainWindow;

namespace Gamepad {
class DeviceItemDelegate;
class LinkerDeviceModel;
} // namespace Gamepad

// The gamepad plug-in's root object, the provider of the "Gamepad" entry: it
// hands the host the list of gamepads and its cards, and forwards the list's
// announcements of the selected gamepads, and builds the configuration window.
// It holds no device logic of its own and creates its objects only when the
// host first asks for them.
class HandsetComPlugin : public IComInterfaceModelProvider
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IComInterfaceModelProvider_iid)
    Q_INTERFACES(IComInterfaceModelProvider)

public:
    explicit HandsetComPlugin(QObject *parent = nullptr);
    ~HandsetComPlugin() override;

    QString vendorName() override;
    QString entryType() override;
    // One model for the provider's whole life; later calls ignore both
    // arguments (the host writes the model's "context" itself).
    QObject *createModel(QString context, QObject *parent) override;
    // One delegate; its requests reach the model, whichever comes first.
    QStyledItemDelegate *createDelegate(QObject *parent) override;
    void selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info) override;
    QWidget *createConfigurationWindow(QWidget *parent) override;
    QWidget *createTuningWidget(QWidget *parent) override;
    QWidget *createControlWidget(QWidget *parent) override;
    // The gamepads offer the host no callable references.
    QJsonObject services() override;
    void setServices(const QJsonObject &services) override;
    QIcon icon() override;

private:
    void wireCards();
    // The card's "Configurer": the configuration window, shown and raised.
    void showConfigurationWindow();

    QPointer<Gamepad::LinkerDeviceModel> m_model;
    QPointer<Gamepad::DeviceItemDelegate> m_delegate;
    // The window the host deletes when the operator closes it; the next
    // request builds a new one.
    QPointer<QMainWindow> m_configurationWindow;
    QPointer<ManetteConfigurationWidget> m_configurationWidget;
    // The host's merged references, kept for the configuration window.
    QJsonObject m_services;
};
