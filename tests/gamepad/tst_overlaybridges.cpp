#include "fakejoystickbackend.h"
#include "overlaytestkit.h"

#include <automation/actionmanager.h>
#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadprofilelookup.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/toucharea.h>

#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace OverlayTestKit;

namespace {

constexpr int Slot = 0;
// Enough polls for a resting stick to be calibrated.
constexpr int CalibrationTicks = 30;
// Long enough that the device's own timer never fires while the test gives
// every tick.
constexpr int FrozenMs = 3600 * 1000;

// The catalogue the overlay is handed: what the operator can choose in a
// tool box.
const QByteArray overlayCatalogue = R"([
    {"name": "capture", "params": [{"name": "pressed", "preferredType": "bool"}],
     "tasks": [{"prop": "captureLabel.text", "value": "param:pressed"}]},
    {"name": "idle"}
])";

// The system profile: the engine's own references, one of which the
// overlay's catalogue does not know.
const QByteArray systemProfile = R"({
    "refs": [{"name": "showAxis", "tasks": [{"prop": "axisLabel.text", "value": "arg_0"}]}]
})";

} // namespace

class tst_OverlayBridges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exportedBridgesRunOnTheGamepad();

private:
    void tick(int count = 1);

    std::unique_ptr<FakeJoystickBackend> m_backend;
    std::unique_ptr<ControlManette> m_pad;
};

void tst_OverlayBridges::init()
{
    QDir(gamepadProfilesRoot()).removeRecursively();
    QVERIFY(QDir().mkpath(gamepadProfilesRoot()));
    m_backend = std::make_unique<FakeJoystickBackend>();
    m_backend->plug(Slot, QStringLiteral("Manette d'essai"), 0x045e, 0x028e, 2);
    m_pad = std::make_unique<ControlManette>(Slot);
    m_pad->comConnect(QString());
    m_pad->setValue(Slot, 1, QStringLiteral("pollingInterval"), FrozenMs);
}

void tst_OverlayBridges::cleanup()
{
    m_pad.reset();
    m_backend.reset();
    OverlayPrompts::setHandler({});
}

void tst_OverlayBridges::tick(int count)
{
    for (int i = 0; i < count; ++i)
        m_pad->pollTick();
}

void tst_OverlayBridges::exportedBridgesRunOnTheGamepad()
{
    // The page whose labels the actions write.
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    auto *captureLabel = new QLabel(QStringLiteral("-"), &page);
    captureLabel->setObjectName(QStringLiteral("captureLabel"));
    auto *axisLabel = new QLabel(QStringLiteral("-"), &page);
    axisLabel->setObjectName(QStringLiteral("axisLabel"));

    const QString systemPath = QDir(gamepadProfilesRoot()).filePath(QStringLiteral("system.json"));
    {
        QFile file(systemPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(systemProfile), qint64(systemProfile.size()));
    }
    ActionManager engine(systemPath, {}, &page);
    engine.addInterface(m_pad.get());
    tick(CalibrationTicks);
    QVERIFY(m_pad->isReady());

    // The overlay as the action linker shows it: a pastille that learnt
    // button 3 and runs "capture", one titled after axis 1 that is given
    // "showAxis", which only the engine knows.
    InteractiveOverlay overlay;
    overlay.resize(800, 600);
    overlay.setExternalServices(QJsonDocument::fromJson(overlayCatalogue).array());
    overlay.addPastille(QPoint(200, 200), QString());
    overlay.addPastille(QPoint(400, 300), QStringLiteral("joy_1"));
    TouchArea *button = overlay.bindings().at(0).pastille;
    button->startListening();
    overlay.completeListening(QStringLiteral("but_3"));
    QVERIFY(chooseAction(overlay.bindings().at(0).box, QStringLiteral("capture")));
    overlay.setMode(InteractiveOverlay::Normal);
    overlay.assignActionToKey(QStringLiteral("showAxis"), QStringLiteral("joy_1"));

    // Before any mapping exists, the button runs nothing.
    m_backend->setButton(Slot, 3, true);
    tick();
    QCOMPARE(captureLabel->text(), QStringLiteral("-"));
    m_backend->setButton(Slot, 3, false);
    tick();

    const QString mappingPath = QDir(gamepadProfilesRoot()).filePath(QStringLiteral("configActionGamepad.json"));
    Answers answers([&](const OverlayPrompts::Request &request) -> OverlayPrompts::Reply {
        if (request.kind == OverlayPrompts::Kind::SaveFile)
            return mappingPath;
        return QMessageBox::Ok;
    });
    QVERIFY(chooseFromMenu(&overlay, QPoint(700, 500), QStringLiteral("Exporter mapping JSON...")));
    QCOMPARE(answers.asked.last().icon, QMessageBox::Information);

    // The gamepad's profile changed on disk: the engine loads it again.
    m_pad->republishNoCodeApp();
    QCOMPARE(engine.bridges().size(), 2);

    m_backend->setButton(Slot, 3, true);
    tick();
    QCOMPARE(captureLabel->text(), QStringLiteral("true"));
    m_backend->setButton(Slot, 3, false);
    tick();
    QCOMPARE(captureLabel->text(), QStringLiteral("false"));

    m_backend->setAxis(Slot, 1, 62.0);
    tick();
    QCOMPARE(axisLabel->text(), QStringLiteral("62"));
    // Another button is bound to nothing.
    m_backend->setButton(Slot, 4, true);
    tick();
    QCOMPARE(captureLabel->text(), QStringLiteral("false"));
}

QTEST_MAIN(tst_OverlayBridges)
#include "tst_overlaybridges.moc"
