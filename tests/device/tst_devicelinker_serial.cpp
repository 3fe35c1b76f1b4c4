// The device link over a serial port: a socat pseudo-terminal pair, the link
// on one end and the payload simulator on the other. The system does not
// list pseudo-terminals among its serial ports, so the test lists them.
// Ending socat pulls the line, as an adapter unplugged would.

#include "linktestsupport.h"
#include <device/link/devicelinker.h>
#include <device/link/styledmessagebox.h>

#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

QString listedPort;

QStringList listedPorts()
{
    return {listedPort};
}

// A socat pseudo-terminal pair: link and payload name its two ends.
bool startPair(QProcess &socat, const QString &link, const QString &payload)
{
    QFile::remove(link);
    QFile::remove(payload);
    socat.start(QStandardPaths::findExecutable(QStringLiteral("socat")),
                {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0,link=") + link,
                 QStringLiteral("pty,raw,echo=0,link=") + payload});
    return socat.waitForStarted()
           && QTest::qWaitFor([&] { return QFileInfo::exists(link) && QFileInfo::exists(payload); }, 10000);
}

QStringList serialPayload(const QString &end)
{
    return {QStringLiteral("--serial"),  end,
            QStringLiteral("--baud"),    QStringLiteral("115200"),
            QStringLiteral("--variant"), QStringLiteral("zephral")};
}

// User and system time this process has used, in milliseconds.
qint64 cpuTimeMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

} // namespace

class tst_DeviceLinkerSerial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void talksOverTheSerialPort();
    void lostLineIsNoticedAndReopened();
    void aPortThatDoesNotOpen();

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QString m_linkEnd;
    QString m_payloadEnd;
};

void tst_DeviceLinkerSerial::initTestCase()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty())
        QSKIP("socat is not installed");
    QVERIFY(m_dir.isValid());
    m_linkEnd = m_dir.filePath(QStringLiteral("link"));
    m_payloadEnd = m_dir.filePath(QStringLiteral("payload"));
    QVERIFY(startPair(m_socat, m_linkEnd, m_payloadEnd));
    DeviceLinker::setSerialPortLister(&listedPorts);
    StyledMessageBox::setHandler([](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &) {
        QFAIL(qPrintable(QStringLiteral("unexpected question: ") + request.text));
    });
}

void tst_DeviceLinkerSerial::cleanupTestCase()
{
    DeviceLinker::setSerialPortLister(nullptr);
    StyledMessageBox::setHandler({});
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        m_socat.waitForFinished(3000);
    }
}

void tst_DeviceLinkerSerial::talksOverTheSerialPort()
{
    PayloadSimProcess sim;
    QVERIFY2(sim.start(serialPayload(m_payloadEnd)), qPrintable(sim.errorText()));

    listedPort = m_linkEnd;
    DeviceLinker linker;
    QSignalSpy bind(&linker, &DeviceLinker::udpBindStateChanged);
    {
        LogCapture log;
        linker.comConnect(QStringLiteral("serial:%1:115200").arg(m_linkEnd));
        QCOMPARE(linker.property("connected").toBool(), true);
        QVERIFY(log.contains(QStringLiteral("called with portType = 0 src = \"%1\" intParam = 115200").arg(m_linkEnd)));
        QVERIFY(log.contains(QStringLiteral("serial opened OK")));
        QVERIFY(bind.isEmpty());
        // The handshake over the serial line finds the Zephral payload.
        QTRY_COMPARE(linker.status(), IComInterface::connected);
        QCOMPARE(linker.property("deviceProduct").toString(), QStringLiteral("Zephral"));
    }
    linker.comDisconnect();
    QVERIFY(connectAndSettle(linker, sim, QStringLiteral("serial:%1:115200").arg(m_linkEnd)));

    // A write arrives framed, bytes exactly as the wire format says.
    linker.setValue(QStringLiteral("GENPAYLOAD"), QStringLiteral("MODE"), QStringLiteral("Mode"), 2);
    QVERIFY(sim.waitFor([&] { return sim.receivedPayloads().contains(QStringLiteral("03000002")); }));
    QString bytes;
    for (const QJsonObject &event : sim.events(QStringLiteral("bytes")))
        bytes += event.value(QStringLiteral("bytes")).toString();
    QCOMPARE(bytes, QString::fromLatin1(referenceFrame(QByteArray::fromHex("03000002")).toHex()));

    // Status streamed by the payload comes back in both forms, decoded with
    // the Zephral description.
    DataRecorder data(&linker);
    QVERIFY(sim.command(QStringLiteral("set GENPAYLOAD/STATUS/Azi=12.5")));
    QVERIFY(sim.command(QStringLiteral("stream GENPAYLOAD/STATUS 50")));
    // The payload's acknowledgement of the write above may come first.
    const auto firstStatus = [&]() -> qsizetype {
        for (qsizetype i = 0; i + 1 < data.records.size(); ++i) {
            if (data.records.at(i).key() == QStringLiteral("0:128"))
                return i;
        }
        return -1;
    };
    QTRY_VERIFY(firstStatus() >= 0);
    const qsizetype status = firstStatus();
    QCOMPARE(data.records.at(status + 1).key(), QStringLiteral("GENPAYLOAD/STATUS"));
    QCOMPARE(data.records.at(status + 1).value(QStringLiteral("Azi")).toDouble(), 12.5);
    QVERIFY(sim.command(QStringLiteral("stream GENPAYLOAD/STATUS 0")));

    linker.comDisconnect();
    QCOMPARE(linker.status(), IComInterface::noCom);
}

void tst_DeviceLinkerSerial::lostLineIsNoticedAndReopened()
{
    QTemporaryDir dir;
    const QString linkEnd = dir.filePath(QStringLiteral("link"));
    const QString payloadEnd = dir.filePath(QStringLiteral("payload"));
    QProcess socat;
    QVERIFY(startPair(socat, linkEnd, payloadEnd));
    auto sim = std::make_unique<PayloadSimProcess>();
    QVERIFY2(sim->start(serialPayload(payloadEnd)), qPrintable(sim->errorText()));
    listedPort = linkEnd;
    DeviceLinker linker;
    QVERIFY(connectAndSettle(linker, *sim, QStringLiteral("serial:%1:115200").arg(linkEnd)));

    // The line goes: the link says so at once.
    QSignalSpy status(&linker, &IComInterface::statusChanged);
    LogCapture log;
    socat.kill();
    QVERIFY(socat.waitForFinished());
    // An unplugged device takes its node with it. The links a killed socat
    // leaves would name terminals that other programs running beside this
    // test may be given next.
    QFile::remove(linkEnd);
    QFile::remove(payloadEnd);
    QTRY_COMPARE(linker.status(), IComInterface::noCom);
    QCOMPARE(linker.property("connected").toBool(), false);
    QVERIFY(log.contains(QStringLiteral("serial link lost:")));
    sim.reset();

    // Waiting for the device costs nothing: two seconds of it, measured.
    const qint64 before = cpuTimeMs();
    QTest::qWait(2000);
    const qint64 used = cpuTimeMs() - before;
    qInfo().noquote() << QStringLiteral("waiting for the line: %1 ms of CPU in 2 s").arg(used);
    QVERIFY2(used < 400, qPrintable(QStringLiteral("%1 ms of CPU in 2 s").arg(used)));
    QCOMPARE(linker.status(), IComInterface::noCom);

    // The line and the payload come back: so does the link, by itself.
    QVERIFY(startPair(socat, linkEnd, payloadEnd));
    sim = std::make_unique<PayloadSimProcess>();
    QVERIFY2(sim->start(serialPayload(payloadEnd)), qPrintable(sim->errorText()));
    QTRY_COMPARE_WITH_TIMEOUT(linker.status(), IComInterface::connected, 10000);
    QCOMPARE(linker.property("connected").toBool(), true);
    DataRecorder data(&linker);
    QVERIFY(sim->command(QStringLiteral("send GENPAYLOAD/STATUS")));
    QTRY_VERIFY(data.keys().contains(QStringLiteral("GENPAYLOAD/STATUS")));

    socat.terminate();
    socat.waitForFinished();
}

void tst_DeviceLinkerSerial::aPortThatDoesNotOpen()
{
    listedPort = m_dir.filePath(QStringLiteral("gone"));
    DeviceLinker linker;
    linker.comConnect(QStringLiteral("udp::"));
    QCOMPARE(linker.property("connected").toBool(), true);

    QSignalSpy status(&linker, &IComInterface::statusChanged);
    QSignalSpy connectedChanged(&linker, &DeviceLinker::connectedChanged);
    LogCapture log;
    linker.comConnect(QStringLiteral("serial:%1:9600").arg(listedPort));
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.first().first().value<IComInterface::ComStatus>(), IComInterface::noCom);
    QCOMPARE(connectedChanged.size(), 1);
    QCOMPARE(linker.property("connected").toBool(), false);
    QVERIFY(log.contains(QStringLiteral("cannot open serial:")));
}

QTEST_MAIN(tst_DeviceLinkerSerial)
#include "tst_devicelinker_serial.moc"
