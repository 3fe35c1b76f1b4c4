#include <administration/onboardaccount.h>
#include <administration/systemcontrolclient.h>
#include <administration/updates/packageupdater.h>
#include <administration/widgets/adminprompts.h>
#include <administration/widgets/updates/packageupdatewidget.h>
#include <device/configwindow/configwidget.h>
#include <device/configwindow/ferroltconfig.h>
#include <device/configwindow/onboardaccountbar.h>
#include <device/systemtab/systemtabwidget.h>
#include <device/systemtab/terminalstream.h>

#include "onboardsimprocess.h"

#include <screenshotpath.h>
#include <testdeb.h>

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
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

private:
    OnboardSimProcess m_sim;
};

namespace {

constexpr int waitMs = 30000;

QString text(QWidget *root, const char *name)
{
    return root->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

void TestConfigWindowLook::initTestCase()
{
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
    QTRY_VERIFY_WITH_TIMEOUT(bar->statusLabel()->text().startsWith(QStringLiteral("Connexion refusée")), waitMs);
    window.findChild<QLineEdit *>(QStringLiteral("lineEditOnboardEmail"))->setText(OnboardSimProcess::email);
    window.findChild<QLineEdit *>(QStringLiteral("lineEditOnboardApiPassword"))->setText(OnboardSimProcess::password);
    window.findChild<QLineEdit *>(QStringLiteral("lineEditOnboardSudoPassword"))
        ->setText(OnboardSimProcess::sudoPassword);
    window.findChild<QPushButton *>(QStringLiteral("pushButtonOnboardConnect"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(bar->statusLabel()->text(), QStringLiteral("Connecté"), waitMs);

    PackageUpdateWidget *update = window.updateTab();
    window.tabs()->setCurrentWidget(update);
    QTRY_COMPARE_WITH_TIMEOUT(update->findChild<QLineEdit *>(QStringLiteral("lineEditCurrentVersion"))->text(),
                              QStringLiteral("1.0.27-1"), waitMs);

    QTemporaryDir dir;
    const QString deb = TestDeb::build(dir.path(), QStringLiteral("corvane-project_1.0.28-1_all.deb"),
                                       QStringLiteral("1.0.28-1"), 64 * 1024);
    QVERIFY(!deb.isEmpty());
    QJsonObject state = m_sim.stubState();
    state.insert(QStringLiteral("signature"),
                 QJsonObject {{QStringLiteral("result"), QStringLiteral("GOODSIG")},
                              {QStringLiteral("signer"), QStringLiteral("_gpgbuilder")},
                              {QStringLiteral("fingerprint"), PackageUpdater::expectedSignerFingerprint}});
    QVERIFY(m_sim.setStubState(state));
    AdminPrompts::setHandler([&](const AdminPrompts::Request &, const AdminPrompts::Answer &answer) { answer(deb); });
    auto restore = qScopeGuard([] { AdminPrompts::setHandler({}); });
    update->findChild<QPushButton *>(QStringLiteral("pushButtonLoadDeb"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(update, "labelSignature"), QStringLiteral("Valide"), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(text(update, "labelUpdatStatus"), QStringLiteral("🛈 Mise à jour disponible"), waitMs);
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-update-ready.png"))));

    const qsizetype installs = m_sim.toolCalls(QStringLiteral("dpkg")).size();
    update->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(text(update, "labelUpdatStatus"), QStringLiteral("✅ Installation réussie"), waitMs);
    const QList<QJsonObject> calls = m_sim.toolCalls(QStringLiteral("dpkg"));
    QCOMPARE(calls.size(), installs + 1);
    // dpkg ran as root, through sudo with the account's password.
    QCOMPARE(calls.last().value(QStringLiteral("uid")).toInt(-1), 0);
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-update-installed.png"))));

    window.tabs()->setCurrentWidget(window.systemTab());
    QTest::qWait(0);
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-system.png"))));
    window.tabs()->setCurrentWidget(window.settingsTab());
    QVERIFY(window.grab().save(screenshotPath(QStringLiteral("configwindow-settings.png"))));
}

QTEST_MAIN(TestConfigWindowLook)
#include "tst_configwindowlook.moc"
