/*
 * Drives a flash widget through its whole life under a running event loop. One test gives the
 * setters values out of range and reads back the limited ones. The others set any durations and
 * peak first, then call flash() and look at what follows: the returned picture, the reported
 * opacity and the widget's own deletion. Where a test waits for that deletion, a QPointer holds
 * the widget, as it turns null by itself.
 */
#include <snapwidget.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The camera flash: its peak, its life from flash() to its own deletion, and
// the picture it grabs of its target.
class tst_SnapWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void peakIsClamped_data();
    void peakIsClamped();
    void livesForBothFadesThenDeletesItself();
    void grabsTheTargetBeforeItsOwnPaint();
    void noTargetGivesANullPicture();
};

void tst_SnapWidget::peakIsClamped_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("expected");
    QTest::newRow("over") << 150 << 100;
    QTest::newRow("under") << -5 << 0;
    QTest::newRow("third") << 33 << 33;
    QTest::newRow("seventy") << 70 << 70;
}

void tst_SnapWidget::peakIsClamped()
{
    QFETCH(int, percent);
    QFETCH(int, expected);
    SnapWidget flash;
    flash.setMaxOpacityPercent(percent);
    QCOMPARE(flash.maxOpacityPercent(), expected);
    // A negative duration is held as 0, like the negative percentage.
    flash.setFadeInDuration(-3);
    QCOMPARE(flash.fadeInDuration(), 0);
}

void tst_SnapWidget::livesForBothFadesThenDeletesItself()
{
    // The control page's flash: 120 ms in, 400 ms out, 70 % at the peak.
    QWidget host;
    host.resize(200, 150);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QPointer<SnapWidget> flash = new SnapWidget(&host);
    flash->setFadeInDuration(120);
    flash->setFadeOutDuration(400);
    flash->setMaxOpacityPercent(70);
    QCOMPARE(flash->geometry(), host.rect());
    double peak = 0;
    connect(flash, &SnapWidget::opacityChanged, this, [&peak](double value) { peak = qMax(peak, value); });

    // The clock starts before flash(), so it covers both fades: 120 + 400 = 520 ms, checked below
    // against 500 to leave a little slack.
    QElapsedTimer clock;
    clock.start();
    flash->flash();
    QVERIFY(flash->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(flash.isNull(), 10000);
    // Animations never end early; a busy machine only makes them late.
    QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    // Opacity is reported as a fraction, so 70 % is 0.7. The lower bound leaves room for a busy
    // machine that skips the step at the very top.
    QVERIFY(peak > 0.6 && peak <= 0.7);
}

void tst_SnapWidget::grabsTheTargetBeforeItsOwnPaint()
{
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(10, 40, 200));
    host.setPalette(palette);
    host.resize(160, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // A plain pointer will do here: no event loop runs between flash() and the last check, so the
    // widget cannot have deleted itself yet.
    auto *flash = new SnapWidget(&host, Qt::white);
    const QPixmap picture = flash->flash(&host);
    QCOMPARE(picture.size(), host.size() * host.devicePixelRatio());
    // The page, not the white flash.
    QCOMPARE(picture.toImage().pixelColor(80, 60), QColor(10, 40, 200));
    // Equal cache keys mean that both pixmaps share the same data, not just equal pixels.
    QCOMPARE(flash->pixmap().cacheKey(), picture.cacheKey());
}

void tst_SnapWidget::noTargetGivesANullPicture()
{
    QPointer<SnapWidget> flash = new SnapWidget;
    flash->setFadeInDuration(10);
    flash->setFadeOutDuration(10);
    QVERIFY(flash->flash().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(flash.isNull(), 10000);
}

QTEST_MAIN(tst_SnapWidget)
#include "tst_snapwidget.moc"
