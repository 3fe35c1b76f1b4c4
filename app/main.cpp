#include "instanceguard.h"
#include "platform/processpriority.h"
#include "startup.h"
#include <app/logconsole/debuglogwindow.h>
#include <app/theme/thememanager.h>
#include <app/window/mainwindow.h>

#include <gamepad/overlay/overlaylines.h>
#include <gamepad/overlay/toucharea.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QFont>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QTranslator>

#include <memory>

namespace {

constexpr int instanceTimeoutMs = 7000;
const QSize logoIconSize(256, 256);

} // namespace

int main(int argc, char **argv)
{
    if (!ProcessPriority::raiseProcess())
        qDebug() << "Impossible de définir la priorité du processus.";
    if (!ProcessPriority::raiseCurrentThread())
        qDebug() << "Impossible de définir la priorité du thread principal.";
    ProcessPriority::disableThreadPowerThrottling();
    ProcessPriority::disableProcessPowerThrottling();

    // Before QApplication: the platform plug-in may start the graphics
    // driver, which reads the setting once.
    keepShaderCacheOffFullDisk();

    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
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
    // The gamepad overlay's widgets are known to the meta-type system by
    // name, although the program itself makes none of them.
    qRegisterMetaType<HostOverlay::OverlayLines *>();
    qRegisterMetaType<HostOverlay::TouchArea *>();
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("talvek.fr"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.28"));
    // Before anything writes the settings: a write would drop what Qt could
    // not parse.
    const UnreadableSettings unreadableSettings = keepUnreadableSettingsAside();

    ThemeManager *theme = ThemeManager::instance();
    theme->applySystemTheme();
    theme->startSystemThemeWatch();
    theme->installAppEventFilter();
    QApplication::setWindowIcon(theme->logo(logoIconSize));

    TestPluginMap();

    QTranslator translator;
    loadStartupLanguage(translator, app);

    QApplication::setQuitOnLastWindowClosed(true);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &QCoreApplication::quit);

    // The command line is read before the single-instance guard: --help,
    // --version and a mistyped option answer and end here, without asking to
    // close a running instance.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvanta"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption logUiOption(
        QStringList {QStringLiteral("l"), QStringLiteral("logui")},
        QCoreApplication::translate("Startup", "Affiche la console de debug QLoggingCategory."));
    parser.addOption(logUiOption);
    parser.process(app);

    InstanceGuard guard(QStringLiteral("Orvanta"));
    if (!guard.acquire(nullptr, instanceTimeoutMs))
        return 0;
    reportUnreadableSettings(unreadableSettings);

    int result = 0;
    {
        const QString rules = startupLoggingRules();
        QLoggingCategory::setFilterRules(rules);

        const bool openConsole = parser.isSet(logUiOption) || qEnvironmentVariableIsSet("OV_LOG_UI");
        DebugLogWindow::startup(openConsole, rules);

        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
        QApplication::setFont(font);

        // The pages are built during the splash screen's second rather than
        // before it shows.
        MainWindow window(nullptr, MainWindow::PageBuild::DuringStartup);
        window.setWindowIcon(theme->logo(logoIconSize));
        window.setWindowTitle(QStringLiteral("Orvanta"));
        QObject::connect(theme, &ThemeManager::themeChanged, &window, [&window, theme] {
            window.setWindowIcon(theme->logo(logoIconSize));
            QApplication::setWindowIcon(theme->logo(logoIconSize));
        });

        showSplashScreen(&window);
        bindLogConsoleKey(&window);

        result = QApplication::exec();
    }
    return result;
}
