/*
 * Calls the slots DeviceRequestHandlers offers to a device card (update, configuration, network
 * join, restart) and checks what the user and the board get to see. initTestCase() starts the
 * board simulator and nginx and loads one device list into a model shared by the whole run, while
 * init() builds a new update service and new handlers for each row. A test calls a slot by name
 * through request(), then reads the outcome from the message boxes recorded in m_warnings, from
 * the top-level windows found by openDialogs() and from the calls the simulator logged. cleanup()
 * closes what is left and runs the pending deletions before it drops the handlers.
 */
#include <administration/onboardaccount.h>
#include <administration/systemcontrolclient.h>
#include <administration/widgets/updates/packageupdatewidget.h>
#include <device/configwindow/configwidget.h>
#include <device/configwindow/ferroltconfig.h>
#include <device/configwindow/onboardaccountbar.h>
#include <device/devicelist/devicelistfile.h>
#include <device/devicelist/linkerdevicemodel.h>
#include <device/dialogs/autoupdatedialog.h>
#include <device/dialogs/ipcidrlineedit.h>
#include <device/dialogs/networkjoindialog.h>
#include <device/link/styledmessagebox.h>
#include <device/requests/devicerequesthandlers.h>
#include <device/updates/deviceupdateservice.h>

#include "onboardsimprocess.h"

#include <nginxserver.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Upper bound for waits on the simulator or nginx. The waits end as soon as their condition holds,
// so a long value costs time only when a test fails.
constexpr int waitMs = 30000;

// Finds windows by dynamic type, subclasses included, so openDialogs<QDialog>() counts dialogs of
// every kind. The application's list also holds hidden top-level widgets: a dialog that is closed
// but not yet deleted still counts.
template<typename Dialog>
QList<Dialog *> openDialogs()
{
    QList<Dialog *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = dynamic_cast<Dialog *>(widget))
            found.append(dialog);
    }
    return found;
}

// The dialogs and configuration windows a test left open (a failed check
// leaves its window): the next test counts its own.
void closeAll()
{
    // Closing a window that deletes itself on close only posts the deletion, so the pointers in
    // this list stay valid during the loop. cleanup() then runs the posted deletions.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget) || qobject_cast<FerroltConfig *>(widget))
            widget->close();
    }
}

// The artifacts object maps a platform key such as "linux-arm64" to an object with the package's
// "url"; the update test chooses the keys to make a manifest fit or not fit.
QByteArray manifestBody(const QString &version, const QJsonObject &artifacts)
{
    return QJsonDocument(QJsonObject {{"version", version}, {"artifacts", artifacts}}).toJson();
}

} // namespace

// The card menu's requests on a device list read from its file, with the
// onboard-computer simulator as the device's board and nginx as the
// download server. In a namespace of its own: the list runs discovery.
class TestDeviceRequestHandlers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void missingAddress_data();
    void missingAddress();
    void updateNeedsAManifest();
    void updateOpensTheDialog();
    void configurationOpensTheWindow();
    void configurationWindowClosedWhileItReads_data();
    void configurationWindowClosedWhileItReads();
    void networkJoin_data();
    void networkJoin();
    void networkJoinNeedsAnIpv4Device_data();
    void networkJoinNeedsAnIpv4Device();
    void restart();
    void restartWithARefusedLogin();

private:
    void request(const QString &kind, const QString &usn);
    // Looks at direct children only, so a client owned by something further down the object tree
    // is not counted. The restart tests use this to see a client appear and go.
    QList<SystemControlClient *> clients() const
    {
        return m_handlers->findChildren<SystemControlClient *>(QString(), Qt::FindDirectChildrenOnly);
    }
    qsizetype restarts() const;

    OnboardSimProcess m_sim;
    NginxServer m_nginx;
    // Lives for the whole run, whereas the service and the handlers are rebuilt for each row. It
    // is declared before the handlers, which get its raw pointer, and so is destroyed after them.
    std::unique_ptr<LinkerDeviceModel> m_model;
    std::unique_ptr<DeviceUpdateService> m_service;
    std::unique_ptr<DeviceRequestHandlers> m_handlers;
    // Filled by the message box handler set in initTestCase() and emptied in init(), so the counts
    // in a test start from zero.
    QList<StyledMessageBox::Request> m_warnings;
};

void TestDeviceRequestHandlers::initTestCase()
{
    // Only a simulator that reports itself unavailable skips the run. A start that failed for
    // another reason goes on to the host check below, whose message carries the error text.
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
    QVERIFY2(m_nginx.start(), qPrintable(m_nginx.errorText()));
    m_nginx.trustInThisProcess();
    // Records the request and leaves the answer callback alone. missingAddress() depends on no box
    // being shown in its place, since it expects no QDialog at all after a warning.
    StyledMessageBox::setHandler([this](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &) {
        m_warnings.append(request);
    });

    const QString context = QStringLiteral("handlers");
    const QString hostIf = qEnvironmentVariable("ORVANTA_NETNS_HOST_IF", QStringLiteral("ovh0"));
    // Each key is the USN that the tests pass to request(). The entries differ in what they lack:
    // "noaddress" has no srcAddress, "unrecorded" has no interface name, and "byname" and "ipv6"
    // have addresses that are not IPv4.
    const QJsonObject devices {
        {"board", QJsonObject {{"srcAddress", m_sim.host()}, {"name", "board"}}},
        {"recorded", QJsonObject {{"srcAddress", "10.77.0.2"}, {"interfaceName", hostIf}, {"interfaceIndex", -1}}},
        {"unrecorded", QJsonObject {{"srcAddress", "10.77.0.2"}}},
        {"foreign", QJsonObject {{"srcAddress", "192.168.200.7"}, {"interfaceName", "eth7"}}},
        {"noaddress", QJsonObject {{"name", "quiet"}}},
        {"byname", QJsonObject {{"srcAddress", "payload.local"}}},
        {"ipv6", QJsonObject {{"srcAddress", "fe80::1"}}},
    };
    QFile file(DeviceListFile::path(context));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject {{"devices", devices}, {"lastCount", 0}}).toJson());
    // Closing writes out the buffered data, which has to happen before the model below is built
    // from the same context.
    file.close();
    m_model = std::make_unique<LinkerDeviceModel>(context);
    // All 7 entries must load, the one without an address included. If "noaddress" were dropped
    // here, missingAddress() would test an unknown device twice and still pass.
    QCOMPARE(m_model->count(), devices.size());
}

void TestDeviceRequestHandlers::init()
{
    m_warnings.clear();
    // Written again before each row because restartWithARefusedLogin() stores a wrong password,
    // which would otherwise make the logins of later tests fail.
    OnboardAccount::write({{OnboardSimProcess::email, OnboardSimProcess::password}, OnboardSimProcess::sudoPassword});
    m_service = std::make_unique<DeviceUpdateService>();
    m_handlers = std::make_unique<DeviceRequestHandlers>();
    m_handlers->setModel(m_model.get());
    m_handlers->setUpdateService(m_service.get());
}

void TestDeviceRequestHandlers::cleanup()
{
    closeAll();
    // deleteLater() normally waits for the event loop. Running the deletions here makes closed
    // windows go while the handlers and the service still exist, and keeps them out of the next
    // row's openDialogs().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_handlers.reset();
    m_service.reset();
}

void TestDeviceRequestHandlers::cleanupTestCase()
{
    // The handler captured this object, so it is taken out before the object goes away.
    StyledMessageBox::setHandler({});
    m_model.reset();
}

// The kind is the slot's name as text; a name the handlers don't have makes invokeMethod() return
// false and fails the check. The call runs directly in this thread, so a test can look at the
// immediate effects on return. A failed check leaves only this helper, and the calling test goes
// on.
void TestDeviceRequestHandlers::request(const QString &kind, const QString &usn)
{
    QVERIFY(QMetaObject::invokeMethod(m_handlers.get(), qPrintable(kind), Q_ARG(QString, usn)));
}

// Counts over everything the simulator has logged since it started, earlier tests included.
// Callers therefore take the count before their request and compare against it.
qsizetype TestDeviceRequestHandlers::restarts() const
{
    const QList<QJsonObject> calls = m_sim.toolCalls(QStringLiteral("systemctl"));
    return std::count_if(calls.cbegin(), calls.cend(), [](const QJsonObject &call) {
        // The argument list must match exactly and the command must have run as root. The default
        // of -1 matters: a call logged without a uid would otherwise read as 0 and pass for root.
        return call.value("argv").toArray() == QJsonArray {"restart", DeviceRequestHandlers::startupService}
               && call.value("uid").toInt(-1) == 0;
    });
}

void TestDeviceRequestHandlers::missingAddress_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("usn");
    QTest::addColumn<QString>("title");

    // Gives 8 rows: four requests for a listed device without an address, and the same four for a
    // USN that is not in the list. Both cases must end the same way.
    for (const QString &usn : {QStringLiteral("noaddress"), QStringLiteral("unknown")}) {
        QTest::addRow("update %s", qPrintable(usn)) << "onRequestUpdate" << usn << "Update";
        QTest::addRow("config %s", qPrintable(usn)) << "onRequestConfig" << usn << "Configuration";
        QTest::addRow("join %s", qPrintable(usn)) << "onRequestIpConfig" << usn << "Network Join";
        // The empty title marks the request that must stay silent; missingAddress() chooses its
        // checks by it.
        QTest::addRow("restart %s", qPrintable(usn)) << "onRequestRestart" << usn << QString();
    }
}

void TestDeviceRequestHandlers::missingAddress()
{
    QFETCH(QString, kind);
    QFETCH(QString, usn);
    QFETCH(QString, title);

    request(kind, usn);
    if (title.isEmpty()) {
        // A restart says nothing, and keeps no client for an address-less
        // device.
        QVERIFY(m_warnings.isEmpty());
        QVERIFY(clients().isEmpty());
    } else {
        QCOMPARE(m_warnings.size(), 1);
        QCOMPARE(m_warnings.first().title, title);
        QCOMPARE(m_warnings.first().text, QStringLiteral("No IP address found for the selected device."));
        QCOMPARE(m_warnings.first().icon, QMessageBox::Warning);
    }
    QVERIFY(openDialogs<QDialog>().isEmpty());
}

void TestDeviceRequestHandlers::updateNeedsAManifest()
{
    request(QStringLiteral("onRequestUpdate"), QStringLiteral("board"));
    // The first request met a service that was never started and so holds no manifest; the second
    // meets no service at all. Both must give the same warning, hence the count of 2.
    m_handlers->setUpdateService(nullptr);
    request(QStringLiteral("onRequestUpdate"), QStringLiteral("board"));
    QCOMPARE(m_warnings.size(), 2);
    for (const StyledMessageBox::Request &warning : std::as_const(m_warnings))
        QCOMPARE(warning.text, QStringLiteral("Update manifest not available yet."));
    QVERIFY(openDialogs<AutoUpdateDialog>().isEmpty());
}

void TestDeviceRequestHandlers::updateOpensTheDialog()
{
    const QJsonObject foreign {{"windows-x64", QJsonObject {{"url", m_nginx.url("/a.msi").toString()}}},
                               {"macos", QJsonObject {{"url", m_nginx.url("/b.pkg").toString()}}}};
    QVERIFY(m_nginx.writeFile(QStringLiteral("Ferrolt/latest/manifest.json"), manifestBody("2.6.0", foreign)));
    m_service->setManifestUrl(m_nginx.url(QStringLiteral("/Ferrolt/latest/manifest.json")));
    // The spy is set up before the start so that the first answer cannot be missed. The same spy
    // then waits for the second manifest.
    QSignalSpy manifests(m_service.get(), &DeviceUpdateService::manifestChanged);
    m_service->start(0);
    QVERIFY(manifests.wait(waitMs));

    // Packages for other platforms only.
    request(QStringLiteral("onRequestUpdate"), QStringLiteral("board"));
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().text, QStringLiteral("No compatible update package found."));

    const QJsonObject ours {{"linux-arm64", QJsonObject {{"url", m_nginx.url("/c.deb").toString()}}}};
    // Dates the second manifest a minute ahead. HTTP dates have a resolution of one second, so two
    // files written within the same second could not be told apart by date.
    QVERIFY(m_nginx.writeFile(QStringLiteral("Ferrolt/latest/manifest.json"), manifestBody("2.7.0", ours),
                              QDateTime::currentDateTimeUtc().addSecs(60)));
    m_service->feed().checkNow();
    QVERIFY(manifests.wait(waitMs));
    request(QStringLiteral("onRequestUpdate"), QStringLiteral("board"));
    // Still the one warning from the manifest for other platforms: the request that opened the
    // dialog added none.
    QCOMPARE(m_warnings.size(), 1);
    const QList<AutoUpdateDialog *> dialogs = openDialogs<AutoUpdateDialog>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isModal());
    QCOMPARE(dialogs.first()->findChild<QLabel *>(QStringLiteral("headerSub"))->text(), "Boitier: " + m_sim.host());
    QCOMPARE(dialogs.first()->findChild<QLabel *>(QStringLiteral("headerMeta"))->text(),
             QStringLiteral("Version cible: 2.7.0"));
}

void TestDeviceRequestHandlers::configurationOpensTheWindow()
{
    // A window of its own on the card's board, logged in with the stored
    // account, gone once closed.
    request(QStringLiteral("onRequestConfig"), QStringLiteral("board"));
    QVERIFY(m_warnings.isEmpty());
    const QList<FerroltConfig *> windows = openDialogs<FerroltConfig>();
    QCOMPARE(windows.size(), 1);
    QPointer<FerroltConfig> window = windows.first();
    QCOMPARE(window->windowTitle(), QStringLiteral("Ferrolt - Configuration"));
    // The window, its client and its settings tab each report a board address, and all three must
    // name the card's board, or commands and display would concern different devices.
    QCOMPARE(window->currentBoardIp(), m_sim.host());
    QCOMPARE(window->client()->currentBoardIp(), m_sim.host());
    QCOMPARE(window->settingsTab()->currentBoardIp(), m_sim.host());
    QTRY_COMPARE_WITH_TIMEOUT(window->accountBar()->statusLabel()->text(), QStringLiteral("Connecté"), waitMs);
    window->close();
    QTRY_VERIFY(window.isNull());
}

void TestDeviceRequestHandlers::configurationWindowClosedWhileItReads_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("as the session is up") << 0;
    QTest::newRow("while the installed version is read") << 1;
    QTest::newRow("once the installed version is shown") << 2;
}

void TestDeviceRequestHandlers::configurationWindowClosedWhileItReads()
{
    // The operator closes the window at any moment after it logged in: its
    // tabs go with the commands they still run on the board.
    QFETCH(int, moment);
    // The simulator's log still holds the apt calls of earlier rows, so the test waits for the
    // count to grow past this value and not for the first call.
    const qsizetype reads = m_sim.toolCalls(QStringLiteral("apt")).size();
    request(QStringLiteral("onRequestConfig"), QStringLiteral("board"));
    const QList<FerroltConfig *> windows = openDialogs<FerroltConfig>();
    QCOMPARE(windows.size(), 1);
    QPointer<FerroltConfig> window = windows.first();
    QTRY_COMPARE_WITH_TIMEOUT(window->accountBar()->statusLabel()->text(), QStringLiteral("Connecté"), waitMs);
    // The moments build on one another: 0 closes the window right after login, 1 waits for an apt
    // call first, and 2 waits for that call and then for the version to appear in its field.
    if (moment >= 1)
        QTRY_VERIFY_WITH_TIMEOUT(m_sim.toolCalls(QStringLiteral("apt")).size() > reads, waitMs);
    if (moment >= 2)
        QTRY_VERIFY_WITH_TIMEOUT(
            !window->updateTab()->findChild<QLineEdit *>(QStringLiteral("lineEditCurrentVersion"))->text().isEmpty(),
            waitMs);
    window->close();
    QTRY_VERIFY(window.isNull());
}

void TestDeviceRequestHandlers::networkJoin_data()
{
    QTest::addColumn<QString>("usn");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<QString>("address");

    const QString hostIf = qEnvironmentVariable("ORVANTA_NETNS_HOST_IF", QStringLiteral("ovh0"));
    QTest::newRow("recorded interface") << "recorded" << hostIf << "10.77.0.89/24";
    QTest::newRow("found by its subnet") << "unrecorded" << hostIf << "10.77.0.89/24";
    QTest::newRow("recorded name shown as is") << "foreign"
                                               << "eth7"
                                               << "192.168.200.89/24";
}

void TestDeviceRequestHandlers::networkJoin()
{
    QFETCH(QString, usn);
    QFETCH(QString, iface);
    QFETCH(QString, address);

    request(QStringLiteral("onRequestIpConfig"), usn);
    QVERIFY(m_warnings.isEmpty());
    const QList<NetworkJoinDialog *> dialogs = openDialogs<NetworkJoinDialog>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(!dialogs.first()->isModal());
    QCOMPARE(dialogs.first()->findChild<QLabel *>(QStringLiteral("networkJoinIface"))->text(), "Interface: " + iface);
    QCOMPARE(dialogs.first()->addressEditor()->text(), address);
}

void TestDeviceRequestHandlers::networkJoinNeedsAnIpv4Device_data()
{
    QTest::addColumn<QString>("usn");
    QTest::addColumn<QString>("address");
    QTest::newRow("host name") << "byname"
                               << "payload.local";
    QTest::newRow("IPv6") << "ipv6"
                          << "fe80::1";
}

void TestDeviceRequestHandlers::networkJoinNeedsAnIpv4Device()
{
    QFETCH(QString, usn);
    QFETCH(QString, address);

    // The entry does have an address, so the warning must quote it and not say that none was
    // found.
    request(QStringLiteral("onRequestIpConfig"), usn);
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Network Join"));
    QCOMPARE(
        m_warnings.first().text,
        QStringLiteral("The device address %1 is not an IPv4 address: its network cannot be joined.").arg(address));
    QVERIFY(openDialogs<NetworkJoinDialog>().isEmpty());
}

void TestDeviceRequestHandlers::restart()
{
    const qsizetype before = restarts();
    request(QStringLiteral("onRequestRestart"), QStringLiteral("board"));
    // The client must be there as soon as the slot returns, before the event loop has run; later
    // it may already have finished and gone.
    QCOMPARE(clients().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(restarts(), before + 1, waitMs);
    // Both go once the command has answered; nothing is shown.
    QTRY_VERIFY_WITH_TIMEOUT(clients().isEmpty(), waitMs);
    QVERIFY(m_warnings.isEmpty());
}

void TestDeviceRequestHandlers::restartWithARefusedLogin()
{
    OnboardAccount::write({{OnboardSimProcess::email, QStringLiteral("wrong")}, OnboardSimProcess::sudoPassword});
    const qsizetype before = restarts();
    const qsizetype logins = m_sim.requests(QStringLiteral("/api/login")).size();
    request(QStringLiteral("onRequestRestart"), QStringLiteral("board"));
    QCOMPARE(clients().size(), 1);
    // Waits first for the login to reach the simulator. Without this, an unchanged restart count
    // could simply mean that nothing had been tried yet.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.requests(QStringLiteral("/api/login")).size() > logins, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(clients().isEmpty(), waitMs);
    QCOMPARE(restarts(), before);
    QVERIFY(m_warnings.isEmpty());
}

QTEST_MAIN(TestDeviceRequestHandlers)
#include "tst_devicerequesthandlers.moc"
