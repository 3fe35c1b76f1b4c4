#pragma once

#include <interfaces/icominterface.h>
#include <interfaces/interfaces_global.h>

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

// What every device plug-in's list of devices offers the host's pages and the
// device cards: one row per device under its unique service name, the roles
// and role names they read, the selection and its announcement, and the
// properties the host writes by name (the context, the operator's choice of
// one selected device or several, discovery on or off). Each plug-in's model
// adds the roles of its own kind of device after ModelRole.
class INTERFACES_EXPORT DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool uniqSelection READ uniqSelection WRITE setUniqSelection NOTIFY uniqSelectionChanged)
    Q_PROPERTY(bool autoDetect READ autoDetect WRITE setAutoDetect NOTIFY autoDetectChanged)
    Q_PROPERTY(int previousCount READ previousCount NOTIFY previousCountChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        UsnRole = Qt::UserRole + 1,
        NameRole,
        IpRole,
        SelectedRole,
        ConnectedRole,
        VideoInterfacesRole,
        JsonRole,
        ProductRole,
        ImageRole,
        ModelRole,
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;
    ~DeviceListModel() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The names of the roles above; a plug-in's model adds its own.
    QHash<int, QByteArray> roleNames() const override;

    virtual bool uniqSelection() const = 0;
    virtual void setUniqSelection(bool uniqSelection) = 0;
    virtual bool autoDetect() const = 0;
    virtual void setAutoDetect(bool autoDetect) = 0;
    virtual int previousCount() const = 0;
    virtual QString context() const = 0;
    virtual void setContext(const QString &context) = 0;
    virtual int count() const = 0;

    Q_INVOKABLE virtual int indexOfUsn(const QString &usn) const = 0;
    Q_INVOKABLE virtual QString usnForRow(int row) const = 0;
    Q_INVOKABLE virtual bool isSelected(const QString &usn) const = 0;
    Q_INVOKABLE virtual void setSelected(const QString &usn, bool sel) = 0;
    Q_INVOKABLE virtual bool deleteDevice(const QString &usn) = 0;
    Q_INVOKABLE virtual QObject *interfaceForRow(int row) const = 0;

Q_SIGNALS:
    void uniqSelectionChanged();
    void autoDetectChanged();
    void previousCountChanged();
    void contextChanged();
    void countChanged();
    void selectedInterfacesChanged(QList<IComInterface *> selectedIfaces, QJsonArray infos);
};
