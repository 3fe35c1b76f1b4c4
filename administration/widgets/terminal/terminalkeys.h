#pragma once

#include <QString>

class QKeyEvent;

// What a terminal sends for a key the operator pressed: control bytes and
// escape sequences for the editing and movement keys, the byte 1 to 26 for
// Control with a letter, the key's own text otherwise. Empty when the key
// sends nothing.
namespace TerminalKeys {

QString bytesFor(const QKeyEvent &event);

} // namespace TerminalKeys
