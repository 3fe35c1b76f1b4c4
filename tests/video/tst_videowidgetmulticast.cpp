// The video view on a multicast stream: ffmpeg sends a test pattern to a
// group from the payload's network namespace (tools/netns-run.sh); the view
// finds the interface that receives it and plays the group there.
#include "discoverylab.h"
#include "logcapture.h"
#include "videofixtures.h"
#include "viewprobe.h"

#include <video/videowidget.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_VideoWidgetMulticast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsTheGroupOnItsInterface_data();
    void playsTheGroupOnItsInterface();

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
    QVERIFY2(VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "color=c=red:s=160x240:r=25", "-f", "lavfi", "-i",
                                    "color=c=blue:s=160x240:r=25", "-filter_complex", "[0][1]hstack,format=yuv420p",
                                    "-t", "4", "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25",
                                    m_pattern},
                                   &errors),
             qPrintable(errors));

    const QString ip = QStandardPaths::findExecutable(QStringLiteral("ip"), {"/usr/sbin", "/sbin", "/usr/bin"});
    m_sender = VideoFixtures::startPeer(
        ip, {"netns", "exec", DiscoveryLab::payloadNamespace(), "ffmpeg", "-hide_banner", "-loglevel", "error",
             "-nostdin", "-re", "-stream_loop", "-1", "-i", m_pattern, "-c", "copy", "-f", "mpegts",
             QStringLiteral("udp://239.1.2.3:5004?pkt_size=1316&ttl=1&localaddr=%1").arg(DiscoveryLab::payloadAddress())});
    QVERIFY(m_sender);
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

    QString why;
    QVERIFY2(ViewProbe::waitForColours(&view, {{{40, 120}, QColor(255, 0, 0)}, {{280, 120}, QColor(0, 0, 255)}},
                                       15000, &why),
             qPrintable(why));
    QCOMPARE(view.url(), location);
    QVERIFY(log.contains(QStringLiteral("[VideoWidget] DecoderThread started for \"%1\"").arg(played)));
    QVERIFY(log.contains(QStringLiteral("OK interface = \"%1\" localaddr = \"10.77.0.1\"")
                             .arg(DiscoveryLab::hostInterface())));
    QVERIFY(!log.contains(QStringLiteral("Resolver error:")));
}

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_VideoWidgetMulticast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videowidgetmulticast.moc"
