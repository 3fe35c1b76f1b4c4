// The ring's actions as the action engine sees them: a profile's signal
// rules name the actions by object name, and picking a segment with the
// mouse or through the opener's slots runs the rule's device write.
#define QTEST_QPA_MOUSE_HANDLING

#include "profilefiles.h"
#include "scriptabledevice.h"

#include <automation/actionmanager.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

const char *profile = R"j({"signals": [
    {"objectName": "ActionStow", "signalName": "2triggered(bool)",
     "tasks": [{"deviceType": "gimbal", "deviceId": 1, "packetId": 2, "stringKey": "stow", "value": 1}]},
    {"objectName": "ActionPilot", "signalName": "2triggered(bool)",
     "tasks": [{"deviceType": "gimbal", "deviceId": "GENPAYLOAD", "packetId": "MODE", "stringKey": "mode",
                "value": "pilot"}]},
    {"objectName": "ActionFlipGimbal", "signalName": "2triggered(bool)",
     "tasks": [{"deviceType": "gimbal", "deviceId": 1, "packetId": 2, "stringKey": "flip", "value": 1}]}]})j";

// A page whose video host carries the command ring as the control page
// builds it: seven segments, two spacers on each side of Stow, Pilot and
// Flip, 240 x 240 px with a 40 px band (radii 79 to 119, selector radius
// 114). Segments run counter-clockwise from straight down, 51.4 degrees each.
struct Page
{
    QWidget root;
    QWidget *host = new QWidget(&root);
    StargateRingMenu *ring = new StargateRingMenu;
    StargateDragMenuWidget *opener = nullptr;

    explicit Page(QWidget *shell = nullptr)
    {
        root.setParent(shell);
        root.setGeometry(shell ? 0 : 100, shell ? 0 : 100, 900, 700);
        host->setGeometry(0, 0, 900, 700);
        const QStringList texts {QString(), QString(), "Stow", "Pilot", "Flip", QString(), QString()};
        const QStringList names {QString(),          QString(), "ActionStow", "ActionPilot",
                                 "ActionFlipGimbal", QString(), QString()};
        for (int i = 0; i < texts.size(); ++i)
            ring->addRingAction(QIcon(), texts.at(i), names.at(i).isEmpty() ? QVariant() : QVariant(names.at(i)));
        ring->setRingThickness(40);
        ring->setFixedSize(240, 240);
        opener = new StargateDragMenuWidget(host);
        opener->setRingMenu(ring);
    }

    bool show()
    {
        root.window()->show();
        return QTest::qWaitForWindowExposed(root.window());
    }

    // The middle of segment i's band, around a ring centred on `centre`.
    static QPoint onSegment(int index, QPoint centre)
    {
        const double angle = qDegreesToRadians(-90.0 + (index + 0.5) * 360.0 / 7);
        return centre + QPoint(qRound(std::cos(angle) * 99), qRound(-std::sin(angle) * 99));
    }
};

} // namespace

class tst_StargateRingEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void dragAndReleaseRunsTheRule();
    void gamepadSlotsRunTheRule();
};

void tst_StargateRingEngine::init()
{
    QCursor::setPos(1500, 1000);
    QCoreApplication::processEvents();
}

void tst_StargateRingEngine::dragAndReleaseRunsTheRule()
{
    ProfileFiles files;
    const QString path = files.write("system.json", profile);
    Page page;
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice gimbal(IComInterface::gimbal);
    engine.addInterface(&gimbal);
    QCOMPARE(engine.signalRules().size(), 3);
    QVERIFY(page.show());

    // Flip is switched off: its rule never runs.
    page.ring->action(4)->setEnabled(false);
    const QPoint press(450, 350);
    for (int segment : {4, 2}) {
        QTest::mousePress(page.host, Qt::RightButton, {}, press);
        QTest::mouseMove(page.host, press + QPoint(4, 0));
        QVERIFY(page.ring->isVisible());
        QTest::mouseMove(page.host, Page::onSegment(segment, press));
        QTRY_COMPARE(page.ring->hoverIndex(), segment);
        QTest::mouseRelease(page.host, Qt::RightButton, {}, Page::onSegment(segment, press));
        QVERIFY(page.ring->isHidden());
    }

    QTRY_COMPARE(gimbal.writes.size(), 1);
    const FakeComInterface::Write &write = gimbal.writes.first();
    QCOMPARE(write.deviceId, 1);
    QCOMPARE(write.catId, 2);
    QCOMPARE(write.property, QStringLiteral("stow"));
    QCOMPARE(write.value.toInt(), 1);
}

void tst_StargateRingEngine::gamepadSlotsRunTheRule()
{
    ProfileFiles files;
    const QString path = files.write("system.json", profile);
    // The engine is up in the main window before the page builds its ring:
    // the page then asks for the rules that name its actions.
    QWidget shell;
    shell.setGeometry(100, 100, 900, 700);
    ActionManager engine(path, {}, &shell);
    ScriptableDevice gimbal(IComInterface::gimbal);
    engine.addInterface(&gimbal);
    QCOMPARE(engine.pendingSignalRules().size(), 3);

    Page page(&shell);
    QVERIFY(page.show());
    engine.connectPendingSignals();
    QCOMPARE(engine.pendingSignalRules().size(), 0);

    // Open at the host's centre, push the stick straight up onto Pilot, pick.
    page.opener->startStargateMenu(QPoint(450, 350));
    page.opener->moveSelector(0, -100);
    QTRY_COMPARE(page.ring->hoverIndex(), 3);
    page.opener->selectMenu();

    QTRY_COMPARE(gimbal.writes.size(), 1);
    const FakeComInterface::Write &write = gimbal.writes.first();
    QCOMPARE(write.device, QStringLiteral("GENPAYLOAD"));
    QCOMPARE(write.category, QStringLiteral("MODE"));
    QCOMPARE(write.property, QStringLiteral("mode"));
    QCOMPARE(write.value, QVariant(QStringLiteral("pilot")));
}

QTEST_MAIN(tst_StargateRingEngine)
#include "tst_stargateringengine.moc"
