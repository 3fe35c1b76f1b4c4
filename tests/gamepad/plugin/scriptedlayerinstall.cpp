#include "scriptedjoystickbackend.h"

#include <QtGlobal>

#include <memory>

namespace {

std::unique_ptr<ScriptedJoystickBackend> scripted;

// The tests' build of the plug-in plays its joysticks from the script file
// as soon as it is loaded, before the host asks for the gamepad list.
void installScriptedLayer()
{
    scripted = std::make_unique<ScriptedJoystickBackend>(qEnvironmentVariable(ScriptedJoystickBackend::ScriptVariable));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(installScriptedLayer)
