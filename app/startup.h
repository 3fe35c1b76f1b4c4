#pragma once

#include <QString>

class MainWindow;
class QApplication;
class QShortcut;
class QTranslator;
class SkelvaneSplashScreen;

// The steps of the program's start-up that main() takes in turn.

// Mesa keeps the shaders it compiles in a folder of the user's cache and maps
// the index of that cache into memory: on a disk with no room left, the
// first access through the mapping ends the program with SIGBUS before its
// window shows. When the disk of that folder has less room than the index
// needs, the driver's cache is turned off for this run (its shaders are then
// compiled again at each start); a choice the environment already makes is
// kept. True when the cache was turned off. Runs before the first OpenGL
// context, which reads the setting.
bool keepShaderCacheOffFullDisk();
// The folder Mesa keeps its shader cache in, from the variables it reads.
QString driverShaderCacheFolder();

// Adds the program's folder and the "plugins" folders beside it and beside
// its parent folder to Qt's library paths, and logs them.
void TestPluginMap();

// Loads the translation of the saved language (or of a legacy installation's,
// or of the system's) into `translator`, falling back to the system language
// and then to English, and installs it into `app` whatever came of it.
void loadStartupLanguage(QTranslator &translator, QApplication &app);

// The settings file when Qt cannot parse it: copied beside itself as
// "<file>.corrupt-<time>" before anything rewrites it (the next write drops
// whatever could not be read). Empty when the file reads well or is missing;
// `copy` is empty when the copy could not be made.
struct UnreadableSettings
{
    QString file;
    QString copy;
};
UnreadableSettings keepUnreadableSettingsAside();
// Tells the operator, once, what keepUnreadableSettingsAside() found.
void reportUnreadableSettings(const UnreadableSettings &found);
// The logging filter rules the program starts with.
QString startupLoggingRules();

// Shows the splash screen, lets it follow the window's start-up value, and
// replaces it by the window when it has finished.
SkelvaneSplashScreen *showSplashScreen(MainWindow *window);

// F12 on the main window shows and hides the log console.
QShortcut *bindLogConsoleKey(MainWindow *window);
