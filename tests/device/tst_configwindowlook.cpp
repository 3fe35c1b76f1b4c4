/*
 * Drives the real widgets against helper processes and then asks those processes what reached
 * them. One onboard simulator, started before the first test, serves the login, install and shell
 * tests, while the settings test starts a rosbridge peer of its own. Answers come in through the
 * event loop, so the tests wait with the QTRY macros before taking the next step. The simulator's
 * records outlive a single test, so its tool calls and events are counted before an action and
 * compared afterwards.
 */
#include <administration/onboardaccount.h>
#include <administration/systemcontrolclient.h>
#include <administration/updates/packageupdater.h>
#include <administration/widgets/adminprompts.h>
#include <administration/widgets/updates/packageupdatewidget.h>
#include <device/configwindow/configwidget.h>
#include <device/configwindow/ferroltconfig.h>
#include <device/configwindow/onboardaccountbar.h>
#include <device/ros/rosparameditorwidget.h>
#include <device/systemtab/systemtabwidget.h>
#include <device/systemtab/terminalstream.h>

#include "onboardsimprocess.h"
#include "rosbridgepeerprocess.h"

#include <screenshotpath.h>
#include <testdeb.h>

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The configuration window as the operator meets it, against the onboard
// simulator: the account entered, the session up, a signed package installed
// from the Update tab, and a picture of each tab.
class TestConfigWindowLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void logsInAndInstallsASignedPackage();
    void settingsCardsExportTheirEdits();
    void updateTabClosesTheShellItLetsGo();

private:
    // Shared by the tests, so a stub state set in one of them is still there in the next.
    OnboardSimProcess m_sim;
};

namespace {

// Upper limit in milliseconds, not a delay: the QTRY macros go on as soon as their condition
// holds.
constexpr int waitMs = 30000;

// The label must exist under ROOT, as the result of the search is used without a null check.
QString text(QWidget *root, const char *name)
{
    return root->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

void TestConfigWindowLook::initTestCase()
{
    // A simulator that cannot run here skips the whole class, since QSKIP in initTestCase skips
    // the tests too. A start that failed for another reason leads to the host check below and
    // fails with its error text.
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
}

void TestConfigWindowLook::logsInAndInstallsASignedPackage()
{
    FerroltConfig window;
    window.resize(1280, 740);
    window.setCurrentBoardIp(m_sim.host());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Nothing stored yet: the board refuses, and the bar says what to enter.
    OnboardAccountBar *bar = window.accountBar();
    // Only the start is compared, because the rest of the message depends on what the account
    // fields hold.
    QTRY_VERIFY_WITH_TIMEOUT(bar->statusLabel()->text().startsWith(QStringLiteral("Connexion refusée")), waitMs);
    // The three fields are filled before the click, which is what starts the new login.
    window.findChild<QLineEdit *>(QStringLiteral("lineEditOnboardEmail"))->setText(OnboardSimProcess::email);
    window.findChild<QLineEdit *>(QStringLiteral("lineEditOnboardApiPassword"))->setText(OnboardSimProcess::password);
    window.findChild<QLineEdit *>(QStringLiteral("lineEditOnboardSudoPassword"))
        ->setText(OnboardSimProcess::sudoPassword);
    window.findChild<QPushButton *>(QStringLiteral("pushButtonOnboardConnect"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(bar->statusLabel()->text(), QStringLiteral("Connecté"), waitMs);

    PackageUpdateWidget *update = window.updateTab();
    window.tabs()->setCurrentWidget(update);
    // The installed version comes from the board once the session is up. Waiting for it gives the
    // package below something to be compared with: 1.0.28-1 against 1.0.27-1 is an update.
    QTRY_COMPARE_WITH_TIMEOUT(update->findChild<QLineEdit *>(QStringLiteral("lineEditCurrentVersion"))->text(),
                              QStringLiteral("1.0.27-1"), waitMs);

    QTemporaryDir dir;
    const QString deb = TestDeb::build(dir.path(), QStringLiteral("corvane-project_1.0.28-1_all.deb"),
                                       QStringLiteral("1.0.28-1"), 64 * 1024);
    QVERIFY(!deb.isEmpty());
    // The state is read, extended and written back whole, so that its other entries are kept.
    QJsonObject state = m_sim.stubState();
    // Set before the package is loaded, because the signature is checked on loading. The
    // fingerprint is the updater's own constant, so the test follows if the expected signer
    // changes.
    state.insert(QStringLiteral("signature"),
                 QJsonObject {{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                              {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                              {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}});
    QVERIFY(m_sim.setStubState(state));
    // Any prompt is answered with the package path, whatever it asks. The handler refers to deb,
    // and the guard declared after it removes the handler first.
    AdminPrompts::setHandler([&](const AdminPrompts::Request &, const AdminPrompts::Answer &answer) { answer(deb); });
    auto restore = qScopeGuard([] { AdminPrompts::setHandler({}); });
    update->findChild<QPushButton *>(QStringLiteral("pushButtonLoadDeb"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(update, "labelSignature"), QStringLiteral("Valide"), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(text(update, "labelUpdatStatus"), QStringLiteral("🛈 Mise à jour disponible"), waitMs);
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-update-ready.png"))));

    // Counted just before the click, so that earlier dpkg calls do not count as this installation.
    const qsizetype installs = m_sim.toolCalls(QStringLiteral("dpkg")).size();
    update->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(update, "labelUpdatStatus"), QStringLiteral("✅ Installation réussie"), waitMs);
    const QList<QJsonObject> calls = m_sim.toolCalls(QStringLiteral("dpkg"));
    // One call more, neither none nor a second try.
    QCOMPARE(calls.size(), installs + 1);
    // dpkg ran as root, through sudo with the account's password.
    QCOMPARE(calls.last().value(QStringLiteral("uid")).toInt(-1), 0);
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-update-installed.png"))));

    window.tabs()->setCurrentWidget(window.systemTab());
    // Lets the pending events run, so that the tab just brought to the front is laid out before
    // its picture is taken.
    QTest::qWait(0);
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-system.png"))));
    window.tabs()->setCurrentWidget(window.settingsTab());
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-settings.png"))));
}

void TestConfigWindowLook::settingsCardsExportTheirEdits()
{
    const QString forms = QStringLiteral(TEST_DATA_DIR "/rosforms/");
    // Plays the rosbridge side from a graph file and records the requests it receives, which are
    // read back after the export.
    RosBridgePeerProcess peer(forms + QStringLiteral("graph.json"));
    QVERIFY2(peer.start(), qPrintable(peer.errorText()));
    ConfigWidget tab;
    tab.resize(1100, 700);
    tab.setFilterConfigFile(forms + QStringLiteral("filter_config.json"));
    tab.setWidgetDescriptorFile(forms + QStringLiteral("EditorConfig.json"));
    tab.setCentralWidgetDescriptors(FerroltConfig::listConfigViews(forms + QStringLiteral("configviews")));
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // The address comes last, once the filter, the descriptors and the views are in place, so that
    // the connection starts from a complete setup.
    tab.setCurrentBoardIp(peer.host());

    // One card per view, titled with its file's name, 320 to 360 px wide.
    QListWidget *cards = tab.cardList();
    QTRY_COMPARE_WITH_TIMEOUT(cards->count(), 3, waitMs);
    QStringList titles;
    for (int row = 0; row < cards->count(); ++row) {
        // The list shows its cards as item widgets, so the title is read from the group box set on
        // the item and not from the item's text.
        auto *box = qobject_cast<QGroupBox *>(cards->itemWidget(cards->item(row)));
        titles.append(box->title());
        QVERIFY(cards->item(row)->sizeHint().width() >= ConfigWidget::cardMinimumWidth);
    }
    QCOMPARE(titles, QStringList({QStringLiteral("camera"), QStringLiteral("network"), QStringLiteral("tracker")}));

    QDoubleSpinBox *exposure = nullptr;
    // The spin box appears only after the peer has answered. The condition searches again at each
    // try and keeps the pointer it finds, recognising the box by the parameter name in its
    // rosParam property.
    QTRY_VERIFY_WITH_TIMEOUT((exposure = [&]() -> QDoubleSpinBox * {
                                 for (auto *spin : cards->findChildren<QDoubleSpinBox *>())
                                     if (spin->property("rosParam").toString()
                                         == QStringLiteral("/camera/driver/exposure"))
                                         return spin;
                                 return nullptr;
                             }()),
                             waitMs);
    exposure->setFocus();
    // Selects the present value, so that the typing replaces it instead of being added to it.
    QTest::keyClick(exposure, Qt::Key_A, Qt::ControlModifier);
    // The spin box reads numbers in its locale: 1.5 is typed as 1,5 where the comma is the decimal
    // sign.
    QTest::keyClicks(exposure, QStringLiteral("1") + QLocale().decimalPoint() + QStringLiteral("5"));
    QVERIFY(tab.grab().save(screenshotPath(QStringLiteral("configwindow-settings-cards.png"))));

    tab.findChild<QPushButton *>(QStringLiteral("pushButtonExport"))->click();
    // Looks through the recorded requests for the first set_parameters call that carries exposure
    // and gives its value. Until there is one it returns -1, which differs from 1.5 and keeps the
    // wait below going.
    const auto written = [&] {
        for (const QJsonObject &request : peer.requests()) {
            if (request.value(QStringLiteral("service")).toString() != QStringLiteral("/camera/driver/set_parameters"))
                continue;
            for (const QJsonValue &parameter :
                 request.value(QStringLiteral("args")).toObject().value(QStringLiteral("parameters")).toArray())
                if (parameter[QStringLiteral("name")].toString() == QStringLiteral("exposure"))
                    return parameter[QStringLiteral("value")][QStringLiteral("double_value")].toDouble();
        }
        return -1.0;
    };
    QTRY_COMPARE_WITH_TIMEOUT(written(), 1.5, waitMs);
}

void TestConfigWindowLook::updateTabClosesTheShellItLetsGo()
{
    // A new sudo password makes the tab bind again: the shell of its former
    // command queue closes on the board rather than staying open beside the
    // new one.
    SystemControlClient client;
    // Credentials first, address second, so that the client has an account by the time it knows
    // where to connect.
    client.setCredentials({OnboardSimProcess::email, OnboardSimProcess::password});
    client.setCurrentBoardIp(m_sim.host());
    const qsizetype reads = m_sim.toolCalls(QStringLiteral("apt")).size();
    PackageUpdateWidget tab(&client, OnboardSimProcess::sudoPassword);
    // An apt call shows that the first shell is open and working. Without this wait the password
    // could change before there is a shell to close.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.toolCalls(QStringLiteral("apt")).size() > reads, waitMs);
    // Taken after the first shell is up and right before the change, so that shells closed by
    // earlier tests are left out.
    const qsizetype closed = m_sim.events(QStringLiteral("terminalClosed")).size();
    tab.setSudoPassword(QStringLiteral("another-password"));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.events(QStringLiteral("terminalClosed")).size() > closed, waitMs);
    // Closing the old shell must not leave the tab without an updater.
    QVERIFY(tab.updater());
}

QTEST_MAIN(TestConfigWindowLook)
#include "tst_configwindowlook.moc"
