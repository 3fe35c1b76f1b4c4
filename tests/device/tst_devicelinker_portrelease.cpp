// A UDP link whose port another process holds: the holder is found, the
// operator is asked, and the answer decides. The holders are real processes
// with real sockets bound without address reuse.

#include "portholderprocess.h"
#include <device/link/devicelinker.h>
#include <device/link/styledmessagebox.h>
#include <device/link/udpportrelease.h>

#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// The port in the link is the local one that the linker binds: once a link is up, the tests look
// for this very port among those held by their own process.
QString linkTo(quint16 port)
{
    return QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port);
}

// Every signal the device list listens to, in the order they come.
class LinkEvents : public QObject
{
public:
    // Recording starts here, so a recorder must exist before the comConnect it watches. With this
    // as context, the connections end with the recorder, which the tests declare after the linker
    // and so destroy first.
    explicit LinkEvents(DeviceLinker *linker)
    {
        connect(linker, &DeviceLinker::userDeclinedPortRelease, this, [this] { events.append("declined"); });
        connect(linker, &DeviceLinker::udpBindStateChanged, this, [this](bool ok, const QString &reason) {
            // An empty reason leaves "bind ok " with a trailing space; trimmed() makes it compare
            // equal to "bind ok".
            events.append(QStringLiteral("bind %1 %2").arg(ok ? "ok" : "failed", reason).trimmed());
        });
        connect(linker, &IComInterface::statusChanged, this, [this](IComInterface::ComStatus status) {
            events.append(QStringLiteral("status %1").arg(int(status)));
        });
        connect(linker, &DeviceLinker::connectedChanged, this, [this, linker] {
            events.append(QStringLiteral("connected %1").arg(linker->property("connected").toBool()));
        });
    }
    // Tests compare the whole list, so a signal that is missing, repeated or out of order fails
    // them.
    QStringList events;
};

// Questions held until the test answers them.
struct Questions
{
    // The two lists grow together: the answer at an index belongs to the request at the same
    // index.
    QList<StyledMessageBox::Request> requests;
    QList<StyledMessageBox::Answer> answers;

    Questions()
    {
        // The handler only stores the question and returns, so comConnect comes back with it still
        // open and the test picks the moment of the answer. It captures this, so the object must
        // stay where it is while the handler is set.
        StyledMessageBox::setHandler(
            [this](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &answer) {
                requests.append(request);
                answers.append(answer);
            });
    }
    // Clearing the handler brings back the real message box, which theRealQuestionBox depends on,
    // and drops the pointer to this object.
    ~Questions() { StyledMessageBox::setHandler({}); }
};

bool holdsPort(quint16 port)
{
    // Looks for this process among the holders rather than comparing the whole set, because
    // another process may sit on the same port number, as the IPv6-only bystander does.
    return UdpPortRelease::pidsUsingUdpPort(port).contains(QCoreApplication::applicationPid());
}

} // namespace

// The tests share one pattern: a helper process takes a port, comConnect runs into it, and the
// stored answer is called by hand. What then counts is the order of the linker's signals and which
// process ids still hold the port.
class tst_DeviceLinkerPortRelease : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void yesEndsTheHolderAndConnects();
    void aBystanderIsNeitherNamedNorEnded();
    void noKeepsTheHolder();
    void aHolderThatCameAfterTheQuestionStays();
    void linkGoneBeforeTheAnswer();
    void theRealQuestionBox();
    void aServicePortIsNeverOffered_data();
    void aServicePortIsNeverOffered();
};

void tst_DeviceLinkerPortRelease::yesEndsTheHolderAndConnects()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    // The holder must have the port before comConnect, otherwise the link simply binds and no
    // question comes.
    QVERIFY(holder.start(port));
    Questions questions;
    DeviceLinker linker;
    LinkEvents events(&linker);
    LogCapture log;

    linker.comConnect(linkTo(port));
    // Checked without running the event loop: the question must already be asked when comConnect
    // returns.
    QCOMPARE(questions.requests.size(), 1);
    const StyledMessageBox::Request question = questions.requests.first();
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.title, QStringLiteral("Port UDP utilise"));
    QCOMPARE(question.text, QStringLiteral("Le port UDP %1 est deja utilise par:\nPID %2 - udpportholder\n\n"
                                           "Voulez-vous fermer ce(s) processus et reessayer ?")
                                .arg(port)
                                .arg(holder.pid()));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default, pressing Enter by reflex ends no process.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QVERIFY(
        log.contains(QStringLiteral("UDP port %1 used by pid %2 name \"udpportholder\"").arg(port).arg(holder.pid())));
    // Nothing changes until the operator answers.
    QVERIFY(events.events.isEmpty());
    QCOMPARE(linker.status(), IComInterface::noCom);

    questions.answers.first()(QMessageBox::Yes);
    QVERIFY(holder.process().waitForFinished(5000));
    // The expected code is the signal's number, 15 on Linux, so a holder that left by itself with
    // code 0 would fail here.
    QCOMPARE(holder.process().exitCode(), SIGTERM);
    QTRY_VERIFY(linker.property("connected").toBool());
    // Up, then asking the payload (not there) what it is.
    QCOMPARE(events.events, (QStringList {"bind ok", "connected 1", "status 3", "status 1"}));
    QVERIFY(holdsPort(port));
    // Still one request: a retry that succeeds must bring neither a second question nor a warning.
    QCOMPARE(questions.requests.size(), 1);
}

void tst_DeviceLinkerPortRelease::aServicePortIsNeverOffered_data()
{
    // The column's name and type must match the QFETCH in the test; the value is narrowed to
    // quint16 there.
    QTest::addColumn<int>("port");
    QTest::newRow("mDNS") << 5353;
    // On Linux, binding a port below 1024 normally takes a privilege, so this row needs a holder
    // that is allowed to do it.
    QTest::newRow("a system port") << 999;
}

// A port that a payload link never uses, held by a service of this machine:
// the operator is not offered to end it, the link just fails.
void tst_DeviceLinkerPortRelease::aServicePortIsNeverOffered()
{
    QFETCH(int, port);
    PortHolderProcess holder;
    QVERIFY(holder.start(quint16(port)));
    Questions questions;
    DeviceLinker linker;
    LinkEvents events(&linker);
    LogCapture log;

    linker.comConnect(linkTo(quint16(port)));
    // The status is awaited first, so that the check for no question covers the whole failed
    // attempt.
    QTRY_VERIFY(events.events.contains(QStringLiteral("status 0")));
    QVERIFY(questions.requests.isEmpty());
    // Only the start of the reason is fixed, for example "bind failed Port UDP 5353: "; the text
    // after the colon is left open.
    QVERIFY2(events.events.first().startsWith(QStringLiteral("bind failed Port UDP %1: ").arg(port)),
             qPrintable(events.events.join(QLatin1Char('|'))));
    QVERIFY(log.contains(QStringLiteral("UDP port %1 is no payload link's port: its holder is left alone").arg(port)));
    QCOMPARE(holder.process().state(), QProcess::Running);
    QCOMPARE(linker.status(), IComInterface::noCom);
}

void tst_DeviceLinkerPortRelease::aBystanderIsNeitherNamedNorEnded()
{
    // An IPv6-only socket on the payload's port does not stand in the way
    // of the link: only the IPv4 holder beside it is named, and goes.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port));
    PortHolderProcess bystander;
    // The distinct name lets the check below tell whether the question mentions this process.
    QVERIFY(bystander.start(port, {"--v6only", "--name", "bystander"}));
    Questions questions;
    DeviceLinker linker;

    linker.comConnect(linkTo(port));
    QCOMPARE(questions.requests.size(), 1);
    QVERIFY(questions.requests.first().text.contains(QStringLiteral("PID %1 - udpportholder").arg(holder.pid())));
    QVERIFY(!questions.requests.first().text.contains(QStringLiteral("bystander")));

    questions.answers.first()(QMessageBox::Yes);
    QVERIFY(holder.process().waitForFinished(5000));
    QTRY_VERIFY(linker.property("connected").toBool());
    QVERIFY(holdsPort(port));
    QVERIFY(bystander.isRunning());
}

void tst_DeviceLinkerPortRelease::noKeepsTheHolder()
{
    // A link that was up, asked to move to a held port.
    PayloadSimProcess sim;
    const quint16 firstPort = PayloadSimProcess::freeUdpPort();
    QVERIFY(sim.startUdp(firstPort));
    DeviceLinker linker;
    linker.comConnect(linkTo(firstPort));
    // The connected property is true as soon as comConnect returns, while the status gets there
    // only after the payload's reply.
    QCOMPARE(linker.property("connected").toBool(), true);
    // Up once the payload has answered what it is.
    QTRY_COMPARE_WITH_TIMEOUT(linker.status(), IComInterface::connected, 30000);

    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    // Unlike the --v6only bystander, a holder started with --v6 does stand in the way of the IPv4
    // link, so the question must come.
    QVERIFY(holder.start(port, {"--v6"}));
    Questions questions;
    // Created after the first link is up, so the list holds only what the move to the held port
    // causes.
    LinkEvents events(&linker);
    linker.comConnect(linkTo(port));
    QCOMPARE(questions.requests.size(), 1);
    // The status stays what it was until the answer.
    QCOMPARE(linker.status(), IComInterface::connected);

    questions.answers.first()(QMessageBox::No);
    // Refusing also costs the link that was up: "connected 0" ends the list. The second refusal
    // below lacks it, because the link is already down by then.
    QCOMPARE(events.events,
             (QStringList {"declined", "bind failed Fermeture des processus refusée.", "status 0", "connected 0"}));
    // Comparing the exact set shows two things: the holder still has the port and this process has
    // not joined it.
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {holder.pid()});

    // A box closed without a button is a no as well.
    events.events.clear();
    linker.comConnect(linkTo(port));
    QCOMPARE(questions.requests.size(), 2);
    questions.answers.last()(QMessageBox::NoButton);
    QCOMPARE(events.events, (QStringList {"declined", "bind failed Fermeture des processus refusée.", "status 0"}));
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {holder.pid()});
}

void tst_DeviceLinkerPortRelease::aHolderThatCameAfterTheQuestionStays()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    // Held by pointer so that it can be ended in mid-test, which must free the port before the
    // second holder starts.
    auto first = std::make_unique<PortHolderProcess>();
    QVERIFY(first->start(port));
    Questions questions;
    DeviceLinker linker;
    LinkEvents events(&linker);
    linker.comConnect(linkTo(port));
    QCOMPARE(questions.requests.size(), 1);

    // While the operator thinks, the holder goes and another takes the port:
    // only the process the operator was told of may be ended.
    first.reset();
    PortHolderProcess second;
    QVERIFY(second.start(port));
    questions.answers.first()(QMessageBox::Yes);
    // Waits for the first event only, so the failure and the status after it must be signalled
    // together, with no return to the event loop between them.
    QTRY_VERIFY(!events.events.isEmpty());

    const QString stillHeld = QStringLiteral("Le port UDP %1 reste occupe.").arg(port);
    QCOMPARE(events.events, (QStringList {QStringLiteral("bind failed ") + stillHeld, "status 0"}));
    // The warning goes through the same handler as the question, so it shows up as a second
    // request.
    QCOMPARE(questions.requests.size(), 2);
    QCOMPARE(questions.requests.last().icon, QMessageBox::Warning);
    QCOMPARE(questions.requests.last().title, QStringLiteral("Port UDP utilise"));
    QCOMPARE(questions.requests.last().text, stillHeld);
    // The explicit type is needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(questions.requests.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(questions.requests.last().defaultButton, QMessageBox::NoButton);
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {second.pid()});
}

void tst_DeviceLinkerPortRelease::linkGoneBeforeTheAnswer()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port));
    Questions questions;
    // On the heap, so that it can be deleted between the question and the answer.
    auto *linker = new DeviceLinker;
    linker->comConnect(linkTo(port));
    QCOMPARE(questions.requests.size(), 1);
    delete linker;

    // The stored answer outlives the linker: calling it now must not touch the deleted object, and
    // even a Yes must leave the holder alone.
    questions.answers.first()(QMessageBox::Yes);
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {holder.pid()});
}

void tst_DeviceLinkerPortRelease::theRealQuestionBox()
{
    // A process name is shown as it is, never read as markup.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port, {"--name", "<b>holder</b>"}));
    // Gives the box a window to attach to; its parent is checked below.
    QWidget window;
    window.show();

    DeviceLinker linker;
    linker.comConnect(linkTo(port));
    QMessageBox *box = nullptr;
    // No Questions object exists here, so a real box opens. The cast gives null until the box is
    // the active modal widget, and the macro repeats the assignment until then.
    QTRY_VERIFY((box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())));
    QCOMPARE(box->parentWidget(), &window);
    QCOMPARE(box->windowTitle(), QStringLiteral("Port UDP utilise"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QVERIFY(box->text().contains(QStringLiteral("PID %1 - <b>holder</b>").arg(holder.pid())));
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::No));
    QCOMPARE(box->styleSheet(), StyledMessageBox::styleSheet());
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The box deletes itself once closed, so after the click only this guard may be used; it turns
    // null when the box is gone.
    const QPointer<QMessageBox> guard(box);
    box->button(QMessageBox::Yes)->click();
    QVERIFY(holder.process().waitForFinished(5000));
    QTRY_VERIFY(linker.property("connected").toBool());
    QTRY_VERIFY(guard.isNull());
}

// The main function made here creates the QApplication that the window and the message box need.
QTEST_MAIN(tst_DeviceLinkerPortRelease)
#include "tst_devicelinker_portrelease.moc"
