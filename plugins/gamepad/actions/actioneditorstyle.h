#pragma once

#include <QString>

// The dark look of the gamepad's action editors, drawn over the controller's
// picture whatever theme the program wears.
QString actionEditorStyleSheet();
