#pragma once

#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/profiles/gamepadprofile.h>
#include <gamepad/profiles/gamepadprofilestore.h>

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <memory>

class GamepadInputListener;
class InteractiveOverlay;

namespace Ui {
class GamepadDefinder;
}

// The profile library: the profiles as a grid of pictures, the selected
// one's overlay in an editor, and the combo of the connected gamepads through
// which the selected profile is associated with one of them. Edits are saved
// a moment after the last one, before another profile is shown, and when the
// window closes. A pastille that listens learns its input from the profile's
// gamepad.
class GamepadDefinder : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(GamepadList realGamepads READ realGamepads WRITE setRealGamepads NOTIFY realGamepadsChanged)

public:
    static constexpr int AutosaveMs = 250;

    explicit GamepadDefinder(QWidget *parent = nullptr);
    ~GamepadDefinder() override;

    QString profilesRoot() const { return m_store.root(); }
    GamepadProfileStore &store() { return m_store; }
    const QList<GamepadProfile> &profiles() const { return m_profiles; }
    int currentIndex() const { return m_currentIndex; }
    bool isModified() const { return m_modified; }
    InteractiveOverlay *overlayEditor() const;
    ControlManette *attachedGamepad() const;

    GamepadList realGamepads() const { return m_realGamepads; }
    void setRealGamepads(const GamepadList &gamepads);

    // The editor's overlay into the profile at `index`, which must be the
    // selected one.
    bool saveProfile(int index);
    bool duplicateProfile(int index, int &newRow);
    bool deleteProfile(int index);
    bool loadProfileIntoEditor(int index);

    void addProfileEntry(const GamepadProfile &profile);
    void refreshProfileEntry(GamepadProfile &profile);
    void selectRow(int row);
    void showDeviceInCombo(const QString &name);
    QString chooseUnboundGamepad();

    // Sends the selected profile as stored, and its gamepad, to whoever just
    // connected to the two signals.
    Q_INVOKABLE void emitCurrentSelection();
    // Pictures of every profile into `outDir`, without questions: the number
    // written, or -1 when the export was refused.
    Q_INVOKABLE int exportSnapshotsToDir(const QString &outDir);
    bool renderSnapshotsToDir(const QString &outDir, int *count, QStringList *errors);

Q_SIGNALS:
    void realGamepadsChanged();
    void deviceSelectionChanged(QString deviceName);
    void currentGamepadChanged(QUuid id, QString name, QString deviceName, QJsonObject overlay, QString imagePath);

public Q_SLOTS:
    void on_pushButtonAdd_clicked();
    void onListSelectionChanged(int row);
    void showListContextMenu(const QPoint &pos);
    void actionNew();
    void actionSave();
    void actionDuplicate();
    void actionDelete();
    void actionRename();
    void actionChangeImage();
    void actionExport();
    void actionImport();
    void actionCopy();
    void actionPaste();
    void actionSnapshot();
    void actionSnapshotAll();
    void onOverlayDirty();
    void onDeviceComboChanged(const QString &deviceName);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    virtual void applyRealGamepads(const GamepadList &gamepads);

private:
    void createShortcuts();
    // Adds an exchanged profile and selects it; false when it did not come in.
    bool addFromExport(const QJsonObject &document);
    void loadLibrary();
    void showNoProfile();
    void refreshDeviceCombo();
    void rebuildConnectedNames();
    void checkCoverage();
    bool isDeviceNameTaken(const QString &name, int exceptIndex) const;
    ControlManette *findRealGamepad(const QString &name) const;
    void attachGamepadByName(const QString &name);
    bool isValidIndex(int index) const { return index >= 0 && index < m_profiles.size(); }
    QJsonObject defaultOverlay() const;
    static QString imageFilter();

    std::unique_ptr<Ui::GamepadDefinder> m_ui;
    GamepadProfileStore m_store;
    QList<GamepadProfile> m_profiles;
    int m_currentIndex = -1;
    bool m_modified = false;
    GamepadList m_realGamepads;
    QSet<QString> m_connectedNames;
    bool m_coverageShown = false;
    QTimer m_autosaveTimer;
    std::unique_ptr<GamepadInputListener> m_listener;
};
