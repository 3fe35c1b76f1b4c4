#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// An operator's laptop, the screen the look of the program is judged on.
constexpr QSize laptopScreenSize(1366, 768);

// A private X server with a laptop's screen, for one test program alone,
// stopped with this object. It starts without a Qt application, so that a
// test can point its own application at it before making one.
class LaptopScreen
{
public:
    LaptopScreen() = default;
    LaptopScreen(const LaptopScreen &) = delete;
    LaptopScreen &operator=(const LaptopScreen &) = delete;
    ~LaptopScreen();

    // False when the server did not start.
    bool start();
    QString display() const;
    // This process's windows go to the screen: called before the
    // application is made.
    void useForThisProcess() const;

    // The whole screen as the operator sees it; null when it cannot be
    // taken.
    QImage shot() const;
    bool click(const QPoint &at) const;
    // The right button, where a context menu opens.
    bool rightClick(const QPoint &at) const;
    // Turns the wheel at `at` by `notches`, down the page when positive.
    bool scroll(const QPoint &at, int notches) const;
    bool hover(const QPoint &at) const;
    // Presses the left button at `from`, moves to `to` in `steps` moves and
    // holds the button there, as an operator holds a stick; release() lets it
    // go.
    bool press(const QPoint &from, const QPoint &to, int steps = 8) const;
    bool release() const;
    // Types `text` into the window that has the focus, and presses `keys`
    // (xdotool's names, "ctrl+a"), as an operator at the keyboard.
    bool type(const QString &text) const;
    bool key(const QString &keys) const;
    // Holds `keys` down until keyUp(), as a modifier held over a drag.
    bool keyDown(const QString &keys) const;
    bool keyUp(const QString &keys) const;

private:
    bool startOn(int number);
    // Whether a client reaches the server.
    bool reachable() const;
    void stop();
    bool xdotool(const QStringList &arguments) const;

    pid_t m_server = -1;
    QString m_display;
};
