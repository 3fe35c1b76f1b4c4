#pragma once

#include <QString>

class MainWindow;
class QApplication;
class QShortcut;
class QTranslator;
class SkelvaneSplashScreen;

// The steps of the program's start-up that main() takes in turn.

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
