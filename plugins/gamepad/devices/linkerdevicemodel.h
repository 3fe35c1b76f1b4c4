#pragma once

#include <gamepad/devices/gamepadrow.h>

#include <interfaces/icominterface.h>

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

class GamepadManager;

namespace Gamepad {

// The gamepads known in the current context, one row per joystick slot, the
// plugged-in ones and the remembered ones. Selecting a row connects its
// gamepad; the selected gamepads are announced with their information
// through selectedInterfacesChanged. A selected gamepad that is unplugged
// keeps a stand-by interface, so the selection outlives the cable.
class LinkerDeviceModel : public QAbstractListModel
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
        LinkStateRole,
    };
    Q_ENUM(Roles)

    explicit LinkerDeviceModel(const QString &context, QObject *parent = nullptr);
    ~LinkerDeviceModel() override;

    bool uniqSelection() const { return m_uniqSelection; }
    void setUniqSelection(bool uniq);
    bool autoDetect() const { return m_autoDetect; }
    void setAutoDetect(bool autoDetect);
    int previousCount() const { return m_previousCount; }
    QString context() const { return m_context; }
    void setContext(const QString &context);
    int count() const { return rowCount(); }

    Q_INVOKABLE int indexOfUsn(const QString &usn) const;
    Q_INVOKABLE QString usnForRow(int row) const;
    Q_INVOKABLE bool isSelected(const QString &usn) const;
    Q_INVOKABLE void setSelected(const QString &usn, bool sel);
    Q_INVOKABLE bool deleteDevice(const QString &usn);
    Q_INVOKABLE QObject *interfaceForRow(int row) const;

    // The selected rows' interfaces and, in parallel, their information.
    void selectedInterfaces(QList<IComInterface *> &out, QJsonArray &infos);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString usnOf(int deviceId);

public Q_SLOTS:
    void syncSelected();
    void onManagerChanged();
    void onGamepadAdded(ControlManette *gp);
    void onGamepadRemoved(int deviceId);

Q_SIGNALS:
    void uniqSelectionChanged();
    void autoDetectChanged();
    void previousCountChanged();
    void contextChanged();
    void countChanged();
    void selectedInterfacesChanged(QList<IComInterface *> selectedIfaces, QJsonArray infos);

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
    bool m_loading = false;
};

} // namespace Gamepad
