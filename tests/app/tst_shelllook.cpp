#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/logconsole/debuglogwindow.h>
#include <app/pages/plugininterface.h>
#include <app/pages/signupdialog.h>
#include <app/theme/thememanager.h>
#include <app/window/mainwindow.h>
#include <widgets/toggle/qtoggle.h>

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <laptopscreen.h>
#include <screenshotpath.h>

#include <memory>

// The shell as an operator first meets it on a laptop: a screen of
// 1366 x 768 of this test's own, both themes. Checks the colours that matter
// with pixel probes and leaves pictures in the build folder for a person to
// look at: shell-<page>-<theme>.png.
namespace {

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int countColor(const QImage &image, const QColor &color, int tolerance = 2)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance && std::abs(pixel.green() - color.green()) <= tolerance
                && std::abs(pixel.blue() - color.blue()) <= tolerance)
                ++found;
        }
    }
    return found;
}

int brightest(const QImage &image)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, image.pixelColor(x, y).lightness());
    }
    return most;
}

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

void save(QWidget *widget, const QString &name, const QString &theme)
{
    QVERIFY(widget->grab().save(screenshotPath(QStringLiteral("shell-%1-%2.png").arg(name, theme))));
}

User administrator()
{
    User user;
    user.pseudo = QStringLiteral("ana");
    user.firstName = QStringLiteral("Ana");
    user.lastName = QStringLiteral("Roy");
    user.image = QStringLiteral(":/Avatars/Ressources/assets/fille.png");
    user.level = User::AdministratorLevel;
    return user;
}

// The main window in `theme`, shown, with an administrator's session
// restored at start (the welcome page then shows the plug-in cards); null
// when the theme or the window did not come up.
std::unique_ptr<MainWindow> openAsAdministrator(const QString &theme)
{
    if (!ThemeManager::instance()->applyTheme(theme))
        return nullptr;
    UserAccess::instance()->login(administrator());
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

} // namespace

class tst_ShellLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        useProgramIdentity();
        QCOMPARE(QGuiApplication::primaryScreen()->size(), laptopScreenSize);
        ThemeManager::instance()->installAppEventFilter();
    }

    void init()
    {
        endSession();
        QSettings().clear();
    }

    void cleanup() { endSession(); }

    void defaultGeometryFitsAndIsCentred()
    {
        MainWindow window;
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()), qPrintable(QDebug::toString(window.frameGeometry())));
        QVERIFY(std::abs(window.geometry().center().x() - available.center().x()) <= 1);
        QVERIFY(std::abs(window.geometry().center().y() - available.center().y()) <= 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(available.contains(window.frameGeometry()));
        // The footer's clock is on screen.
        auto *clock = child<QWidget>(&window, "labelSystemDate");
        QVERIFY(available.contains(QRect(clock->mapToGlobal(QPoint(0, 0)), clock->size())));
    }

    void restoredGeometryIsFitted_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::newRow("larger than the screen") << QRect(200, 150, 1900, 1150);
        QTest::newRow("partly off screen") << QRect(900, 500, 1000, 700);
        QTest::newRow("fits") << QRect(100, 80, 1100, 600);
    }

    void restoredGeometryIsFitted()
    {
        QFETCH(QRect, saved);
        QSettings settings;
        settings.setValue(QStringLiteral("MainWindow/normalGeometry"), saved);
        MainWindow window;
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.geometry()), qPrintable(QDebug::toString(window.geometry())));
        if (available.contains(saved))
            QCOMPARE(window.geometry(), saved);
        else
            QCOMPARE(window.size(), saved.size().boundedTo(available.size()));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    // The welcome page with a plug-in card, the debug and tuning page with a
    // tuning widget's push button, the side bar after log-out.
    void pages()
    {
        QFETCH(QString, theme);
        const std::unique_ptr<MainWindow> shown = openAsAdministrator(theme);
        QVERIFY(shown);
        MainWindow &window = *shown;
        QTRY_VERIFY(!window.findChildren<PluginInterface *>().isEmpty());
        QCoreApplication::sendPostedEvents();
        save(&window, QStringLiteral("welcome"), theme);

        // The card's switch draws its track and knob only: around them the
        // card shows through, with no box of the theme's window colour.
        PluginInterface *card = window.findChildren<PluginInterface *>().constFirst();
        auto *toggle = child<QToggle>(card, "toggleSearchDevice");
        const QImage cardImage = card->grab().toImage();
        const QPoint corner = toggle->mapTo(card, QPoint(0, 0));
        const QColor inCorner = cardImage.pixelColor(corner);
        const QColor beside = cardImage.pixelColor(corner - QPoint(3, 0));
        QVERIFY2(distance(inCorner, beside) < 12, qPrintable(inCorner.name() + " " + beside.name()));

        QTest::mouseClick(child<QToolButton>(&window, "toolButtonDebug"), Qt::LeftButton);
        auto *tabs = child<QTabWidget>(&window, "tabWidget");
        QTRY_VERIFY(tabs->count() > 0);
        QWidget *tuning = tabs->widget(0)->findChild<QWidget *>(QStringLiteral("VideoTuningWidget"));
        QVERIFY(tuning);
        auto *layout = new QVBoxLayout(tuning);
        auto *button = new QPushButton(QStringLiteral("Appliquer le réglage"), tuning);
        button->setMinimumSize(220, 44);
        layout->addWidget(button, 0, Qt::AlignLeft);
        layout->addStretch();
        QTRY_VERIFY(button->isVisible());
        QCoreApplication::sendPostedEvents();
        save(&window, QStringLiteral("debug"), theme);
        // Blue with white text in both themes: the page keeps its own colours,
        // and its white is the theme's white, not the logo's slate.
        const QImage buttonImage = button->grab().toImage();
        QCOMPARE(buttonImage.pixelColor(6, buttonImage.height() / 2), QColor("#2563EB"));
        QVERIFY(countColor(buttonImage, Qt::white, 8) > 20);
        QCOMPARE(countColor(buttonImage, QColor("#30495A"), 8), 0);

        // After log-out the side bar's buttons are disabled, and look it.
        auto *welcome = child<QToolButton>(&window, "toolButtonWelcome");
        const int enabledIcon = brightest(welcome->grab().toImage());
        // As the operator does it: the user menu's log-out button.
        QTest::mouseClick(child<QPushButton>(&window, "pushButtonLogOut"), Qt::LeftButton);
        QTRY_VERIFY(!welcome->isEnabled());
        QCoreApplication::sendPostedEvents();
        save(&window, QStringLiteral("loggedout"), theme);
        const int disabledIcon = brightest(welcome->grab().toImage());
        QVERIFY2(disabledIcon < enabledIcon - 60,
                 qPrintable(QStringLiteral("%1 %2").arg(enabledIcon).arg(disabledIcon)));
    }

    // Every other page and pop-up of the shell, for a person to look at:
    // each either follows the theme or keeps its own look whole.
    void otherSurfaces_data() { pages_data(); }

    void otherSurfaces()
    {
        QFETCH(QString, theme);
        const std::unique_ptr<MainWindow> shown = openAsAdministrator(theme);
        QVERIFY(shown);
        MainWindow &window = *shown;
        for (const char *button : {"toolButtonConfiguration", "toolButtonMission", "toolButtonMedia"}) {
            // The side bar's buttons: the control page has a media button too.
            QTest::mouseClick(child<QToolButton>(child(&window, "widgetSideBar"), button), Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            save(&window, QString::fromLatin1(button).mid(10).toLower(), theme);
        }

        QTest::mouseClick(child<QToolButton>(&window, "toolButtonWelcome"), Qt::LeftButton);
        auto *menu = child<QWidget>(&window, "UserMenu");
        whenModal<QDialog>([&](QDialog *about) {
            QVERIFY(QTest::qWaitForWindowExposed(about));
            save(about, QStringLiteral("about"), theme);
            about->accept();
        });
        QTest::mouseClick(child<QPushButton>(menu, "pushButtonAbout"), Qt::LeftButton);
        menu->resize(menu->sizeHint());
        save(menu, QStringLiteral("usermenu"), theme);

        QTest::mouseClick(child<QPushButton>(menu, "pushButtonLogOut"), Qt::LeftButton);
        auto *login = child<QWidget>(&window, "LoginMenu");
        login->resize(login->sizeHint());
        save(login, QStringLiteral("loginmenu"), theme);
        SignUpDialog dialog(SignUpDialog::SignUp, login);
        dialog.setFixedWidth(417);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        save(&dialog, QStringLiteral("signup"), theme);
        whenModal<QMessageBox>([&](QMessageBox *box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            save(box, QStringLiteral("messagebox"), theme);
            box->accept();
        });
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonOk"), Qt::LeftButton);
    }

    void console_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("light") << "light" << QStringList {"#3a3a3a", "#555555", "#8a4a00", "#a81818"};
        QTest::newRow("dark") << "dark" << QStringList {"#e8e8e8", "#bfbfbf", "#ffb86c", "#ff5555"};
    }

    // A line of each level, readable on the view in either theme.
    void console()
    {
        QFETCH(QString, theme);
        QFETCH(QStringList, levels);
        QVERIFY(ThemeManager::instance()->applyTheme(theme));
        DebugLogWindow *window = DebugLogWindow::ensureWindow();
        window->resize(laptopScreenSize.width() - 100, 500);
        auto *view = child<QTextEdit>(window, "view");
        view->clear();
        window->appendLog(QtDebugMsg, QStringLiteral("orvanta.video"), QString(), 0,
                          QStringLiteral("DEBUG décodeur prêt"));
        window->appendLog(QtInfoMsg, QString(), QStringLiteral("video/decoder.cpp"), 120,
                          QStringLiteral("INFO 1920x1080"));
        window->appendLog(QtWarningMsg, QStringLiteral("orvanta.link"), QString(), 0, QStringLiteral("WARNING lent"));
        window->appendLog(QtCriticalMsg, QStringLiteral("orvanta.link"), QString(), 0,
                          QStringLiteral("CRITICAL perdu"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        save(window, QStringLiteral("console"), theme);

        const QImage image = view->viewport()->grab().toImage();
        const QColor background = image.pixelColor(image.width() - 4, image.height() - 4);
        for (const QString &level : std::as_const(levels)) {
            QVERIFY2(countColor(image, QColor(level)) > 10, qPrintable(level));
            QVERIFY2(contrast(QColor(level), background) >= 4.5, qPrintable(level + " on " + background.name()));
        }
        window->hide();
    }

    // Lines shown before a theme change take the new theme's colours.
    void consoleFollowsTheme()
    {
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("dark")));
        DebugLogWindow *window = DebugLogWindow::ensureWindow();
        auto *view = child<QTextEdit>(window, "view");
        view->clear();
        window->appendLog(QtInfoMsg, QStringLiteral("orvanta"), QString(), 0, QStringLiteral("avant"));
        QVERIFY(view->toHtml().contains(QStringLiteral("#bfbfbf")));
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
        QVERIFY(!view->toHtml().contains(QStringLiteral("#bfbfbf")));
        QVERIFY(view->toHtml().contains(QStringLiteral("#555555")));
    }
};

int main(int argc, char **argv)
{
    // A screen of this test's own: the one run-test.sh gives is larger.
    LaptopScreen screen;
    if (!screen.start()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    screen.useForThisProcess();
    QApplication app(argc, argv);
    tst_ShellLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shelllook.moc"
