#pragma once

#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/overlay/toucharea.h>

#include <QPointer>
#include <QRectF>
#include <QString>

// One node of the interactive overlay: its pastille, the tool box joined to
// it by a line, and the gamepad input it is bound to. The overlay owns the
// widgets as Qt children; the binding only points at them, and a widget gone
// reads as null here.
struct PastilleBinding
{
    QPointer<TouchArea> pastille;
    QPointer<Gamepad::ActionToolBox> box;
    int lineId = -1;
    // Places as fractions of the picture's content rectangle; null while
    // unknown.
    QRectF pastilleRect;
    QRectF boxRect;
    bool isJoy = true;
    QString deviceType = QStringLiteral("gamepade");
    int deviceId = 0;
    int packetId = 1;
    // "joy_N" or "but_N".
    QString stringKey;
    // While set, the pastille's title follows the action chosen in its box.
    bool autoTitle = false;
};
