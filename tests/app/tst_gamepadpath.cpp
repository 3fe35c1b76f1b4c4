// A gamepad that drives the payload, as an operator sets it up in the real
// program on a laptop's screen: the payload simulator announces itself from
// the payload's namespace, a gamepad (played from a script file) is plugged
// in; the operator selects both, opens the gamepad's configuration window
// from its card, designs a named action whose step stows the gimbal, binds it
// to a button by pressing that button in the Mapping tab, and presses it
// again: the payload receives the command.

#include "programrun.h"
#include "scriptedgamepad.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/pages/signupdialog.h>

#include <devicecardprobe.h>
#include <discoverylab.h>
#include <laptopscreen.h>
#include <payloadsimprocess.h>
#include <screenshotpath.h>
#include <testfiles.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString pseudo = QStringLiteral("pilote");
const QString password = QStringLiteral("Gimbal-2026!");
const QString deviceUsn = QStringLiteral("c4d2e9a0-0059");
const QString padName = QStringLiteral("Scripted Pad");
// The button the operator binds, and the pastille of the profile that
// stands for it.
constexpr int button = 3;
const QString actionName = QStringLiteral("Ranger");
const QString stowRef = QStringLiteral("GimbalStow");

const QString payloadProfile = QStringLiteral("/RodevoZedaruver/configActionOstrel.json");

// Inside the configuration window, from its top-left corner: its tabs, the
// designer's buttons, name and first step, the first action of Mapping.
const QPoint mappingTab(192, 31);
const QPoint designerTab(305, 31);
const QPoint addAction(55, 724);
const QPoint actionNameEdit(637, 119);
const QPoint addStep(325, 722);
const QPoint stepCombo(650, 202);
const QPoint firstAction(82, 129);
// What tells each state on the screen: the library's tile of a profile
// without a picture, the designer's "+ Etape" button, a step's combo, and the
// list of Mapping and its first action pending (green).
const QPoint profileTile(60, 200);
const QColor profileTileColour(108, 122, 139);
const QPoint addStepFace(340, 715);
const QColor buttonColour(28, 44, 56);
const QColor comboColour(13, 23, 32);
const QPoint firstActionEnd(280, 129);
const QColor listColour(16, 26, 35);
// Inside Mapping's list, below its actions.
const QPoint listInside(170, 400);
const QColor pendingColour(47, 122, 67);

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The engine's line for a profile file it has loaded.
QString loaded(const QString &path)
{
    return QStringLiteral("[ActionManager] loadJsonProfile: chargé et fusionné: \"%1\"").arg(path);
}

QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(TestFiles::read(path)).object();
}

QJsonArray namedActions(const QString &path)
{
    return readObject(path).value(QStringLiteral("ref")).toArray();
}

QJsonArray bridges(const QString &path)
{
    return readObject(path).value(QStringLiteral("bridges")).toArray();
}

// The operator's action: its one step calls the payload's reference.
QJsonObject namedAction()
{
    return {{"name", actionName}, {"tasks", QJsonArray {QJsonObject {{"ref", stowRef}, {"args", QJsonObject()}}}}};
}

// The bridge of the pad's button.
QJsonObject expectedBridge()
{
    return padBridge(actionName, namedAction().value(QStringLiteral("tasks")).toArray(), button);
}

} // namespace

class tst_GamepadPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buttonBoundInTheWindowDrivesThePayload();

private:
    bool plugPad(const QList<int> &pressed = {}) { return m_pad.plug(pressed); }
    bool unplugPad() { return m_pad.unplug(); }
    // Presses the button and waits for the payload to receive the stow.
    bool pressStows(PayloadSimProcess &payload, ProgramRun &program);
    void keepShot(const QString &name) const { m_screen.shot().save(screenshotPath(name + QStringLiteral(".png"))); }
    bool click(const QPoint &inWindow) const { return m_screen.click(m_gamepadWindow.topLeft() + inWindow); }
    bool showsColour(const QPoint &inWindow, const QColor &colour) const
    {
        return near(m_screen.shot().pixelColor(m_gamepadWindow.topLeft() + inWindow), colour);
    }
    // The gamepad's card once the page has scrolled to it: in the screen's
    // lower half, where the payload's card is not. Its dot stands where a
    // payload card's does, so the box found is the card's right part.
    QRect gamepadCard() const { return cardInLowerHalf(m_screen.shot(), presentDot); }

    LaptopScreen m_screen;
    QTemporaryDir m_folder;
    QString m_program;
    ScriptedPad m_pad {m_folder.filePath(QStringLiteral("joysticks.json")), padName};
    // The pad's profile, made earlier in the library: one pastille standing
    // for the button, no bridge yet.
    QString m_profileFolder;
    QRect m_gamepadWindow;
};

void tst_GamepadPath::initTestCase()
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

    QVERIFY(m_folder.isValid());
    m_program = copyProgramWithScriptedGamepad(m_folder.path());
    QVERIFY(!m_program.isEmpty());
    QVERIFY(plugPad());
    m_profileFolder = writePadProfile(padName, button);
    QVERIFY(!m_profileFolder.isEmpty());
}

void tst_GamepadPath::buttonBoundInTheWindowDrivesThePayload()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PayloadSimProcess payload;
    payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(boundedStep(QStringLiteral("the payload simulator to listen"),
                         [&](int bound) {
                             return payload.start(
                                 {QStringLiteral("--address"), DiscoveryLab::payloadAddress(), QStringLiteral("--port"),
                                  QString::number(port), QStringLiteral("--peer"),
                                  QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
                                  QStringLiteral("--announce"), deviceUsn + QStringLiteral("::Tourelle Ouest")},
                                 bound);
                         }),
             qPrintable(payload.errorText()));

    ProgramRun program(m_program);
    program.setEnvironment({{QStringLiteral("DISPLAY"), m_screen.display()},
                            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                            {QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}")},
                            {QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true;qt.*.debug=false")},
                            {QStringLiteral("OV_SCRIPTED_JOYSTICK"), m_pad.script()}});
    QVERIFY(program.start());
    // The operator selects the payload, whose card shows first.
    QRect card;
    QVERIFY(waitStep(QStringLiteral("the payload's card, present"),
                     [&] { return !(card = cardWithDot(m_screen.shot(), presentDot)).isNull(); }));
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    QVERIFY(waitStep(QStringLiteral("the link to identify the payload"),
                     [&] { return program.output().contains(QStringLiteral("PROTOCOL DETECTED OstrelV2")); }));
    QVERIFY(waitStep(QStringLiteral("the payload's rules in the action engine"),
                     [&] { return program.output().contains(loaded(appData() + payloadProfile)); }));

    // The gamepad's card lies below the payload's: the operator scrolls to
    // it, selects it, and opens its configuration from its menu.
    QVERIFY(m_screen.scroll(QPoint(700, 600), 5));
    QVERIFY(waitStep(QStringLiteral("the gamepad's card"), [&] { return !(card = gamepadCard()).isNull(); }));
    const QString mappingFile = m_profileFolder + QStringLiteral("/configActionGamepad.json");
    QVERIFY(m_screen.click(card.center()));
    QVERIFY(waitStep(QStringLiteral("the gamepad's profile in the action engine"),
                     [&] { return program.output().contains(loaded(mappingFile)); }));
    QVERIFY(m_screen.rightClick(card.center()));
    QVERIFY(m_screen.key(QStringLiteral("Down")) && m_screen.key(QStringLiteral("Down")));
    QVERIFY(m_screen.key(QStringLiteral("Return")));
    QStringList windows;
    QVERIFY(waitStep(QStringLiteral("the gamepad's configuration window"),
                     [&] { return !(windows = visibleWindows(QStringLiteral("^Gamepad$"))).isEmpty(); }));
    m_gamepadWindow = windowGeometry(windows.first());
    // The library shows the pad's profile.
    QVERIFY(
        waitStep(QStringLiteral("the library's profile"), [&] { return showsColour(profileTile, profileTileColour); }));
    keepShot(QStringLiteral("gamepadpath-library"));

    // In the designer: a new action, named, whose one step stows the gimbal.
    QVERIFY(click(designerTab));
    QVERIFY(waitStep(QStringLiteral("the designer's tab"), [&] { return showsColour(addStepFace, buttonColour); }));
    QVERIFY(click(addAction));
    QVERIFY(click(actionNameEdit));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")) && m_screen.type(actionName));
    QVERIFY(click(addStep));
    QVERIFY(waitStep(QStringLiteral("the step's block"), [&] { return showsColour(stepCombo, comboColour); }));
    QVERIFY(click(stepCombo));
    QVERIFY(m_screen.type(stowRef.left(9)) && m_screen.key(QStringLiteral("Return")));
    const QString actionsFile = appData() + QStringLiteral("/Gamepads/actions.json");
    QVERIFY(waitStep(QStringLiteral("the named action in its file"),
                     [&] { return namedActions(actionsFile) == QJsonArray {namedAction()}; }));
    keepShot(QStringLiteral("gamepadpath-designer"));

    // In Mapping: the action, then a press of the pad's button.
    // The designer announced the action as it wrote its file: Mapping lists it.
    QVERIFY(click(mappingTab));
    QVERIFY(waitStep(QStringLiteral("the Mapping tab"), [&] { return showsColour(firstActionEnd, listColour); }));
    QVERIFY(click(firstAction));
    QVERIFY(waitStep(QStringLiteral("the action pending"), [&] { return showsColour(firstActionEnd, pendingColour); }));
    const int loadsBefore = program.output().count(loaded(mappingFile));
    QVERIFY(plugPad({button}));
    QVERIFY(waitStep(QStringLiteral("the bridge in the mapping file"),
                     [&] { return bridges(mappingFile) == QJsonArray {expectedBridge()}; }));
    QVERIFY(waitStep(QStringLiteral("the host to reload the gamepad's profile"),
                     [&] { return program.output().count(loaded(mappingFile)) > loadsBefore; }));
    QVERIFY(plugPad());
    QVERIFY(waitStep(QStringLiteral("the mapping shown as done"),
                     [&] { return !showsColour(firstActionEnd, pendingColour); }));
    keepShot(QStringLiteral("gamepadpath-mapping"));

    // The button now stows the gimbal: the payload receives the command.
    QVERIFY(pressStows(payload, program));

    // Unplugged, the pad's actions leave Mapping; plugged again, they are
    // back, and the button still stows the gimbal.
    const QString ready = QStringLiteral("[ready] all present axes calibrated");
    const int readyBefore = program.output().count(ready);
    const int loadsBeforeUnplug = program.output().count(loaded(mappingFile));
    QVERIFY(unplugPad());
    QVERIFY(waitStep(QStringLiteral("Mapping without the pad's actions"),
                     [&] { return !showsColour(listInside, listColour); }));
    QVERIFY(plugPad());
    QVERIFY(waitStep(QStringLiteral("Mapping with the pad's actions again"),
                     [&] { return showsColour(listInside, listColour); }));
    // The pad publishes again once it has calibrated its axes at rest, and
    // the engine has its profile again.
    QVERIFY(waitStep(QStringLiteral("the pad plugged again to be calibrated and its profile loaded"), [&] {
        return program.output().count(ready) > readyBefore
               && program.output().count(loaded(mappingFile)) > loadsBeforeUnplug;
    }));
    QVERIFY(pressStows(payload, program));

    const QString unknown = QStringLiteral("[ActionManager] ref inconnue");
    QVERIFY2(!program.output().contains(unknown), qPrintable(program.output()));
    QVERIFY(waitStep(QStringLiteral("the program to hear the quit message"), sendQuit));
    QVERIFY(program.waitForEnd());
}

bool tst_GamepadPath::pressStows(PayloadSimProcess &payload, ProgramRun &program)
{
    payload.clearEvents();
    if (!plugPad({button}))
        return false;
    const bool stowed = boundedStep(QStringLiteral("the payload to receive the stow"), [&](int bound) {
        return payload.waitFor(
            [&] {
                const QList<QJsonObject> modes = payload.receivedBlocs(QStringLiteral("MODE"));
                return !modes.isEmpty() && modes.last().value(QStringLiteral("Mode")).toInt() == 2;
            },
            bound);
    });
    if (!stowed)
        qWarning().noquote() << program.output().right(4000);
    return plugPad() && stowed;
}

QTEST_GUILESS_MAIN(tst_GamepadPath)
#include "tst_gamepadpath.moc"
