/*
 * Prepares the files a run with a played gamepad needs: a private copy of the program with its
 * plug-ins, the script that describes the pad, and a profile in the user's data folder. A test
 * passes the result of padBridge to writePadProfile inside the bridges array, and the two agree on
 * a button through its "but_N" name. File failures come back as false or an empty path.
 */
#include "scriptedgamepad.h"

#include "programrun.h"

#include <testfiles.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

bool linkInto(const QDir &folder, const QString &file)
{
    // The link keeps the file's own name. QFile::link does not replace an existing entry, so a
    // second link of the same name fails.
    return QFile::link(file, folder.filePath(QFileInfo(file).fileName()));
}

} // namespace

QString copyProgramWithScriptedGamepad(const QString &folder)
{
    const QDir root(folder);
    if (!root.mkpath(QStringLiteral("bin/plugins/DeviceInterface")))
        return QString();
    const QString program = root.filePath(QStringLiteral("bin/Orvanta"));
    const QDir plugins(root.filePath(QStringLiteral("bin/plugins")));
    const QDir devices(plugins.filePath(QStringLiteral("DeviceInterface")));
    // The program is copied, not linked, because on Linux a running program's path resolves to the
    // link's target, which would lead back to the build's folder. The copy also fails if the
    // target exists, so each call needs a fresh folder.
    const bool made = QFile::copy(orvantaProgram(), program) && linkInto(devices, QStringLiteral(TALVEK_PLUGIN_FILE))
                      && linkInto(devices, QStringLiteral(SCRIPTED_GAMEPAD_PLUGIN_FILE))
                      && QFile::link(QStringLiteral(ORVANTA_BINARY_DIR "/plugins/geoservices"),
                                     plugins.filePath(QStringLiteral("geoservices")));
    return made ? program : QString();
}

ScriptedPad::ScriptedPad(const QString &script, const QString &name)
    : m_script(script)
    , m_name(name)
{
}

bool ScriptedPad::plug(const QList<int> &pressed) const
{
    // The list is the whole state, not a change: after plug({3}), a plain plug() writes a script
    // with no button pressed.
    QJsonArray buttons;
    for (int b : pressed)
        buttons.append(b);
    const QJsonObject pad {{"slot", 0}, {"name", m_name}, {"vendorId", 0x45e}, {"productId", 0x28e},
                           {"axes", 2}, {"buttons", 12},  {"pressed", buttons}};
    return write(QJsonArray {pad});
}

bool ScriptedPad::write(const QJsonArray &joysticks) const
{
    // QSaveFile writes to a temporary file and puts it in place of the script at commit(). Until
    // then, and after a failure, the previous script stays as it was.
    QSaveFile file(m_script);
    const QByteArray text = QJsonDocument(QJsonObject {{"joysticks", joysticks}}).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString writePadProfile(const QString &padName, int button, const QJsonArray &bridges)
{
    // A new id for each call gives each profile its own folder, even for the same pad name.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The path is resolved in the test's process, from its application name and environment, so
    // the program finds the profile only if its own resolve to the same folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/Gamepads/") + id;
    if (!QDir().mkpath(folder))
        return QString();
    // The "overlayFile" and "config" entries must match the names of the files written at the end.
    const QJsonObject meta {{"type", "GamepadDefinderMeta"},
                            {"version", 1},
                            {"id", id},
                            {"name", QStringLiteral("Manette de tir")},
                            {"overlayFile", "overlay.json"},
                            {"config", "configActionGamepad.json"},
                            {"deviceName", padName},
                            {"createdAt", "2026-12-01T08:00:00Z"},
                            {"modifiedAt", "2026-12-01T08:00:00Z"}};
    // Button 3 is titled "but_3", the same text padBridge puts in "stringKey".
    const QJsonObject node {{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                            {"title", QStringLiteral("but_%1").arg(button)},
                            {"pastille", QJsonObject {{"x", 0.30}, {"y", 0.45}, {"w", 0.08}, {"h", 0.08}}},
                            {"toolbox", QJsonObject {{"x", 0.50}, {"y", 0.25}, {"w", 0.30}, {"h", 0.16}}}};
    const QJsonObject overlay {{"type", "InteractiveOverlay"},
                               {"version", 2},
                               {"coordSpace", "background"},
                               {"bgMode", "Contain"},
                               {"nodes", QJsonArray {node}}};
    // The action profile the library gives every profile it makes, empty but
    // for the bridges asked for.
    QJsonObject actions;
    // The bridges are added after this loop because they are the one list that may hold entries.
    for (const char *member : {"signals", "onStartup", "onClose", "timers", "ref"})
        actions.insert(QLatin1String(member), QJsonArray());
    actions.insert(QStringLiteral("bridges"), bridges);
    // The first write that fails stops the rest, and the caller gets an empty path.
    const bool written = TestFiles::write(folder + QStringLiteral("/meta.json"), QJsonDocument(meta).toJson())
                         && TestFiles::write(folder + QStringLiteral("/overlay.json"), QJsonDocument(overlay).toJson())
                         && TestFiles::write(folder + QStringLiteral("/configActionGamepad.json"),
                                             QJsonDocument(actions).toJson());
    return written ? folder : QString();
}

QJsonObject padBridge(const QString &action, const QJsonArray &tasks, int button)
{
    // The source names device 0, the number ScriptedPad writes as its slot, and the button by its
    // "but_N" key.
    return {{"action", action},
            {"dst", tasks},
            {"src", QJsonObject {{"deviceType", "gamepade"},
                                 {"deviceId", 0},
                                 {"packetId", 1},
                                 {"stringKey", QStringLiteral("but_%1").arg(button)}}}};
}
