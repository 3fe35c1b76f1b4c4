#pragma once

#include <interfaces/icominterfacemodelprovider.h>

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <optional>

class AlgoManagerTabs;
class DeviceItemDelegate;
class DeviceRequestHandlers;
class DeviceUpdateService;
class FerroltConfig;
class LinkerDeviceModel;
class MediaPageWidget;

// The device plug-in's root object, the provider of the "Video" entry: it
// creates the device list and its cards for the host, forwards the list's
// selection of device links, and keeps the host told of the public functions
// of the selected links.
class TalvekComPlugin : public IComInterfaceModelProvider
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IComInterfaceModelProvider_iid)
    Q_INTERFACES(IComInterfaceModelProvider)

public:
    explicit TalvekComPlugin(QObject *parent = nullptr);
    ~TalvekComPlugin() override;

    QString vendorName() override;
    QString entryType() override;
    QObject *createModel(QString context, QObject *parent) override;
    QStyledItemDelegate *createDelegate(QObject *parent) override;
    void selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info) override;
    QWidget *createConfigurationWindow(QWidget *parent) override;
    QWidget *createTuningWidget(QWidget *parent) override;
    QWidget *createControlWidget(QWidget *parent) override;
    QJsonObject services() override;
    void setServices(const QJsonObject &services) override;
    QIcon icon() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void onIfaceFonctionsChanged();

private:
    void followSelection(const QList<IComInterface *> &selected);
    void followSelectionInTuning();
    void pointTuningAt(const QString &ip);
    void pointConfigurationAt(const QString &ip);

    QPointer<LinkerDeviceModel> m_model;
    QPointer<DeviceItemDelegate> m_delegate;
    QPointer<AlgoManagerTabs> m_tuning;
    QPointer<MediaPageWidget> m_controlWidget;
    QPointer<FerroltConfig> m_configWindow;
    // The selected board's address, which the configuration window takes
    // again whenever it is shown or activated.
    QString m_configBoardIp;
    DeviceUpdateService *m_updateService = nullptr;
    DeviceRequestHandlers *m_requests = nullptr;
    QJsonObject m_ownServices;
    QJsonObject m_hostServices;
    QList<QMetaObject::Connection> m_fonctionConnections;
    QMetaObject::Connection m_tuningSelection;
    // The board the tuning tabs were last pointed at.
    std::optional<QString> m_tuningBoardIp;
};
