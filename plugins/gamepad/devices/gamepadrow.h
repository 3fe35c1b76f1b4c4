#pragma once

#include <gamepad/devices/controlmanette.h>

#include <QIcon>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// One joystick slot that has held a gamepad in the current context.
struct GamepadRow
{
    enum LinkState { Idle = 0, Requested = 1, Linked = 2 };

    // The watcher's device object while the slot is occupied ("present").
    QPointer<ControlManette> gamepad;
    // What is announced for the row: the five device-information keys.
    QJsonObject info;
    // The operator's settings: "selected", "nameOverride", "product",
    // "imagePath"; other members read from the file are kept.
    QJsonObject kv;
    QStringList inputs;
    QIcon icon;
    QString product;
    bool connected = false;
    int linkState = Idle;
    // The present gamepad, or a stand-by interface the model owns while a
    // selected gamepad is unplugged.
    QPointer<ControlManette> iface;
    bool ownsIface = false;

    // The members of `kv`, and the file's member that holds it.
    static inline const QString SelectedKey = QStringLiteral("selected");
    static inline const QString NameOverrideKey = QStringLiteral("nameOverride");
    static inline const QString ProductKey = QStringLiteral("product");
    static inline const QString ImagePathKey = QStringLiteral("imagePath");
    static inline const QString KvKey = QStringLiteral("kv");

    bool isSelected() const { return kv.value(SelectedKey).toBool(); }
    // What the list shows for the row under one of its roles (all but the
    // USN, which the list keeps).
    QVariant data(int role) const;
    // The picture: the one given as an icon, the one the operator chose, the
    // gamepad's profile picture, the stored one.
    QVariant image() const;

    // The device information announced for a plugged-in gamepad, all texts.
    static QJsonObject deviceInfo(const ControlManette &gamepad);
};
