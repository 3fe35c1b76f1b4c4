#pragma once

#include "gamepadrow.h"

#include <interfaces/devicelistmodel.h>
#include <interfaces/icominterface.h>

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

class GamepadManager;

// The gamepads known in the current context, one row per joystick slot, the
// plugged-in ones and the remembered ones. Selecting a row connects its
// gamepad; the selected gamepads are announced with their information
// through selectedInterfacesChanged. A selected gamepad that is unplugged
// keeps a stand-by interface, so the selection outlives the cable.
class LinkerDeviceModel : public DeviceListModel
{
    Q_OBJECT

public:
    enum OwnRoles {
        LinkStateRole = ModelRole + 1,
    };
    Q_ENUM(OwnRoles)

    explicit LinkerDeviceModel(const QString &context, QObject *parent = nullptr);
    ~LinkerDeviceModel() override;

    bool uniqSelection() const override { return m_uniqSelection; }
    void setUniqSelection(bool uniq) override;
    bool autoDetect() const override { return m_autoDetect; }
    void setAutoDetect(bool autoDetect) override;
    int previousCount() const override { return m_previousCount; }
    QString context() const override { return m_context; }
    void setContext(const QString &context) override;
    int count() const override { return rowCount(); }

    int indexOfUsn(const QString &usn) const override;
    QString usnForRow(int row) const override;
    bool isSelected(const QString &usn) const override;
    void setSelected(const QString &usn, bool sel) override;
    bool deleteDevice(const QString &usn) override;
    QObject *interfaceForRow(int row) const override;

    // The selected rows' interfaces and, in parallel, their information.
    void selectedInterfaces(QList<IComInterface *> &out, QJsonArray &infos);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    static QString usnOf(int deviceId);

public Q_SLOTS:
    void syncSelected();
    void onManagerChanged();
    void onGamepadAdded(ControlManette *gp);
    void onGamepadRemoved(int deviceId);

private:
    GamepadManager *manager();
    void load();
    void save();
    void announceSelection();
    void refreshInputs(GamepadRow &row) const;
    void bindRowInterface(const QString &usn);
    void connectRow(const QString &usn);
    void releaseInterface(GamepadRow &row);
    void setRowSelected(const QString &usn, bool selected);
    void onGamepadConnectedChanged(const QString &usn);
    void onGamepadDestroyed(const QString &usn);
    void rowChanged(const QString &usn, const QList<int> &roles);
    GamepadRow presentRow(ControlManette *gamepad) const;
    const GamepadRow *rowAt(const QModelIndex &index) const;

    bool m_uniqSelection = true;
    bool m_autoDetect = true;
    QString m_context;
    QStringList m_order;
    QHash<QString, GamepadRow> m_rows;
    int m_previousCount = 0;
};
