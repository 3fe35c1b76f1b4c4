/*
 * Checks the welcome page as a whole: its top bar, the pop-up menus, the plug-in cards and the
 * clock, with the test plug-ins behind DeviceManager. The state that matters sits in two
 * singletons, UserAccess for the session and DeviceManager for the context and the models, and the
 * page has to keep its buttons and cards in step with both. Pop-ups and modal dialogs hold up the
 * call that opens them, so the code that operates them is queued beforehand. The log-out test also
 * checks an order: everything made from plug-in code must be gone before the plug-ins unload.
 */
#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/pages/loginmenu.h>
#include <app/pages/plugininterface.h>
#include <app/pages/signupdialog.h>
#include <app/pages/usermenu.h>
#include <app/pages/welcome.h>
#include <devicehost/devicemanager.h>
#include <widgettoolbutton.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <screenshotpath.h>

namespace {

// Walks the layout and not the page's children, because replaced cards stay children until the
// event loop deletes them. Items that are not cards are skipped, and a page without a layout gives
// an empty list.
QStringList cardTitles(const Welcome &page)
{
    QStringList titles;
    QLayout *layout = child<QWidget>(&page, "widgetPluginInterface")->layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto *card = qobject_cast<PluginInterface *>(layout->itemAt(i)->widget()))
            titles << child<QLabel>(card, "labelPluginName")->text();
    }
    return titles;
}

// The first name is the pseudo in capitals, "ANN" for "ann". No account is stored, as the tests
// pass this straight to UserAccess::login.
User quickUser(const QString &pseudo)
{
    User user;
    user.pseudo = pseudo;
    user.firstName = pseudo.toUpper();
    user.lastName = QStringLiteral("Tester");
    user.image = QStringLiteral(":/Avatars/Ressources/assets/selfie.png");
    return user;
}

} // namespace

class TestWelcome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useProgramIdentity(); }

    // Removing the account file as well lets a test sign up "ann" although an earlier run or test
    // did the same.
    void init()
    {
        endSession();
        QFile::remove(UserRepository::defaultFilePath());
    }

    // Runs after a failed test too, so a session cannot leak past the end of the last one.
    void cleanup() { endSession(); }

    void loggedOutPage()
    {
        Welcome page;
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("default"));
        // The page is not shown here, so isVisible would be false for every child; isVisibleTo
        // tells whether the button would appear along with the page.
        QVERIFY(child<QToolButton>(&page, "toolButtonLogin")->isVisibleTo(&page));
        QVERIFY(!child<QToolButton>(&page, "toolButtonApplication")->isVisibleTo(&page));
        QVERIFY(!child<QToolButton>(&page, "toolButtonMenu")->isVisibleTo(&page));
        QVERIFY(cardTitles(page).isEmpty());
        QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(child<QWidget>(&page, "widgetTopBar")->graphicsEffect()));
        QVERIFY(!child<QLabel>(&page, "labelLogoOmbrix")->pixmap().isNull());
        QCOMPARE(child<QLabel>(&page, "label")->text(), QStringLiteral("Follow us on LinkedIn."));

        auto *login = child<WidgetToolButton>(&page, "toolButtonLogin");
        QCOMPARE(login->verticalPosition(), WidgetToolButton::Bas);
        QCOMPARE(login->horizontalPosition(), WidgetToolButton::Droite);
        QCOMPARE(QPoint(login->offsetX(), login->offsetY()), QPoint(-10, 10));
        QVERIFY(login->menu()->findChild<LoginMenu *>());
        QVERIFY(child<WidgetToolButton>(&page, "toolButtonMenu")->menu()->findChild<UserMenu *>());
    }

    void applicationMenuListsTypesThenPlaceholders()
    {
        Welcome page;
        // The menu can be examined although its button is hidden, since nobody is logged in.
        QMenu *menu = child<WidgetToolButton>(&page, "toolButtonApplication")->menu();
        QVERIFY(menu);
        auto *popup = child<QWidget>(menu, "AppMenuPopup");
        QCOMPARE(popup->minimumWidth(), 172);
        QCOMPARE(popup->minimumHeight(), 220);
        const QList<QToolButton *> buttons = popup->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), 9);
        // Two plug-in types in the manager's order, then seven placeholders.
        for (int i = 0; i < buttons.size(); ++i) {
            QToolButton *button = buttons.at(i);
            QCOMPARE(button->size(), QSize(48, 48));
            QCOMPARE(button->iconSize(), QSize(40, 40));
            QCOMPARE(button->property("placeholder").toBool(), i >= 2);
            QCOMPARE(button->isEnabled(), i < 2);
        }
        // The test plug-ins draw their icon red.
        const QImage icon = buttons.at(0)->icon().pixmap(40, 40).toImage();
        // The middle is worked out from the image's real size, which can exceed 40 pixels on a
        // screen with a higher pixel ratio.
        QCOMPARE(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(Qt::red));

        // The Gamepad button opens the plug-in's plain configuration widget in
        // a main window of its own; closing it deletes both.
        buttons.at(0)->click();
        QMainWindow *window = nullptr;
        // The window is not part of the page, so it has to be looked for among the program's
        // top-level windows.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QMainWindow *>(top); candidate && candidate->isVisible())
                window = candidate;
        }
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Gamepad"));
        QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("GamepadConfigurationWindow"));
        QVERIFY(window->width() >= 900 && window->height() >= 560);
        // Guarded pointers turn null on deletion, which is the only way to see it from here. Once
        // the window is gone its central widget must be gone too, hence no second wait.
        QPointer<QMainWindow> guardWindow(window);
        QPointer<QWidget> guardWidget(window->centralWidget());
        window->close();
        QTRY_VERIFY(!guardWindow);
        QVERIFY(!guardWidget);
    }

    void signUpFromTheTopBarShowsTheCards()
    {
        Welcome page;
        page.resize(1100, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *loginButton = child<WidgetToolButton>(&page, "toolButtonLogin");
        auto *loginMenu = loginButton->menu()->findChild<LoginMenu *>();

        // Prepared first but used last. The press at the end opens the login menu, the handler
        // below clicks its sign-in button, that click opens this dialog, and closing it lets all
        // the calls return in turn.
        whenModal<SignUpDialog>([](SignUpDialog *dialog) {
            for (const auto &[field, text] : {std::pair {"lineEditPseudo", "ann"},
                                              {"lineEditFistName", "Ann"},
                                              {"lineEditLastName", "Ash"},
                                              {"lineEditPassword", "secret-1"},
                                              {"lineEditPassword_2", "secret-1"}})
                QTest::keyClicks(child<QLineEdit>(dialog, field), QString::fromLatin1(text));
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOk"), Qt::LeftButton);
        });
        // The condition gives null until the menu is on screen, which holds the click back until
        // then.
        whenReady<LoginMenu>([loginMenu] { return loginMenu->isVisible() ? loginMenu : nullptr; },
                             [](LoginMenu *menu) {
                                 QTest::mouseClick(child<QToolButton>(menu, "toolButtonSignIn"), Qt::LeftButton);
                                 // The modal dialog closed the pop-up it came from.
                                 QVERIFY(!menu->window()->isVisible());
                             });
        // A press and not a click, because the menu opens as the button goes down. The call
        // returns once the menu and the dialog are both done, so the checks below see the final
        // state.
        QTest::mousePress(loginButton, Qt::LeftButton);

        QVERIFY(UserAccess::instance()->currentUser());
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("ann"));
        QVERIFY(!loginButton->isVisible());
        QVERIFY(child<QToolButton>(&page, "toolButtonApplication")->isVisible());
        auto *userButton = child<QToolButton>(&page, "toolButtonMenu");
        QVERIFY(userButton->isVisible());
        QVERIFY(!userButton->icon().isNull());
        QCOMPARE(userButton->iconSize(), QSize(44, 44));

        // Descending order: Video above Gamepad; each card over its model.
        QCOMPARE(cardTitles(page), QStringList({"Video", "Gamepad"}));
        QObject *videoModel = DeviceManager::instance()->model("Video");
        QCOMPARE(videoModel->property("context").toString(), QStringLiteral("ann"));
        // Detection is switched on a little after the cards appear, so the value is polled.
        QTRY_VERIFY(videoModel->property("autoDetect").toBool());
        const QList<PluginInterface *> cards = page.findChildren<PluginInterface *>();
        // The first card created is Video's, matching the order of the titles above.
        QCOMPARE(child<QListView>(cards.first(), "listViewDevice")->model(), videoModel);
    }

    void anotherUserSwitchesTheContextBeforeTheCards()
    {
        // Logged in before the page exists, so the constructor itself has to pick up the user and
        // build the cards.
        UserAccess::instance()->login(quickUser("ann"));
        Welcome page;
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("ann"));
        QCOMPARE(cardTitles(page), QStringList({"Video", "Gamepad"}));

        QString contextSeenByCard;
        UserAccess::instance()->login(quickUser("bob"));
        // The login goes straight to UserAccess, past the login menu, so the page is asked to
        // refresh by hand.
        page.updateUser();
        // The model behind the card must already belong to "bob", or his page would work on the
        // devices of "ann".
        contextSeenByCard = DeviceManager::instance()->model("Video")->property("context").toString();
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("bob"));
        QCOMPARE(contextSeenByCard, QStringLiteral("bob"));
        QCOMPARE(cardTitles(page), QStringList({"Video", "Gamepad"}));
        // The former cards go on return to the event loop.
        QTRY_COMPARE(page.findChildren<PluginInterface *>().size(), 2);
    }

    void logOutAndInAgainAcrossAPluginReload()
    {
        UserAccess::instance()->login(quickUser("ann"));
        // As the main window does: a log-out destroys the device manager.
        const QMetaObject::Connection unloadAtLogout = connect(UserAccess::instance(), &UserAccess::userLoggedOut, this,
                                                               &DeviceManager::destroyInstance);
        Welcome page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(cardTitles(page).size(), 2);

        // A configuration window of the plug-in is open too.
        QMenu *appMenu = child<WidgetToolButton>(&page, "toolButtonApplication")->menu();
        // Button 0 is Gamepad and button 1 is Video, in the manager's order, which is the reverse
        // of the cards.
        appMenu->findChild<QWidget *>("AppMenuPopup")->findChildren<QToolButton *>().at(1)->click();
        QPointer<QWidget> configuration;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow *>(top) && top->isVisible()
                && top->findChild<QWidget *>("VideoConfigurationWindow"))
                configuration = top;
        }
        QVERIFY(configuration);

        // Plain pointers could not tell that a card has been deleted; these turn null.
        QList<QPointer<PluginInterface>> cards;
        for (PluginInterface *card : page.findChildren<PluginInterface *>())
            cards << card;
        bool pluginObjectsGoneFirst = false;
        // The verdict is taken at the moment of the signal, since afterwards the objects would be
        // gone in any case. An object that outlived its library would run code that is no longer
        // loaded. The size check above keeps the test from passing on an empty list of cards.
        connect(DeviceManager::instance(), &DeviceManager::pluginsAboutToUnload, this, [&] {
            pluginObjectsGoneFirst = !configuration && std::all_of(cards.begin(), cards.end(), [](const auto &card) {
                return card.isNull();
            });
        });

        auto *userButton = child<WidgetToolButton>(&page, "toolButtonMenu");
        auto *userMenu = userButton->menu()->findChild<UserMenu *>();
        // Queued before the press, which stays inside the pop-up until the log-out has closed it.
        whenReady<UserMenu>(
            [userMenu] { return userMenu->isVisible() ? userMenu : nullptr; },
            [](UserMenu *menu) { QTest::mouseClick(child<QPushButton>(menu, "pushButtonLogOut"), Qt::LeftButton); });
        QTest::mousePress(userButton, Qt::LeftButton);
        // Later log-outs, the one in cleanup included, must leave the device manager alone.
        disconnect(unloadAtLogout);

        QVERIFY(pluginObjectsGoneFirst);
        QVERIFY(!userButton->menu()->isVisible());
        QVERIFY(cardTitles(page).isEmpty());
        QVERIFY(child<QToolButton>(&page, "toolButtonLogin")->isVisible());
        QVERIFY(!userButton->isVisible());

        // Logging in again loads the plug-ins again and rebuilds the cards.
        UserAccess::instance()->login(quickUser("bob"));
        // Sends the signal that the login menu would send after a login, which makes the page
        // rebuild its cards. The user has to be set first, as the page takes the context from the
        // session.
        child<LoginMenu>(child<WidgetToolButton>(&page, "toolButtonLogin")->menu(), "LoginMenu")->loggedIn();
        QCOMPARE(DeviceManager::instance()->context(), QStringLiteral("bob"));
        QCOMPARE(cardTitles(page), QStringList({"Video", "Gamepad"}));
        QTRY_VERIFY(DeviceManager::instance()->model("Video")->property("autoDetect").toBool());
        // The buttons are looked up again and not kept from before the reload. This leaves a
        // configuration window open while the manager is destroyed.
        appMenu->findChild<QWidget *>("AppMenuPopup")->findChildren<QToolButton *>().at(1)->click();
        DeviceManager::destroyInstance();
        // Checked without waiting: here the cards must be deleted during the call itself, not on
        // return to the event loop as after a change of user.
        QVERIFY(page.findChildren<PluginInterface *>().isEmpty());
    }

    void clockTicksEverySecond()
    {
        Welcome page;
        auto *date = child<QLabel>(&page, "labelSystemDate");
        auto *epoch = child<QLabel>(&page, "labelSystemDateEpoch");
        QVERIFY(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(date->text()).hasMatch());
        QVERIFY(!epoch->isVisibleTo(&page));
        // The hidden label holds the same time in milliseconds, which is easier to compare than
        // the formatted text.
        const qint64 first = epoch->text().toLongLong();
        QVERIFY(qAbs(first - QDateTime::currentMSecsSinceEpoch()) < 5000);
        // A tick adds about 1000 ms. Asking for 900 allows for a timer that fires slightly early,
        // and three seconds leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(epoch->text().toLongLong() >= first + 900, 3000);
    }

    void screenshots()
    {
        // Pictures of the page logged out and logged in, with cards from the
        // test plug-ins.
        Welcome page;
        page.resize(1280, 860);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Taken before the login, so that it can be compared with the second picture below.
        const QImage loggedOut = page.grab().toImage();
        QVERIFY(loggedOut.save(screenshotPath("welcome-logged-out.png")));

        UserAccess::instance()->login(quickUser("ann"));
        page.updateUser();
        // The test plug-ins' models are string lists, so rows can be put in directly without any
        // device.
        auto *video = qobject_cast<QStringListModel *>(DeviceManager::instance()->model("Video"));
        QVERIFY(video);
        video->setStringList({"Gimbal 01 — 192.168.0.10", "Gimbal 02 — 192.168.0.11", "Gimbal 03 — ttyUSB0"});
        auto *gamepad = qobject_cast<QStringListModel *>(DeviceManager::instance()->model("Gamepad"));
        gamepad->setStringList({"Handset 0"});
        QTRY_COMPARE(page.findChildren<PluginInterface *>().size(), 2);
        for (PluginInterface *card : page.findChildren<PluginInterface *>())
            QTRY_VERIFY(card->isVisible());
        const QImage loggedIn = page.grab().toImage();
        QVERIFY(loggedIn.save(screenshotPath("welcome-logged-in.png")));
        QVERIFY(loggedIn != loggedOut);

        // The timer is queued first and fires inside the event loop of the open pop-up, where it
        // takes the picture and hides the menu. Without the hide, setMenuVisible would not return.
        // The image is captured by reference, which holds because the timer has run by then.
        const auto grabPopup = [&](WidgetToolButton *button, const QString &name) {
            QMenu *menu = button->menu();
            QImage shot;
            QTimer::singleShot(0, menu, [&] {
                shot = menu->grab().toImage();
                menu->hide();
            });
            button->setMenuVisible(true);
            QVERIFY(!shot.isNull());
            QVERIFY(shot.save(screenshotPath(name)));
        };
        grabPopup(child<WidgetToolButton>(&page, "toolButtonApplication"), "welcome-application-menu.png");
        grabPopup(child<WidgetToolButton>(&page, "toolButtonMenu"), "welcome-user-menu.png");
        SignUpDialog signUp(SignUpDialog::SignUp, &page);
        // Shown without being made modal, so the call returns at once and the picture can be taken
        // from here.
        signUp.show();
        QVERIFY(QTest::qWaitForWindowExposed(&signUp));
        QVERIFY(signUp.grab().toImage().save(screenshotPath("sign-up-dialog.png")));
    }
};

QTEST_MAIN(TestWelcome)
#include "tst_welcome.moc"
