#pragma once

// The seven settings of the control settings page that follow the logged-in
// operator, in the order they are stored.
struct ControlSettingsValues
{
    int velocityPan = 0;
    int velocityTilt = 0;
    bool reverseCommand = false;
    int bboxWidth = 0;
    int bboxHeight = 0;
    bool recordLocaly = false;
    bool recordFerrolt = false;
};
