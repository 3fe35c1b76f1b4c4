/*
 * Drives a SystemControlClient against simulated onboard computers and checks what becomes of its
 * session and components when the board address changes, a login fails or a session expires. Each
 * test makes a fresh client, has watch() note its signals as words in a list, sets the credentials
 * before the address, and compares that list with the expected order. The two simulators started
 * in initTestCase are shared by the tests and keep their request logs between them. boardSwitch
 * compares absolute request counts, so it has to stay ahead of the other tests that contact these
 * boards.
 */
#include <administration/apisession.h>
#include <administration/codeproject.h>
#include <administration/media/mediaservice.h>
#include <administration/systemcontrolclient.h>
#include <administration/systemctl.h>
#include <administration/terminalcore.h>
#include <administration/terminalpane.h>

#include "onboardsimprocess.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Two onboard computers, and a client that goes from one to the other.
class TestSystemControlClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void boardSwitch();
    void sameAddressTwice();
    void emptyAddressKeepsTheBoard();
    void switchDuringLogin();
    void loginFailure();
    void sessionExpiry();

private:
    // What one client has signalled so far: order gets one word per signal in the sequence of
    // arrival, failures the message of each loginFailed.
    struct Watched
    {
        QStringList order;
        QStringList failures;
    };
    void watch(SystemControlClient &client, Watched &watched);
    static SystemControlClient::Credentials credentials()
    {
        return {OnboardSimProcess::email, OnboardSimProcess::password};
    }
    // Counts the login requests the simulator received, so a needless login shows up even when the
    // client signals nothing about it.
    qsizetype logins(const OnboardSimProcess &sim) const { return sim.requests(QStringLiteral("/api/login")).size(); }

    OnboardSimProcess m_boardA;
    OnboardSimProcess m_boardB;
};

void TestSystemControlClient::initTestCase()
{
    // A default-constructed QSettings takes its location from these two names, which keeps
    // settings written during the run apart from those of other applications.
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_systemcontrolclient"));
    // Only a simulator that reports itself unavailable skips the run; after any other failed start
    // the check for an empty host below decides.
    if (!m_boardA.start() && m_boardA.unavailable())
        QSKIP(qPrintable(m_boardA.errorText()));
    QVERIFY2(!m_boardA.host().isEmpty(), qPrintable(m_boardA.errorText()));
    QVERIFY2(m_boardB.start(), qPrintable(m_boardB.errorText()));
    // Setting an unchanged address does nothing in the client, so with equal hosts a switch from A
    // to B would never happen.
    QVERIFY(m_boardA.host() != m_boardB.host());
}

// Client and test object live in the same thread, so these lambdas run inside the emission. That
// is why tests may compare the order right after a setter returns, without spinning the event
// loop.
void TestSystemControlClient::watch(SystemControlClient &client, Watched &watched)
{
    connect(&client, &SystemControlClient::currentBoardIpChanged, this, [&] { watched.order << QStringLiteral("ip"); });
    connect(&client, &SystemControlClient::aboutToReload, this, [&] { watched.order << QStringLiteral("reload"); });
    connect(&client, &SystemControlClient::ready, this, [&] { watched.order << QStringLiteral("ready"); });
    connect(&client, &SystemControlClient::loginFailed, this, [&](const QString &message) {
        watched.order << QStringLiteral("failed");
        watched.failures << message;
    });
    connect(&client, &SystemControlClient::sessionExpired, this, [&] { watched.order << QStringLiteral("expired"); });
}

// Follows one client through a whole switch: log in to board A, run a command there, move to board
// B, see A's objects destroyed, and run a command on B.
void TestSystemControlClient::boardSwitch()
{
    SystemControlClient client;
    Watched watched;
    watch(client, watched);
    client.setCredentials(credentials());
    // Before any board is set there is no terminal to use, so the answer is null and not a queue
    // lacking a pane.
    QVERIFY(!client.createSystemCtl(nullptr, nullptr));

    client.setCurrentBoardIp(m_boardA.host());
    // Both signals come from within the setter. The session exists from then on, while the media
    // service appears only once the login has succeeded.
    QCOMPARE(watched.order, QStringList({QStringLiteral("ip"), QStringLiteral("reload")}));
    QVERIFY(client.session());
    QVERIFY(!client.mediaService());
    QTRY_COMPARE_WITH_TIMEOUT(watched.order.size(), 3, 10000);
    QCOMPARE(watched.order.last(), QStringLiteral("ready"));
    QVERIFY(client.isAuthenticated());
    QCOMPARE(client.session()->baseUrl(), m_boardA.baseUrl());
    QVERIFY(client.terminalCore() && client.mediaService() && client.codeProject());

    // Every queue asked for without a pane gets a shell of its own on board A.
    QPointer<SystemCtl> first = client.createSystemCtl(nullptr, this);
    // QPointer tells a deleted queue from one that merely lost its pane, a difference the check
    // after the switch depends on.
    QPointer<SystemCtl> second = client.createSystemCtl(nullptr, this);
    QVERIFY(first && second && first->pane() != second->pane());
    QTRY_COMPARE_WITH_TIMEOUT(first->pane()->status(), int(TerminalPane::Connected), 10000);
    QString answer;
    first->enqueue(QStringLiteral("printf board-a"), QString(), 15000, this,
                   [&](bool, const QString &out, const QString &, int) { answer = out; });
    QTRY_COMPARE_WITH_TIMEOUT(answer, QStringLiteral("board-a"), 15000);
    QCOMPARE(m_boardA.requests(QStringLiteral("/terminal")).size(), 2);

    // These become null when their object is destroyed, so they can show that board A's objects
    // are really deleted and not just replaced in the client.
    QPointer<ApiSession> oldSession = client.session();
    QPointer<MediaService> oldMedia = client.mediaService();
    QPointer<TerminalCore> oldCore = client.terminalCore();
    QPointer<CodeProject> oldCodeProject = client.codeProject();
    QPointer<TerminalPane> oldPane = first->pane();
    // A holder of the media service still has it while it hears the reload.
    bool mediaAliveOnReload = false;
    // Testing oldMedia first matters: had the service already been deleted and the getter cleared,
    // null would equal null and the comparison alone would pass.
    connect(&client, &SystemControlClient::aboutToReload, this,
            [&] { mediaAliveOnReload = oldMedia && client.mediaService() == oldMedia; });

    client.setCurrentBoardIp(m_boardB.host());
    // The first three entries are board A's ip, reload and ready; mid(3) leaves what the switch
    // added.
    QCOMPARE(watched.order.mid(3), QStringList({QStringLiteral("ip"), QStringLiteral("reload")}));
    QVERIFY(mediaAliveOnReload);
    QVERIFY(!client.mediaService() && !client.terminalCore() && !client.codeProject());
    QVERIFY(client.session() && client.session() != oldSession);
    QTRY_COMPARE_WITH_TIMEOUT(watched.order.size(), 6, 10000);
    QCOMPARE(watched.order.last(), QStringLiteral("ready"));
    QCOMPARE(client.session()->baseUrl(), m_boardB.baseUrl());
    QCOMPARE(logins(m_boardB), 1);

    // Board A's components are gone; what was built on them answers "no pane".
    QTRY_VERIFY_WITH_TIMEOUT(!oldSession && !oldMedia && !oldCore && !oldCodeProject && !oldPane, 5000);
    QVERIFY(first && !first->pane());
    // The spy must exist before enqueue, because without a pane the answer is emitted inside that
    // call. Argument 3 of the signal is the error text.
    QSignalSpy finished(first.data(), &SystemCtl::commandFinished);
    first->enqueue(QStringLiteral("true"), QString(), 1000);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(3).toString(), QStringLiteral("no TerminalPane"));

    // Board B's own shell.
    std::unique_ptr<SystemCtl> onB(client.createSystemCtl(nullptr, nullptr));
    QVERIFY(onB);
    QTRY_COMPARE_WITH_TIMEOUT(onB->pane()->status(), int(TerminalPane::Connected), 10000);
    answer.clear();
    onB->enqueue(QStringLiteral("printf board-b"), QString(), 15000, this,
                 [&](bool, const QString &out, const QString &, int) { answer = out; });
    QTRY_COMPARE_WITH_TIMEOUT(answer, QStringLiteral("board-b"), 15000);
    QCOMPARE(m_boardB.requests(QStringLiteral("/terminal")).size(), 1);
    // Both queues were created with the test object, which outlives this function, so they are
    // removed by hand.
    delete first;
    delete second;
}

// Sets one address three times, during the login, and again by property name after ready, and
// expects a single round of signals and a single login.
void TestSystemControlClient::sameAddressTwice()
{
    SystemControlClient client;
    Watched watched;
    watch(client, watched);
    client.setCredentials(credentials());
    // Earlier tests have logged in to board A too, so only the difference from this count means
    // anything.
    const qsizetype before = logins(m_boardA);
    client.setCurrentBoardIp(m_boardA.host());
    client.setCurrentBoardIp(m_boardA.host());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("ready")), 10000);
    // Set by name, as the windows pass it on.
    client.setProperty("currentBoardIp", m_boardA.host());
    QCOMPARE(watched.order, QStringList({QStringLiteral("ip"), QStringLiteral("reload"), QStringLiteral("ready")}));
    QCOMPARE(logins(m_boardA), before + 1);
}

// An empty address is stored and signalled, but causes no reload: the session, the components and
// the login all stay as they were.
void TestSystemControlClient::emptyAddressKeepsTheBoard()
{
    SystemControlClient client;
    Watched watched;
    watch(client, watched);
    client.setCredentials(credentials());
    client.setCurrentBoardIp(m_boardA.host());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("ready")), 10000);
    ApiSession *session = client.session();
    MediaService *media = client.mediaService();

    client.setCurrentBoardIp(QString());
    QCOMPARE(watched.order.mid(3), QStringList({QStringLiteral("ip")}));
    QCOMPARE(client.currentBoardIp(), QString());
    QCOMPARE(client.session(), session);
    QCOMPARE(client.mediaService(), media);
    QVERIFY(client.isAuthenticated());
}

void TestSystemControlClient::switchDuringLogin()
{
    SystemControlClient client;
    Watched watched;
    watch(client, watched);
    client.setCredentials(credentials());
    client.setCurrentBoardIp(m_boardA.host());
    // No event loop runs between the two address changes, so board A's login reply cannot have
    // been handled yet when board B is set.
    QPointer<ApiSession> pending = client.session();
    // Board B before board A has answered the login.
    client.setCurrentBoardIp(m_boardB.host());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("ready")), 10000);
    QCOMPARE(client.session()->baseUrl(), m_boardB.baseUrl());
    // Board A's session, and with it its login reply, is gone: no second
    // ready or failure can come from it.
    QTRY_VERIFY_WITH_TIMEOUT(pending.isNull(), 5000);
    QCOMPARE(watched.order, QStringList({QStringLiteral("ip"), QStringLiteral("reload"), QStringLiteral("ip"),
                                         QStringLiteral("reload"), QStringLiteral("ready")}));
}

// A refused login leaves a session without components, and therefore no queue can be created
// either.
void TestSystemControlClient::loginFailure()
{
    SystemControlClient client;
    Watched watched;
    watch(client, watched);
    client.setCredentials({OnboardSimProcess::email, QStringLiteral("wrong")});
    client.setCurrentBoardIp(m_boardA.host());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("failed")), 10000);
    QVERIFY(!watched.failures.first().isEmpty());
    QVERIFY(client.session() && !client.terminalCore() && !client.mediaService() && !client.codeProject());
    QVERIFY(!client.createSystemCtl(nullptr, nullptr));

    // Right credentials change nothing until the next board: no retry.
    const qsizetype before = logins(m_boardA);
    client.setCredentials(credentials());
    client.setCurrentBoardIp(m_boardA.host());
    QCOMPARE(logins(m_boardA), before);
    client.setCurrentBoardIp(m_boardB.host());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("ready")), 10000);
    QCOMPARE(watched.order, QStringList({QStringLiteral("ip"), QStringLiteral("reload"), QStringLiteral("failed"),
                                         QStringLiteral("ip"), QStringLiteral("reload"), QStringLiteral("ready")}));
}

// Uses a simulator of its own, since expiring tokens would disturb a shared board, and since a
// fresh request log lets the login count be compared with exactly 1.
void TestSystemControlClient::sessionExpiry()
{
    OnboardSimProcess board;
    QVERIFY2(board.start(), qPrintable(board.errorText()));
    SystemControlClient client;
    Watched watched;
    watch(client, watched);
    client.setCredentials(credentials());
    client.setCurrentBoardIp(board.host());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("ready")), 10000);
    MediaService *media = client.mediaService();

    QVERIFY(board.command(QStringLiteral("expireTokens")));
    // The listing is there only to send a request after the tokens have expired; its refusal is
    // what makes the client signal the expiry.
    client.mediaService()->list(QString());
    QTRY_VERIFY_WITH_TIMEOUT(watched.order.contains(QStringLiteral("expired")), 10000);
    QVERIFY(!client.isAuthenticated());
    // The components stay; no login is tried again by itself.
    QCOMPARE(client.mediaService(), media);
    QVERIFY(client.terminalCore() && client.codeProject());
    QCOMPARE(board.requests(QStringLiteral("/api/login")).size(), 1);
}

// Supplies main() and runs the private slots in the order they are declared. The .moc include
// below is needed because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSystemControlClient)
#include "tst_systemcontrolclient.moc"
