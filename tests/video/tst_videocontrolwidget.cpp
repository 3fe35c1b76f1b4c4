// The timeshift transport bar against a view that records what it is asked
// (the commands are the view's virtual transport methods), and once against
// a real view playing a file.
#include "videofixtures.h"
#include "viewprobe.h"

#include <video/view/videocontrolwidget.h>
#include <video/view/videowidget.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class RecordingView : public VideoWidget
{
public:
    // Answers with what the test has set, since the bar's choice between seeking and delayed
    // playback depends on it.
    bool live() const override { return liveValue; }
    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void goLive() override { calls << QStringLiteral("goLive"); }
    // The argument becomes part of the text, so a wrong position fails the comparison just as a
    // wrong command does.
    void seekMs(qlonglong posMs) override { calls << QStringLiteral("seekMs %1").arg(posMs); }
    void playFromDelay(qlonglong delayMs) override { calls << QStringLiteral("playFromDelay %1").arg(delayMs); }
    void setTimeshift(bool enabled) override
    {
        calls << QStringLiteral("setTimeshift %1").arg(enabled ? "true" : "false");
    }

    bool liveValue = true;
    QStringList calls;
};

// Plain pointers to children that belong to the bar, valid as long as it lives. One that was not
// found is null.
struct Parts
{
    QSlider *slider;
    QLabel *label;
    QToolButton *playPause;
    QToolButton *close;
};

Parts partsOf(VideoControlWidget &bar)
{
    const QList<QToolButton *> buttons = bar.findChildren<QToolButton *>();
    Parts parts {bar.findChild<QSlider *>(), bar.findChild<QLabel *>(), nullptr, nullptr};
    for (QToolButton *button : buttons) {
        // The close button is known by its tooltip, and whatever other button there is counts as
        // play/pause. If the tooltip's text changes, close stays null and construction fails at
        // its first check.
        if (button->toolTip() == QStringLiteral("Fermer et revenir au direct"))
            parts.close = button;
        else
            parts.playPause = button;
    }
    return parts;
}

} // namespace

class tst_VideoControlWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void timeline_data();
    void timeline();
    void sliderHeldDuringUpdates();
    void sliderReleased_data();
    void sliderReleased();
    void pauseShowsTheBarUntilClosed();
    void withoutView();
    void replacedView();
    void drivesARealView();
};

void tst_VideoControlWidget::construction()
{
    VideoControlWidget bar;
    const Parts parts = partsOf(bar);
    // Checked before the parts are used, as the lines below go straight through the pointers.
    QVERIFY(parts.slider && parts.label && parts.playPause && parts.close);
    QVERIFY(bar.isHidden());
    QCOMPARE(parts.playPause->text(), QStringLiteral("Pause"));
    QCOMPARE(parts.playPause->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(parts.label->text(), QStringLiteral("Live"));
    QCOMPARE(parts.slider->orientation(), Qt::Horizontal);
    QCOMPARE(parts.slider->minimum(), 0);
    // The slider counts thousandths of the buffer, whatever its length in milliseconds: 500 is
    // half way.
    QCOMPARE(parts.slider->maximum(), 1000);
    QCOMPARE(parts.slider->pageStep(), 10);
}

void tst_VideoControlWidget::timeline_data()
{
    QTest::addColumn<qlonglong>("head");
    QTest::addColumn<qlonglong>("position");
    QTest::addColumn<qlonglong>("tail");
    QTest::addColumn<bool>("isLive");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("label");

    // The slider is (5000 - 0) * 1000 / (10000 - 0) = 500, and the delay is tail minus position,
    // 5000 ms.
    QTest::newRow("half way, delayed") << 0LL << 5000LL << 10000LL << false << 500 << "Delay 5s";
    QTest::newRow("no buffer, live") << -1LL << 5000LL << 10000LL << true << 1000 << "Live";
    // A head of -1 means no buffer to place the position in, so the slider goes to its end, yet
    // the delay still comes from the tail: 10000 - 3000 is 7 s.
    QTest::newRow("no buffer, delayed") << -1LL << 3000LL << 10000LL << false << 1000 << "Delay 7s";
    // A position ahead of the buffer would give a negative value and is held at 0; the delay still
    // counts from the real position.
    QTest::newRow("before the head") << 1000LL << 0LL << 5000LL << false << 0 << "Delay 5s";
    // Head and tail are equal, so there is no length to divide by.
    QTest::newRow("empty buffer") << 5000LL << 5000LL << 5000LL << false << 0 << "Delay 0s";
    // Both values are cut, not rounded: 333.3 gives 333, and 6667 ms gives 6 s.
    QTest::newRow("truncated") << 0LL << 3333LL << 10000LL << false << 333 << "Delay 6s";
    // No position: the label keeps its text.
    QTest::newRow("no position") << 0LL << -1LL << 10000LL << false << 1000 << "Live";
}

void tst_VideoControlWidget::timeline()
{
    QFETCH(qlonglong, head);
    QFETCH(qlonglong, position);
    QFETCH(qlonglong, tail);
    QFETCH(bool, isLive);
    QFETCH(int, slider);
    QFETCH(QString, label);

    VideoControlWidget bar;
    RecordingView view;
    bar.setVideoWidget(&view);
    const Parts parts = partsOf(bar);
    // A value none of the rows expects, so that a result of 0 or 1000 has to come from the update.
    parts.slider->setValue(123);
    // Through the view's signal, as the bar is connected to it.
    Q_EMIT view.timelineChanged(head, position, tail, -1, isLive);
    QCOMPARE(parts.slider->value(), slider);
    QCOMPARE(parts.label->text(), label);
}

void tst_VideoControlWidget::sliderHeldDuringUpdates()
{
    VideoControlWidget bar;
    RecordingView view;
    bar.setVideoWidget(&view);
    const Parts parts = partsOf(bar);
    // Between press and release the slider belongs to the user: updates leave it at 300 while the
    // label goes on following them.
    bar.onSliderPressed();
    parts.slider->setValue(300);
    bar.onTimelineChanged(0, 5000, 10000, -1, false);
    QCOMPARE(parts.slider->value(), 300);
    QCOMPARE(parts.label->text(), QStringLiteral("Delay 5s"));
    bar.onSliderReleased();
    // The same update as before now moves the slider, which shows that the release has ended the
    // hold.
    bar.onTimelineChanged(0, 5000, 10000, -1, false);
    QCOMPARE(parts.slider->value(), 500);
}

void tst_VideoControlWidget::sliderReleased_data()
{
    QTest::addColumn<qlonglong>("head");
    QTest::addColumn<qlonglong>("tail");
    QTest::addColumn<qlonglong>("duration");
    QTest::addColumn<bool>("viewLive");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("calls");

    // A quarter of the buffer is 2500 ms, which lies 7500 ms behind the tail. Timeshift is
    // switched on before the delay is asked for.
    QTest::newRow("quarter, not seekable")
        << 0LL << 10000LL << -1LL << true << 250 << QStringList {"setTimeshift true", "playFromDelay 7500"};
    QTest::newRow("at the end, not seekable")
        << 0LL << 10000LL << -1LL << true << 1000 << QStringList {"setTimeshift true", "playFromDelay 0"};
    // Not being live is not enough to seek: with a duration of -1 the bar still goes by delay.
    QTest::newRow("delayed view without duration")
        << 0LL << 10000LL << -1LL << false << 250 << QStringList {"setTimeshift true", "playFromDelay 7500"};
    // A known duration and a view that is not live lead to a seek: 2000 + 10000 * 250 / 1000 =
    // 4500, followed by play.
    QTest::newRow("seekable") << 2000LL << 12000LL << 60000LL << false << 250 << QStringList {"seekMs 4500", "play"};
    // 999 * 333 / 1000 is 332.667, cut to 332. A duration of 0 still counts as known here.
    QTest::newRow("seekable, fraction cut")
        << 0LL << 999LL << 0LL << false << 333 << QStringList {"seekMs 332", "play"};
    // The reverse case: there is a duration, but a live view is sent back by delay all the same.
    QTest::newRow("live view with duration")
        << 0LL << 10000LL << 60000LL << true << 500 << QStringList {"setTimeshift true", "playFromDelay 5000"};
    QTest::newRow("empty buffer") << 2000LL << 2000LL << -1LL << true << 500
                                  << QStringList {"setTimeshift true", "playFromDelay 0"};
    // Without a buffer the slider's value stands for no time, so the release sends nothing.
    QTest::newRow("no buffer") << -1LL << 10000LL << -1LL << true << 250 << QStringList {};
}

void tst_VideoControlWidget::sliderReleased()
{
    QFETCH(qlonglong, head);
    QFETCH(qlonglong, tail);
    QFETCH(qlonglong, duration);
    QFETCH(bool, viewLive);
    QFETCH(int, value);
    QFETCH(QStringList, calls);

    VideoControlWidget bar;
    RecordingView view;
    view.liveValue = viewLive;
    bar.setVideoWidget(&view);
    // Gives the bar the head, tail and duration that the release later works from. The view's own
    // live value was set to match.
    bar.onTimelineChanged(head, head, tail, duration, viewLive);
    const Parts parts = partsOf(bar);
    bar.onSliderPressed();
    parts.slider->setValue(value);
    bar.onSliderReleased();
    QCOMPARE(view.calls, calls);
}

void tst_VideoControlWidget::pauseShowsTheBarUntilClosed()
{
    QWidget host;
    auto *bar = new VideoControlWidget(&host);
    RecordingView view;
    bar->setVideoWidget(&view);
    // A child counts as visible only when its window is shown too, so without this the isVisible
    // checks below would fail whatever the bar does.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const Parts parts = partsOf(*bar);
    QSignalSpy closed(bar, &VideoControlWidget::closed);

    // State 1, playing, does not bring up a bar that no pause has opened.
    Q_EMIT view.stateChanged(1);
    QVERIFY(!bar->isVisible());

    parts.playPause->click();
    QCOMPARE(view.calls, QStringList {"pause"});

    Q_EMIT view.stateChanged(2);
    QVERIFY(bar->isVisible());
    QCOMPARE(parts.playPause->text(), QStringLiteral("Play"));
    parts.playPause->click();
    QCOMPARE(view.calls.last(), QStringLiteral("play"));

    // Playing again keeps the bar up.
    Q_EMIT view.stateChanged(1);
    QVERIFY(bar->isVisible());
    QCOMPARE(parts.playPause->text(), QStringLiteral("Pause"));

    QTest::mouseClick(parts.close, Qt::LeftButton);
    QCOMPARE(view.calls.last(), QStringLiteral("goLive"));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!bar->isVisible());

    // Not kept any more: another state does not bring it back.
    Q_EMIT view.stateChanged(1);
    QVERIFY(!bar->isVisible());
    Q_EMIT view.stateChanged(0);
    QVERIFY(!bar->isVisible());
}

void tst_VideoControlWidget::withoutView()
{
    QWidget host;
    auto *bar = new VideoControlWidget(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const Parts parts = partsOf(*bar);
    QSignalSpy closed(bar, &VideoControlWidget::closed);
    // With no view set, the slots are called directly. Each has to cope with the missing view and
    // still do the bar's own part: show, update the label, close.
    bar->onStateChanged(2);
    QVERIFY(bar->isVisible());
    parts.playPause->click();
    bar->onTimelineChanged(0, 5000, 10000, -1, false);
    bar->onSliderPressed();
    bar->onSliderReleased();
    QCOMPARE(parts.label->text(), QStringLiteral("Delay 5s"));
    parts.close->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!bar->isVisible());
}

void tst_VideoControlWidget::replacedView()
{
    VideoControlWidget bar;
    RecordingView first;
    RecordingView second;
    bar.setVideoWidget(&first);
    bar.setVideoWidget(&second);
    QCOMPARE(bar.videoWidget(), &second);
    const Parts parts = partsOf(bar);
    // The bar has let go of the first view, so its signal leaves the label at its initial text.
    Q_EMIT first.timelineChanged(0, 5000, 10000, -1, false);
    QCOMPARE(parts.label->text(), QStringLiteral("Live"));
    Q_EMIT second.timelineChanged(0, 5000, 10000, -1, false);
    QCOMPARE(parts.label->text(), QStringLiteral("Delay 5s"));
    parts.playPause->click();
    QCOMPARE(first.calls, QStringList());
    QCOMPARE(second.calls, QStringList {"pause"});
}

void tst_VideoControlWidget::drivesARealView()
{
    QTemporaryDir dir;
    VideoFixtures fixtures(dir.path());
    QVERIFY(fixtures.makeH264("pattern.ts", 4, "25", false));

    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *view = new VideoWidget(&host);
    auto *bar = new VideoControlWidget(&host);
    // The stretch of 1 gives spare height to the picture, not to the bar.
    layout->addWidget(view, 1);
    layout->addWidget(bar);
    bar->setVideoWidget(view);
    host.resize(480, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const Parts parts = partsOf(*bar);
    // The spy is set up before the file is opened, so no state change is missed.
    QSignalSpy states(view, &VideoWidget::stateChanged);
    QSignalSpy closed(bar, &VideoControlWidget::closed);
    view->setUrl(fixtures.path("pattern.ts"));
    // The size is known once the picture has come through, so the pause below acts on a view that
    // is really playing.
    QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), QSize(320, 240), 10000);

    bar->onPlayPause();
    // The state arrives some time after the command, hence the wait; the emptiness test keeps
    // last() from being called on an empty list.
    QTRY_VERIFY(!states.isEmpty() && states.last().at(0).toInt() == 2);
    QVERIFY(bar->isVisible());
    QCOMPARE(parts.playPause->text(), QStringLiteral("Play"));

    QTest::mouseClick(parts.playPause, Qt::LeftButton);
    QTRY_VERIFY(states.last().at(0).toInt() == 1);
    QCOMPARE(parts.playPause->text(), QStringLiteral("Pause"));
    QVERIFY(bar->isVisible());

    QTest::mouseClick(parts.close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!bar->isVisible());
}

// Widgets need a QApplication, and the surface format has to be the default before that object is
// created, so main is written out here instead of using a Qt Test macro.
int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_VideoControlWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videocontrolwidget.moc"
