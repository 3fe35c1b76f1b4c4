#include "programrun.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/pages/signupdialog.h>

#include <devicecardprobe.h>
#include <discoverylab.h>
#include <laptopscreen.h>
#include <payloadsimprocess.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>
#include <screenshotpath.h>

namespace {

const QString pseudo = QStringLiteral("pilote");
const QString password = QStringLiteral("Gimbal-2026!");
const QString deviceUsn = QStringLiteral("a7f3c2d1-0001");
const QString deviceName = QStringLiteral("Tourelle Nord");

// What the payload has reported since its events were last cleared: how
// many of each kind, and the last few, for a failure to show.
QString heardSummary(const QList<QJsonObject> &events)
{
    QMap<QString, int> kinds;
    for (const QJsonObject &event : events)
        ++kinds[event.value(QStringLiteral("event")).toString()];
    QStringList lines;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        lines.append(QStringLiteral("%1 x%2").arg(it.key()).arg(it.value()));
    for (const QJsonObject &event : events.mid(qMax<qsizetype>(0, events.size() - 5)))
        lines.append(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)).left(300));
    return QStringLiteral("payload heard: ") + lines.join(QStringLiteral("; "));
}

} // namespace

// The whole path of a payload as an operator meets it, with the real program
// and the real device plug-in on a laptop's screen: the payload simulator
// announces itself from the payload's namespace, its card appears on the
// welcome page, a click selects it, the link connects, the device reaches the
// action engine, a payload that loses power and comes back is linked again,
// hostile datagrams change nothing, and the next start of the program selects
// and links it again.
class tst_DevicePath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void payloadFoundSelectedLinkedAndRestored();

private:
    bool startProgram(ProgramRun &program);
    bool quitProgram(ProgramRun &program);
    // The link has opened (its last product taken at once) and the payload's
    // answer has named the product again: the link is up.
    static bool linkIdentified(ProgramRun &program);
    QString payloadHeard() const { return heardSummary(m_payload.events(QString())); }
    // Leaves the screen in the build folder for people to look at.
    void keepShot(const QString &name);

    LaptopScreen m_screen;
    PayloadSimProcess m_payload;
};

void tst_DevicePath::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QVERIFY(QFileInfo::exists(orvantaProgram()));
    QVERIFY2(m_screen.start(), "Xvfb did not start");

    // An operator who signed up on this laptop and stayed logged in.
    UserRepository accounts;
    QVERIFY2(accounts.addUser(pseudo, password, QStringLiteral("Lina"), QStringLiteral("Roussel"),
                              SignUpDialog::defaultAvatar(), User::UserLevel),
             qPrintable(accounts.errorString()));
    User user;
    QVERIFY(UserRepository().authenticate(pseudo, password, user));
    UserAccess::instance()->login(user);
}

bool tst_DevicePath::startProgram(ProgramRun &program)
{
    program.setEnvironment(
        {{QStringLiteral("DISPLAY"), m_screen.display()}, {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}});
    return program.start();
}

bool tst_DevicePath::quitProgram(ProgramRun &program)
{
    return waitStep(QStringLiteral("the program to hear the quit message"), sendQuit) && program.waitForEnd()
           && program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0;
}

bool tst_DevicePath::linkIdentified(ProgramRun &program)
{
    return program.output().count(QStringLiteral("PROTOCOL DETECTED OstrelV2")) >= 2;
}

void tst_DevicePath::keepShot(const QString &name)
{
    m_screen.shot().save(screenshotPath(name + QStringLiteral(".png")));
}

void tst_DevicePath::payloadFoundSelectedLinkedAndRestored()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    const QStringList payloadArguments {
        QStringLiteral("--address"),  DiscoveryLab::payloadAddress(),
        QStringLiteral("--port"),     QString::number(port),
        QStringLiteral("--peer"),     QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
        QStringLiteral("--stream"),   QStringLiteral("GENPAYLOAD/STATUS2:200"),
        QStringLiteral("--announce"), deviceUsn + QStringLiteral("::") + deviceName};
    m_payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    const auto startPayload = [&] {
        return boundedStep(QStringLiteral("the payload simulator to listen"),
                           [&](int bound) { return m_payload.start(payloadArguments, bound); });
    };
    QVERIFY2(startPayload(), qPrintable(m_payload.errorText()));

    ProgramRun program;
    QVERIFY(startProgram(program));

    // The payload shows as a card on the welcome page, present and not
    // selected.
    QImage screen;
    QRect card;
    // Each try takes a new picture and keeps it: what is checked below is the
    // picture the card was found in, not a later one.
    QVERIFY(waitStep(QStringLiteral("the payload's card, present"),
                     [&] { return !(card = cardWithDot(screen = m_screen.shot(), presentDot)).isNull(); }));
    QVERIFY(!showsCheckBadge(screen, card));
    keepShot(QStringLiteral("devicepath-found"));

    // A click on the card selects it.
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    QVERIFY(
        waitStep(QStringLiteral("the card's selection badge"), [&] { return showsCheckBadge(m_screen.shot(), card); }));

    // The link asks the payload what it is, and the payload answers.
    QVERIFY2(waitStep(QStringLiteral("the link's first request, answered by the payload"),
                      [&] { return m_payload.answeredRequest(128); }),
             qPrintable(payloadHeard()));
    QVERIFY(waitStep(QStringLiteral("the link to identify the payload"), [&] { return linkIdentified(program); }));
    // The device has reached the action engine: its rules are loaded.
    const QString rulesLoaded = QStringLiteral("[ActionManager] loadJsonProfile: chargé et fusionné:");
    QVERIFY(waitStep(QStringLiteral("the device's rules in the action engine"), [&] {
        return program.output().contains(rulesLoaded)
               && program.output().contains(QStringLiteral("configActionOstrel.json"));
    }));

    // The card's link mark says so when hovered: where the mark's zone
    // stands above the product picture.
    // Its tooltip reaches out of the card to the right.
    const QRect tip(card.right() + 10, card.top(), 100, 100);
    const QImage beforeTip = m_screen.shot().copy(tip);
    QVERIFY(m_screen.hover(QPoint(card.center().x() + 30, card.top() + 15)));
    QVERIFY(
        waitStep(QStringLiteral("the link mark's tooltip"), [&] { return m_screen.shot().copy(tip) != beforeTip; }));
    keepShot(QStringLiteral("devicepath-connected"));

    // The payload loses power: its card turns absent and stays selected;
    // powered again, it is present and linked again.
    m_payload.kill();
    QVERIFY(waitStep(QStringLiteral("the payload's card, absent"),
                     [&] { return !cardWithDot(m_screen.shot(), absentDot).isNull(); }));
    const int identifiedBefore = program.output().count(QStringLiteral("PROTOCOL DETECTED OstrelV2"));
    QVERIFY2(startPayload(), qPrintable(m_payload.errorText()));
    QVERIFY(waitStep(QStringLiteral("the payload's card, present and selected again"), [&] {
        return !(card = cardWithDot(screen = m_screen.shot(), presentDot)).isNull() && showsCheckBadge(screen, card);
    }));
    QVERIFY2(waitStep(QStringLiteral("the link to identify the payload again"),
                      [&] {
                          return program.output().count(QStringLiteral("PROTOCOL DETECTED OstrelV2"))
                                 > identifiedBefore;
                      }),
             qPrintable(payloadHeard()));

    // Datagrams from anyone on the payload's network: garbage, oversized and
    // broken announcements on both discovery ports leave the program running
    // and the card as it was.
    QProcess hostile;
    hostile.start(
        DiscoveryLab::ipProgram(),
        DiscoveryLab::inPayloadNamespace(
            {QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
             QStringLiteral(
                 "import socket\n"
                 "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                 "s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 2)\n"
                 "for data, to in [(bytes(range(256)) * 200, ('239.255.255.251', 15000)),\n"
                 "                 (b'{\"usn\": [' + b'1,' * 30000 + b'1]}', ('239.255.255.251', 15000)),\n"
                 "                 (b'{\"usn\": \"%1\", \"video\": 5', ('239.255.255.251', 15000)),\n"
                 "                 (b'HTTP/1.1 200 OK\\r\\nSERVER: TALVEK SOFT\\r\\nUSN: uuid:' + b'x' * 5000 + "
                 "b'\\r\\nLOCATION: javascript:alert(1)\\r\\n\\r\\n', ('239.255.255.250', 1900))]:\n"
                 "    for _ in range(50):\n"
                 "        s.sendto(data, to)\n")
                 .arg(deviceUsn)}));
    QVERIFY(waitStep(QStringLiteral("the hostile datagrams to be sent"),
                     [&hostile] { return hostile.state() == QProcess::NotRunning; }));
    QCOMPARE(hostile.exitCode(), 0);
    // Two more searches from the station: its event loop has gone past them.
    const qsizetype searches = m_payload.events(QStringLiteral("ssdpSearch")).size();
    QVERIFY(waitStep(QStringLiteral("two more searches from the station"),
                     [&] { return m_payload.events(QStringLiteral("ssdpSearch")).size() >= searches + 2; }));
    QCOMPARE(program.process.state(), QProcess::Running);
    QVERIFY(!(card = cardWithDot(screen = m_screen.shot(), presentDot)).isNull());
    QVERIFY(showsCheckBadge(screen, card));

    QVERIFY(quitProgram(program));

    // The next start finds the payload selected and links it again.
    m_payload.clearEvents();
    ProgramRun again;
    QVERIFY(startProgram(again));
    QVERIFY(waitStep(QStringLiteral("the payload's card, selected at the next start"), [&] {
        return !(card = anyCard(screen = m_screen.shot())).isNull() && showsCheckBadge(screen, card);
    }));
    QVERIFY2(waitStep(QStringLiteral("the link's first request at the next start"),
                      [&] { return !m_payload.events(QStringLiteral("request")).isEmpty(); }),
             qPrintable(payloadHeard()));
    QVERIFY(waitStep(QStringLiteral("the link to identify the payload at the next start"),
                     [&] { return linkIdentified(again); }));
    keepShot(QStringLiteral("devicepath-restored"));
    QVERIFY(quitProgram(again));
}

QTEST_GUILESS_MAIN(tst_DevicePath)
#include "tst_devicepath.moc"
