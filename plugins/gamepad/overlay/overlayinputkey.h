#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The gamepad input a pastille stands for, written "joy_N" for axis N and
// "but_N" for button N.
namespace OverlayInputKey {

struct InputKey
{
    bool isJoy = true;
    int index = 0;
};

// The input of `text`, trimmed and in any letter case, when it is "joy_" or
// "but_" followed by a decimal index.
std::optional<InputKey> parse(const QString &text);

// "joy_N" or "but_N".
QString text(bool isJoy, int index);

// Whether `text`, trimmed and in any letter case, begins as a button's key.
bool hasButtonPrefix(const QString &text);

// A device or packet identifier as the overlay's files give it: a number
// truncated toward zero, or a text with C-style base prefixes (0x
// hexadecimal, a leading 0 octal). Nothing for anything else, or for a value
// outside the range of an int.
std::optional<int> readIdentifier(const QJsonValue &value);

} // namespace OverlayInputKey
