// The onboard computer's configuration window of the real program, as an
// operator meets it on a laptop's screen: the payload simulator announces
// itself from the payload's namespace, where the onboard simulator and the
// rosbridge stand-in play its onboard computer. The operator selects the
// payload, opens "Configurer" from its card, enters the onboard account,
// installs a signed package from the Update tab, exports an edited parameter
// from the Settings tab and moves the board to another address from the
// System tab, which every tab follows. Back in the main window, the media
// page of the side bar shows the board's media folder, logged in with the
// account entered in the configuration window.

#include "onboardwindowlayout.h"
#include "programrun.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <administration/updates/packageupdater.h>
#include <app/pages/signupdialog.h>

#include <devicecardprobe.h>
#include <discoverylab.h>
#include <laptopscreen.h>
#include <onboardsimprocess.h>
#include <payloadsimprocess.h>
#include <rosbridgepeerprocess.h>
#include <screenshotpath.h>
#include <testdeb.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace OnboardWindowLayout;

namespace {

const QString pseudo = QStringLiteral("pilote");
const QString password = QStringLiteral("Gimbal-2026!");
const QString deviceUsn = QStringLiteral("d5e1f0a2-0065");
// Where the board moves to: a second address of the payload's side, where a
// second onboard simulator and rosbridge stand-in answer as the same board.
const QString movedAddress = QStringLiteral("10.77.0.3");

} // namespace

class tst_OnboardConfigPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void configurationFromTheCard();

private:
    bool click(const QPoint &inWindow) const { return m_screen.click(m_window.topLeft() + inWindow); }
    bool showsText(const QPoint &inWindow) const
    {
        return OnboardWindowLayout::showsText(m_screen.shot(), m_window.topLeft(), inWindow);
    }
    // Keeps a picture once the window has stopped changing (two pictures in
    // a row alike), or the last one after a few seconds: a log that scrolls
    // never stops.
    void keepShot(const QString &name) const
    {
        QImage shot = m_screen.shot();
        const bool settled = QTest::qWaitFor(
            [&] {
                const QImage next = m_screen.shot();
                const bool still = next == shot;
                shot = next;
                return still;
            },
            5000);
        if (!settled)
            qInfo().noquote() << name << "taken while the screen still changes";
        shot.save(screenshotPath(QStringLiteral("onboardconfig-") + name + QStringLiteral(".png")));
    }

    LaptopScreen m_screen;
    QRect m_window;
};

void tst_OnboardConfigPath::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QVERIFY(QFileInfo::exists(orvantaProgram()));
    QVERIFY2(m_screen.start(), "Xvfb did not start");
    m_screen.useForThisProcess();

    UserRepository accounts;
    QVERIFY2(accounts.addUser(pseudo, password, QStringLiteral("Lina"), QStringLiteral("Roussel"),
                              SignUpDialog::defaultAvatar(), User::UserLevel),
             qPrintable(accounts.errorString()));
    User user;
    QVERIFY(UserRepository().authenticate(pseudo, password, user));
    UserAccess::instance()->login(user);
}

void tst_OnboardConfigPath::configurationFromTheCard()
{
    QVERIFY(
        DiscoveryLab::payloadIp({QStringLiteral("addr"), QStringLiteral("add"), movedAddress + QStringLiteral("/24"),
                                 QStringLiteral("dev"), DiscoveryLab::payloadInterface()}));

    // The board at both of its addresses: its API and terminal, and its
    // rosbridge.
    OnboardSimProcess board;
    board.setNetworkNamespace(DiscoveryLab::payloadNamespace(), DiscoveryLab::payloadAddress());
    OnboardSimProcess moved;
    moved.setNetworkNamespace(DiscoveryLab::payloadNamespace(), movedAddress);
    for (OnboardSimProcess *sim : {&board, &moved}) {
        QVERIFY2(
            boundedStep(QStringLiteral("the onboard simulator to serve"), [&](int bound) { return sim->start(bound); }),
            qPrintable(sim->errorText()));
        QJsonObject state = sim->stubState();
        state.insert(QStringLiteral("signature"),
                     QJsonObject {{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                                  {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                                  {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}});
        QVERIFY(sim->setStubState(state));
    }
    QVERIFY(putMedia(board.mediaRoot()));
    RosBridgePeerProcess ros(rosTable);
    ros.setListenAddress(DiscoveryLab::payloadAddress());
    RosBridgePeerProcess movedRos(rosTable);
    movedRos.setListenAddress(movedAddress);
    for (RosBridgePeerProcess *peer : {&ros, &movedRos}) {
        peer->setLauncher(DiscoveryLab::ipProgram(), DiscoveryLab::inPayloadNamespace({}));
        QVERIFY2(boundedStep(QStringLiteral("the rosbridge stand-in to listen"),
                             [&](int bound) { return peer->start(bound); }),
                 qPrintable(peer->errorText()));
    }

    const quint16 port = PayloadSimProcess::freeUdpPort();
    PayloadSimProcess payload;
    payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(payload.start({QStringLiteral("--address"), DiscoveryLab::payloadAddress(), QStringLiteral("--port"),
                            QString::number(port), QStringLiteral("--peer"),
                            QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
                            QStringLiteral("--announce"), deviceUsn + QStringLiteral("::Tourelle Sud")}),
             qPrintable(payload.errorText()));

    QTemporaryDir packages;
    const QString deb = TestDeb::build(packages.path(), QStringLiteral("corvane-project_1.0.28-1_all.deb"),
                                       QStringLiteral("1.0.28-1"), 64 * 1024);
    QVERIFY(!deb.isEmpty());

    ProgramRun program;
    program.setEnvironment({{QStringLiteral("DISPLAY"), m_screen.display()},
                            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                            {QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}")}});
    QVERIFY(program.start());

    // The operator selects the payload, then opens "Configurer" from its
    // card's menu.
    QRect card;
    QVERIFY(waitStep(QStringLiteral("the payload's card, present"),
                     [&] { return !(card = cardWithDot(m_screen.shot(), presentDot)).isNull(); }));
    const QStringList mainWindows = visibleWindows(QStringLiteral("^Orvanta$"));
    QCOMPARE(mainWindows.size(), 1);
    const QRect mainWindow = windowGeometry(mainWindows.first());
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    QVERIFY(
        waitStep(QStringLiteral("the card's selection badge"), [&] { return showsCheckBadge(m_screen.shot(), card); }));
    const QString window = openConfiguration(m_screen, card, [this](const QString &name) { keepShot(name); });
    QVERIFY(!window.isEmpty());
    m_window = windowGeometry(window);
    // Nothing stored yet: the board refuses the empty account.
    QVERIFY(waitStep(QStringLiteral("the board to refuse the empty account"), [&] { return board.logins() > 0; }));
    keepShot(QStringLiteral("refused"));

    // The operator types the account in the window's bar and connects: the
    // session is up and the Update tab reads the installed package.
    QVERIFY(logInOnboard(m_screen, window));
    QVERIFY(waitStep(QStringLiteral("the installed package read on the board"),
                     [&] { return !board.toolCalls(QStringLiteral("apt")).isEmpty(); }));
    keepShot(QStringLiteral("connected"));

    // The operator loads the signed package: it goes to the board, whose
    // signature check passes, then installs it, dpkg running under sudo.
    QVERIFY(click(updateTab));
    QVERIFY(click(loadButton));
    QStringList dialog;
    QVERIFY(waitStep(QStringLiteral("the package file dialog"), [&] {
        return !(dialog = visibleWindows(QStringLiteral("^Select the \\.deb package$"))).isEmpty();
    }));
    QVERIFY(focusWindow(dialog.first()));
    keepShot(QStringLiteral("filedialog"));
    QVERIFY(m_screen.type(deb));
    QVERIFY(m_screen.key(QStringLiteral("Return")));
    QVERIFY(waitStep(QStringLiteral("the signature checked on the board"),
                     [&] { return !board.toolCalls(QStringLiteral("dpkg-sig")).isEmpty(); }));
    keepShot(QStringLiteral("update-ready"));
    QVERIFY(click(updateButton));
    QVERIFY(waitStep(QStringLiteral("dpkg run on the board"),
                     [&] { return !board.toolCalls(QStringLiteral("dpkg")).isEmpty(); }));
    const QJsonObject install = board.toolCalls(QStringLiteral("dpkg")).last();
    QCOMPARE(install.value(QStringLiteral("uid")).toInt(-1), 0);
    keepShot(QStringLiteral("update-installed"));

    // The operator edits a parameter of the shipped view and exports it: the
    // board's rosbridge receives it.
    QVERIFY(click(settingsTab));
    QVERIFY(waitStep(QStringLiteral("the exposure shown in its card"), [&] { return showsText(exposureText); }));
    QVERIFY(click(exposureField));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
    QVERIFY(m_screen.type(QStringLiteral("1.5")));
    keepShot(QStringLiteral("settings"));
    QVERIFY(click(exportButton));
    QVERIFY(waitStep(QStringLiteral("the exposure exported to the board"), [&] {
        return ros.lastDoubleSet(QStringLiteral("/camera/driver"), QStringLiteral("exposure")) == 1.5;
    }));

    // The operator moves the board to another address from the System tab:
    // once the board took it, the window logs in there, the Update tab reads
    // the installed package there, the System tab its network and the
    // Settings tab its parameters.
    QVERIFY(click(systemTab));
    QVERIFY(waitStep(QStringLiteral("the board's network read"),
                     [&] { return !board.toolCalls(QStringLiteral("nmcli")).isEmpty(); }));
    QVERIFY(waitStep(QStringLiteral("the board's address shown"), [&] { return showsText(addressText); }));
    QVERIFY(click(addressField));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
    QVERIFY(m_screen.type(movedAddress + QStringLiteral("/24")));
    keepShot(QStringLiteral("system"));
    QVERIFY(click(applyButton));
    QVERIFY(waitStep(QStringLiteral("the login at the board's new address"), [&] { return moved.logins() > 0; }));
    QVERIFY(waitStep(QStringLiteral("every tab on the board's new address"), [&] {
        return !moved.toolCalls(QStringLiteral("apt")).isEmpty() && !moved.toolCalls(QStringLiteral("nmcli")).isEmpty()
               && !movedRos.requests().isEmpty();
    }));
    keepShot(QStringLiteral("moved-system"));
    QVERIFY(click(settingsTab));
    keepShot(QStringLiteral("moved-settings"));
    QVERIFY(click(updateTab));
    keepShot(QStringLiteral("moved-update"));

    // The operator goes back to the main window and opens the media page from
    // its side bar: the payload's card goes, and the board's media folder is
    // listed with the account entered in the configuration window.
    QVERIFY(raiseWindow(mainWindows.first()));
    m_window = mainWindow;
    QVERIFY(click(mediaPageButton));
    QVERIFY(waitStep(QStringLiteral("the media page, shown"), [&] { return anyCard(m_screen.shot()).isNull(); }));
    QVERIFY(waitStep(QStringLiteral("the board's media folder listed"),
                     [&] { return !board.requests(QStringLiteral("/media/list")).isEmpty(); }));
    keepShot(QStringLiteral("media-page"));

    QVERIFY(waitStep(QStringLiteral("the program to hear the quit message"), sendQuit));
    QVERIFY(program.waitForEnd());
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_OnboardConfigPath)
#include "tst_onboardconfigpath.moc"
