/*
 * Checks the text handling behind the System tab with fixed strings, without a board or a network.
 * Terminal output is followed through three stages: escape sequences are stripped, prompts and
 * other noise are recognised line by line, and appendLogChunk puts both to use on a real
 * QPlainTextEdit. The network half covers reading settings from NAME:value text, validating what a
 * user types, and quoting a device name into a shell command. Apart from the last, the tests are
 * table driven, a _data slot supplying the rows.
 */
#include <administration/widgets/terminal/terminaltext.h>
#include <device/systemtab/logstream.h>
#include <device/systemtab/networkinfo.h>

#include <QPlainTextEdit>
#include <QTest>

// What the System tab makes of the board's text: the log lines it keeps out
// of a terminal's raw output, the network settings it reads, and the network
// input it refuses before anything is sent.
class TestSystemTabText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleansTerminalText_data();
    void cleansTerminalText();
    void dropsNoise_data();
    void dropsNoise();
    void appendsCompleteLines_data();
    void appendsCompleteLines();
    void parsesNetworkInfo_data();
    void parsesNetworkInfo();
    void checksNetworkInput_data();
    void checksNetworkInput();
    void infoCommandKeepsTheDeviceOneWord();
};

namespace {

// The command whose output is being followed. It is handed to the code under test so that its echo
// after a prompt can be told from a log line.
const QString command = QStringLiteral("journalctl -u corvane-startup.service -f");

} // namespace

// Covers colour codes, window titles ended by BEL or by ESC and a backslash, device control
// strings and private modes. A sequence goes together with its payload: "a", a control string
// holding q#1, then "b" leaves "ab".
void TestSystemTabText::cleansTerminalText_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("clean");
    QTest::newRow("colour") << QStringLiteral("\x1B[1;31mfailed\x1B[0m") << QStringLiteral("failed");
    QTest::newRow("title, BEL") << QStringLiteral("\x1B]0;talvekuser@talvek-board: ~\x07ok") << QStringLiteral("ok");
    QTest::newRow("title, ST") << QStringLiteral("\x1B]2;t\x1B\\ok") << QStringLiteral("ok");
    QTest::newRow("device control") << QStringLiteral("a\x1BPq#1\x1B\\b") << QStringLiteral("ab");
    QTest::newRow("bracketed paste") << QStringLiteral("\x1B[?2004hx\x1B[?2004l") << QStringLiteral("x");
    // CR LF must give one line feed, not two, although a lone CR becomes a line feed as well;
    // handling each character by itself would add empty lines.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
}

void TestSystemTabText::cleansTerminalText()
{
    QFETCH(QString, raw);
    QFETCH(QString, clean);
    QCOMPARE(TerminalText::clean(raw), clean);
}

// Noise is what the shell session adds around the log: prompts, the echoed command, password
// messages and display errors. The false rows mark the limit, since a real log line wrongly taken
// for noise would vanish from the view.
void TestSystemTabText::dropsNoise_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("noise");
    QTest::newRow("journal line") << QStringLiteral("Dec 19 12:00:01 talvek-board corvane-startup[1234]: ready")
                                  << false;
    QTest::newRow("echo after prompt") << QStringLiteral("talvekuser@talvek-board:~$ ") + command << true;
    QTest::newRow("bare prompt") << QStringLiteral("talvekuser@talvek-board:~$ ") << true;
    QTest::newRow("root prompt") << QStringLiteral("root@talvek-board:/etc# ") << true;
    QTest::newRow("sudo message") << QStringLiteral("sudo: 1 incorrect password attempt") << true;
    // Holds "sudo: " in mid-line and must be kept, so searching for that text anywhere in the line
    // would be too broad.
    QTest::newRow("mentions sudo") << QStringLiteral("service asked for sudo: no") << false;
    QTest::newRow("try again") << QStringLiteral("Sorry, try again.") << true;
    QTest::newRow("display") << QStringLiteral("Error: Cannot open display :0") << true;
    // Blank lines belong to the log; the row "empty line kept" below relies on this.
    QTest::newRow("blank") << QStringLiteral("   ") << false;
}

void TestSystemTabText::dropsNoise()
{
    QFETCH(QString, line);
    QFETCH(bool, noise);
    QCOMPARE(LogStream::isNoiseLine(command, line), noise);
}

// Chunks arrive cut at arbitrary points. Only text up to a line feed is shown, and the rest waits:
// "x\ny" shows "x\n" and keeps "y" pending until a later chunk completes it, as "ab" and "c\n" do
// for "abc\n".
void TestSystemTabText::appendsCompleteLines_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pending");
    QTest::newRow("joined across chunks")
        << QStringList {QStringLiteral("ab"), QStringLiteral("c\n")} << QStringLiteral("abc\n") << QString();
    QTest::newRow("ends with line feed") << QStringList {QStringLiteral("x\n")} << QStringLiteral("x\n") << QString();
    QTest::newRow("empty line kept") << QStringList {QStringLiteral("x\n\ny\n")} << QStringLiteral("x\n\ny\n")
                                     << QString();
    QTest::newRow("rest waits") << QStringList {QStringLiteral("x\ny")} << QStringLiteral("x\n") << QStringLiteral("y");
    // Runs the stages together: the first chunk disappears whole, while the second loses its
    // colour codes and carriage returns but keeps its indentation.
    QTest::newRow("prompt and echo dropped")
        << QStringList {QStringLiteral("talvekuser@talvek-board:~$ ") + command + QStringLiteral("\r\n"),
                        QStringLiteral("\x1B[32mline one\x1B[0m\r\n  indented\r\n")}
        << QStringLiteral("line one\n  indented\n") << QString();
}

void TestSystemTabText::appendsCompleteLines()
{
    QFETCH(QStringList, chunks);
    QFETCH(QString, shown);
    QFETCH(QString, pending);
    // A fresh view for each row, because the unfinished line is stored as a property on the view
    // itself and would run into the next row.
    QPlainTextEdit view;
    for (const QString &chunk : chunks)
        LogStream::appendLogChunk(&view, command, chunk);
    QCOMPARE(view.toPlainText(), shown);
    QCOMPARE(view.property(LogStream::pendingProperty).toString(), pending);
}

void TestSystemTabText::parsesNetworkInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns");
    // Of several numbered addresses the first is kept, whereas all the DNS servers are collected
    // in order.
    QTest::newRow("nmcli, two addresses")
        << QStringLiteral(
               "GENERAL.DEVICE:eth0\nGENERAL.CONNECTION:Wired connection 1\nIP4.ADDRESS[1]:10.0.0.5/24\n"
               "IP4.ADDRESS[2]:10.0.0.6/24\nIP4.GATEWAY:10.0.0.1\nIP4.DNS[1]:1.1.1.1\nIP4.DNS[2]:8.8.8.8\n")
        << QStringLiteral("eth0") << QStringLiteral("Wired connection 1") << QStringLiteral("10.0.0.5/24")
        << QStringLiteral("10.0.0.1") << QStringLiteral("1.1.1.1,8.8.8.8");
    // The "--" stands for no value and must come out empty, so that it is not taken for a
    // connection name or a gateway.
    QTest::newRow("nmcli, empty values") << QStringLiteral(
        "GENERAL.DEVICE:eth1\nGENERAL.CONNECTION:--\nIP4.GATEWAY:--\n")
                                         << QStringLiteral("eth1") << QString() << QString() << QString() << QString();
    // The same keys without an index, with CR LF line ends and the servers in one comma-separated
    // value.
    QTest::newRow("fallback") << QStringLiteral(
        "GENERAL.DEVICE:enp3s0\r\nGENERAL.CONNECTION:enp3s0\r\nIP4.ADDRESS:172.16.0.9/16\r\n"
        "IP4.GATEWAY:172.16.0.1\r\nIP4.DNS:9.9.9.9,1.0.0.1\r\n")
                              << QStringLiteral("enp3s0") << QStringLiteral("enp3s0") << QStringLiteral("172.16.0.9/16")
                              << QStringLiteral("172.16.0.1") << QStringLiteral("9.9.9.9,1.0.0.1");
    // Lines without a colon or without a name are passed over and do not stop the parse. The last
    // line has no line feed and is still read.
    QTest::newRow("no colon, leading colon") << QStringLiteral("garbage\n:value\nIP4.GATEWAY:192.168.1.1") << QString()
                                             << QString() << QString() << QStringLiteral("192.168.1.1") << QString();
}

void TestSystemTabText::parsesNetworkInfo()
{
    QFETCH(QString, text);
    const NetworkInfo info = NetworkInfo::parse(text);
    // QTEST compares with the column of that name in the current row, so these strings must match
    // the addColumn() calls above.
    QTEST(info.device, "device");
    QTEST(info.connection, "connection");
    QTEST(info.address, "address");
    QTEST(info.gateway, "gateway");
    QTEST(info.dns.join(QLatin1Char(',')), "dns");
}

// The same text goes through three checks: an address that must carry a prefix, a single plain
// address for the gateway, and a comma-separated server list. One plain address therefore passes
// the last two and fails the first.
void TestSystemTabText::checksNetworkInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<bool>("dns");
    QTest::newRow("address with prefix") << QStringLiteral("10.0.0.5/24") << true << false << false;
    QTest::newRow("plain address") << QStringLiteral("10.0.0.5") << false << true << true;
    QTest::newRow("two servers") << QStringLiteral("1.1.1.1,8.8.8.8") << false << false << true;
    QTest::newRow("servers with spaces") << QStringLiteral("1.1.1.1, 8.8.8.8") << false << false << true;
    QTest::newRow("prefix 33") << QStringLiteral("10.0.0.5/33") << false << false << false;
    // Zero is refused like 33, although it is a valid prefix length in CIDR notation.
    QTest::newRow("prefix 0") << QStringLiteral("10.0.0.5/0") << false << false << false;
    QTest::newRow("octet 256") << QStringLiteral("10.0.0.256/24") << false << false << false;
    // Four octets are required. The classic inet_aton() would accept this short form and read it
    // as 10.0.0.5.
    QTest::newRow("three octets") << QStringLiteral("10.0.5") << false << false << false;
    QTest::newRow("command") << QStringLiteral("1.1.1.1;reboot") << false << false << false;
    QTest::newRow("substitution") << QStringLiteral("$(reboot)") << false << false << false;
    QTest::newRow("option") << QStringLiteral("--help") << false << false << false;
    // An Arabic-Indic one, which Unicode-aware digit tests such as QChar::isDigit() accept; only
    // ASCII digits may pass here.
    QTest::newRow("other digits") << QStringLiteral("\u0661.1.1.1") << false << false << false;
    QTest::newRow("empty server") << QStringLiteral("1.1.1.1,,") << false << false << false;
}

void TestSystemTabText::checksNetworkInput()
{
    QFETCH(QString, text);
    QTEST(NetworkInput::isAddressWithPrefix(text), "address");
    QTEST(NetworkInput::isIpv4(text), "gateway");
    QTEST(NetworkInput::isDnsList(text), "dns");
}

// A single quote inside the device name must not end the quoted word. Each one is written as '\'',
// which closes the quotes, adds an escaped quote and opens them again, so the shell puts the name
// together as one word and "; reboot;" stays plain text.
void TestSystemTabText::infoCommandKeepsTheDeviceOneWord()
{
    const QString device = QStringLiteral("eth0'; reboot; echo '");
    const QString line = NetworkInfo::command(device);
    QVERIFY(line.startsWith(QStringLiteral("sh -c '")));
    // After the script of sh -c, the first word becomes $0 and the next $1, so the device reaches
    // the script as an argument and not as part of its code.
    QVERIFY(line.endsWith(QStringLiteral(" sh 'eth0'\\''; reboot; echo '\\'''")));
    // A line feed typed into a terminal would submit the command before it is complete.
    QVERIFY(!line.contains(QLatin1Char('\n')));
}

// The full QApplication is needed here because appendsCompleteLines creates a widget.
QTEST_MAIN(TestSystemTabText)
#include "tst_systemtabtext.moc"
