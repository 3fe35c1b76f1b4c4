/*
 * Checks a dialog that proposes an IPv4 address on a device's network and adds it to a local
 * interface with the ip command. The construction and editing cases only build the dialog and
 * compare its text, prefix and Apply button. initTestCase() diverts the message boxes into a list,
 * which init() empties again, so a case counts just the warnings it caused itself. It also tries
 * to create an interface in the test's own namespace; the cases that need one skip themselves
 * without it, and cleanupTestCase() deletes it at the end.
 */
#include <device/dialogs/ipcidrlineedit.h>
#include <device/dialogs/networkjoindialog.h>
#include <device/dialogs/networkjointool.h>
#include <device/link/styledmessagebox.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char dummy[] = "d0";

// `ip` itself, as a second reader of the interface's addresses.
QString ipv4Addresses(const QString &iface)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"),
             {QStringLiteral("-4"), QStringLiteral("addr"), QStringLiteral("show"), QStringLiteral("dev"), iface});
    // waitForFinished() is false both when the program cannot start and when it runs past 10 s;
    // either way the caller gets an empty text.
    return ip.waitForFinished(10000) ? QString::fromUtf8(ip.readAllStandardOutput()) : QString();
}

bool runIp(const QStringList &arguments)
{
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    // The exit code means something only after a normal exit, so that is checked first; a tool
    // that ran and refused gives false through its code.
    return ip.waitForFinished(10000) && ip.exitStatus() == QProcess::NormalExit && ip.exitCode() == 0;
}

QPushButton *applyButton(NetworkJoinDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("networkJoinApply"));
}

} // namespace

// The join dialog's editor and rules, and Apply against a dummy interface of
// the test's own network namespace.
class TestNetworkJoinDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void construction_data();
    void construction();
    void editing_data();
    void editing();
    void prefixChoice();
    void cursorStaysInTheNumber();
    void commandIsAnArgumentList_data();
    void commandIsAnArgumentList();
    void applyAddsTheAddress();
    void missingInterface();
    void toolThatCannotStart();

private:
    QList<StyledMessageBox::Request> m_warnings;
    // True only once the interface exists and is up; it decides whether the applying cases run and
    // whether cleanupTestCase() has something to delete.
    bool m_haveDummy = false;
};

void TestNetworkJoinDialog::initTestCase()
{
    // The handler captures this, so cleanupTestCase() has to take it out before the object goes. A
    // real message box would need a click that nobody makes here.
    StyledMessageBox::setHandler([this](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &) {
        m_warnings.append(request);
    });
    // Only in a namespace of the test's own: the machine's interfaces stay
    // untouched.
    // Without the dummy driver, one end of a veth pair is as good an
    // interface.
    if (!qEnvironmentVariableIsEmpty("ORVANTA_NETNS") && NetworkJoinTool::isPrivileged())
        m_haveDummy = (runIp({"link", "add", dummy, "type", "dummy"})
                       || runIp({"link", "add", dummy, "type", "veth", "peer", "name", "d0peer"}))
                      && runIp({"link", "set", dummy, "up"});
}

// Qt Test calls this before each test function and again for each data row, so a warning from one
// row cannot count in the next.
void TestNetworkJoinDialog::init()
{
    m_warnings.clear();
}

void TestNetworkJoinDialog::cleanupTestCase()
{
    StyledMessageBox::setHandler({});
    // Deleting one end of a veth pair removes the other too, so d0peer needs no call of its own.
    if (m_haveDummy)
        runIp({"link", "del", dummy});
}

void TestNetworkJoinDialog::construction_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selectedItem");
    QTest::addColumn<QString>("ifaceLine");
    QTest::addColumn<bool>("canApply");

    QTest::newRow("suggested address") << "192.168.10.5"
                                       << "Ethernet" << 24 << "192.168.10.89/24"
                                       << "/24"
                                       << "Interface: Ethernet" << true;
    // Here the suggestion equals the device's own address, which the host must not take as well,
    // so Apply is off until the number changes.
    QTest::newRow("suggestion is the device itself") << "192.168.10.89"
                                                     << "Ethernet" << 24 << "192.168.10.89/24"
                                                     << "/24"
                                                     << "Interface: Ethernet" << false;
    QTest::newRow("prefix 20 becomes 24") << "192.168.10.5"
                                          << "Ethernet" << 20 << "192.168.10.89/24"
                                          << "/24"
                                          << "Interface: Ethernet" << true;
    QTest::newRow("prefix 0 becomes 24") << "10.1.2.3"
                                         << "eth0" << 0 << "10.1.2.89/24"
                                         << "/24"
                                         << "Interface: eth0" << true;
    QTest::newRow("prefix 16 kept") << "10.1.2.3"
                                    << "eth0" << 16 << "10.1.2.89/16"
                                    << "/16"
                                    << "Interface: eth0" << true;
    // No IPv4 network to join: the stand-in address must not be added.
    QTest::newRow("IPv6 device") << "fe80::1"
                                 << "eth0" << 24 << "0.0.0.89/24"
                                 << "/24"
                                 << "Interface: eth0" << false;
    QTest::newRow("device known by name") << "payload.local"
                                          << "eth0" << 24 << "0.0.0.89/24"
                                          << "/24"
                                          << "Interface: eth0" << false;
    // Four dotted parts are enough to build the head of the text, cam.a.b., but not to make it an
    // address, so Apply stays off.
    QTest::newRow("dotted host name") << "cam.a.b.c"
                                      << "eth0" << 24 << "cam.a.b.89/24"
                                      << "/24"
                                      << "Interface: eth0" << false;
    QTest::newRow("empty interface") << "192.168.10.5"
                                     << "  " << 24 << "192.168.10.89/24"
                                     << "/24"
                                     << "Interface: <unknown>" << false;
}

void TestNetworkJoinDialog::construction()
{
    QFETCH(QString, device);
    QFETCH(QString, iface);
    QFETCH(int, prefix);
    QFETCH(QString, text);
    QFETCH(QString, selectedItem);
    QFETCH(QString, ifaceLine);
    QFETCH(bool, canApply);

    NetworkJoinDialog dialog(device, iface, prefix);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Network Join - %1").arg(device));
    QCOMPARE(dialog.size(), QSize(420, 220));
    QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.addressEditor()->text(), text);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("networkJoinPrefix"))->currentText(), selectedItem);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("networkJoinIface"))->text(), ifaceLine);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("networkJoinSub"))->text(), "Device: " + device);
    QCOMPARE(dialog.canApply(), canApply);
    QCOMPARE(applyButton(dialog)->isEnabled(), canApply);
    // The dialog is on the stack, so Qt must not delete it on closing; the default was checked
    // above before being switched off here.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
}

void TestNetworkJoinDialog::editing_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("canApply");

    // In a /24 network 0 is the network itself and 255 the broadcast address, so the number is
    // kept within 1 to 254: 300 is cut to 254, and 0 in the next row is raised to 1.
    QTest::newRow("300 stops at 254") << false << "300"
                                      << "192.168.10.254/24" << true;
    QTest::newRow("0 becomes 1") << false << "0"
                                 << "192.168.10.1/24" << true;
    QTest::newRow("7") << false << "7"
                       << "192.168.10.7/24" << true;
    QTest::newRow("letters are dropped") << false << "1a2"
                                         << "192.168.10.12/24" << true;
    QTest::newRow("the device's own number") << false << "5"
                                             << "192.168.10.5/24" << false;
    QTest::newRow("no digits left") << false << ""
                                    << "192.168.10./24" << false;
    QTest::newRow("pasted number") << true << "42"
                                   << "192.168.10.42/24" << true;
    // Eleven nines exceed a 32-bit integer; unlike 300, the paste is not cut to 254 but leaves the
    // old 89 in place.
    QTest::newRow("pasted overflow keeps the number") << true << "99999999999"
                                                      << "192.168.10.89/24" << true;
    QTest::newRow("pasted address") << true << "10.0.0.7"
                                    << "192.168.10.254/24" << true;
}

void TestNetworkJoinDialog::editing()
{
    QFETCH(bool, paste);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(bool, canApply);

    NetworkJoinDialog dialog(QStringLiteral("192.168.10.5"), QStringLiteral("Ethernet"), 24);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    IpCidrLineEdit *editor = dialog.addressEditor();
    // The operator selects the number and pastes or types over it.
    editor->setSelection(11, 2);
    // The head 192.168.10. is 11 characters long, so the selection covers the 89. insert()
    // replaces it in one step as a paste does, while typed keys reach the editor one by one after
    // the number is deleted.
    if (paste) {
        editor->insert(typed);
    } else {
        editor->del();
        QTest::keyClicks(editor, typed);
    }
    QCOMPARE(editor->text(), text);
    QCOMPARE(dialog.canApply(), canApply);
    QCOMPARE(applyButton(dialog)->isEnabled(), canApply);
}

void TestNetworkJoinDialog::prefixChoice()
{
    NetworkJoinDialog dialog(QStringLiteral("192.168.10.5"), QStringLiteral("Ethernet"), 20);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    auto *prefix = dialog.findChild<QComboBox *>(QStringLiteral("networkJoinPrefix"));
    prefix->setCurrentIndex(prefix->findData(16));
    QCOMPARE(dialog.addressEditor()->text(), QStringLiteral("192.168.10.89/16"));
    QVERIFY(dialog.canApply());
}

void TestNetworkJoinDialog::cursorStaysInTheNumber()
{
    NetworkJoinDialog dialog(QStringLiteral("192.168.10.5"), QStringLiteral("Ethernet"), 24);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    IpCidrLineEdit *editor = dialog.addressEditor();
    editor->setCursorPosition(2);
    // The head takes positions 0 to 10 and 89 ends at 13: a cursor set in the head moves on to 11,
    // and one set behind /24 goes back to 13.
    QCOMPARE(editor->cursorPosition(), 11);
    editor->setCursorPosition(16);
    QCOMPARE(editor->cursorPosition(), 13);
    // A click into the fixed head.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
    QVERIFY(editor->cursorPosition() >= 11 && editor->cursorPosition() <= 13);
}

void TestNetworkJoinDialog::commandIsAnArgumentList_data()
{
    QTest::addColumn<bool>("privileged");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    // The name with a semicolon and a space has to stay one argument; joined into a command line
    // for a shell it would end the ip command and run reboot.
    const QStringList ip {"-4", "addr", "add", "192.168.10.89/24", "dev", "eth0; reboot"};
    QTest::newRow("privileged") << true << "ip" << ip;
    QTest::newRow("through the elevation tool") << false << "pkexec" << QStringList {"ip"} + ip;
}

void TestNetworkJoinDialog::commandIsAnArgumentList()
{
    QFETCH(bool, privileged);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const NetworkJoinTool::Invocation invocation = NetworkJoinTool::addAddress(
        QStringLiteral("eth0; reboot"), QHostAddress(QStringLiteral("192.168.10.89")), 24, privileged);
    QCOMPARE(invocation.program, program);
    QCOMPARE(invocation.arguments, arguments);
}

void TestNetworkJoinDialog::applyAddsTheAddress()
{
    if (!m_haveDummy)
        QSKIP("needs root in a network namespace of its own (tools/netns-run.sh)");
    QVERIFY(!ipv4Addresses(dummy).contains(QStringLiteral("192.168.77.89/24")));

    // On the heap, unlike in the other cases, because the dialog keeps delete-on-close here and
    // destroys itself once accepted; the QPointer turns null then.
    QPointer<NetworkJoinDialog> dialog = new NetworkJoinDialog(QStringLiteral("192.168.77.5"), dummy, 24);
    dialog->show();
    QSignalSpy accepted(dialog.data(), &QDialog::accepted);
    QVERIFY(dialog->canApply());
    QTest::mouseClick(applyButton(*dialog), Qt::LeftButton);
    // wait() sees only signals that arrive after its call, so the second test covers an Apply that
    // was accepted within the click.
    QVERIFY(accepted.wait(20000) || !accepted.isEmpty());
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.value(0).text));
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(ipv4Addresses(dummy).contains(QStringLiteral("192.168.77.89/24")));

    // Again: the address is there, the dialog closes at once.
    dialog = new NetworkJoinDialog(QStringLiteral("192.168.77.5"), dummy, 24);
    dialog->show();
    QSignalSpy again(dialog.data(), &QDialog::accepted);
    dialog->apply();
    // The spy is read without running the event loop, so an address that is there already has to
    // be accepted inside apply().
    QCOMPARE(again.size(), 1);
    QVERIFY(m_warnings.isEmpty());
    QTRY_VERIFY(dialog.isNull());
}

void TestNetworkJoinDialog::missingInterface()
{
    // This case needs no namespace: without an interface nosuch9 nothing can be added, and the
    // failure has to be reported before apply() returns.
    NetworkJoinDialog dialog(QStringLiteral("192.168.10.5"), QStringLiteral("nosuch9"), 24);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.apply();
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings.first().title, QStringLiteral("Network Join"));
    QVERIFY(m_warnings.first().text.startsWith(QStringLiteral("Failed: ")));
    QVERIFY(m_warnings.first().text.contains(QStringLiteral("nosuch9")));
    QVERIFY(accepted.isEmpty());
    QVERIFY(applyButton(dialog)->isEnabled());
}

void TestNetworkJoinDialog::toolThatCannotStart()
{
    if (!m_haveDummy)
        QSKIP("needs root in a network namespace of its own (tools/netns-run.sh)");
    // No program can be found on an empty search path.
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    NetworkJoinDialog dialog(QStringLiteral("192.168.78.5"), dummy, 24);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.apply();
    QTRY_COMPARE_WITH_TIMEOUT(m_warnings.size(), 1, 20000);
    // Put back before the last check, since ipv4Addresses() has to find ip on the search path.
    qputenv("PATH", path);
    QCOMPARE(m_warnings.first().text, QStringLiteral("Failed to start the network tool."));
    QVERIFY(applyButton(dialog)->isEnabled());
    QVERIFY(!ipv4Addresses(dummy).contains(QStringLiteral("192.168.78.89")));
}

QTEST_MAIN(TestNetworkJoinDialog)
#include "tst_networkjoindialog.moc"
