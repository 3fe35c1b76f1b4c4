#include "debuglogwindow.h"
#include "devicemanager.h"
#include "thememanager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QShortcut>
#include <QSurfaceFormat>

namespace {

// Adds the program's folder and the "plugins" folders beside it to Qt's
// library paths, so Qt finds our plug-ins from an installed tree and from the
// build tree alike.
void TestPluginMap()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString pluginsBesideExe = QDir(appDir).absoluteFilePath(QStringLiteral("plugins"));
    const QString pluginsInBuild = QDir(QDir(appDir).absoluteFilePath(QStringLiteral(".."))).absoluteFilePath(QStringLiteral("plugins"));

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_LOGGING_RULES", "qt.qml.debug=true;qt.qml.info=true;qt.qml.binding.debug=true;qt.quick.debug=true");

    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("talvek.fr"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.28"));

    ThemeManager *theme = ThemeManager::instance();
    theme->applySystemTheme();
    theme->startSystemThemeWatch();
    theme->installAppEventFilter();
    QApplication::setWindowIcon(theme->logo(QSize(256, 256)));

    TestPluginMap();

    QApplication::setQuitOnLastWindowClosed(true);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvanta"));
    parser.addHelpOption();
    const QCommandLineOption logUiOption(QStringList{QStringLiteral("l"), QStringLiteral("logui")},
                                         QStringLiteral("Affiche la console de debug QLoggingCategory."));
    parser.addOption(logUiOption);
    parser.process(app);

    const QString rules = QStringLiteral("com.talvek.skelvane.DeviceLinker=false\n"
                                         "ros.bridge.debug=false\n"
                                         "MapController.Footprint.debug=false\n"
                                         "algotabs.info=true\n"
                                         "algotabs.warning=true\n");
    QLoggingCategory::setFilterRules(rules);
    DebugLogWindow::startup(parser.isSet(logUiOption) || qEnvironmentVariableIsSet("OV_LOG_UI"), rules);

    // Until the main window exists, the program shows which device plug-ins
    // its host has loaded.
    DeviceManager *manager = DeviceManager::instance();
    QLabel window(QStringLiteral("Orvanta — device plug-ins: %1")
                      .arg(manager->types().join(QStringLiteral(", "))));
    window.setWindowTitle(QStringLiteral("Orvanta"));
    window.resize(640, 360);
    window.setWindowIcon(theme->logo(QSize(256, 256)));
    QObject::connect(theme, &ThemeManager::themeChanged, &window, [&window, theme] {
        window.setWindowIcon(theme->logo(QSize(256, 256)));
        QApplication::setWindowIcon(theme->logo(QSize(256, 256)));
    });
    window.show();

    auto *logShortcut = new QShortcut(QKeySequence(Qt::Key_F12), &window);
    logShortcut->setContext(Qt::WindowShortcut);
    QObject::connect(logShortcut, &QShortcut::activated, &DebugLogWindow::toggle);

    const int result = app.exec();
    DeviceManager::destroyInstance();
    return result;
}
