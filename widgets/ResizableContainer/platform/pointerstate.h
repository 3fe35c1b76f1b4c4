#pragma once

#include <optional>

// The state of the pointer's buttons asked of the window system itself.
// While the system moves a window by its title bar the program receives no
// mouse events, so Qt's own record of the buttons says nothing about them.
class PointerState
{
public:
    // Whether the primary button is held right now; empty where the window
    // system cannot tell.
    static std::optional<bool> leftButtonDown();
};
