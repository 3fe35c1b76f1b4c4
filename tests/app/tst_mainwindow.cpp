#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/pages/debugandtuning.h>
#include <app/pages/welcome.h>
#include <app/window/mainwindow.h>
#include <app/window/talvekmenu.h>
#include <automation/actionmanager.h>
#include <control/control.h>
#include <devicehost/devicemanager.h>
#include <fakecominterface.h>
#include <historystackedwidget.h>
#include <map/configuration.h>
#include <widgettoolbutton.h>

#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QToolButton>
#include <QtTest>

namespace {

const char *const buttonNames[] = {"toolButtonWelcome", "toolButtonConfiguration", "toolButtonMission",
                                   "toolButtonControl", "toolButtonMedia",         "toolButtonDebug"};

// A page button of the side bar: the control page has a media button of
// the same name in its command overlay.
QToolButton *sideBarButton(const MainWindow &window, const char *name)
{
    return child<QToolButton>(child(&window, "widgetSideBar"), name);
}

// The visible page buttons, in side-bar order, by the first letter of their
// page: W(elcome), C(onfiguration), M(ission), c(ontrol), m(edia), D(ebug).
QString visibleButtons(const MainWindow &window)
{
    const char letters[] = {'W', 'C', 'M', 'c', 'm', 'D'};
    QString out;
    for (int i = 0; i < 6; ++i) {
        if (sideBarButton(window, buttonNames[i])->isVisibleTo(&window))
            out += QLatin1Char(letters[i]);
    }
    return out;
}

QString enabledButtons(const MainWindow &window)
{
    const char letters[] = {'W', 'C', 'M', 'c', 'm', 'D'};
    QString out;
    for (int i = 0; i < 6; ++i) {
        if (sideBarButton(window, buttonNames[i])->isEnabled())
            out += QLatin1Char(letters[i]);
    }
    return out;
}

User userOfLevel(const QString &pseudo, int level)
{
    User user;
    user.pseudo = pseudo;
    user.firstName = pseudo;
    user.level = level;
    return user;
}

IComInterfaceModelProvider *provider(const QString &type)
{
    QObject *model = DeviceManager::instance()->model(type);
    return model ? qobject_cast<IComInterfaceModelProvider *>(model->parent()) : nullptr;
}

HistoryStackedWidget *stack(const MainWindow &window)
{
    return child<HistoryStackedWidget>(&window, "stackedWidget");
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useProgramIdentity(); }

    void init()
    {
        endSession();
        QSettings().clear();
    }

    void cleanup() { endSession(); }

    // Built in the constructor, or during start-up one page group per tick
    // of the start-up value: the same window either way, once built.
    void formAndDefaults_data()
    {
        QTest::addColumn<bool>("duringStartup");
        QTest::newRow("in the constructor") << false;
        QTest::newRow("during start-up") << true;
    }

    void formAndDefaults()
    {
        QFETCH(bool, duringStartup);
        MainWindow window(nullptr,
                          duringStartup ? MainWindow::PageBuild::DuringStartup : MainWindow::PageBuild::InConstructor);
        QCOMPARE(window.pagesBuilt(), !duringStartup);
        if (duringStartup) {
            QCOMPARE(stack(window)->count(), 0);
            // The engine is there, with its rules, before the first page.
            QCOMPARE(ActionManager::instance()->parent(), &window);
            QSignalSpy ready(&window, &MainWindow::pagesReady);
            QVERIFY(ready.wait(10000));
            QVERIFY(window.pagesBuilt());
            QVERIFY(window.startingValue() < 100);
        }
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(window.size(), QSize(1077, 825));
        QVERIFY(!window.isVisible());

        const QStringList names {"pageWelcome", "pageMission", "pageConfiguration",
                                 "pageMedia",   "pageControl", "pageDebugAndTuning"};
        HistoryStackedWidget *pages = stack(window);
        QCOMPARE(pages->count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(pages->widget(i)->objectName(), names.at(i));
        QVERIFY(qobject_cast<Welcome *>(pages->widget(0)));
        QVERIFY(qobject_cast<Configuration *>(pages->widget(2)));
        QVERIFY(qobject_cast<Control *>(pages->widget(4)));
        QVERIFY(qobject_cast<DebugAndTuning *>(pages->widget(5)));
        QCOMPARE(pages->currentIndex(), 0);

        // Nobody logged in: welcome, control and media; the welcome page shown.
        QCOMPARE(visibleButtons(window), QStringLiteral("Wcm"));
        QVERIFY(child<QToolButton>(&window, "toolButtonWelcome")->isChecked());

        auto *sideBar = child(&window, "widgetSideBar");
        QCOMPARE(sideBar->minimumWidth(), 56);
        QCOMPARE(sideBar->maximumWidth(), 56);
        QVERIFY(sideBar->isVisibleTo(&window));
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(sideBar->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 15.0);
        QCOMPARE(shadow->offset(), QPointF(0, 15));
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 80));

        auto *user = child<WidgetToolButton>(&window, "toolButtonUserMenu_2");
        QCOMPARE(user->text(), QStringLiteral("..."));
        QVERIFY(!user->menu());
        QVERIFY(!user->isVisibleTo(&window));
        QVERIFY(!child<QLabel>(&window, "labelLogo")->pixmap().isNull());

        // The action engine exists with the system profile path, owned by the window.
        ActionManager *engine = ActionManager::instance();
        QCOMPARE(engine->parent(), &window);

        QAction *fullScreen = nullptr;
        for (QAction *action : window.actions()) {
            if (action->text() == QStringLiteral("Basculer plein écran"))
                fullScreen = action;
        }
        QVERIFY(fullScreen);
        QVERIFY(fullScreen->shortcuts().contains(QKeySequence(Qt::Key_F11)));
        QCOMPARE(fullScreen->shortcutContext(), Qt::WindowShortcut);
    }

    void startingValueClimbsToExactly100()
    {
        MainWindow window;
        QSignalSpy changed(&window, &MainWindow::startingValueChanged);
        QSignalSpy updated(&window, &MainWindow::startingValueUpdated);
        QCOMPARE(window.startingValue(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.startingValue(), 100, 10000);
        QCOMPARE(changed.count(), updated.count());
        // Every step rises, one notification each, up to exactly 100.
        QCOMPARE(updated.first().at(0).toInt(), 1);
        for (int i = 1; i < updated.count(); ++i)
            QVERIFY(updated.at(i).at(0).toInt() > updated.at(i - 1).at(0).toInt());
        QCOMPARE(updated.last().at(0).toInt(), 100);

        // A write of the current value through the meta-object emits nothing.
        const int notified = changed.count();
        QVERIFY(window.setProperty("startingValue", 100));
        QCOMPARE(changed.count(), notified);
        QVERIFY(window.setProperty("startingValue", 7));
        QCOMPARE(changed.count(), notified + 1);
        QCOMPARE(updated.last().at(0).toInt(), 7);
    }

    // A loaded machine delays the 10 ms ticks; the value follows the time
    // since the first tick all the same, so the start-up lasts one second.
    void startingValueFollowsTimeNotTicks()
    {
        MainWindow window;
        QTRY_VERIFY_WITH_TIMEOUT(window.startingValue() >= 1, 10000);
        const int before = window.startingValue();
        QElapsedTimer busy;
        busy.start();
        QThread::msleep(600);
        const qint64 blocked = busy.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(window.startingValue() > before, 10000);
        // One tick after the busy spell the value has caught up with the time
        // (a step or two of rounding aside), not moved by a single step.
        QVERIFY2(window.startingValue() >= qMin<qint64>(100, before + blocked / 10 - 2),
                 qPrintable(QString::number(window.startingValue())));
    }

    // On a machine where the pages take longer than the splash screen's
    // second, the value waits one short of the end for the last page: the
    // splash never finishes, and start-up never shows the window, before
    // every page is there.
    void startingValueWaitsForThePages()
    {
        MainWindow window(nullptr, MainWindow::PageBuild::DuringStartup);
        bool endedEarly = false;
        bool blocked = false;
        connect(&window, &MainWindow::startingValueChanged, &window, [&] {
            if (window.startingValue() >= 100 && !window.pagesBuilt())
                endedEarly = true;
            if (!blocked) {
                // The first page group took the whole second and more.
                blocked = true;
                QThread::msleep(1200);
            }
        });
        QTRY_COMPARE_WITH_TIMEOUT(window.startingValue(), 100, 15000);
        QVERIFY(!endedEarly);
        QVERIFY(window.pagesBuilt());
        QCOMPARE(stack(window)->count(), 6);
    }

    void levelRule_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("visible");
        QTest::newRow("user") << 0 << "Wcm";
        QTest::newRow("developer") << 1 << "WCMcm";
        QTest::newRow("administrator") << 2 << "WCMcmD";
    }

    void levelRule()
    {
        QFETCH(int, level);
        QFETCH(QString, visible);
        MainWindow window;
        auto *welcome = sideBarButton(window, "toolButtonMedia");
        welcome->click();
        QCOMPARE(stack(window)->currentWidget()->objectName(), QStringLiteral("pageMedia"));

        UserAccess::instance()->login(userOfLevel(QStringLiteral("ann"), level));
        QCOMPARE(visibleButtons(window), visible);
        QCOMPARE(enabledButtons(window), QStringLiteral("WCMcmD"));
        QCOMPARE(stack(window)->currentWidget()->objectName(), QStringLiteral("pageWelcome"));
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("ann"));

        // A window built while somebody is logged in starts with that level.
        MainWindow second;
        QCOMPARE(visibleButtons(second), visible);
    }

    void videoSelectionDrivesTheMediaPage()
    {
        MainWindow window;
        IComInterfaceModelProvider *video = provider(QStringLiteral("Video"));
        IComInterfaceModelProvider *gamepad = provider(QStringLiteral("Gamepad"));
        QVERIFY(video && gamepad);
        QWidget *media = child(&window, "pageMedia");
        FakeComInterface camera(IComInterface::videoprocessing);
        FakeComInterface pad(IComInterface::gamepade);

        Q_EMIT video->selectedInterfacesChanged({&camera}, {});
        QCOMPARE(enabledButtons(window), QStringLiteral("WCMcmD"));
        QVERIFY(media->layout());
        QCOMPARE(media->layout()->contentsMargins(), QMargins());
        QPointer<QWidget> control = media->findChild<QWidget *>(QStringLiteral("VideoControlWidget"));
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), media);

        // Another video announcement keeps the widget it has.
        FakeComInterface secondCamera(IComInterface::videoprocessing);
        Q_EMIT video->selectedInterfacesChanged({&camera, &secondCamera}, {});
        QCOMPARE(media->findChildren<QWidget *>(QStringLiteral("VideoControlWidget")).size(), 1);

        // Only a gamepad left: the four device pages are disabled, the widget gone.
        Q_EMIT video->selectedInterfacesChanged({}, {});
        Q_EMIT gamepad->selectedInterfacesChanged({&pad}, {});
        QCOMPARE(enabledButtons(window), QStringLiteral("WC"));
        QVERIFY(!control);
        QVERIFY(!media->layout());

        // Selecting a video device again asks the provider for a new widget.
        Q_EMIT video->selectedInterfacesChanged({&camera}, {});
        QCOMPARE(enabledButtons(window), QStringLiteral("WCMcmD"));
        QVERIFY(media->findChild<QWidget *>(QStringLiteral("VideoControlWidget")));
    }

    void logOutAndInAgain()
    {
        auto *window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        UserAccess::instance()->login(userOfLevel(QStringLiteral("ann"), User::AdministratorLevel));
        FakeComInterface camera(IComInterface::videoprocessing);
        Q_EMIT provider(QStringLiteral("Video"))->selectedInterfacesChanged({&camera}, {});
        QWidget *media = child(window, "pageMedia");
        QPointer<QWidget> control = media->findChild<QWidget *>(QStringLiteral("VideoControlWidget"));
        QVERIFY(control);
        child<QToolButton>(window, "toolButtonDebug")->click();
        QCOMPARE(stack(*window)->currentWidget()->objectName(), QStringLiteral("pageDebugAndTuning"));

        QPointer<DeviceManager> first = DeviceManager::instance();
        UserAccess::instance()->logout();
        QVERIFY(!first);
        QVERIFY(!control);
        QVERIFY(!media->layout());
        QCOMPARE(stack(*window)->currentWidget()->objectName(), QStringLiteral("pageWelcome"));
        QCOMPARE(enabledButtons(*window), QString());
        QCOMPARE(visibleButtons(*window), QStringLiteral("WCMcmD"));
        QVERIFY(!child<QToolButton>(window, "toolButtonWelcome")->isEnabled());

        // The next log-in creates a new manager, and the window follows it.
        UserAccess::instance()->login(userOfLevel(QStringLiteral("bob"), User::UserLevel));
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("bob"));
        QCOMPARE(visibleButtons(*window), QStringLiteral("Wcm"));
        Q_EMIT provider(QStringLiteral("Video"))->selectedInterfacesChanged({&camera}, {});
        QVERIFY(media->findChild<QWidget *>(QStringLiteral("VideoControlWidget")));
        child<QToolButton>(window, "toolButtonDebug")->click();
        QTRY_VERIFY(child<QWidget>(window, "pageDebugAndTuning")->isVisible());

        // Destroying the window takes the plug-ins' widgets down before the plug-ins.
        QPointer<DeviceManager> second = DeviceManager::instance();
        QPointer<QWidget> secondControl = media->findChild<QWidget *>(QStringLiteral("VideoControlWidget"));
        delete window;
        QVERIFY(!second);
        QVERIFY(!secondControl);
        QVERIFY(!ActionManager::instance(QString(), nullptr)->parent());
    }

    void controlPageHidesTheSideBarUntilBack()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *sideBar = child(&window, "widgetSideBar");
        sideBarButton(window, "toolButtonMedia")->click();
        child<QToolButton>(&window, "toolButtonControl")->click();
        QCOMPARE(stack(window)->currentWidget()->objectName(), QStringLiteral("pageControl"));
        QVERIFY(!sideBar->isVisible());
        window.verificationAllGood();
        QVERIFY(!sideBar->isVisible());

        // The page wires its overlay buttons a moment after it is built: the
        // operator's click is repeated until it has taken.
        auto *back = child<QPushButton>(&window, "pushButtonBackP1");
        const auto onControl = [&] { return stack(window)->currentWidget()->objectName() == "pageControl"; };
        QVERIFY(QTest::qWaitFor([&] {
            if (onControl())
                QTest::mouseClick(back, Qt::LeftButton);
            return !onControl();
        }));
        QCOMPARE(stack(window)->currentWidget()->objectName(), QStringLiteral("pageMedia"));
        QVERIFY(sideBar->isVisible());
        QVERIFY(sideBarButton(window, "toolButtonMedia")->isChecked());

        QVERIFY(QMetaObject::invokeMethod(&window, "on_pushButtonCam_clicked"));
        QCOMPARE(stack(window)->currentWidget()->objectName(), QStringLiteral("pageMission"));
        stack(window)->slotReturn();
        QCOMPARE(stack(window)->currentWidget()->objectName(), QStringLiteral("pageMedia"));
    }

    void fullScreenFollowsTheWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy changed(&window, &MainWindow::fullScreenChanged);

        QTest::keyClick(&window, Qt::Key_F11);
        QVERIFY(window.fullScreen());
        QVERIFY(window.isFullScreen());
        QCOMPARE(changed.count(), 1);

        // Leaving full screen through the window system: one notification.
        window.setWindowState(Qt::WindowNoState);
        QVERIFY(!window.fullScreen());
        QCOMPARE(changed.count(), 2);

        QVERIFY(window.setProperty("fullScreen", true));
        QVERIFY(window.isFullScreen());
        QCOMPARE(changed.count(), 3);
        window.toggleFullScreen();
        QVERIFY(!window.isFullScreen());
        QCOMPARE(changed.count(), 4);
    }

    void geometryIsSavedAndRestored()
    {
        {
            MainWindow window;
            QCOMPARE(window.size(), QSize(1077, 825));
            window.setGeometry(QRect(40, 50, 900, 700));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setWindowState(Qt::WindowMaximized);
            window.close();
        }
        QSettings settings;
        QCOMPARE(settings.value("MainWindow/normalGeometry").toRect(), QRect(40, 50, 900, 700));
        QCOMPARE(settings.value("MainWindow/isMaximized").toBool(), true);

        MainWindow restored;
        QVERIFY(restored.windowState() & Qt::WindowMaximized);
        restored.show();
        QVERIFY(QTest::qWaitForWindowExposed(&restored));
        restored.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(restored.geometry(), QRect(40, 50, 900, 700));

        // An empty rectangle is ignored: the form's size stays.
        settings.setValue("MainWindow/normalGeometry", QRect(10, 10, 0, 0));
        settings.setValue("MainWindow/isMaximized", false);
        MainWindow fresh;
        QCOMPARE(fresh.size(), QSize(1077, 825));
        QVERIFY(!(fresh.windowState() & Qt::WindowMaximized));
    }

    void talvekMenuIsAFramelessPanel()
    {
        TalvekMenu menu;
        QCOMPARE(menu.objectName(), QStringLiteral("TalvekMenu"));
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(menu.minimumSize(), QSize(100, 200));
        QCOMPARE(menu.maximumSize(), QSize(100, 200));
        QCOMPARE(child<QPushButton>(&menu, "pushButton")->text(), QStringLiteral("PushButton"));
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
