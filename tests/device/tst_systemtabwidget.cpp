/*
 * Drives a System tab and its client against simulator processes and judges the result from both
 * ends: what the widgets show, and which tool calls or service requests the simulators recorded.
 * connectedBench() logs a client in first and builds the tab on it afterwards; the tests that need
 * a tab without a session build one directly. The main simulators start once and are shared, so
 * init() puts the board's state back before each test, and tests that count tool calls take a
 * count of their own first. Replies arrive through the event loop, so a spy has to exist before
 * the action it listens for, and a poll comes before plain comparisons.
 */
#include <administration/apisession.h>
#include <administration/media/mediaservice.h>
#include <administration/systemcontrolclient.h>
#include <administration/systemctl.h>
#include <administration/terminalpane.h>
#include <administration/widgets/load/loadchartswidget.h>
#include <administration/widgets/load/loadstream.h>
#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosparamcatalogue.h>
#include <device/systemtab/logstream.h>
#include <device/systemtab/networksettingsform.h>
#include <device/systemtab/privatedebugpanel.h>
#include <device/systemtab/systemtabwidget.h>
#include <device/systemtab/terminalstream.h>

#include "onboardsimprocess.h"
#include "rosbridgepeerprocess.h"

#include <screenshotpath.h>

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

// The System tab on the onboard simulator and the rosbridge stand-in: the
// network settings read and changed through the board's own tools, the
// start-up log as clean lines, the private-debug switches, and what a
// session's end leaves behind.
class TestSystemTabWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the rest, init() before each test function and again before
    // each data row, and the others in the order declared here.
    void initTestCase();
    void init();
    void readsTheBoardsNetwork();
    void readsThroughTheToolsWithoutNetworkManager();
    void appliesAChangeAndFollowsTheNewAddress();
    void refusesMalformedInput_data();
    void refusesMalformedInput();
    void streamsTheLogClean();
    void sessionEndStopsTheStreams();
    void loginFailureIsTold();
    void showsThreeTabs();
    void logViewKeepsTheLatestLines();
    void readsABoardBesideThePayload();

private:
    // A client logged in to the simulator, and a tab on it.
    struct Bench
    {
        // The order of these two members matters: members are destroyed in reverse, so the tab
        // goes before the client it was given a pointer to.
        SystemControlClient client;
        std::unique_ptr<SystemTabWidget> tab;
    };
    // Returns null when the client does not report ready within waitMs. A QVERIFY in here could
    // not end the calling test, so each caller checks the pointer itself before using it.
    std::unique_ptr<Bench> connectedBench(const QString &host);
    std::unique_ptr<Bench> connectedBench() { return connectedBench(m_sim.host()); }
    // The recorded nmcli calls that begin with "connection modify", in the order recorded. Reads
    // of the network are left out, so a count of these tells whether a change reached the board.
    QList<QJsonObject> modifyCalls() const;
    static QString logText(const SystemTabWidget &tab) { return tab.logView()->toPlainText(); }
    // The numbers of the heartbeat lines shown, in order.
    static QList<int> heartbeats(const SystemTabWidget &tab);

    // Its record of tool calls may already hold those of earlier tests, so expectations are
    // written as "one more than before" or look at the last call.
    OnboardSimProcess m_sim;
    // Unlike the simulator's state, this peer's is not put back by init().
    RosBridgePeerProcess m_ros {QStringLiteral(TEST_DATA_DIR "/debuggraph.json")};
    // The board's state as it was right after the start. Tests change copies of it, never the
    // member, or init() would hand the change on to the tests that follow.
    QJsonObject m_initialState;
};

namespace {

// An upper bound in milliseconds, 30 seconds for one wait. The waits return as soon as their
// condition holds, so a generous limit costs time only when a test fails.
constexpr int waitMs = 30000;

// The argument list of one recorded call. A call without "argv" gives an empty list, and an
// element that is not a string gives an empty string, so a malformed record fails a comparison
// instead of crashing.
QStringList argv(const QJsonObject &call)
{
    QStringList arguments;
    for (const QJsonValue &value : call.value(QStringLiteral("argv")).toArray())
        arguments.append(value.toString());
    return arguments;
}

} // namespace

void TestSystemTabWidget::initTestCase()
{
    // Qt builds settings and data locations from these two names, so they are set before any
    // widget exists and keep the test's files apart from an installed application's.
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_systemtabwidget"));
    // Only a simulator that reports itself unavailable skips the tests. Another failed start goes
    // on to the host check below, which fails when there is no address and prints the simulator's
    // own error.
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
    QVERIFY2(m_ros.start(), qPrintable(m_ros.errorText()));
    // Taken after the start, when there is a running simulator to ask, and before any test has
    // changed something.
    m_initialState = m_sim.stubState();
}

void TestSystemTabWidget::init()
{
    QVERIFY(m_sim.setStubState(m_initialState));
}

QList<int> TestSystemTabWidget::heartbeats(const SystemTabWidget &tab)
{
    // With the multiline option "$" matches at the end of each line; without it only a heartbeat
    // at the very end of the text would be found. The anchor also takes the number whole:
    // "heartbeat 12" gives 12.
    static const QRegularExpression heartbeat(QStringLiteral("heartbeat (\\d+)$"), QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (auto it = heartbeat.globalMatch(logText(tab)); it.hasNext();)
        numbers.append(it.next().captured(1).toInt());
    return numbers;
}

std::unique_ptr<TestSystemTabWidget::Bench> TestSystemTabWidget::connectedBench(const QString &host)
{
    auto bench = std::make_unique<Bench>();
    bench->client.setCredentials({OnboardSimProcess::email, OnboardSimProcess::password});
    // Connected before the address is set, since setting it is what starts the log-in here; a spy
    // made later could miss the signal and wait for nothing.
    QSignalSpy ready(&bench->client, &SystemControlClient::ready);
    bench->client.setCurrentBoardIp(host);
    if (!ready.wait(waitMs))
        return nullptr;
    // The client has reported ready by now and will not do so again by itself, so the tab has to
    // notice the existing session when it is built.
    bench->tab = std::make_unique<SystemTabWidget>(&bench->client, OnboardSimProcess::sudoPassword);
    bench->tab->resize(1100, 720);
    // The dark ground of the configuration window the tab lives in, for the
    // pictures: its colours are made for it.
    QPalette ground = bench->tab->palette();
    ground.setColor(QPalette::Window, QColor(0x12, 0x1C, 0x26));
    bench->tab->setPalette(ground);
    bench->tab->setAutoFillBackground(true);
    bench->tab->show();
    return bench;
}

QList<QJsonObject> TestSystemTabWidget::modifyCalls() const
{
    QList<QJsonObject> calls;
    for (const QJsonObject &call : m_sim.toolCalls(QStringLiteral("nmcli"))) {
        // mid() on a shorter list returns what there is, so a call with fewer than two arguments
        // compares unequal and needs no length check.
        if (argv(call).mid(0, 2) == QStringList {QStringLiteral("connection"), QStringLiteral("modify")})
            calls.append(call);
    }
    return calls;
}

void TestSystemTabWidget::readsTheBoardsNetwork()
{
    // Counts the nmcli calls with "show" among their arguments. The record is fetched anew on each
    // use, so two counts can be compared across an action.
    const auto deviceShows = [this] {
        qsizetype count = 0;
        for (const QJsonObject &call : m_sim.toolCalls(QStringLiteral("nmcli")))
            count += argv(call).contains(QStringLiteral("show")) ? 1 : 0;
        return count;
    };
    // Counted before the bench exists, because the tab sends its first request by itself as soon
    // as it is built.
    const qsizetype before = deviceShows();
    // Authenticated before the tab exists: the tab starts at once.
    const auto bench = connectedBench();
    QVERIFY(bench);
    SystemTabWidget &tab = *bench->tab;
    NetworkSettingsForm *form = tab.networkForm();
    // Compared without waiting: the tab must have set its status while it was being built.
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Connected"));
    // Asked again while the command pane still connects: asked once.
    QCOMPARE(form->queue()->pane()->status(), int(TerminalPane::Connecting));
    form->requestNetworkInfo();
    form->requestNetworkInfo();
    // The poll is on the address alone; once it shows, the gateway, the DNS and the connection
    // name are expected to be there too.
    QTRY_COMPARE_WITH_TIMEOUT(form->addressEdit()->text(), QStringLiteral("192.168.10.50/24"), waitMs);
    QCOMPARE(form->gatewayEdit()->text(), QStringLiteral("192.168.10.1"));
    QCOMPARE(form->dnsEdit()->text(), QStringLiteral("192.168.10.1"));
    QCOMPARE(form->connectionName(), QStringLiteral("Wired connection 1"));
    const QList<QJsonObject> shows = m_sim.toolCalls(QStringLiteral("nmcli"));
    QVERIFY(!shows.isEmpty());
    QCOMPARE(argv(shows.last()),
             QStringList({QStringLiteral("-t"), QStringLiteral("-f"),
                          QStringLiteral("GENERAL.DEVICE,GENERAL.CONNECTION,IP4.ADDRESS,IP4.GATEWAY,IP4.DNS"),
                          QStringLiteral("device"), QStringLiteral("show"), QStringLiteral("eth0")}));
    QCOMPARE(tab.statusLabel()->styleSheet(), QStringLiteral("color: #6EC8D7;"));
    // One request from the tab and two from this test while the pane was still connecting must add
    // up to a single command, hence one more than before and not three.
    QCOMPARE(deviceShows(), before + 1);
}

void TestSystemTabWidget::readsThroughTheToolsWithoutNetworkManager()
{
    // A copy, so the member that init() restores from stays as it was.
    QJsonObject state = m_initialState;
    state.insert(QStringLiteral("networkManager"), false);
    QJsonArray connections = state.value(QStringLiteral("connections")).toArray();
    QJsonObject wired = connections.first().toObject();
    wired.insert(QStringLiteral("ipv4.addresses"), QStringLiteral("10.20.30.40/16"));
    wired.insert(QStringLiteral("ipv4.dns"), QStringLiteral("9.9.9.9,1.0.0.1"));
    // QJsonArray and QJsonObject are values: the edited connection has to be put back into the
    // array and the array into the state, or the edits would stay in local copies.
    connections.replace(0, wired);
    state.insert(QStringLiteral("connections"), connections);
    // Set before the bench is made, so that the tab's first read already meets a board without
    // NetworkManager.
    QVERIFY(m_sim.setStubState(state));

    const auto bench = connectedBench();
    QVERIFY(bench);
    NetworkSettingsForm *form = bench->tab->networkForm();
    QTRY_COMPARE_WITH_TIMEOUT(form->addressEdit()->text(), QStringLiteral("10.20.30.40/16"), waitMs);
    // The gateway was not edited above, so it keeps the value of the initial state, while the
    // address and the DNS show the edited ones.
    QCOMPARE(form->gatewayEdit()->text(), QStringLiteral("192.168.10.1"));
    QCOMPARE(form->dnsEdit()->text(), QStringLiteral("9.9.9.9,1.0.0.1"));
    // Without NetworkManager the interface is its own connection.
    QCOMPARE(form->connectionName(), QStringLiteral("eth0"));
    QList<QStringList> ipCalls;
    for (const QJsonObject &call : m_sim.toolCalls(QStringLiteral("ip")))
        ipCalls.append(argv(call));
    // Looked up anywhere in the record, so the order in which address and route are asked for is
    // left open.
    QVERIFY(ipCalls.contains(QStringList({QStringLiteral("-o"), QStringLiteral("-4"), QStringLiteral("addr"),
                                          QStringLiteral("show"), QStringLiteral("dev"), QStringLiteral("eth0")})));
    QVERIFY(ipCalls.contains(QStringList({QStringLiteral("route"), QStringLiteral("show"), QStringLiteral("default"),
                                          QStringLiteral("dev"), QStringLiteral("eth0")})));
    const QList<QJsonObject> resolve = m_sim.toolCalls(QStringLiteral("resolvectl"));
    QVERIFY(!resolve.isEmpty());
    QCOMPARE(argv(resolve.last()), QStringList({QStringLiteral("dns"), QStringLiteral("eth0")}));
}

void TestSystemTabWidget::appliesAChangeAndFollowsTheNewAddress()
{
    const auto bench = connectedBench();
    QVERIFY(bench);
    SystemTabWidget &tab = *bench->tab;
    NetworkSettingsForm *form = tab.networkForm();
    // The first read has to be over before anything is typed: the change names the connection that
    // the read found, and a late reply could replace the typed values.
    QTRY_COMPARE_WITH_TIMEOUT(form->addressEdit()->text(), QStringLiteral("192.168.10.50/24"), waitMs);
    QCOMPARE(tab.debugPanel()->placeholder()->text(), QStringLiteral("Waiting for debug parameters..."));

    // The board moves to the address where the rosbridge stand-in listens.
    const qsizetype before = modifyCalls().size();
    const QString address = m_ros.host() + QStringLiteral("/8");
    // The leading blanks must be trimmed: the command checked below carries the address without
    // them.
    form->addressEdit()->setText(QStringLiteral("  ") + address);
    form->gatewayEdit()->setText(QStringLiteral("127.0.0.1"));
    form->dnsEdit()->setText(QStringLiteral("1.1.1.1,8.8.8.8"));
    QSignalSpy moved(&tab, &SystemTabWidget::currentBoardIpChanged);
    QTest::mouseClick(form->applyButton(), Qt::LeftButton);
    // No wait here: the click is handled before mouseClick() returns, so the interim text must
    // already be set, ahead of any answer from the board.
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Applying network config..."));
    QTRY_COMPARE_WITH_TIMEOUT(tab.statusLabel()->text(), QStringLiteral("Network config applied"), waitMs);

    const QList<QJsonObject> calls = modifyCalls();
    QCOMPARE(calls.size(), before + 1);
    // User id 0 is root: the change has to run with elevated rights, for which the tab was given
    // the sudo password.
    QCOMPARE(calls.last().value(QStringLiteral("uid")).toInt(), 0);
    QCOMPARE(argv(calls.last()),
             QStringList({QStringLiteral("connection"), QStringLiteral("modify"), QStringLiteral("id"),
                          QStringLiteral("Wired connection 1"), QStringLiteral("ipv4.method"), QStringLiteral("manual"),
                          QStringLiteral("ipv4.addresses"), address, QStringLiteral("ipv4.gateway"),
                          QStringLiteral("127.0.0.1"), QStringLiteral("ipv4.dns"), QStringLiteral("1.1.1.1,8.8.8.8")}));
    QCOMPARE(moved.size(), 1);
    // The tab follows the bare host: the "/8" belongs to the interface setting and must be dropped
    // before the address serves for the rosbridge URL.
    QCOMPARE(tab.currentBoardIp(), m_ros.host());
    QCOMPARE(tab.catalogue()->rosUrl(), RosBridgeClient::urlForBoard(m_ros.host()));
    // Read again after the change.
    QTRY_COMPARE_WITH_TIMEOUT(form->addressEdit()->text(), address, waitMs);

    // The switches of the nodes with a boolean private debug mode.
    PrivateDebugPanel *panel = tab.debugPanel();
    // Switches are keyed by the full parameter name and labelled with the node alone:
    // "/camera/driver/private_debug_mode" shows as "/camera/driver".
    QTRY_COMPARE_WITH_TIMEOUT(panel->switches().size(), 2, waitMs);
    QCheckBox *camera = panel->switches().value(QStringLiteral("/camera/driver/private_debug_mode"));
    QCheckBox *tracker = panel->switches().value(QStringLiteral("/tracker/core/private_debug_mode"));
    QVERIFY(camera && tracker);
    QCOMPARE(camera->text(), QStringLiteral("/camera/driver"));
    QVERIFY(!camera->isChecked());
    QVERIFY(tracker->isChecked());
    QVERIFY(panel->placeholder()->isHidden());
    QVERIFY(tab.grab().save(screenshotPath(QStringLiteral("system-tab.png"))));

    // The parameter writes the peer has received so far, picked out by the ending of the service
    // name. Evaluated on each call, so it can serve as the condition of a wait.
    const auto sets = [&] {
        QList<QJsonObject> found;
        for (const QJsonObject &request : m_ros.requests()) {
            if (request.value(QStringLiteral("service")).toString().endsWith(QStringLiteral("/set_parameters")))
                found.append(request);
        }
        return found;
    };
    // The tracker's switch came up checked from the value read; showing a value must not be taken
    // for a user's click and written back.
    QVERIFY(sets().isEmpty());
    camera->click();
    QVERIFY(m_ros.waitFor([&] { return !sets().isEmpty(); }, waitMs));
    const QJsonObject set = sets().first();
    QCOMPARE(set.value(QStringLiteral("service")).toString(), QStringLiteral("/camera/driver/set_parameters"));
    // A missing key or an empty array yields an empty object at each step, so a request of the
    // wrong shape fails the comparisons below.
    const QJsonObject parameter =
        set.value(QStringLiteral("args")).toObject().value(QStringLiteral("parameters")).toArray().first().toObject();
    QCOMPARE(parameter.value(QStringLiteral("name")).toString(), PrivateDebugPanel::parameterName);
    QCOMPARE(parameter.value(QStringLiteral("value")).toObject().value(QStringLiteral("bool_value")).toBool(), true);

    // A refresh that reads the value back sets the switch without writing.
    QSignalSpy ready(tab.catalogue(), &RosParamCatalogue::catalogueReady);
    tab.catalogue()->refresh();
    QVERIFY(ready.wait(waitMs));
    QVERIFY(camera->isChecked());
    // Still the one write from the click: had the refresh set the switch through the same path as
    // a click, there would be a second.
    QCOMPARE(sets().size(), 1);
}

void TestSystemTabWidget::refusesMalformedInput_data()
{
    // An empty field stands for nothing entered and is not refused: the rows with only a gateway
    // or only a DNS entry expect the complaint about that field, not about the empty address.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QString>("status");
    QTest::newRow("no prefix") << QStringLiteral("10.0.0.5") << QString() << QString()
                               << QStringLiteral("Invalid IP/CIDR: 10.0.0.5");
    // An IPv4 prefix runs from 0 to 32, so 40 is refused although the address itself is well
    // formed.
    QTest::newRow("prefix 40") << QStringLiteral("10.0.0.5/40") << QString() << QString()
                               << QStringLiteral("Invalid IP/CIDR: 10.0.0.5/40");
    QTest::newRow("command in gateway") << QString() << QStringLiteral("10.0.0.1; reboot") << QString()
                                        << QStringLiteral("Invalid gateway: 10.0.0.1; reboot");
    QTest::newRow("substitution in DNS") << QString() << QString() << QStringLiteral("1.1.1.1,$(reboot)")
                                         << QStringLiteral("Invalid DNS: 1.1.1.1,$(reboot)");
    // A valid address does not carry a bad gateway through (300 exceeds 255): the change is
    // refused as a whole and nothing is applied in part.
    QTest::newRow("one field bad") << QStringLiteral("10.0.0.5/24") << QStringLiteral("10.0.0.300") << QString()
                                   << QStringLiteral("Invalid gateway: 10.0.0.300");
}

void TestSystemTabWidget::refusesMalformedInput()
{
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    QFETCH(QString, dns);
    QFETCH(QString, status);
    const auto bench = connectedBench();
    QVERIFY(bench);
    SystemTabWidget &tab = *bench->tab;
    NetworkSettingsForm *form = tab.networkForm();
    // Typing starts only after the first read has filled the form, so that its reply cannot
    // overwrite the row's values. The command it ran is then also over before the spy on the queue
    // is made.
    QTRY_COMPARE_WITH_TIMEOUT(form->addressEdit()->text(), QStringLiteral("192.168.10.50/24"), waitMs);
    const qsizetype before = modifyCalls().size();
    form->addressEdit()->setText(address);
    form->gatewayEdit()->setText(gateway);
    form->dnsEdit()->setText(dns);
    QSignalSpy finished(tab.networkForm()->queue(), &SystemCtl::commandFinished);
    // The handler is called directly and the refusal is expected at once, with no round trip to
    // the board.
    form->onApplyClicked();
    // Only the beginning is compared, which leaves the label free to add a hint after the quoted
    // input.
    QVERIFY2(tab.statusLabel()->text().startsWith(status), qPrintable(tab.statusLabel()->text()));
    QCOMPARE(tab.statusLabel()->styleSheet(), QStringLiteral("color: #F6DADA;"));
    // Nothing went to the queue, so nothing reached the board.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(modifyCalls().size(), before);
    // The tab's own board address is still empty although the client is connected: it is not taken
    // from the client, and a refused change must not set it either.
    QCOMPARE(tab.currentBoardIp(), QString());
    // The picture is taken for a single row, since each row would write to the same file name.
    if (QTest::currentDataTag() == QLatin1String("command in gateway"))
        QVERIFY(tab.grab().save(screenshotPath(QStringLiteral("system-tab-refused.png"))));
}

void TestSystemTabWidget::streamsTheLogClean()
{
    const auto bench = connectedBench();
    QVERIFY(bench);
    SystemTabWidget &tab = *bench->tab;
    QTRY_VERIFY_WITH_TIMEOUT(logText(tab).contains(QStringLiteral("heartbeat 1")), waitMs);
    const QStringList lines = logText(tab).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Anchored at both ends, so a prompt, an echoed command or a terminal escape left in the text
    // fails the line. The day may be padded with a blank: "Mar  5 12:00:01 board
    // corvane-startup[1234]: heartbeat 1" matches.
    static const QRegularExpression journal(
        QStringLiteral("^[A-Z][a-z]{2} [ 0-9]{2} \\d{2}:\\d{2}:\\d{2} \\S+ corvane-startup\\[1234\\]: .+$"));
    for (const QString &line : lines)
        QVERIFY2(journal.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.first().endsWith(QStringLiteral("Starting onboard services")));
    const QList<QJsonObject> calls = m_sim.toolCalls(QStringLiteral("journalctl"));
    QVERIFY(!calls.isEmpty());
    // With -f the command keeps following the journal and does not end by itself, so the stream
    // lasts until its shell is closed.
    QCOMPARE(argv(calls.last()),
             QStringList({QStringLiteral("-u"), QStringLiteral("corvane-startup.service"), QStringLiteral("-f")}));
    QVERIFY(tab.loadCharts()->streaming());

    // The board's load report moves the rows and the timeline.
    SystemMetrics metrics;
    connect(tab.loadStream(), &LoadStream::sample, this,
            [&metrics](const SystemMetrics &sample, const QList<double> &) { metrics = sample; });
    QTRY_VERIFY_WITH_TIMEOUT(metrics.ramTotalMb > 0 && metrics.gpuLoad >= 0, waitMs);
    QTRY_VERIFY(tab.loadCharts()->valueLabel(0)->text() != QStringLiteral("--"));
}

void TestSystemTabWidget::sessionEndStopsTheStreams()
{
    const auto bench = connectedBench();
    QVERIFY(bench);
    SystemTabWidget &tab = *bench->tab;
    QTRY_VERIFY_WITH_TIMEOUT(logText(tab).contains(QStringLiteral("heartbeat 2")), waitMs);
    const qsizetype journals = m_sim.toolCalls(QStringLiteral("journalctl")).size();
    // QPointer turns null when the pane is destroyed, which lets the test see the deletion without
    // touching a dead object.
    QPointer<TerminalPane> oldLog = tab.logStream()->pane();
    QPointer<TerminalPane> oldLoad = tab.loadStream()->pane();
    QVERIFY(oldLoad);

    // The board stops taking the session's token; the next request says so.
    QVERIFY(m_sim.command(QStringLiteral("expireTokens")));
    QSignalSpy expired(&bench->client, &SystemControlClient::sessionExpired);
    // The listing itself does not matter; it is a request made with the expired token, and its
    // refusal is how the client learns that the session is over.
    bench->client.mediaService()->list(QStringLiteral("/"));
    QVERIFY(expired.wait(waitMs));
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Session expired"));
    QCOMPARE(tab.statusLabel()->styleSheet(), QStringLiteral("color: #F6DADA;"));
    QCOMPARE(logText(tab), QString());
    QVERIFY(!tab.loadCharts()->streaming());
    QCOMPARE(tab.debugPanel()->placeholder()->text(), QStringLiteral("Waiting for debug parameters..."));
    // Their panes close, which ends their shells on the board.
    QTRY_VERIFY_WITH_TIMEOUT(!oldLog && !oldLoad, waitMs);
    QVERIFY(tab.grab().save(screenshotPath(QStringLiteral("system-tab-expired.png"))));

    // A new log-in on the same session: one new stream, starting afresh.
    QSignalSpy ready(&bench->client, &SystemControlClient::ready);
    bench->client.session()->login(OnboardSimProcess::email, OnboardSimProcess::password);
    QVERIFY(ready.wait(waitMs));
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Connected"));
    QTRY_VERIFY_WITH_TIMEOUT(logText(tab).contains(QStringLiteral("heartbeat 2")), waitMs);
    QCOMPARE(m_sim.toolCalls(QStringLiteral("journalctl")).size(), journals + 1);
    // An old stream still feeding the view would have shown its own
    // heartbeats, counted on from where it was.
    QCOMPARE(logText(tab).count(QStringLiteral("Starting onboard services")), 1);
    const QList<int> beats = heartbeats(tab);
    QVERIFY(beats.size() >= 2);
    // The numbers must run 1, 2, 3 without a gap. An old stream that had reached 5 would give a
    // list such as 1, 5, 2, which fails at the second entry.
    for (int i = 0; i < beats.size(); ++i)
        QCOMPARE(beats.at(i), i + 1);

    // A second ready without an end in between starts nothing more.
    Q_EMIT bench->client.ready();
    QTRY_VERIFY_WITH_TIMEOUT(logText(tab).contains(QStringLiteral("heartbeat 3")), waitMs);
    QCOMPARE(m_sim.toolCalls(QStringLiteral("journalctl")).size(), journals + 1);
}

void TestSystemTabWidget::loginFailureIsTold()
{
    // The tab made before the client logs in, which then fails.
    SystemControlClient client;
    client.setCredentials({OnboardSimProcess::email, QStringLiteral("not-the-password")});
    // Declared after the client, so it is destroyed first, the same order as in Bench.
    SystemTabWidget tab(&client, OnboardSimProcess::sudoPassword);
    QSignalSpy failed(&client, &SystemControlClient::loginFailed);
    client.setCurrentBoardIp(m_sim.host());
    QVERIFY(failed.wait(waitMs));
    // The reason is taken from the signal's first argument, so the test does not depend on its
    // wording.
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Login failed: %1").arg(failed.first().first().toString()));
    QCOMPARE(tab.statusLabel()->styleSheet(), QStringLiteral("color: #F6DADA;"));
    // The two streams differ before a session: there is no log stream object yet, while the load
    // stream exists but has no pane.
    QVERIFY(!tab.logStream() && !tab.loadStream()->pane());
    tab.networkForm()->gatewayEdit()->setText(QStringLiteral("10.0.0.1"));
    // The gateway is valid, so the refusal comes from the missing session and not from the input
    // check.
    tab.networkForm()->onApplyClicked();
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Not connected"));
}

void TestSystemTabWidget::showsThreeTabs()
{
    // A tab without a client has to be usable: it shows its pages, reports itself disconnected and
    // answers Apply with a message.
    SystemTabWidget tab(nullptr, QString());
    QTabWidget *tabs = tab.logTabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Ferrolt Log"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("System Load"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("System Timeline"));
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Disconnected"));
    tab.networkForm()->addressEdit()->setText(QStringLiteral("10.0.0.5/24"));
    tab.networkForm()->onApplyClicked();
    QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Not connected"));
    // An equal address changes nothing; an empty one leaves the catalogue.
    QSignalSpy urls(tab.catalogue(), &RosParamCatalogue::rosUrlChanged);
    tab.setCurrentBoardIp(QStringLiteral("127.0.0.9"));
    tab.setCurrentBoardIp(QStringLiteral("127.0.0.9"));
    tab.setCurrentBoardIp(QString());
    QCOMPARE(urls.size(), 1);
    // After the empty address the catalogue still points at the last real one, with the ws scheme
    // and port 5010 added to the bare address.
    QCOMPARE(tab.catalogue()->rosUrl(), QUrl(QStringLiteral("ws://127.0.0.9:5010")));
}

void TestSystemTabWidget::logViewKeepsTheLatestLines()
{
    SystemTabWidget tab(nullptr, QString());
    QString chunk;
    // 500 lines more than the view keeps, handed over in one chunk, so the limit has to hold
    // within a single append too.
    for (int line = 1; line <= LogStream::keptLines + 500; ++line)
        chunk += QStringLiteral("line %1\n").arg(line);
    LogStream::appendLogChunk(tab.logView(), QStringLiteral("journalctl -f"), chunk);
    // The closing newline leaves an empty last block, which counts towards the limit as well.
    QVERIFY(tab.logView()->blockCount() <= LogStream::keptLines);
    QVERIFY(tab.logView()->toPlainText().contains(QStringLiteral("line %1\n").arg(LogStream::keptLines + 500)));
    QVERIFY(!tab.logView()->toPlainText().contains(QStringLiteral("line 1\n")));
}

void TestSystemTabWidget::readsABoardBesideThePayload()
{
    // The onboard computer at the payload's end of the namespaces' veth
    // pair, reached over it as in the field.
    const QString payloadNamespace = qEnvironmentVariable("ORVANTA_PAYLOAD_NETNS");
    // Without the namespace there is no second machine to reach, so the test is skipped and not
    // failed.
    if (payloadNamespace.isEmpty())
        QSKIP("not run through tools/netns-run.sh");
    const QString address = qEnvironmentVariable("ORVANTA_NETNS_PAYLOAD_IP").section(QLatin1Char('/'), 0, 0);
    // A simulator of its own, since the shared one runs outside this namespace. Declared before
    // the bench, it outlives the tab and client that talk to it.
    OnboardSimProcess board;
    board.setNetworkNamespace(payloadNamespace, address);
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    QCOMPARE(board.host(), address);
    const auto bench = connectedBench(address);
    QVERIFY(bench);
    // The form shows the address from the simulated board's own settings, which is not the address
    // it is reached at. init() does not touch this simulator, so these are the values it started
    // with.
    QTRY_COMPARE_WITH_TIMEOUT(bench->tab->networkForm()->addressEdit()->text(), QStringLiteral("192.168.10.50/24"),
                              waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(logText(*bench->tab).contains(QStringLiteral("Camera pipeline ready")), waitMs);
    QVERIFY(!board.toolCalls(QStringLiteral("journalctl")).isEmpty());
}

// Supplies main() with the application object that the widgets need. The generated file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestSystemTabWidget)
#include "tst_systemtabwidget.moc"
