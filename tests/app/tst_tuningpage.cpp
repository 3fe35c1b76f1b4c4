#include "programrun.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/pages/signupdialog.h>

#include <devicecardprobe.h>
#include <discoverylab.h>
#include <laptopscreen.h>
#include <payloadsimprocess.h>
#include <rosbridgepeerprocess.h>
#include <screenshotpath.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString pseudo = QStringLiteral("admin");
const QString password = QStringLiteral("Gimbal-2026!");
const QString deviceUsn = QStringLiteral("c4d2e9a0-0061");

QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// What the payload's onboard computer serves: one tracker class whose
// configuration fills its whole form.
const QJsonObject schema = parse(R"({"type":"object","properties":{
    "gain":{"type":"number","title":"Gain","minimum":0,"maximum":10},
    "enabled":{"type":"boolean","title":"Actif"}}})");
const QJsonObject config = parse(R"({"gain":2.5,"enabled":true})");

// The controls, from the main window's top-left corner at the size it
// takes on this screen.
const QPoint debugPageButton(28, 423);
const QPoint gainField(606, 209);
const QPoint exportButton(1040, 83);
const QPoint presetsButton(938, 83);
const QPoint savePreset(963, 122);
const QPoint nameLabel(409, 302);
const QPoint firstPreset(925, 197);
const QPoint deleteMenu(936, 241);
const QPoint firstPresetToDelete(1126, 241);

} // namespace

// The debug and tuning page of the real program, as an administrator meets
// it: the payload simulator announces itself from the payload's namespace,
// where the rosbridge stand-in plays its onboard computer; the operator
// selects the payload, opens the page, finds the algorithm tabs loaded from
// the device, edits a value and exports it, and the device receives the
// form's value; then saves it as a preset in a fresh data folder, applies
// it and deletes it, through the program's real dialogs and menus.
class tst_TuningPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabsOfTheSelectedPayload();

private:
    bool click(const QPoint &inWindow) const { return m_screen.click(m_window.topLeft() + inWindow); }
    // Whether text shows at `inWindow`: a dark pixel on the 60 pixels from
    // there to the right, where the page shows none (a menu entry, a
    // dialog's label). Keeps the picture for a failure to show.
    bool textAt(const QPoint &inWindow) const
    {
        m_lastShot = m_screen.shot();
        for (int x = 0; x < 60; ++x) {
            if (qGray(m_lastShot.pixel(m_window.topLeft() + inWindow + QPoint(x, 0))) < 110)
                return true;
        }
        return false;
    }
    bool failed() const
    {
        m_lastShot.save(screenshotPath(QStringLiteral("tuningpage-missing.png")));
        return false;
    }
    bool waitForText(const QString &what, const QPoint &inWindow) const
    {
        return waitStep(what, [&] { return textAt(inWindow); }) || failed();
    }
    // Opens the presets menu until it shows `entry`: the tabs are built
    // again from nothing whenever the onboard computer's services are
    // scanned again, and a menu open then goes with its page; the operator
    // would open it again.
    bool openPresetsMenu(const QString &what, const QPoint &entry) const
    {
        return waitStep(what,
                        [&] {
                            return m_screen.key(QStringLiteral("Escape")) && click(presetsButton)
                                   && QTest::qWaitFor([&] { return textAt(entry); }, 5000);
                        })
               || failed();
    }
    void keepShot(const QString &name) const { m_screen.shot().save(screenshotPath(name + QStringLiteral(".png"))); }

    LaptopScreen m_screen;
    QRect m_window;
    mutable QImage m_lastShot;
};

void tst_TuningPage::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QVERIFY(QFileInfo::exists(orvantaProgram()));
    QVERIFY2(m_screen.start(), "Xvfb did not start");
    m_screen.useForThisProcess();

    // The page is for administrators.
    UserRepository accounts;
    QVERIFY2(accounts.addUser(pseudo, password, QStringLiteral("Noé"), QStringLiteral("Garnier"),
                              SignUpDialog::defaultAvatar(), User::AdministratorLevel),
             qPrintable(accounts.errorString()));
    User user;
    QVERIFY(UserRepository().authenticate(pseudo, password, user));
    UserAccess::instance()->login(user);
}

void tst_TuningPage::tabsOfTheSelectedPayload()
{
    QTemporaryDir dir;
    QFile served(dir.filePath(QStringLiteral("services.json")));
    QVERIFY(served.open(QIODevice::WriteOnly));
    served.write(
        QJsonDocument(QJsonObject {{"/camera0/AlgoManager",
                                    QJsonObject {{"Tracker", QJsonObject {{"schema", schema}, {"config", config}}}}}})
            .toJson());
    served.close();
    RosBridgePeerProcess board(QStringLiteral(ORVANTA_SOURCE_DIR "/tests/device/data/rosgraph.json"));
    board.setServicesFile(served.fileName());
    board.setListenAddress(DiscoveryLab::payloadAddress());
    board.setLauncher(DiscoveryLab::ipProgram(), DiscoveryLab::inPayloadNamespace({}));
    QVERIFY2(
        boundedStep(QStringLiteral("the rosbridge stand-in to listen"), [&](int bound) { return board.start(bound); }),
        qPrintable(board.errorText()));

    const quint16 port = PayloadSimProcess::freeUdpPort();
    PayloadSimProcess payload;
    payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(payload.start({QStringLiteral("--address"), DiscoveryLab::payloadAddress(), QStringLiteral("--port"),
                            QString::number(port), QStringLiteral("--peer"),
                            QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
                            QStringLiteral("--announce"), deviceUsn + QStringLiteral("::Tourelle Ouest")}),
             qPrintable(payload.errorText()));

    ProgramRun program;
    program.setEnvironment({{QStringLiteral("DISPLAY"), m_screen.display()},
                            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                            {QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}")}});
    QVERIFY(program.start());

    // The operator selects the payload on the welcome page.
    QRect card;
    QVERIFY(waitStep(QStringLiteral("the payload's card, present"),
                     [&] { return !(card = cardWithDot(m_screen.shot(), presentDot)).isNull(); }));
    const QStringList windows = visibleWindows(QStringLiteral("^Orvanta$"));
    QCOMPARE(windows.size(), 1);
    m_window = windowGeometry(windows.first());
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    keepShot(QStringLiteral("tuningpage-selected"));

    // The page shows the tabs of the selected payload's onboard computer,
    // each form loaded from the device.
    QVERIFY(click(debugPageButton));
    const auto configReads = [&] {
        int reads = 0;
        for (const QJsonObject &request : board.requests()) {
            if (request.value(QStringLiteral("service")).toString() == QLatin1String("/camera0/AlgoManager/get_config"))
                ++reads;
        }
        return reads;
    };
    QVERIFY(waitStep(QStringLiteral("the tracker's configuration read from the device"),
                     [&] { return configReads() > 0; }));
    QVERIFY(waitStep(QStringLiteral("the debug and tuning page, shown"),
                     [&] { return anyCard(m_screen.shot()).isNull(); }));
    keepShot(QStringLiteral("tuningpage-tabs"));

    // The operator sets the gain and exports the form: the device receives
    // the form's value, and the form is read again from it.
    const int reads = configReads();
    QVERIFY(click(gainField));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
    QVERIFY(m_screen.type(QStringLiteral("4.5")));
    QVERIFY(click(exportButton));
    QVERIFY(waitStep(QStringLiteral("the exported configuration at the device"),
                     [&] { return !board.registered().isEmpty(); }));
    const QJsonObject registered = board.registered().first();
    QCOMPARE(registered.value(QStringLiteral("service")).toString(),
             QStringLiteral("/camera0/AlgoManager/register_config"));
    QCOMPARE(registered.value(QStringLiteral("algo_class")).toString(), QStringLiteral("Tracker"));
    QCOMPARE(registered.value(QStringLiteral("config")).toObject(), parse(R"({"gain":4.5,"enabled":true})"));
    QVERIFY(waitStep(QStringLiteral("the form read again from the device"), [&] { return configReads() > reads; }));
    keepShot(QStringLiteral("tuningpage-exported"));

    // The operator saves the form as a preset in the operator's own data
    // folder, fresh for this run.
    const QString presets = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .filePath(QStringLiteral("algo_presets.json"));
    QVERIFY(!QFile::exists(presets));
    const auto preset = [&] {
        QFile file(presets);
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll())["presets"]["/camera0"]["AlgoManager"]["Tracker"].toObject()
                   : QJsonObject();
    };
    QVERIFY(openPresetsMenu(QStringLiteral("the presets menu"), savePreset));
    QVERIFY(click(savePreset));
    QVERIFY(waitForText(QStringLiteral("the preset's name asked"), nameLabel));
    keepShot(QStringLiteral("tuningpage-name"));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
    QVERIFY(m_screen.type(QStringLiteral("night")));
    QVERIFY(m_screen.key(QStringLiteral("Return")));
    QVERIFY(waitStep(QStringLiteral("the preset in the presets file"), [&] { return preset().contains("night"); }));
    QCOMPARE(preset().value("night").toObject(), parse(R"({"gain":4.5,"enabled":true})"));

    // Another gain goes to the device; applying the preset puts the saved
    // one back there, and the form shows it again.
    QVERIFY(click(gainField));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
    QVERIFY(m_screen.type(QStringLiteral("6")));
    QVERIFY(click(exportButton));
    QVERIFY(waitStep(QStringLiteral("the second configuration at the device"),
                     [&] { return board.registered().size() == 2; }));
    QCOMPARE(board.registered().last().value(QStringLiteral("config")).toObject(),
             parse(R"({"gain":6,"enabled":true})"));
    QVERIFY(openPresetsMenu(QStringLiteral("the presets menu with the preset"), firstPreset));
    keepShot(QStringLiteral("tuningpage-menu"));
    QVERIFY(click(firstPreset));
    QVERIFY(waitStep(QStringLiteral("the preset at the device"), [&] { return board.registered().size() == 3; }));
    QCOMPARE(board.registered().last().value(QStringLiteral("config")).toObject(),
             parse(R"({"gain":4.5,"enabled":true})"));

    // Deleted from the menu's submenu, it leaves the file.
    QVERIFY(openPresetsMenu(QStringLiteral("the presets menu"), deleteMenu));
    QVERIFY(click(deleteMenu));
    QVERIFY(waitForText(QStringLiteral("the presets to delete"), firstPresetToDelete));
    keepShot(QStringLiteral("tuningpage-delete"));
    QVERIFY(click(firstPresetToDelete));
    QVERIFY(waitStep(QStringLiteral("the preset gone from the file"), [&] { return preset().isEmpty(); }));

    QVERIFY(waitStep(QStringLiteral("the program to hear the quit message"), sendQuit));
    QVERIFY(program.waitForEnd());
    QCOMPARE(program.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_TuningPage)
#include "tst_tuningpage.moc"
