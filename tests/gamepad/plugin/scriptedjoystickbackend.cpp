/*
 * Turns a JSON script into joystick state on each update. The file's bytes are compared with the
 * last ones read, and only a change is applied: slots are plugged or unplugged where their
 * identity differs, then axes and buttons are rewritten in full. What was last plugged is
 * remembered per slot in m_plugged.
 */
#include "scriptedjoystickbackend.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

ScriptedJoystickBackend::ScriptedJoystickBackend(const QString &scriptPath)
    : m_scriptPath(scriptPath)
{
}

void ScriptedJoystickBackend::update()
{
    QFile file(m_scriptPath);
    const QByteArray script = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (script != m_lastScript) {
        m_lastScript = script;
        apply(script);
    }
    FakeJoystickBackend::update();
}

void ScriptedJoystickBackend::apply(const QByteArray &script)
{
    // Gathered by slot first, so slots missing from the script can be found below; if two entries
    // name one slot, the later wins.
    std::array<QJsonObject, SlotCount> wanted {};
    for (const QJsonValue &entry :
         QJsonDocument::fromJson(script).object().value(QStringLiteral("joysticks")).toArray()) {
        const QJsonObject joystick = entry.toObject();
        const int slot = joystick.value(QStringLiteral("slot")).toInt(-1);
        if (slot >= 0 && slot < SlotCount)
            wanted[slot] = joystick;
    }

    for (int slot = 0; slot < SlotCount; ++slot) {
        const QJsonObject &joystick = wanted[slot];
        if (joystick.isEmpty()) {
            // Only a slot that was plugged is unplugged, so an empty one queues no connection
            // event.
            if (m_plugged[slot] != Plugged())
                unplug(slot);
            m_plugged[slot] = Plugged();
            continue;
        }
        Plugged plugged;
        plugged.name = joystick.value(QStringLiteral("name")).toString();
        plugged.vendorId = static_cast<unsigned int>(joystick.value(QStringLiteral("vendorId")).toInt());
        plugged.productId = static_cast<unsigned int>(joystick.value(QStringLiteral("productId")).toInt());
        // Bounded because plug indexes a fixed array with the axis count; a negative count becomes
        // 0.
        plugged.axes = qBound(0, joystick.value(QStringLiteral("axes")).toInt(), int(AxisCount));
        plugged.buttons = qBound(0, joystick.value(QStringLiteral("buttons")).toInt(), int(ButtonCount));
        // Positions and presses are not part of the comparison, so moving a stick does not replug
        // it.
        if (plugged != m_plugged[slot]) {
            plug(slot, plugged.name, plugged.vendorId, plugged.productId, plugged.axes, plugged.buttons);
            m_plugged[slot] = plugged;
        }

        const QJsonObject positions = joystick.value(QStringLiteral("positions")).toObject();
        // An axis the script does not name goes back to 0: {"0": 50.0} sets axis 0 and centres the
        // others.
        for (int axis = 0; axis < AxisCount; ++axis)
            setAxis(slot, axis, positions.value(QString::number(axis)).toDouble());
        std::array<bool, ButtonCount> pressed {};
        for (const QJsonValue &button : joystick.value(QStringLiteral("pressed")).toArray()) {
            const int index = button.toInt(-1);
            if (index >= 0 && index < ButtonCount)
                pressed[index] = true;
        }
        // Buttons absent from the list are released here, so dropping 3 from "pressed" lets button
        // 3 go.
        for (int button = 0; button < ButtonCount; ++button)
            setButton(slot, button, pressed[button]);
    }
}
