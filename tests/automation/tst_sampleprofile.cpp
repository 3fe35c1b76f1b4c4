// The shipped sample system profile, run against widgets named as the control
// page names them and against a payload link and a gamepad interface (the
// same file against the real link and the payload simulator:
// tst_endtoend).

#include "controlpagestandin.h"
#include "enginewarnings.h"
#include "scriptabledevice.h"

#include <automation/actionmanager.h>
#include <logcapture.h>

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

QVariantList written(const FakeComInterface::Write &w)
{
    return {w.device, w.category, w.property, w.value};
}

} // namespace

class tst_SampleProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsAgainstTheControlPage();
};

void tst_SampleProfile::runsAgainstTheControlPage()
{
    QWidget window;
    const ControlPageStandIn ui(&window);

    LogCapture log;
    auto *engine = new ActionManager(QStringLiteral(SAMPLE_PROFILE), {}, &window);
    QCOMPARE(engineWarnings(log), 0);
    QCOMPARE(engine->refs().size(), 3);
    QCOMPARE(engine->signalRules().size(), 2);
    QCOMPARE(engine->bridges().size(), 3);
    QCOMPARE(engine->timerRules().size(), 1);

    ScriptableDevice gimbal(IComInterface::videoprocessing);
    ScriptableDevice pad(IComInterface::gamepade);
    engine->addInterface(&gimbal);
    engine->addInterface(&pad);

    // A second after loading, the gimbal is asked for STATUS2 every 100 ms.
    QTRY_COMPARE(gimbal.writes.size(), 3);
    QCOMPARE(written(gimbal.writes.at(0)), QVariantList({"GENPAYLOAD", "AUTO OUTPUT", "REQCLASS", 0.0}));
    QCOMPARE(written(gimbal.writes.at(1)), QVariantList({"GENPAYLOAD", "AUTO OUTPUT", "REQID", 0x91}));
    QCOMPARE(written(gimbal.writes.at(2)), QVariantList({"GENPAYLOAD", "AUTO OUTPUT", "REQ", 0.1}));
    gimbal.writes.clear();

    // Status from the gimbal reaches the page at once, and the label at the
    // next tick of the temperature timer.
    Q_EMIT gimbal.dataChanged(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), {"GUIMBALMODE", "TEMPPAN"},
                              {3, 41});
    QCOMPARE(ui.page->m_modeGimbal, 3);
    Q_EMIT gimbal.dataChanged(QStringLiteral("DAYCAM"), QStringLiteral("STATUS"), {"ZoomRatio"}, {27});
    QCOMPARE(ui.zoom->m_quietValue, 27.0);
    QTRY_COMPARE(ui.temperature->text(), QStringLiteral("41°C"));

    // The operator's commands become device writes.
    ui.stow->trigger();
    QTRY_COMPARE(gimbal.writes.size(), 1);
    QCOMPARE(written(gimbal.writes.at(0)), QVariantList({"GENPAYLOAD", "MODE", "Mode", 2.0}));
    Q_EMIT ui.zoom->zoomChanged(12.5);
    QTRY_COMPARE(gimbal.writes.size(), 2);
    QCOMPARE(written(gimbal.writes.at(1)), QVariantList({"DAYCAM", "DZOOMPOS", "ZoomRatio", 12.5}));

    // A gamepad button pressed triggers the same ring action, once per press.
    Q_EMIT pad.dataChanged(0, 0, {"button0"}, {0});
    Q_EMIT pad.dataChanged(0, 0, {"button0"}, {1});
    Q_EMIT pad.dataChanged(0, 0, {"button0"}, {1});
    QTRY_COMPARE(gimbal.writes.size(), 3);
    QCOMPARE(written(gimbal.writes.at(2)), QVariantList({"GENPAYLOAD", "MODE", "Mode", 2.0}));
    gimbal.writes.clear();

    // Closing stops the status output.
    delete engine;
    QTRY_COMPARE(gimbal.writes.size(), 3);
    QCOMPARE(written(gimbal.writes.at(2)), QVariantList({"GENPAYLOAD", "AUTO OUTPUT", "REQ", 0}));
    QCOMPARE(engineWarnings(log), 0);
}

QTEST_MAIN(tst_SampleProfile)
#include "tst_sampleprofile.moc"
