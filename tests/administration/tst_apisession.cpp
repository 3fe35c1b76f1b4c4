#include <administration/apisession.h>
#include <administration/credentialstore.h>
#include <administration/onboardservices.h>

#include "cannedhttpserver.h"
#include "logcapture.h"
#include "onboardshell.h"

#include <QFile>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestApiSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loginCarriesTheTokenAndChecksIt();
    void loginFailures_data();
    void loginFailures();
    void loginReplyWithoutToken();
    void rejectedTokenEndsTheSession_data();
    void rejectedTokenEndsTheSession();
    void storedTokenRejected();
    void baseUrlChanges();
    void silentServerTimesOut();
    void bearerStaysOnItsHost();
    void onboardAddresses();

private:
    // A session on the simulator, logged in.
    std::unique_ptr<ApiSession> loggedIn() { return loggedInSession(m_sim); }

    OnboardSimProcess m_sim;
};

void TestApiSession::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_apisession"));
    if (!m_sim.start() && m_sim.unavailable())
        QSKIP(qPrintable(m_sim.errorText()));
    QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
}

void TestApiSession::loginCarriesTheTokenAndChecksIt()
{
    ApiSession session;
    QStringList order;
    connect(&session, &ApiSession::sessionCheckedChanged, this, [&](bool) { order << QStringLiteral("checked"); });
    connect(&session, &ApiSession::authenticatedChanged, this,
            [&](bool on) { order << (on ? QStringLiteral("auth") : QStringLiteral("noauth")); });
    connect(&session, &ApiSession::loginSucceeded, this, [&] { order << QStringLiteral("succeeded"); });

    // A new address clears any stored token: the check is over at once and
    // says so before it says "not authenticated".
    session.setBaseUrl(m_sim.baseUrl());
    QCOMPARE(order, QStringList({QStringLiteral("checked"), QStringLiteral("noauth")}));
    QVERIFY(session.sessionChecked());

    session.login(OnboardSimProcess::email, OnboardSimProcess::password);
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("succeeded")), 10000);
    QCOMPARE(order.mid(2), QStringList({QStringLiteral("auth"), QStringLiteral("succeeded")}));
    QVERIFY(session.isAuthenticated());
    QCOMPARE(session.user().value(QStringLiteral("role")).toString(), QStringLiteral("admin"));
    QCOMPARE(QSettings().value(QStringLiteral("session_role")).toString(), QStringLiteral("admin"));

    const QJsonObject loginRequest = m_sim.requests(QStringLiteral("/api/login")).constLast();
    QCOMPARE(loginRequest.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
    QVERIFY(loginRequest.value(QStringLiteral("authorization")).toString().isEmpty());

    // Every later request carries the token.
    std::unique_ptr<QNetworkReply> reply(session.get(QStringLiteral("/media/list")));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(
        m_sim.requests(QStringLiteral("/media/list")).constLast().value(QStringLiteral("authorization")).toString(),
        QStringLiteral("Bearer ") + session.token());

    // The token is nowhere in the settings file.
    QSettings().sync();
    QFile settingsFile(QSettings().fileName());
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QVERIFY(!settingsFile.readAll().contains(session.token().toUtf8()));

    // A stored token is checked with "/api/me" and brings the user record back.
    ApiSession restored;
    restored.setBaseUrl(m_sim.baseUrl());
    CredentialStore().write(QStringLiteral("session_token"), session.token());
    QSignalSpy checked(&restored, &ApiSession::sessionCheckedChanged);
    QSignalSpy authenticated(&restored, &ApiSession::authenticatedChanged);
    restored.restoreSession();
    QVERIFY(checked.wait(10000));
    QCOMPARE(authenticated.size(), 1);
    QCOMPARE(authenticated.first().first().toBool(), true);
    QCOMPARE(restored.token(), session.token());
    QCOMPARE(restored.user().value(QStringLiteral("email")).toString(), OnboardSimProcess::email);
    QCOMPARE(m_sim.requests(QStringLiteral("/api/me")).constLast().value(QStringLiteral("authorization")).toString(),
             QStringLiteral("Bearer ") + session.token());
}

void TestApiSession::loginFailures_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("password");
    // Whether the failure says that the board refused the account.
    QTest::addColumn<bool>("refused");
    QTest::newRow("wrong password") << true << QStringLiteral("not-the-password") << true;
    QTest::newRow("nobody listening") << false << OnboardSimProcess::password << false;
}

void TestApiSession::loginFailures()
{
    QFETCH(bool, reachable);
    QFETCH(QString, password);
    QFETCH(bool, refused);
    ApiSession session;
    // Port 1 of the loopback: nothing listens there.
    session.setBaseUrl(reachable ? m_sim.baseUrl() : QUrl(QStringLiteral("http://127.0.0.1:1")));
    QSignalSpy failed(&session, &ApiSession::loginFailed);
    QSignalSpy expired(&session, &ApiSession::sessionExpired);
    QSignalSpy succeeded(&session, &ApiSession::loginSucceeded);
    session.login(OnboardSimProcess::email, password);
    QVERIFY(failed.wait(10000));
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(failed.first().at(1).toBool(), refused);
    QVERIFY(!session.isAuthenticated());
    // A refused login is a failed login, not an ended session.
    QCOMPARE(expired.size(), 0);
    QCOMPARE(succeeded.size(), 0);
}

void TestApiSession::loginReplyWithoutToken()
{
    CannedHttpServer server(QHostAddress::LocalHost);
    server.setResponse("/api/login", CannedHttpServer::jsonResponse(R"({"user": {"role": "admin"}})"));
    ApiSession session;
    session.setBaseUrl(server.url());
    QSignalSpy failed(&session, &ApiSession::loginFailed);
    QSignalSpy authenticated(&session, &ApiSession::authenticatedChanged);
    session.login(QStringLiteral("a@b.c"), QStringLiteral("pw"));
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("invalid login reply"));
    QCOMPARE(authenticated.size(), 0);
    QVERIFY(!session.isAuthenticated());
    QVERIFY(session.user().isEmpty());

    // The body names the e-mail address first, over several lines.
    const QByteArray body = server.received().constFirst().body;
    QVERIFY(body.contains('\n'));
    QVERIFY(body.indexOf("\"email\"") < body.indexOf("\"password\""));
}

void TestApiSession::rejectedTokenEndsTheSession_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ends");
    QTest::newRow("media request") << QStringLiteral("/media/list") << true;
    QTest::newRow("path that starts like the check") << QStringLiteral("/api/metrics") << true;
    QTest::newRow("path below the check") << QStringLiteral("/api/me/extra") << true;
    QTest::newRow("the check itself") << QStringLiteral("/api/me") << false;
}

void TestApiSession::rejectedTokenEndsTheSession()
{
    QFETCH(QString, path);
    QFETCH(bool, ends);
    std::unique_ptr<ApiSession> session = loggedIn();
    QVERIFY(session);
    QVERIFY(m_sim.command(QStringLiteral("expireTokens")));

    QStringList order;
    connect(session.get(), &ApiSession::sessionExpired, this, [&] { order << QStringLiteral("expired"); });
    connect(session.get(), &ApiSession::authenticatedChanged, this,
            [&](bool on) { order << (on ? QStringLiteral("auth") : QStringLiteral("noauth")); });
    std::unique_ptr<QNetworkReply> reply(session->get(path));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
    // The sender still sees its request fail.
    QVERIFY(reply->error() != QNetworkReply::NoError);
    if (ends) {
        QCOMPARE(order, QStringList({QStringLiteral("expired"), QStringLiteral("noauth")}));
        QVERIFY(!session->isAuthenticated());
        QVERIFY(session->user().isEmpty());
    } else {
        QVERIFY(order.isEmpty());
        QVERIFY(session->isAuthenticated());
    }
}

void TestApiSession::storedTokenRejected()
{
    ApiSession session;
    session.setBaseUrl(m_sim.baseUrl());
    CredentialStore().write(QStringLiteral("session_token"), QStringLiteral("a-token-the-board-never-gave"));
    LogCapture log;
    QSignalSpy checked(&session, &ApiSession::sessionCheckedChanged);
    QSignalSpy authenticated(&session, &ApiSession::authenticatedChanged);
    QSignalSpy expired(&session, &ApiSession::sessionExpired);
    session.restoreSession();
    QVERIFY(checked.wait(10000));
    QCOMPARE(authenticated.size(), 1);
    QCOMPARE(authenticated.first().first().toBool(), false);
    QCOMPARE(expired.size(), 0);
    QVERIFY(log.contains(QStringLiteral("[ApiSession] Token invalide, suppression.")));
    QVERIFY(!log.contains(QStringLiteral("a-token-the-board-never-gave")));
    QString stored = QStringLiteral("unread");
    CredentialStore().read(QStringLiteral("session_token"), this, [&](const QString &value) { stored = value; });
    QTRY_VERIFY(stored.isEmpty());
}

void TestApiSession::baseUrlChanges()
{
    ApiSession session;
    QSignalSpy changed(&session, &ApiSession::baseUrlChanged);
    QSignalSpy checked(&session, &ApiSession::sessionCheckedChanged);
    session.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.9:3000")));
    session.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.9:3000")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(checked.size(), 1);
    session.setBaseUrl(QUrl(QStringLiteral("http://[bad")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(session.baseUrl(), QUrl(QStringLiteral("http://127.0.0.9:3000")));
    QCOMPARE(session.endpointUrl(QStringLiteral("/media/list")),
             QUrl(QStringLiteral("http://127.0.0.9:3000/media/list")));
    QVERIFY(ApiSession().endpointUrl(QStringLiteral("/media/list")).isEmpty());
}

void TestApiSession::silentServerTimesOut()
{
    CannedHttpServer server(QHostAddress::LocalHost);
    ApiSession session;
    session.setBaseUrl(server.url());
    session.setTransferTimeout(1000);
    QSignalSpy failed(&session, &ApiSession::loginFailed);
    session.login(QStringLiteral("a@b.c"), QStringLiteral("pw"));
    QVERIFY(failed.wait(10000));
    // The server, in this thread too, may read the request only after the
    // client has given up on its answer.
    QTRY_COMPARE(server.received().size(), 1);
}

void TestApiSession::bearerStaysOnItsHost()
{
    CannedHttpServer board(QHostAddress(QStringLiteral("127.0.0.1")));
    CannedHttpServer elsewhere(QHostAddress(QStringLiteral("127.0.0.1")));
    board.setResponse("/api/login", CannedHttpServer::jsonResponse(R"({"token": "t0k3n", "user": {}})"));
    board.setResponse("/media/away", "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.url().toEncoded()
                                         + "/media/list\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    board.setResponse("/media/moved", "HTTP/1.1 302 Found\r\nLocation: " + board.url().toEncoded()
                                          + "/media/list\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    board.setResponse("/media/list", CannedHttpServer::jsonResponse("[]"));
    elsewhere.setResponse("/media/list", CannedHttpServer::jsonResponse("[]"));

    ApiSession session;
    session.setBaseUrl(board.url());
    QSignalSpy succeeded(&session, &ApiSession::loginSucceeded);
    session.login(QStringLiteral("a@b.c"), QStringLiteral("pw"));
    QVERIFY(succeeded.wait(10000));

    std::unique_ptr<QNetworkReply> away(session.get(QStringLiteral("/media/away")));
    QTRY_VERIFY_WITH_TIMEOUT(away->isFinished(), 10000);
    QVERIFY(away->error() != QNetworkReply::NoError);
    QVERIFY(elsewhere.received().isEmpty());

    // On its own host the redirect is followed, token and all.
    std::unique_ptr<QNetworkReply> moved(session.get(QStringLiteral("/media/moved")));
    QTRY_VERIFY_WITH_TIMEOUT(moved->isFinished(), 10000);
    QCOMPARE(moved->error(), QNetworkReply::NoError);
    QCOMPARE(board.received().constLast().path, QByteArray("/media/list"));
    QCOMPARE(board.received().constLast().header("Authorization"), QByteArray("Bearer t0k3n"));
}

void TestApiSession::onboardAddresses()
{
    QCOMPARE(OnboardServices::apiBaseUrl(QStringLiteral("192.168.10.50")),
             QUrl(QStringLiteral("http://192.168.10.50:3000")));
    QCOMPARE(OnboardServices::apiBaseUrl(QStringLiteral("talvek-board")),
             QUrl(QStringLiteral("http://talvek-board:3000")));
    QCOMPARE(OnboardServices::rosBridgeUrl(QStringLiteral("192.168.10.50")),
             QUrl(QStringLiteral("ws://192.168.10.50:5010")));
    QCOMPARE(OnboardServices::terminalUrl(QUrl(QStringLiteral("http://192.168.10.50:3000"))),
             QUrl(QStringLiteral("ws://192.168.10.50:3000/terminal")));
}

QTEST_MAIN(TestApiSession)
#include "tst_apisession.moc"
