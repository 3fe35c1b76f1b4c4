#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <algorithm>

// Where the program's control page puts what the operator clicks and looks
// at, for the tests that drive the real program on a laptop's screen.
namespace ControlPageLayout {

// The controls, from the main window's top-left corner at the size it
// takes on this screen (1077 x 768).
inline const QPoint controlPageButton(28, 183);
inline const QPoint cam1(87, 25);
inline const QPoint cam2(159, 25);
inline const QPoint tracking(482, 748);
inline const QPoint follow(557, 748);
inline const QPoint detection(637, 748);
inline const QPoint nextTarget(705, 748);
inline const QPoint stickCentre(969, 668);
inline const QPoint zoomPlus(960, 230);
inline const QPoint zoomTrack(960, 380);
// Inside the camera buttons, clear of their text: blue when checked.
inline const QPoint cam1Face(68, 15);
inline const QPoint cam2Face(140, 15);
// A row across the video, clear of the page's panels: the test pattern's
// colour bars where the main view plays its stream, black and white where it
// shows its placeholder.
inline constexpr int videoRow = 300;
inline constexpr int videoLeft = 100;
inline constexpr int videoRight = 900;

// The capture side: the photo / video toggle, the capture button, and in
// the settings panel the capture sends to, the local recording box.
inline const QPoint captureToggle(1035, 203);
inline const QPoint captureButton(1035, 401);
inline const QPoint recordLocally(665, 333);

// Whether the page shows the video on the picture of the screen `shot`, the
// main window's top-left corner at `window`: most of the row is in colour.
inline bool videoShown(const QImage &shot, const QPoint &window)
{
    int samples = 0;
    int coloured = 0;
    for (int x = videoLeft; x < videoRight; x += 4, ++samples) {
        const QColor c = shot.pixelColor(window + QPoint(x, videoRow));
        coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 100;
    }
    return coloured * 10 > samples * 6;
}

// Whether the button whose face lies at `inWindow` shows as checked.
inline bool checkedFace(const QImage &shot, const QPoint &window, const QPoint &inWindow)
{
    const QColor face = shot.pixelColor(window + inWindow);
    return face.blue() - face.red() > 80;
}

} // namespace ControlPageLayout
