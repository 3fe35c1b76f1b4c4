// The video view on a multicast stream: ffmpeg sends a test pattern to a
// group from the payload's network namespace (tools/netns-run.sh); the view
// finds the interface that receives it and plays the group there.
#include "discoverylab.h"
#include "logcapture.h"
#include "multicastsender.h"
#include "videofixtures.h"
#include "viewprobe.h"

#include <video/view/videowidget.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

class tst_VideoWidgetMulticast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsTheGroupOnItsInterface_data();
    void playsTheGroupOnItsInterface();
    void restartsASilentGroupLessAndLessOften();

private:
    QTemporaryDir m_dir;
    QString m_pattern;
    VideoFixtures::Peer m_sender;
};

void tst_VideoWidgetMulticast::initTestCase()
{
    const QString refusal = DiscoveryLab::refusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));

    m_pattern = m_dir.filePath("quad.ts");
    QString errors;
    QVERIFY2(VideoFixtures::ffmpeg({"-f",
                                    "lavfi",
                                    "-i",
                                    "color=c=red:s=160x240:r=25",
                                    "-f",
                                    "lavfi",
                                    "-i",
                                    "color=c=blue:s=160x240:r=25",
                                    "-filter_complex",
                                    "[0][1]hstack,format=yuv420p",
                                    "-t",
                                    "4",
                                    "-c:v",
                                    "libx264",
                                    "-preset",
                                    "ultrafast",
                                    "-bf",
                                    "0",
                                    "-g",
                                    "25",
                                    m_pattern},
                                   &errors),
             qPrintable(errors));

    m_sender = VideoFixtures::startPeer(
        DiscoveryLab::ipProgram(),
        DiscoveryLab::inPayloadNamespace({"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-re",
                                          "-stream_loop", "-1", "-i", m_pattern, "-c", "copy", "-f", "mpegts",
                                          QStringLiteral("udp://239.1.2.3:5004?pkt_size=1316&ttl=1&localaddr=%1")
                                              .arg(DiscoveryLab::payloadAddress())}));
    QVERIFY(m_sender);

    // The view's resolver gives the interface a moment to receive the group:
    // the stream must flow by then, which takes ffmpeg a while to start on a
    // busy machine.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::AnyIPv4, 5004, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(probe.joinMulticastGroup(QHostAddress("239.1.2.3"), DiscoveryLab::hostNetworkInterface()));
    QVERIFY(QTest::qWaitFor([&] { return probe.hasPendingDatagrams() || m_sender->state() != QProcess::Running; },
                            VideoFixtures::peerStartMs));
    QVERIFY(probe.hasPendingDatagrams());
}

void tst_VideoWidgetMulticast::playsTheGroupOnItsInterface_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("fromDevice");
    QTest::addColumn<QString>("played");

    QTest::newRow("plain") << "udp://239.1.2.3:5004" << false << "udp://239.1.2.3:5004?localaddr=10.77.0.1";
    // A location with a query of its own gets the address with "&".
    QTest::newRow("with a query") << "udp://239.1.2.3:5004?overrun_nonfatal=1" << false
                                  << "udp://239.1.2.3:5004?overrun_nonfatal=1&localaddr=10.77.0.1";
    QTest::newRow("from a device") << "udp://239.1.2.3:5004" << true << "udp://239.1.2.3:5004?localaddr=10.77.0.1";
}

void tst_VideoWidgetMulticast::playsTheGroupOnItsInterface()
{
    QFETCH(QString, location);
    QFETCH(bool, fromDevice);
    QFETCH(QString, played);
    QCOMPARE(DiscoveryLab::hostAddress(), QStringLiteral("10.77.0.1"));

    LogCapture log;
    VideoWidget view;
    view.setForceAspectRatio(false);
    view.setLocationFromDevice(fromDevice);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setUrl(location);

    // A view that shows nothing for 3 s restarts its source, less and less
    // often: on a busy machine the first attempts may be cut short.
    QString why;
    QVERIFY2(ViewProbe::waitForColours(&view, {{{40, 120}, QColor(255, 0, 0)}, {{280, 120}, QColor(0, 0, 255)}}, 30000,
                                       &why),
             qPrintable(why));
    QCOMPARE(view.url(), location);
    QVERIFY(log.contains(QStringLiteral("[VideoWidget] DecoderThread started for \"%1\"").arg(played)));
    QVERIFY(log.contains(
        QStringLiteral("OK interface = \"%1\" localaddr = \"10.77.0.1\"").arg(DiscoveryLab::hostInterface())));
    QVERIFY(!log.contains(QStringLiteral("Resolver error:")));
}

void tst_VideoWidgetMulticast::restartsASilentGroupLessAndLessOften()
{
    // Datagrams on the group, but no video in them: each restart finds the
    // group at once and its decoder never shows a frame.
    const VideoFixtures::Peer sender = startMulticastSender(DiscoveryLab::payloadAddress(), "239.1.2.4", 5006);
    QVERIFY(sender);

    LogCapture log;
    VideoWidget view;
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setUrl(QStringLiteral("udp://239.1.2.4:5006"));

    // Finding the group is no frame: the delay before each restart still
    // grows (250, 500, 1000 ... ms after a watchdog tick), so that a source
    // slow to show its first picture gets the time to.
    const QString started = QStringLiteral(
                                "[VideoWidget] DecoderThread started for \"udp://239.1.2.4:5006?localaddr=%1\"")
                                .arg(DiscoveryLab::hostAddress());
    QTRY_VERIFY_WITH_TIMEOUT(log.count(started) >= 5, 30000);
    const QList<qint64> starts = log.timesOf(started);
    for (int i = 2; i < starts.size(); ++i) {
        const qint64 least = qMin<qint64>(250LL << (i - 1), 5000) * 8 / 10;
        QVERIFY2(starts.at(i) - starts.at(i - 1) >= least,
                 qPrintable(QStringLiteral("restart %1 after %2 ms").arg(i).arg(starts.at(i) - starts.at(i - 1))));
    }
    QVERIFY(!view.connected());
}

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_VideoWidgetMulticast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videowidgetmulticast.moc"
