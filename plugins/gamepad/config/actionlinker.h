#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

class ControlManette;
class GamepadDefinder;
class GamepadManager;
class InteractiveOverlay;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The "Mapping" tab: the overlay of the profile selected in the library and,
// while that profile's gamepad is connected, the list of named actions. The
// operator clicks an action, then presses a button or pushes an axis: every
// pastille standing for that input gets the action. A quarter of a second
// after a change the pastilles become the bridges of the profile's mapping
// file, and the gamepad announces its action profiles again so that the host
// reloads them at once.
class ActionLinker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(
        QJsonArray externalServices READ externalServices WRITE setExternalServices NOTIFY externalServicesChanged)

public:
    static constexpr int SaveDelayMs = 250;
    static constexpr double AxisThreshold = 40.0;

    explicit ActionLinker(QWidget *parent = nullptr);
    // A save still waiting is written for the profile it belongs to.
    ~ActionLinker() override;

    QJsonArray externalServices() const { return m_externalServices; }
    void setExternalServices(const QJsonArray &services);
    void setGamepadDefinder(GamepadDefinder *library);
    void setKeepExternalServices(bool keep);
    // Rewrites the stored bridges of every profile for the given named actions.
    void refreshProfileBridges(const QJsonArray &actions);

    // The mapping file of a profile; empty for a null id.
    QString mappingFilePath(const QUuid &id);
    QString pendingAction() const { return m_pendingAction; }
    InteractiveOverlay *overlay() const { return m_overlay; }
    // The name of a bridge's action: its "action", else the first named task.
    static QString bridgeActionName(const QJsonObject &bridge);

Q_SIGNALS:
    void externalServicesChanged();

public Q_SLOTS:
    void loadGamepadSnapshot(QUuid id, QString name, QString deviceName, QJsonObject overlay, QString imagePath);
    void onDeviceSelectionChanged(QString deviceName);
    void onInputButtonChanged(int button, bool pressed);
    void onInputAxisChanged(int axis, double value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void updatePanel();
    void bindSelectedGamepad();
    void unbindGamepad();
    bool isSelectedGamepadConnected() const;
    ControlManette *liveGamepadNamed(const QString &name) const;
    void republishSelectedGamepad();
    QString profilesRoot();
    void rebuildActionList();
    void startMapping(QListWidgetItem *item);
    void assignPending(const QString &key);
    void cancelPendingMapping();
    void onOverlayDirty();
    void saveMapping();
    // Writes a save that is still waiting, before the overlay shows something else.
    void flushPendingSave();

    QJsonArray m_externalServices;
    InteractiveOverlay *m_overlay = nullptr;
    QWidget *m_panel = nullptr;
    QLabel *m_hint = nullptr;
    QListWidget *m_list = nullptr;
    QMetaObject::Connection m_librarySelection;
    QMetaObject::Connection m_libraryDevice;
    QMetaObject::Connection m_gamepadButton;
    QMetaObject::Connection m_gamepadAxis;
    QMetaObject::Connection m_gamepadGone;
    QPointer<GamepadManager> m_watcher;
    QPointer<ControlManette> m_boundGamepad;
    QUuid m_profileId;
    QString m_selectedDeviceName;
    QString m_profilesRootCache;
    QTimer m_saveTimer;
    bool m_loading = false;
    QString m_pendingAction;
};
