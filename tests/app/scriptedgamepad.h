#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// What the tests that run the program with a gamepad share: the program
// copied beside the payload plug-in and the tests' build of the gamepad
// plug-in, the pad that build plays from a script file, and the pad's
// profile in the library.

// Copies the program as the build made it into FOLDER/bin, with the payload
// plug-in and the tests' build of the gamepad plug-in in its plug-in folder
// (the build's own plug-in folder keeps the real gamepad plug-in) and the
// build's map plug-ins; the copy's path, empty when it could not be made.
QString copyProgramWithScriptedGamepad(const QString &folder);

// One pad, slot 0, played from the script file the program finds in
// OV_SCRIPTED_JOYSTICK. Each change writes the script whole, so the plug-in
// never reads half of it.
class ScriptedPad
{
public:
    ScriptedPad(const QString &script, const QString &name);

    QString script() const { return m_script; }
    QString name() const { return m_name; }
    // Plugged in, with these buttons held down.
    bool plug(const QList<int> &pressed = {}) const;
    bool unplug() const { return write({}); }

private:
    bool write(const QJsonArray &joysticks) const;

    QString m_script;
    QString m_name;
};

// The pad's profile as the library keeps it, made earlier by the operator:
// one pastille standing for BUTTON, and the mapping's BRIDGES. The profile's
// folder, empty when it could not be written.
QString writePadProfile(const QString &padName, int button, const QJsonArray &bridges = {});

// The bridge that binds BUTTON of the pad to the named ACTION, whose TASKS are
// written out: the host's engine needs no definition of the named action.
QJsonObject padBridge(const QString &action, const QJsonArray &tasks, int button);
