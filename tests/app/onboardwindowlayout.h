#pragma once

#include "programrun.h"

#include <laptopscreen.h>
#include <onboardsimprocess.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

// Where the onboard computer's configuration window and the main window's
// media page put what the operator clicks and looks at, for the tests that
// drive the real program on a laptop's screen, and the board those tests
// give the program.
namespace OnboardWindowLayout {

// The controls, from the configuration window's top-left corner at the size
// it takes on this screen (1180 x 680).
inline const QPoint emailField(316, 35);
// The e-mail field's left edge, painted in the focus colour while the field
// has the keyboard.
inline const QPoint emailFieldEdge(195, 35);
inline const QColor focusFrame(110, 200, 215);
inline const QPoint settingsTab(69, 81);
inline const QPoint systemTab(157, 81);
inline const QPoint updateTab(241, 81);
inline const QPoint loadButton(1074, 555);
inline const QPoint updateButton(1074, 603);
inline const QPoint exposureField(265, 280);
inline const QPoint exposureText(157, 280);
inline const QPoint exportButton(1100, 627);
inline const QPoint addressField(620, 163);
inline const QPoint addressText(99, 163);
inline const QPoint applyButton(1106, 277);
// The media page's button in the main window's side bar, from the main
// window's top-left corner, for an operator of the user level.
inline const QPoint mediaPageButton(28, 243);

// The board's ROS nodes and parameters, and what its media folder holds.
inline const QString rosTable = QStringLiteral(ORVANTA_SOURCE_DIR "/tests/device/data/rosforms/graph.json");
inline const QStringList mediaNames {QStringLiteral("Missions"), QStringLiteral("vol-0412.mp4"),
                                     QStringLiteral("cible-nord.jpg")};

// Fills the board's media folder at MEDIAROOT: a folder, then files of 4 KiB.
inline bool putMedia(const QString &mediaRoot)
{
    if (!QDir(mediaRoot).mkdir(mediaNames[0]))
        return false;
    for (const QString &name : mediaNames.mid(1)) {
        QFile file(mediaRoot + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(4096, 'm')) != 4096)
            return false;
    }
    return true;
}

// Whether the field whose face starts at `inWindow` of the window at
// `window` is there and shows text: a dark face, with light pixels over the
// 60 pixels to the right.
inline bool showsText(const QImage &screen, const QPoint &window, const QPoint &inWindow)
{
    const QPoint start = window + inWindow;
    if (qGray(screen.pixel(start)) > 100)
        return false;
    for (int x = 1; x < 60; ++x) {
        if (qGray(screen.pixel(start + QPoint(x, 0))) > 170)
            return true;
    }
    return false;
}

// Opens the configuration window from the card's menu as an operator does:
// a right click on the card, then "Settings" (the menu's second entry, below
// and right of the pointer) and "Configuration" (first in the submenu to its
// right) with the keyboard. SHOOT, when given, is called with "menu" and
// "submenu" as each shows. The window's X id once it shows alone, empty when
// it did not.
inline QString openConfiguration(const LaptopScreen &screen, const QRect &card,
                                 const std::function<void(const QString &)> &shoot = {})
{
    const auto changed = [&](const QImage &before, const QRect &area) {
        return screen.shot().copy(area) != before.copy(area);
    };
    const QRect menuArea(card.center() + QPoint(10, 10), QSize(60, 60));
    const QRect submenuArea(card.center() + QPoint(100, 40), QSize(60, 20));
    QImage before = screen.shot();
    if (!screen.rightClick(card.center())
        || !waitStep(QStringLiteral("the card's menu"), [&] { return changed(before, menuArea); }))
        return QString();
    if (shoot)
        shoot(QStringLiteral("menu"));
    before = screen.shot();
    if (!screen.key(QStringLiteral("Down")) || !screen.key(QStringLiteral("Down"))
        || !screen.key(QStringLiteral("Right"))
        || !waitStep(QStringLiteral("the Settings submenu"), [&] { return changed(before, submenuArea); }))
        return QString();
    if (shoot)
        shoot(QStringLiteral("submenu"));
    if (!screen.key(QStringLiteral("Return")))
        return QString();
    // One window: a search while the server maps it may list it twice for a
    // moment, so the count is awaited rather than read once.
    QStringList windows;
    const bool alone = waitStep(QStringLiteral("the configuration window, alone"), [&] {
        windows = visibleWindows(QStringLiteral("^Ferrolt - Configuration$"));
        return windows.size() == 1;
    });
    if (!alone)
        qWarning().noquote() << "configuration windows:" << windows.join(QLatin1Char(' '));
    return alone ? windows.first() : QString();
}

// Types the board's account into the bar of the configuration window
// WINDOW (its X id) and connects with Enter. The window has the keyboard
// first, and the e-mail field shows its focus frame before the operator
// types: without a window manager, and on a busy machine, a window just
// mapped may take the keys only after the first ones went elsewhere.
inline bool logInOnboard(const LaptopScreen &screen, const QString &window)
{
    if (!focusWindow(window))
        return false;
    const QPoint origin = windowGeometry(window).topLeft();
    const auto focused = [&] {
        const QColor edge = screen.shot().pixelColor(origin + emailFieldEdge);
        return qAbs(edge.red() - focusFrame.red()) <= 30 && qAbs(edge.green() - focusFrame.green()) <= 30
               && qAbs(edge.blue() - focusFrame.blue()) <= 30;
    };
    return screen.click(origin + emailField) && waitStep(QStringLiteral("the e-mail field, focused"), focused)
           && screen.type(OnboardSimProcess::email) && screen.key(QStringLiteral("Tab"))
           && screen.type(OnboardSimProcess::password) && screen.key(QStringLiteral("Tab"))
           && screen.type(OnboardSimProcess::sudoPassword) && screen.key(QStringLiteral("Return"));
}

} // namespace OnboardWindowLayout
