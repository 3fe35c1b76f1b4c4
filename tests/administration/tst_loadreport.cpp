/*
 * Pins the way from raw terminal text to load figures. TerminalText::clean() removes control
 * sequences, LoadReport reads figures from a line, and LoadStream joins chunks into lines and
 * emits a sample for a line that holds figures. Throughout, -1 means that a figure is absent or
 * not believable. Most stream tests call onStatsOutput() directly; the last one puts a real
 * TerminalPane in front of a local WebSocket server, to show the command being sent again after a
 * lost connection.
 */
#include <administration/apisession.h>
#include <administration/terminalpane.h>
#include <administration/widgets/load/loadreport.h>
#include <administration/widgets/load/loadstream.h>
#include <administration/widgets/terminal/terminaltext.h>

#include "recordedload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

// The signal spies keep each argument in a QVariant; this lets value<SystemMetrics>() take the
// sample out again.
Q_DECLARE_METATYPE(SystemMetrics)

namespace {

using Figures = QList<double>;

// The fields of M in declaration order, for one comparison per row.
Figures figuresOf(const SystemMetrics &m)
{
    // The expected rows of parse_data() are written in this order, so a field moved or added here
    // has to be moved or added there too.
    return {m.cpuLoad, m.gpuLoad, m.cpuTemp, m.gpuTemp, m.ramUsage, m.ramUsedMb, m.ramTotalMb, m.vddIn, m.vddCpuGpuCv};
}

// Equal to six decimals, which keeps 2345/7620 x 100 from failing on its
// last bit.
bool sameFigures(const Figures &a, const Figures &b)
{
    // Comes first because the loop indexes both lists by the length of the first.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i) - b.at(i)) > 1e-6)
            return false;
    }
    return true;
}

QString describe(const Figures &figures)
{
    QStringList parts;
    // Ten significant digits show a difference in the sixth decimal for figures up to 9999, so a
    // failed comparison is visible in the message.
    for (double f : figures)
        parts.append(QString::number(f, 'g', 10));
    return parts.join(QStringLiteral(", "));
}

} // namespace

// The load report read into figures, and the stream of the terminal cut into
// report lines.
class TestLoadReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void cores_data();
    void cores();
    void leadingNumber_data();
    void leadingNumber();
    void cleaning_data();
    void cleaning();
    void streamCutsLines_data();
    void streamCutsLines();
    void overlongLineIsGivenUp();
    void floodIsReadFromItsNewestLines();
    void detachedPaneReachesNothing();
    void streamResumesAfterTheTerminalVanishes();
};

void TestLoadReport::parse_data()
{
    QTest::addColumn<QString>("text");
    // cpuLoad, gpuLoad, cpuTemp, gpuTemp, ramUsage, ramUsedMb, ramTotalMb, vddIn, vddCpuGpuCv
    QTest::addColumn<Figures>("expected");

    const double ram = 2345.0 / 7620.0 * 100;
    QTest::newRow("orinReportLine line") << orinReportLine
                                         << Figures {8, 31, 45.5, 43.2, ram, 2345, 7620, 5.123, 1.204};
    QTest::newRow("lower case") << orinReportLine.toLower()
                                << Figures {8, 31, 45.5, 43.2, ram, 2345, 7620, 5.123, 1.204};
    // Only the last line with text is read: the blank lines after it are passed over, and the 90%
    // of the earlier line is not used.
    QTest::newRow("last line of several")
        << QStringLiteral("GR3D_FREQ 90%\n\nGR3D_FREQ 7% CPU@50C\n\n") << Figures {-1, 7, 50, -1, -1, -1, -1, -1, -1};
    // The load is the number before the frequency. A 0 is a real reading here, distinct from the
    // -1 of a missing one.
    QTest::newRow("gpu with frequency") << QStringLiteral("GR3D_FREQ 0%@[1300] GPU@38C")
                                        << Figures {-1, 0, -1, 38, -1, -1, -1, -1, -1};
    // Parentheses, not braces: this is nine times -1, while braces would give a list of the two
    // numbers 9 and -1.
    QTest::newRow("empty") << QString() << Figures(9, -1);
    QTest::newRow("only white space") << QStringLiteral("  \n \t ") << Figures(9, -1);
    QTest::newRow("echo of the command") << QStringLiteral("tegrastats --interval 200") << Figures(9, -1);
    QTest::newRow("prompt") << QStringLiteral("talvekuser@talvek-board:~$ ") << Figures(9, -1);
    // A used amount without its total is no RAM figure, even though 23 could be read as a number.
    QTest::newRow("cut short") << QStringLiteral("12-19-2026 11:40:02 RAM 23") << Figures(9, -1);
    // A total of 0 would be divided by, so all three RAM fields stay at -1 while the rest of the
    // line is still read.
    QTest::newRow("ram without total") << QStringLiteral("RAM 2345/0MB GR3D_FREQ 5%")
                                       << Figures {-1, 5, -1, -1, -1, -1, -1, -1, -1};
    // Without a core that is on there is no mean, and -1 says so where 0 would look like an idle
    // board.
    QTest::newRow("every core off") << QStringLiteral("CPU [off,off] GR3D_FREQ 5%")
                                    << Figures {-1, 5, -1, -1, -1, -1, -1, -1, -1};
    // The parser keeps this figure; it is the chart that limits it to 100 when drawing.
    QTest::newRow("temperature above the plot")
        << QStringLiteral("CPU@105.5C") << Figures {-1, -1, 105.5, -1, -1, -1, -1, -1, -1};
    // Figures no board gives: a garbled line must not draw a spike.
    QTest::newRow("burning cpu") << QStringLiteral("CPU@999.0C GPU@43.5C")
                                 << Figures {-1, -1, -1, 43.5, -1, -1, -1, -1, -1};
    QTest::newRow("gpu above 100") << QStringLiteral("GR3D_FREQ 250% CPU@40C")
                                   << Figures {-1, -1, 40, -1, -1, -1, -1, -1, -1};
    QTest::newRow("more ram used than there is")
        << QStringLiteral("RAM 9000/7620MB GR3D_FREQ 1%") << Figures {-1, 1, -1, -1, -1, -1, -1, -1, -1};
    // Each rail is judged by itself, so the unbelievable first one does not cost the second its
    // 1.2 W.
    QTest::newRow("rail of a megawatt") << QStringLiteral("VDD_IN 999999999mW/5000mW VDD_CPU_GPU_CV 1200mW/1200mW")
                                        << Figures {-1, -1, -1, -1, -1, -1, -1, -1, 1.2};
    // 400 digits are beyond a double, whose largest value has 309, so the conversion has to fail
    // without harming the temperature after it.
    QTest::newRow("digits past any double") << QStringLiteral("GR3D_FREQ %1% CPU@40C").arg(QString(400, u'9'))
                                            << Figures {-1, -1, 40, -1, -1, -1, -1, -1, -1};
    // The unbelievable core is left out of the mean: the result is 20, not (20 + 700) / 2 = 360.
    QTest::newRow("core above 100") << QStringLiteral("CPU [20%@1190,700%@1190]")
                                    << Figures {20, -1, -1, -1, -1, -1, -1, -1, -1};
}

void TestLoadReport::parse()
{
    QFETCH(QString, text);
    QFETCH(Figures, expected);
    const Figures got = figuresOf(LoadReport::parseMetrics(text));
    QVERIFY2(sameFigures(got, expected), qPrintable(describe(got)));
}

void TestLoadReport::cores_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Figures>("loads");
    QTest::addColumn<double>("average");

    QTest::newRow("four with one off") << orinReportLine << Figures {12, -1, 5, 7} << 8.0;
    QTest::newRow("spaces and case") << QStringLiteral("cpu  [ 40%@2035, 60%@2035 ]") << Figures {40, 60} << 50.0;
    // The decimals are dropped, not rounded, or this would give 13.
    QTest::newRow("integer part only") << QStringLiteral("CPU [12.9%@1190]") << Figures {12} << 12.0;
    // An empty entry takes no place in the list, unlike "off", which holds its core's place with
    // -1.
    QTest::newRow("empty entries skipped") << QStringLiteral("CPU [3%@1190,,5%@1190,]") << Figures {3, 5} << 4.0;
    QTest::newRow("no group") << QStringLiteral("RAM 1/2MB") << Figures {} << -1.0;
    // A group cut off before its bracket gives nothing, since its last number may be incomplete.
    QTest::newRow("unclosed group") << QStringLiteral("CPU [12%@1190,5%") << Figures {} << -1.0;
    QTest::newRow("all off") << QStringLiteral("CPU [off,off,off]") << Figures {-1, -1, -1} << -1.0;
    // The second group adds neither cores nor weight to the mean, which would otherwise be above
    // 60.
    QTest::newRow("first group only") << QStringLiteral("CPU [10%] CPU [90%,90%]") << Figures {10} << 10.0;
}

void TestLoadReport::cores()
{
    QFETCH(QString, line);
    QFETCH(Figures, loads);
    QFETCH(double, average);
    QCOMPARE(LoadReport::cpuCoreLoads(line), loads);
    QCOMPARE(LoadReport::cpuAverage(line), average);
}

void TestLoadReport::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    // -1 can stand for "no number" because a sign is not accepted as the start of one, so no text
    // reads as a negative number.
    QTest::addColumn<double>("number");
    QTest::newRow("load") << QStringLiteral("12%@1190") << 12.0;
    QTest::newRow("spaces first") << QStringLiteral("  7%") << 7.0;
    QTest::newRow("off") << QStringLiteral("off") << -1.0;
    QTest::newRow("empty") << QString() << -1.0;
    QTest::newRow("sign") << QStringLiteral("-5%") << -1.0;
}

void TestLoadReport::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(LoadReport::leadingNumber(text), number);
}

void TestLoadReport::cleaning_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("clean");
    const QString esc = QStringLiteral("\x1b");
    QTest::newRow("colours") << esc + "[01;32mtalvekuser" + esc + "[00m:~$ " << QStringLiteral("talvekuser:~$ ");
    // The title's own text goes along with its control characters, up to the BEL that ends it;
    // otherwise it would stick to the front of the report.
    QTest::newRow("title by BEL") << esc + "]0;talvekuser@talvek-board: ~\x07RAM" << QStringLiteral("RAM");
    QTest::newRow("title by ST") << esc + "]0;t" + esc + "\\RAM" << QStringLiteral("RAM");
    QTest::newRow("device control") << esc + "P1$r0m" + esc + "\\ok" << QStringLiteral("ok");
    QTest::newRow("bracketed paste") << esc + "[?2004hline" + esc + "[?2004l" << QStringLiteral("line");
    // The pair becomes a single line end, so no blank line appears between two reports.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    // A carriage return alone also ends a line, so a report that closes with one is not held back.
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\nb");
}

void TestLoadReport::cleaning()
{
    QFETCH(QString, raw);
    QFETCH(QString, clean);
    QCOMPARE(TerminalText::clean(raw), clean);
}

void TestLoadReport::streamCutsLines_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<Figures>("gpuLoads");
    QTest::addColumn<QString>("left");

    const QStringList recorded = recordedLoadLines();
    // The third report is split after 40 characters and the line end before it opens a chunk, so
    // lines have to be joined across chunks: its 62 must come out once. The command's echo, the
    // cut line and the garbled figure add no load of their own.
    QTest::newRow("recorded lines, cut and garbled")
        << QStringList {QStringLiteral("tegrastats --interval 200\r\n"),
                        recorded.mid(0, 2).join(QStringLiteral("\r\n")),
                        QStringLiteral("\r\n") + recorded.at(2).left(40),
                        recorded.at(2).mid(40) + QStringLiteral("\r\n"),
                        recorded.mid(3).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")}
        << Figures {31, 44, 62, 12, 27} << QString();
    // An unfinished line gives no sample yet, as its 6 may still become 60; it waits in the
    // buffer.
    QTest::newRow("line not ended yet") << QStringList {QStringLiteral("GR3D_FREQ 5%\nGR3D_FREQ 6")} << Figures {5}
                                        << QStringLiteral("GR3D_FREQ 6");
    // The prompt is a complete line without figures and gives no sample. The erase sequence before
    // the second report must go, and the lone carriage return ends that report.
    QTest::newRow("coloured prompt between reports")
        << QStringList {QStringLiteral("GR3D_FREQ 5%\r\n\x1b[01;32mtalvekuser@talvek-board\x1b[00m:~$ \r\n"),
                        QStringLiteral("\x1b[KGR3D_FREQ 9%\r")}
        << Figures {5, 9} << QString();
    // A chunk of nothing but a colour code is empty once cleaned, and blank lines carry no
    // figures.
    QTest::newRow("empty chunks") << QStringList {QString(), QStringLiteral("\x1b[0m"), QStringLiteral("\n\n")}
                                  << Figures {} << QString();
}

void TestLoadReport::streamCutsLines()
{
    QFETCH(QStringList, chunks);
    QFETCH(Figures, gpuLoads);
    QFETCH(QString, left);

    LoadStream stream;
    Figures seen;
    connect(&stream, &LoadStream::sample, this,
            [&](const SystemMetrics &m, const QList<double> &) { seen.append(m.gpuLoad); });
    for (const QString &chunk : chunks)
        stream.onStatsOutput(chunk);
    QCOMPARE(seen, gpuLoads);
    QCOMPARE(stream.loadBuffer(), left);
}

void TestLoadReport::overlongLineIsGivenUp()
{
    // A peer that never ends its line: the partial line stays bounded, and
    // the rest of it, once its end comes, is not read as a report.
    LoadStream stream;
    QSignalSpy samples(&stream, &LoadStream::sample);
    // 4110 characters without a line end, sent 64 times. Each begins with a readable load, so a
    // wrongly accepted piece would show up as 77.
    const QString garbage = QStringLiteral("GR3D_FREQ 77% ") + QString(4096, u'x');
    for (int i = 0; i < 64; ++i) {
        stream.onStatsOutput(garbage);
        // The limit may be passed by at most the chunk just added, hence the sum.
        QVERIFY(stream.loadBuffer().size() <= LoadStream::maxPartialLine + garbage.size());
    }
    // The 66% is the tail of the abandoned line and goes with it; its line end lets reading start
    // again, so 12 is the only sample.
    stream.onStatsOutput(QStringLiteral("GR3D_FREQ 66%\nGR3D_FREQ 12%\n"));
    QCOMPARE(samples.size(), 1);
    QCOMPARE(samples.at(0).at(0).value<SystemMetrics>().gpuLoad, 12.0);
}

void TestLoadReport::floodIsReadFromItsNewestLines()
{
    // One chunk of ten thousand reports: only the newest are read, so the
    // window is not held still while a peer floods it.
    LoadStream stream;
    QList<double> gpu;
    connect(&stream, &LoadStream::sample, this,
            [&](const SystemMetrics &m, const QList<double> &) { gpu.append(m.gpuLoad); });
    // The flood opens with a partial line ten characters over the limit, so it also meets a stream
    // that has just given up a line.
    QString flood = QString(LoadStream::maxPartialLine + 10, u'x');
    for (int i = 0; i < 10000; ++i)
        flood += QStringLiteral("\nGR3D_FREQ %1%").arg(i % 100);
    // The cut falls inside the run of x: the first chunk is already over the limit with no line
    // end in it, and the second starts with the last five of them.
    stream.onStatsOutput(flood.left(LoadStream::maxPartialLine + 5));
    stream.onStatsOutput(flood.mid(LoadStream::maxPartialLine + 5) + QStringLiteral("\n"));
    QCOMPARE(gpu.size(), LoadStream::maxLinesPerChunk);
    QCOMPARE(gpu.constLast(), 99.0);
    // Report i carries i % 100. If the limit were 30, the first one read would be number 9970,
    // with a load of 70.
    QCOMPARE(gpu.constFirst(), double((10000 - LoadStream::maxLinesPerChunk) % 100));
    // The skipping ends with the chunk: an ordinary report afterwards is read as usual.
    stream.onStatsOutput(QStringLiteral("GR3D_FREQ 5%\n"));
    QCOMPARE(gpu.constLast(), 5.0);
}

void TestLoadReport::detachedPaneReachesNothing()
{
    // The stream forgets the partial line and stays put until the next
    // pane; output meant for the old one comes through no more.
    LoadStream stream;
    QSignalSpy started(&stream, &LoadStream::started);
    QSignalSpy samples(&stream, &LoadStream::sample);
    stream.onStatsOutput(QStringLiteral("GR3D_FREQ 4"));
    stream.detach();
    QCOMPARE(stream.loadBuffer(), QString());
    // Joined to the half line from before the detach, this would read as 42%; no sample may come
    // of it.
    stream.onStatsOutput(QStringLiteral("2%\n"));
    QCOMPARE(samples.size(), 0);
    // Attaching no pane starts nothing, so a chart connected to started keeps what it shows.
    stream.attach(nullptr);
    QCOMPARE(started.size(), 0);
}

void TestLoadReport::streamResumesAfterTheTerminalVanishes()
{
    // A terminal service on this machine that drops its socket and takes
    // the next one: the pane comes back by itself, and the command must go
    // out again for the figures to flow again.
    QWebSocketServer server(QStringLiteral("terminal"), QWebSocketServer::NonSecureMode);
    // No port is given, so the system picks a free one, and the session's address is built from it
    // below.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QPointer<QWebSocket> peer;
    QStringList typed;
    // Runs for the first connection and again for the reconnection. The peer is replaced each time
    // while the typed list goes on growing, so a second entry proves a second command.
    connect(&server, &QWebSocketServer::newConnection, this, [&] {
        peer = server.nextPendingConnection();
        connect(peer, &QWebSocket::textMessageReceived, this, [&](const QString &message) {
            // Each text message adds an entry, even one without a data field, so the exact
            // comparison below also holds the pane to sending the command and nothing else.
            typed.append(QJsonDocument::fromJson(message.toUtf8()).object().value(QStringLiteral("data")).toString());
        });
    });
    // Needs a connected peer, so it is called only after the command has arrived on that
    // connection.
    auto sendOutput = [&](const QString &data) {
        peer->sendTextMessage(
            QString::fromUtf8(QJsonDocument(QJsonObject {{QStringLiteral("type"), QStringLiteral("output")},
                                                         {QStringLiteral("data"), data}})
                                  .toJson(QJsonDocument::Compact)));
    };

    ApiSession session;
    session.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    TerminalPane pane(&session, 1);
    LoadStream stream;
    QSignalSpy samples(&stream, &LoadStream::sample);
    // Attached before the pane is connected: the command has to wait for the connection and then
    // go out by itself.
    stream.attach(&pane);
    QTRY_COMPARE_WITH_TIMEOUT(typed, QStringList {LoadStream::command + QLatin1Char('\n')}, 10000);
    sendOutput(QStringLiteral("GR3D_FREQ 11%\r\nGR3D_FREQ 4"));
    QTRY_COMPARE(samples.size(), 1);

    // Gone in the middle of a line, back after the pane's reconnection delay
    // with a shell of its own: the half line of the old one is no start for
    // the first line of the new one.
    peer->abort();
    // The loss has to be noticed first; otherwise a status of Connected further down could still
    // be that of the old socket.
    QTRY_VERIFY(pane.status() != TerminalPane::Connected);
    QTRY_COMPARE_WITH_TIMEOUT(typed.size(), 2, TerminalPane::reconnectDelayMs + 10000);
    QCOMPARE(typed.at(1), LoadStream::command + QLatin1Char('\n'));
    QTRY_COMPARE(pane.status(), int(TerminalPane::Connected));
    // Glued to the old half line, the first piece would read as 44% and give a sample of its own.
    // Exactly one new sample, with 33, shows that the half line was dropped.
    sendOutput(QStringLiteral("4%\r\nGR3D_FREQ 33%\r\n"));
    QTRY_COMPARE(samples.size(), 2);
    QCOMPARE(samples.at(1).at(0).value<SystemMetrics>().gpuLoad, 33.0);
}

QTEST_GUILESS_MAIN(TestLoadReport)
#include "tst_loadreport.moc"
