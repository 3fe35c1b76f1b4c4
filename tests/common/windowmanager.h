#pragma once

#include <QProcess>

// A real window manager (openbox) on the test's X server, for as long as
// this object lives: without one, translucent pop-ups come inside black
// rectangles, focus arrives late and nothing moves a window by its frame.
class WindowManager
{
public:
    WindowManager() = default;
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;
    ~WindowManager();

    // False when openbox does not start or never manages windows.
    bool start();

private:
    static bool named();
    static bool mapsWindows();

    QProcess m_openbox;
};
