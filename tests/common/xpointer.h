#pragma once

#include <QPoint>
#include <QStringList>

// The pointer of the test's own X server, moved and clicked through the
// XTEST extension by xdotool, so that events come as a hand makes them and
// reach whatever window lies under the pointer.
namespace XPointer {

// False when xdotool is not installed (the test skips).
bool available();
bool xdotool(const QStringList &arguments);
// Moves to a point of the screen and returns once the server has it there.
bool moveTo(QPoint global);

} // namespace XPointer
