#pragma once

#include <QSize>

// How the operator arranged the control page.
struct LayoutState
{
    QSize mapSize;
    QSize pipSize;
    bool pipEnabled = false;
    bool mapVisible = true;
    bool joystickVisible = false;
    bool videoEnabled = false;
};
