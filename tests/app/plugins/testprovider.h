#pragma once

#include <interfaces/icominterfacemodelprovider.h>

#include <QPointer>
#include <QStringListModel>

// A device list model that carries the host's context and an automatic
// detection switch, as the real plug-ins' models do.
class ContextModel : public QStringListModel
{
    Q_OBJECT
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool autoDetect READ autoDetect WRITE setAutoDetect NOTIFY autoDetectChanged)

public:
    using QStringListModel::QStringListModel;

    QString context() const { return m_context; }
    void setContext(const QString &context);
    bool autoDetect() const { return m_autoDetect; }
    void setAutoDetect(bool enabled);

Q_SIGNALS:
    void contextChanged();
    void autoDetectChanged();

private:
    QString m_context;
    bool m_autoDetect = false;
};

// The provider the test plug-ins share. Tests steer it through dynamic
// properties and observe it the same way:
//  "servicesJson"      (QJsonObject) what services() returns
//  "receivedServices"  (QJsonObject) the last object handed to setServices
//  "mergeCount"        (int) how many times setServices ran
//  "announceOnContext" (bool) announce the current selection when the
//                      model's context changes, as the device plug-in does
//  "firstContext"      (QString) the context of the first createModel call
class TestProvider : public IComInterfaceModelProvider
{
    Q_OBJECT

public:
    using IComInterfaceModelProvider::IComInterfaceModelProvider;

    QString vendorName() override { return QStringLiteral("talvek"); }
    QObject *createModel(QString context, QObject *parent) override;
    QStyledItemDelegate *createDelegate(QObject *parent) override;
    void selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info) override;
    QWidget *createConfigurationWindow(QWidget *parent) override;
    QWidget *createTuningWidget(QWidget *parent) override;
    QWidget *createControlWidget(QWidget *parent) override;
    QJsonObject services() override;
    void setServices(const QJsonObject &services) override;
    QIcon icon() override;

protected:
    virtual bool modelHasContext() const { return true; }

private:
    QPointer<QObject> m_model;
    QPointer<QStyledItemDelegate> m_delegate;
};
