#pragma once

#include "controlmanette.h"

#include <QIcon>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>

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

    bool isSelected() const { return kv.value(QStringLiteral("selected")).toBool(); }
};
