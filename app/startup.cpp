/*
 * Holds the separate steps of the program's start-up, from the graphics driver's cache and the
 * plug-in paths to the language, the settings check, the splash screen and the log console key.
 * The steps share no variables, but their order matters. loadStartupLanguage may write to the
 * settings, so keepUnreadableSettingsAside has to run before it. Its result is handed to
 * reportUnreadableSettings, whose text is translated only once the language is installed.
 */
#include "startup.h"

#include "shellprompts.h"
#include <app/logconsole/debuglogwindow.h>
#include <app/pages/languagelist.h>
#include <app/window/mainwindow.h>
#include <app/window/skelvanesplashscreen.h>

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QShortcut>
#include <QStorageInfo>
#include <QTranslator>

namespace {

// Mesa's cache index (65536 keys of 20 bytes, 1.25 MiB), with room left for
// the first shaders it stores.
constexpr qint64 shaderCacheRoomBytes = 4 * 1024 * 1024;

} // namespace

QString driverShaderCacheFolder()
{
    const QString name = QStringLiteral("mesa_shader_cache");
    // The order is the precedence, and an empty variable counts as unset. With
    // MESA_SHADER_CACHE_DIR=/tmp/a the answer is /tmp/a/mesa_shader_cache, whatever the other
    // variables say.
    for (const char *variable : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty())
            return QDir(folder).absoluteFilePath(name);
    }
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cacheHome.isEmpty())
        return QDir(cacheHome).absoluteFilePath(name);
    return QDir(QDir::homePath()).absoluteFilePath(QStringLiteral(".cache/") + name);
}

bool keepShaderCacheOffFullDisk()
{
    // Only the presence of these variables counts, not their value: whoever set one has already
    // decided, and it is left as it is.
    if (qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE") || qEnvironmentVariableIsSet("MESA_GLSL_CACHE_DISABLE"))
        return false;
    // The folder is made at the driver's first start: until then its room is
    // that of the nearest folder above it.
    QString folder = driverShaderCacheFolder();
    // If neither /home/a/.cache/mesa_shader_cache nor /home/a/.cache exists, /home/a is measured.
    // The root is its own parent, which ends the climb when nothing on the path exists.
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return false;
        folder = parent;
    }
    const QStorageInfo disk(folder);
    // A disk that cannot be measured leaves the cache on; exactly 4 MiB available is still enough.
    if (!disk.isValid() || !disk.isReady() || disk.bytesAvailable() >= shaderCacheRoomBytes)
        return false;
    // This reaches only the current process and the children it starts later, and it has to happen
    // before the driver opens its cache.
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qWarning().noquote() << QStringLiteral(
                                "[Startup] No room for the graphics driver's shader cache in %1 (%2 bytes "
                                "free): the cache is off for this run")
                                .arg(folder)
                                .arg(disk.bytesAvailable());
    return true;
}

// Extends the folders in which Qt looks for plug-ins. For a program in /opt/x/bin these are that
// folder itself, /opt/x/bin/plugins and /opt/x/plugins, the last two only if they exist.
// addLibraryPath puts a new path at the front, so the one added last is searched first.
void TestPluginMap()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString pluginsBesideExe = QDir(appDir).absoluteFilePath(QStringLiteral("plugins"));
    const QString pluginsInBuild =
        QDir(QDir(appDir).absoluteFilePath(QStringLiteral(".."))).absoluteFilePath(QStringLiteral("plugins"));

    qInfo() << "[TestPluginMap] appDir          =" << appDir;
    qInfo() << "[TestPluginMap] pluginsBesideExe=" << pluginsBesideExe;
    qInfo() << "[TestPluginMap] pluginsInBuild  =" << pluginsInBuild;

    QCoreApplication::addLibraryPath(appDir);
    bool found = false;
    for (const QString &root : {pluginsBesideExe, pluginsInBuild}) {
        if (QFileInfo(root).isDir()) {
            QCoreApplication::addLibraryPath(root);
            qInfo() << "[TestPluginMap] Added plugin root path" << root;
            found = true;
        }
    }
    if (!found)
        qWarning() << "[TestPluginMap] No plugins root found near" << appDir << "(expected 'plugins' or '../plugins').";
    qInfo() << "[TestPluginMap] Library paths:" << QCoreApplication::libraryPaths();
}

// Takes the language code from the settings, else from the legacy settings, else from the system.
// When the file of that code does not load, the system's language and finally English can take its
// place.
void loadStartupLanguage(QTranslator &translator, QApplication &app)
{
    const QString key = LanguageList::settingsKey();
    QSettings settings;
    QString code = settings.value(key).toString();
    if (code.isEmpty()) {
        const QSettings legacy(QStringLiteral("Dorwell"), QStringLiteral("Brennic"));
        const QString legacyCode = legacy.value(key).toString();
        if (!legacyCode.isEmpty()) {
            // Copied once: the next start finds the code in the current settings and does not read
            // the legacy ones.
            settings.setValue(key, legacyCode);
            code = legacyCode;
        }
    }
    const QString systemName = QLocale::system().name();
    if (code.isEmpty())
        code = LanguageList::systemCode();

    QString path = LanguageList::translationPath(code);
    qDebug().noquote() << QStringLiteral("Tentative de chargement de la langue: ") + path;
    if (!translator.load(path)) {
        qWarning().noquote() << QStringLiteral("Erreur: Impossible de charger le fichier de langue '") + code
                                    + QStringLiteral("'.");
        if (systemName != code) {
            code = LanguageList::systemCode();
            path = LanguageList::translationPath(code);
            qDebug().noquote() << QStringLiteral("Tentative avec la langue du système: ") + path;
            if (!translator.load(path)) {
                qWarning().noquote() << QStringLiteral(
                    "Erreur: Impossible de charger la langue du système. "
                    "Utilisation de l'anglais par défaut.");
                code = QStringLiteral("en");
                path = LanguageList::translationPath(code);
                (void)translator.load(path);
            }
        }
    }
    // The application keeps only a pointer, so the caller's translator must outlive its use. The
    // layout direction is read from the translator and therefore has to follow the loading. If no
    // file loaded, the texts appear as written in the source.
    app.installTranslator(&translator);
    app.setLayoutDirection(LanguageList::direction(translator));
}

// Has to run before the first write to the settings, which would drop what could not be parsed.
// The original file stays in place. An empty file in the result means that nothing was wrong; a
// file without a copy means that the copying failed.
UnreadableSettings keepUnreadableSettingsAside()
{
    QSettings settings;
    // The status says FormatError only once the file has been parsed.
    (void)settings.allKeys();
    if (settings.status() != QSettings::FormatError)
        return {};
    UnreadableSettings found;
    found.file = settings.fileName();
    // QFile::copy refuses to overwrite, so the time stamp, down to the millisecond, gives each
    // copy a name of its own and keeps earlier ones.
    const QString copy = found.file + QStringLiteral(".corrupt-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    if (QFile::copy(found.file, copy)) {
        found.copy = copy;
        qWarning().noquote() << "[Startup] Unreadable settings file" << found.file << "copied to" << copy;
    } else {
        qWarning().noquote() << "[Startup] Unreadable settings file" << found.file << "could not be copied";
    }
    return found;
}

// Expects the result of keepUnreadableSettingsAside and does nothing when its file is empty. It
// opens a message box, so the application object must exist.
void reportUnreadableSettings(const UnreadableSettings &found)
{
    if (found.file.isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(found.file);
    const QString text = found.copy.isEmpty()
                             ? QCoreApplication::translate(
                                   "Startup",
                                   "Le fichier des réglages %1 est en partie illisible et n'a pas pu être copié : "
                                   "les réglages illisibles seront perdus à la prochaine modification.")
                                   .arg(file)
                             : QCoreApplication::translate(
                                   "Startup",
                                   "Le fichier des réglages %1 est en partie illisible : une copie en a été "
                                   "gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.")
                                   .arg(file, QDir::toNativeSeparators(found.copy));
    ShellPrompts::warning(nullptr, QCoreApplication::translate("Startup", "Réglages"), text);
}

QString startupLoggingRules()
{
    // One rule per line. The first names no message type and so silences warnings too, while the
    // two ".debug" rules leave the higher levels of their categories alone.
    return QStringLiteral(
        "com.talvek.skelvane.DeviceLinker=false\n"
        "ros.bridge.debug=false\n"
        "MapController.Footprint.debug=false\n"
        "algotabs.info=true\n"
        "algotabs.warning=true\n");
}

// Shows the splash screen in place of the main window and swaps the two when it has finished. The
// splash screen then deletes itself, so the returned pointer must not be used after that.
SkelvaneSplashScreen *showSplashScreen(MainWindow *window)
{
    auto *splash = new SkelvaneSplashScreen();
    splash->show();
    // Copied once by hand, since the signal reports only later changes. With splash as the context
    // object, the connection ends when the splash screen is deleted.
    splash->setProperty("progressValue", window->property("startingValue"));
    QObject::connect(window, &MainWindow::startingValueChanged, splash,
                     [window, splash] { splash->setProperty("progressValue", window->property("startingValue")); });
    QObject::connect(
        splash, &SkelvaneSplashScreen::finished, splash,
        [window, splash] {
            splash->hide();
            // The direct connection runs this inside the splash screen's own signal, so deletion
            // waits for the event loop instead of destroying the sender during its call.
            splash->deleteLater();
            window->show();
        },
        Qt::DirectConnection);
    return splash;
}

QShortcut *bindLogConsoleKey(MainWindow *window)
{
    // The window owns the shortcut and deletes it.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F12), window);
    // F12 works only while this window is the active one, whichever of its widgets has the focus.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &DebugLogWindow::toggle);
    return shortcut;
}
