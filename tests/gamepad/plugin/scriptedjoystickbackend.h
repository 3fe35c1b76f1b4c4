#pragma once

#include "fakejoystickbackend.h"

#include <QByteArray>
#include <QString>

// Joysticks played from a script file, for the plug-in built for the tests
// and for trying the program on a machine without a joystick. The file is
// read again on every update, so whoever writes it plugs, moves and presses:
//
//   {"joysticks": [{"slot": 0, "name": "Pad", "vendorId": 1118, "productId": 654,
//                   "axes": 6, "buttons": 12, "positions": {"0": 50.0}, "pressed": [3]}]}
//
// A slot the file leaves out, or an unreadable file, has no joystick.
class ScriptedJoystickBackend : public FakeJoystickBackend
{
public:
    explicit ScriptedJoystickBackend(const QString &scriptPath);

    void update() override;

    // The variable that names the script file.
    static constexpr const char *ScriptVariable = "OV_SCRIPTED_JOYSTICK";

private:
    struct Plugged
    {
        QString name;
        unsigned int vendorId = 0;
        unsigned int productId = 0;
        int axes = 0;
        int buttons = 0;
        bool operator==(const Plugged &) const = default;
    };

    void apply(const QByteArray &script);

    QString m_scriptPath;
    QByteArray m_lastScript;
    std::array<Plugged, SlotCount> m_plugged {};
};
