#include "programrun.h"

#include <app/signupdialog.h>
#include <app/useraccess.h>
#include <app/userrepository.h>

#include <discoverylab.h>
#include <payloadsimprocess.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

// An operator's laptop.
constexpr QSize laptop(1366, 768);

const QString pseudo = QStringLiteral("pilote");
const QString password = QStringLiteral("Gimbal-2026!");
const QString deviceUsn = QStringLiteral("a7f3c2d1-0001");
const QString deviceName = QStringLiteral("Tourelle Nord");

// The card's colours that tell its state apart.
const QColor presentDot(60, 200, 120);
const QColor absentDot(200, 70, 70);
const QColor checkBadge(110, 200, 215);

// A card is 188 by 228 pixels inside its 200 by 240 item; its connection dot
// is a 14-pixel disc 26 pixels left of its right edge and 12 below its top.
constexpr int cardWidth = 188;
constexpr int cardHeight = 228;

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The card whose connection dot is painted in `dot`, found by the dot's
// pixels; null when the picture shows none.
QRect cardWithDot(const QImage &screen, const QColor &dot)
{
    QRect box;
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xffffff) == (dot.rgb() & 0xffffff)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    // The disc's inside only: its rim is blended with the outline.
    if (count < 60 || box.width() > 14 || box.height() > 14)
        return QRect();
    const QPoint centre = box.center();
    const int right = centre.x() + 19;
    const int top = centre.y() - 19;
    return QRect(right - cardWidth + 1, top, cardWidth, cardHeight);
}

QRect anyCard(const QImage &screen)
{
    const QRect present = cardWithDot(screen, presentDot);
    return present.isNull() ? cardWithDot(screen, absentDot) : present;
}

bool showsCheckBadge(const QImage &screen, const QRect &card)
{
    // The badge's top, clear of its tick.
    const QPoint probe(card.right() - 25, card.bottom() - 33);
    return screen.rect().contains(probe) && near(screen.pixelColor(probe), checkBadge);
}

// A private X server with the laptop's screen, for the program alone.
class Screen
{
public:
    ~Screen()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    bool start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(laptop.width()).arg(laptop.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted())
            return false;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(30000))
            number += m_server.readAllStandardOutput();
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return number.contains('\n');
    }

    QString display() const { return m_display; }

    // The whole screen as the operator sees it.
    QImage shot() const
    {
        QProcess grab;
        grab.start(QStringLiteral("import"), {QStringLiteral("-display"), m_display, QStringLiteral("-window"),
                                              QStringLiteral("root"), QStringLiteral("png:-")});
        if (!grab.waitForFinished(30000))
            return QImage();
        return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    bool xdotool(const QStringList &arguments) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(30000) && tool.exitCode() == 0;
    }

    bool click(const QPoint &at) const
    {
        return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                        QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    bool hover(const QPoint &at) const
    {
        return xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
    }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

// The whole path of a payload as an operator meets it, with the real program
// and the real device plug-in on a laptop's screen: the payload simulator
// announces itself from the payload's namespace, its card appears on the
// welcome page, a click selects it, the link connects, the device reaches the
// action engine, and the next start of the program selects and links it again.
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
    // Leaves the screen in the build folder for people to look at.
    void keepShot(const QString &name);

    Screen m_screen;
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
    program.process.start();
    return program.process.waitForStarted();
}

bool tst_DevicePath::quitProgram(ProgramRun &program)
{
    return QTest::qWaitFor(sendQuit, programStepMs) && program.process.waitForFinished(programStepMs)
           && program.process.exitStatus() == QProcess::NormalExit && program.process.exitCode() == 0;
}

bool tst_DevicePath::linkIdentified(ProgramRun &program)
{
    return program.output().count(QStringLiteral("PROTOCOL DETECTED OstrelV2")) >= 2;
}

void tst_DevicePath::keepShot(const QString &name)
{
    m_screen.shot().save(QStringLiteral(ORVANTA_BINARY_DIR "/%1.png").arg(name));
}

void tst_DevicePath::payloadFoundSelectedLinkedAndRestored()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    m_payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(m_payload.start({QStringLiteral("--address"), DiscoveryLab::payloadAddress(), QStringLiteral("--port"),
                              QString::number(port), QStringLiteral("--peer"),
                              QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
                              QStringLiteral("--stream"), QStringLiteral("GENPAYLOAD/STATUS2:200"),
                              QStringLiteral("--announce"), deviceUsn + QStringLiteral("::") + deviceName}),
             qPrintable(m_payload.errorText()));

    ProgramRun program;
    QVERIFY(startProgram(program));

    // The payload shows as a card on the welcome page, present and not
    // selected.
    QImage screen;
    QRect card;
    QTRY_VERIFY_WITH_TIMEOUT(!(card = cardWithDot(screen = m_screen.shot(), presentDot)).isNull(), programStepMs);
    QVERIFY(!showsCheckBadge(screen, card));
    keepShot(QStringLiteral("devicepath-found"));

    // A click on the card selects it.
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    QTRY_VERIFY_WITH_TIMEOUT(showsCheckBadge(m_screen.shot(), card), programStepMs);

    // The link asks the payload what it is, and the payload answers.
    QVERIFY(m_payload.waitFor(
        [&] {
            for (const QJsonObject &request : m_payload.events(QStringLiteral("request"))) {
                if (request.value(QStringLiteral("ids")).toArray() == QJsonArray {128}
                    && request.value(QStringLiteral("answered")).toBool())
                    return true;
            }
            return false;
        },
        programStepMs));
    QTRY_VERIFY_WITH_TIMEOUT(linkIdentified(program), programStepMs);
    // The device has reached the action engine: its rules are loaded.
    const QString rulesLoaded = QStringLiteral("[ActionManager] loadJsonProfile: chargé et fusionné:");
    QTRY_VERIFY_WITH_TIMEOUT(program.output().contains(rulesLoaded)
                                 && program.output().contains(QStringLiteral("configActionOstrel.json")),
                             programStepMs);

    // The card's link mark says so when hovered: where the mark's zone
    // stands above the product picture.
    QVERIFY(m_screen.hover(QPoint(card.center().x() + 30, card.top() + 15)));
    QTest::qWait(1500);
    keepShot(QStringLiteral("devicepath-connected"));

    QVERIFY(quitProgram(program));

    // The next start finds the payload selected and links it again.
    m_payload.clearEvents();
    ProgramRun again;
    QVERIFY(startProgram(again));
    QTRY_VERIFY_WITH_TIMEOUT(!(card = anyCard(screen = m_screen.shot())).isNull() && showsCheckBadge(screen, card),
                             programStepMs);
    QVERIFY(m_payload.waitForEvents(QStringLiteral("request"), 1, programStepMs));
    QTRY_VERIFY_WITH_TIMEOUT(linkIdentified(again), programStepMs);
    keepShot(QStringLiteral("devicepath-restored"));
    QVERIFY(quitProgram(again));
}

QTEST_GUILESS_MAIN(tst_DevicePath)
#include "tst_devicepath.moc"
