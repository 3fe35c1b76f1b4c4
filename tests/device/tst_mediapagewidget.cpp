#include <administration/media/mediaservice.h>
#include <administration/onboardaccount.h>
#include <administration/widgets/media/mediaexplorerwidget.h>
#include <device/mediapage/mediapagewidget.h>

#include "onboardsimprocess.h"

#include <screenshotpath.h>

#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>

// The control widget of the host's media page against the onboard
// simulator: what it says while it connects, fails or loses its session, and
// the explorer once logged in.
class TestMediaPageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsTheExplorerOnceLoggedIn();
    void failedLoginIsTold();
    void expiredSessionIsTold();
    void silentBoardIsTold();
    void accountEnteredLaterLogsIn();

private:
    static SystemControlClient::Credentials account()
    {
        return {OnboardSimProcess::email, OnboardSimProcess::password};
    }
    qsizetype logins() const { return m_sim.requests(QStringLiteral("/api/login")).size(); }
    static bool showsExplorer(const MediaPageWidget &page)
    {
        return qobject_cast<MediaExplorerWidget *>(page.content()) && page.statusLabel()->isHidden();
    }

    OnboardSimProcess m_sim;
};

void TestMediaPageWidget::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mediapagewidget"));
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
}

void TestMediaPageWidget::showsTheExplorerOnceLoggedIn()
{
    MediaPageWidget page;
    page.resize(1000, 640);
    page.show();
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("No device selected"));
    QCOMPARE(page.statusLabel()->textFormat(), Qt::PlainText);

    // Chosen before the account is read: it waits for it.
    const qsizetype before = logins();
    page.setBoardAddress(m_sim.host());
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Connecting..."));
    QTest::qWait(0);
    QCOMPARE(logins(), before);
    page.setCredentials(account());
    QTRY_VERIFY_WITH_TIMEOUT(showsExplorer(page), 15000);
    QCOMPARE(logins(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim.requests(QStringLiteral("/media/list")).isEmpty(), 15000);
    QVERIFY(page.grab().save(screenshotPath(QStringLiteral("media-page-widget.png"))));

    // The same board again changes nothing.
    QPointer<QWidget> explorer = page.content();
    page.setBoardAddress(m_sim.host());
    QTest::qWait(0);
    QCOMPARE(page.content(), explorer.data());
    QCOMPARE(logins(), before + 1);

    // No device: the explorer goes.
    page.setBoardAddress(QString());
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("No device selected"));
    QVERIFY(page.statusLabel()->isVisible());
    QTRY_VERIFY(!explorer);
    // The same board chosen again logs in again and shows a new explorer.
    page.setBoardAddress(m_sim.host());
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Connecting..."));
    QTRY_VERIFY_WITH_TIMEOUT(showsExplorer(page), 15000);
    QCOMPARE(logins(), before + 2);
}

void TestMediaPageWidget::failedLoginIsTold()
{
    MediaPageWidget page;
    page.setCredentials({OnboardSimProcess::email, QStringLiteral("<b>wrong</b>")});
    page.setBoardAddress(m_sim.host());
    QTRY_VERIFY_WITH_TIMEOUT(page.statusLabel()->text().startsWith(QStringLiteral("Login failed: ")), 15000);
    QVERIFY(!page.content());
    // Chosen again, the board is tried again rather than left "Connecting...".
    const qsizetype before = logins();
    page.setBoardAddress(m_sim.host());
    QTRY_COMPARE_WITH_TIMEOUT(logins(), before + 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(page.statusLabel()->text().startsWith(QStringLiteral("Login failed: ")), 15000);
}

void TestMediaPageWidget::expiredSessionIsTold()
{
    MediaPageWidget page;
    page.setCredentials(account());
    page.setBoardAddress(m_sim.host());
    QTRY_VERIFY_WITH_TIMEOUT(showsExplorer(page), 15000);
    QPointer<MediaExplorerWidget> explorer = qobject_cast<MediaExplorerWidget *>(page.content());
    QVERIFY(m_sim.command(QStringLiteral("expireTokens")));
    // A listing of the explorer's own may have met the expiry first, while
    // the simulator took the command.
    if (explorer)
        explorer->slotRefresh();
    QTRY_COMPARE_WITH_TIMEOUT(page.statusLabel()->text(), QStringLiteral("Session expired"), 15000);
    QVERIFY(!page.statusLabel()->isHidden());
    QTRY_VERIFY(!explorer);
}

void TestMediaPageWidget::silentBoardIsTold()
{
    // A board that takes the connection and never answers.
    QTcpServer silent;
    QString address;
    for (int tries = 0; tries < 20 && !silent.isListening(); ++tries) {
        const quint32 host = QRandomGenerator::global()->bounded(1u, 0xfffffeu);
        address = QHostAddress((127u << 24) | host).toString();
        silent.listen(QHostAddress(address), 3000);
    }
    QVERIFY(silent.isListening());
    MediaPageWidget page;
    page.setCredentials(account());
    page.client()->setLoginTimeout(500);
    page.setBoardAddress(address);
    QCOMPARE(page.statusLabel()->text(), QStringLiteral("Connecting..."));
    QTRY_VERIFY_WITH_TIMEOUT(page.statusLabel()->text().startsWith(QStringLiteral("Login failed: ")), 15000);
    QVERIFY(!page.content());
}

// The account read at start is empty until the operator enters one in the
// configuration window: the page, shown "Login failed" by then, logs in with
// the account written later, and again with another one.
void TestMediaPageWidget::accountEnteredLaterLogsIn()
{
    MediaPageWidget page;
    OnboardAccount::watch(&page, [&page](const OnboardAccount &account) { page.setCredentials(account.login); });
    page.setCredentials({});
    page.setBoardAddress(m_sim.host());
    QTRY_VERIFY_WITH_TIMEOUT(page.statusLabel()->text().startsWith(QStringLiteral("Login failed: ")), 15000);

    const qsizetype before = logins();
    OnboardAccount::write({account(), OnboardSimProcess::sudoPassword});
    QTRY_VERIFY_WITH_TIMEOUT(showsExplorer(page), 15000);
    QCOMPARE(logins(), before + 1);

    OnboardAccount::write({{OnboardSimProcess::email, QStringLiteral("wrong")}, OnboardSimProcess::sudoPassword});
    QTRY_VERIFY_WITH_TIMEOUT(page.statusLabel()->text().startsWith(QStringLiteral("Login failed: ")), 15000);
    QVERIFY(!page.content());
    QCOMPARE(logins(), before + 2);
}

QTEST_MAIN(TestMediaPageWidget)
#include "tst_mediapagewidget.moc"
