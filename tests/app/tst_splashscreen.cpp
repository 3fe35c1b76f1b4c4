/*
 * Drives the start-up splash, its animated reticle and the hand-over to the main window through Qt
 * Test. Widgets are judged by their properties and signals, and by pixels rendered into images,
 * while waiting checks let the event loop run animations, timers and layouts. The reticle is also
 * stepped by hand with fixed time steps, so its geometry and blip timing can be checked against
 * computed bounds. One test starts this same executable again with a special argument: main then
 * runs a late screen capture instead of the tests, and the parent judges it by exit code and
 * picture.
 */
#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/startup.h>
#include <app/window/mainwindow.h>
#include <app/window/skelvanesplashscreen.h>
#include <app/window/trackingtargetwidget.h>
#include <devicehost/devicemanager.h>

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// Renders without DrawWindowBackground, so pixels the reticle does not paint keep the transparent
// fill. That lets anyPainted and the alpha checks tell drawing from emptiness. The widget need not
// be shown for this.
QImage render(TrackingTargetWidget &reticle)
{
    QImage image(reticle.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    reticle.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Stops at the first pixel that is not fully transparent; an image without pixels counts as
// unpainted.
bool anyPainted(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their widgets on the stack, so a failing check, which
// returns from the slot, still destroys them.
class tst_SplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { useProgramIdentity(); }

    void formAndWindow()
    {
        SkelvaneSplashScreen splash;
        QCOMPARE(splash.objectName(), QStringLiteral("SkelvaneSplashScreen"));
        QCOMPARE(splash.size(), QSize(760, 420));
        QCOMPARE(splash.windowTitle(), QStringLiteral("Orvanta"));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        // windowType() masks out the hint flags, so this comparison is unaffected by the frameless
        // and stay-on-top hints checked above.
        QCOMPARE(splash.windowType(), Qt::SplashScreen);
        QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(child<QLabel>(&splash, "subtitleLabel")->text(), QStringLiteral("OPERATIONAL OMBRIX SUITE"));
        QCOMPARE(child<QLabel>(&splash, "statusLabel")->text(), QStringLiteral("Initializing"));
        QVERIFY(!child<QLabel>(&splash, "logoLabel")->pixmap().isNull());
        QCOMPARE(child<QLabel>(&splash, "logoGlow")->size(), QSize(260, 260));
        auto *bar = child<QProgressBar>(&splash, "progressBar");
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QVERIFY(!bar->isTextVisible());

        // The progress bar follows the property.
        splash.setProgressValue(42);
        QCOMPARE(bar->value(), 42);

        // The glow pulses between 0.35 and 0.85.
        auto *glow = qobject_cast<QGraphicsOpacityEffect *>(child(&splash, "logoGlow")->graphicsEffect());
        QVERIFY(glow);
        // The limits lie just inside the pulse range, so a glow resting at 0.35 or 0.85 fails. The
        // wait gives the animation time to move away from either end.
        QTRY_VERIFY(glow->opacity() > 0.36 && glow->opacity() < 0.84);
    }

    void finishedOnlyWhenReaching100_data()
    {
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<int>("finished");
        QTest::newRow("100 twice") << QList<int> {100, 100} << 1;
        QTest::newRow("99 then 100") << QList<int> {99, 100} << 1;
        // Passing the maximum is not finishing: 101 must leave finished silent, yet the test still
        // expects one progressValueChanged for it.
        QTest::newRow("101") << QList<int> {101} << 0;
        QTest::newRow("100, 50, 100") << QList<int> {100, 50, 100} << 2;
    }

    void finishedOnlyWhenReaching100()
    {
        QFETCH(QList<int>, writes);
        QFETCH(int, finished);
        SkelvaneSplashScreen splash;
        QSignalSpy done(&splash, &SkelvaneSplashScreen::finished);
        QSignalSpy changed(&splash, &SkelvaneSplashScreen::progressValueChanged);
        // Counts the writes that differ from the value before them, starting from the splash's
        // initial 0. For 100, 50, 100 that is 3 changes and 2 finishes; for 100, 100 it is 1 of
        // each, because a repeated value must emit nothing.
        int distinct = 0;
        int last = 0;
        for (int value : writes) {
            // Writing by name goes through the meta-object, as an animation would, and returns
            // true only if progressValue is a declared, writable property.
            QVERIFY(splash.setProperty("progressValue", value));
            distinct += value != last;
            last = value;
        }
        QCOMPARE(done.count(), finished);
        QCOMPARE(changed.count(), distinct);
    }

    void statusDotsCycle()
    {
        SkelvaneSplashScreen splash;
        auto *status = child<QLabel>(&splash, "statusLabel");
        // The counter is shared by the process: start wherever it is, then
        // one full round.
        QTRY_VERIFY(status->text() != QStringLiteral("Initializing"));
        // No events run between the wait and this read, so the text still has at least one dot and
        // is a sound starting point for the round.
        QString expected = status->text();
        for (int i = 0; i < 4; ++i) {
            // The dots are the characters beyond the 12 of the bare word. With two dots, (14 - 12
            // + 1) % 4 gives 3; with three, (15 - 12 + 1) % 4 gives 0 and the bare word returns.
            // Four steps therefore end on the starting text.
            const int dots = (expected.size() - QStringLiteral("Initializing").size() + 1) % 4;
            expected = QStringLiteral("Initializing") + QString(dots, QLatin1Char('.'));
            QTRY_COMPARE(status->text(), expected);
        }
    }

    void reticleFollowsTheCard()
    {
        SkelvaneSplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QWidget *card = child(&splash, "card");
        TrackingTargetWidget *reticle = splash.trackingTarget();
        QCOMPARE(reticle->parentWidget(), card);
        QVERIFY(reticle->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Geometry is relative to the parent, so equality with the card's own rect means the
        // reticle covers the card from its origin. Card coordinates can then serve as reticle
        // coordinates, which the target comparison relies on.
        QCOMPARE(reticle->geometry(), card->rect());
        QCOMPARE(reticle->target(), QRectF(child(&splash, "logoWrap")->geometry()));

        splash.resize(900, 500);
        QTRY_COMPARE(reticle->geometry(), card->rect());
        // Compared without a further wait: the target must already be up to date by the time the
        // reticle's geometry matches the resized card.
        QCOMPARE(reticle->target(), QRectF(child(&splash, "logoWrap")->geometry()));
        // It is advanced by its timer.
        QTRY_VERIFY(reticle->clock() > 0.1);
    }

    void reticleDrawing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QPoint>("bracket");
        QTest::addColumn<bool>("painted");
        // No target: the frame is the inset area (18..182) enlarged by 10,
        // s = 0.9 * 184: the top-left bracket corner sits at 100 - 82.8.
        QTest::newRow("inset area") << QSize(200, 200) << QRectF() << QPoint(17, 17) << true;
        // Target (60, 60, 80, 80) enlarged to 100 x 100: s = 90, corner at 55.
        QTest::newRow("target") << QSize(200, 200) << QRectF(60, 60, 80, 80) << QPoint(55, 55) << true;
        // An inset of 18 on both sides leaves 36 - 36 = 0 pixels of width, so nothing may be
        // drawn.
        QTest::newRow("too narrow") << QSize(36, 200) << QRectF() << QPoint() << false;
        // The height falls one pixel short of the two insets. The row sets a target as well, to
        // show that a target does not override the size limit.
        QTest::newRow("too low") << QSize(200, 35) << QRectF(0, 0, 20, 20) << QPoint() << false;
    }

    void reticleDrawing()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, target);
        QFETCH(QPoint, bracket);
        QFETCH(bool, painted);
        TrackingTargetWidget reticle;
        reticle.resize(size);
        // A null rectangle is not passed on, so those rows exercise the widget's own choice of
        // frame when no target was ever set.
        if (!target.isNull())
            reticle.setTarget(target);
        reticle.advance(0.03); // also a first blip
        const QImage image = render(reticle);
        QCOMPARE(anyPainted(image), painted);
        // The rows that paint nothing carry only a placeholder bracket point, so the pixel checks
        // must not be reached for them.
        if (!painted)
            return;
        // The corner bracket: the accent colour, thick enough to hit the pixel.
        const QColor corner = image.pixelColor(bracket);
        QVERIFY2(corner.alpha() > 100, qPrintable(QStringLiteral("alpha %1").arg(corner.alpha())));
        QVERIFY(qAbs(corner.red() - 110) < 20 && qAbs(corner.green() - 200) < 20 && qAbs(corner.blue() - 215) < 20);
        // The centre dot.
        const QPoint centre = (target.isNull() ? QRectF(QPointF(0, 0), QSizeF(size)) : target).center().toPoint();
        QVERIFY(image.pixelColor(centre).alpha() > 100);
    }

    // Simulates 4000 steps of 0.03 s, about 120 s of reticle time, without waiting for real time.
    // Births are at most 1.13 s apart, which gives over 100 of them, so the demand for more than
    // 50 leaves ample room.
    void blipsLiveAndSpawnWithinTheirBounds()
    {
        TrackingTargetWidget reticle;
        reticle.resize(300, 200);
        const double step = 0.03;
        // A negative value means no birth has been seen yet; the first one has no predecessor and
        // yields no gap.
        double lastSpawn = -1;
        QList<double> gaps;
        int births = 0;
        int mostAlive = 0;
        for (int i = 0; i < 4000; ++i) {
            const double nextBefore = reticle.nextSpawn();
            reticle.advance(step);
            // A birth is recognised by the next spawn time being drawn anew during the step. The
            // new blip is then the last in the list.
            if (reticle.nextSpawn() != nextBefore) {
                ++births;
                if (lastSpawn >= 0)
                    gaps << reticle.clock() - lastSpawn;
                lastSpawn = reticle.clock();
                const TrackingTargetWidget::Particle &born = reticle.blips().last();
                QVERIFY(born.side >= 0 && born.side <= 3);
                QVERIFY(born.position >= 0.12 && born.position < 0.88);
                QVERIFY(born.radius >= 3.5 && born.radius < 8.0);
                QVERIFY(born.lifetime >= 1.6 && born.lifetime < 2.8);
                QVERIFY(born.rotation >= 0 && born.rotation < 2 * M_PI);
                QVERIFY(born.jitter >= 0.2 && born.jitter < 0.8);
                QVERIFY(born.spokes >= 3 && born.spokes <= 6);
                // A newborn must not be aged by the step that created it.
                QCOMPARE(born.age, 0.0);
            }
            // Checked after every step, so a blip that reaches its lifetime has to be removed
            // within that same advance call.
            for (const TrackingTargetWidget::Particle &blip : reticle.blips())
                QVERIFY(blip.age < blip.lifetime);
            mostAlive = qMax(mostAlive, int(reticle.blips().size()));
            QVERIFY(reticle.phase() >= 0 && reticle.phase() < 1);
        }
        QVERIFY(births > 50);
        // Follows from the bounds: n living blips span at least (n - 1) * 0.35 s, which must stay
        // below the longest lifetime of 2.8 s, so n is at most 8.
        QVERIFY(mostAlive <= 8);
        // Births follow the clock by whole steps: 0.35 s to 1.1 s apart,
        // give or take the step.
        for (double gap : std::as_const(gaps))
            QVERIFY2(gap >= 0.35 - 1e-9 && gap <= 1.1 + step + 1e-9, qPrintable(QString::number(gap)));
        // The very first tick bore a blip.
        TrackingTargetWidget fresh;
        fresh.advance(step);
        QCOMPARE(fresh.blips().size(), 1);
    }

    // The card's shadow is drawn from a picture made once, and looks as the
    // drop-shadow effect it replaces did.
    void shadowLooksAsTheEffectDid()
    {
        SkelvaneSplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QWidget *card = child(&splash, "card");
        QVERIFY(!card->graphicsEffect());

        // The same card with the effect, on the same window.
        QWidget reference;
        reference.setAttribute(Qt::WA_TranslucentBackground);
        reference.resize(splash.size());
        auto *layout = new QGridLayout(&reference);
        layout->setContentsMargins(18, 18, 18, 18);
        auto *plain = new QWidget(&reference);
        plain->setObjectName(QStringLiteral("card"));
        // Keeps the style sheet only up to the logoWrap rule, which leaves the card's own rules.
        // The object name set just before is needed for rules that select the card by its id.
        plain->setStyleSheet(card->styleSheet().section(QStringLiteral("QWidget#logoWrap"), 0, 0));
        layout->addWidget(plain);
        auto *effect = new QGraphicsDropShadowEffect(plain);
        effect->setBlurRadius(40);
        effect->setOffset(0, 14);
        effect->setColor(QColor(12, 21, 28, 90));
        plain->setGraphicsEffect(effect);
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        // The pixels are compared position by position, so both cards must occupy the same
        // rectangle. The layout margins of 18 above exist to bring that about.
        QCOMPARE(plain->geometry(), card->geometry());

        // Painting over opaque white turns the shadow's transparency into visible shades, so both
        // pictures can be compared by colour alone.
        const auto onWhite = [](QWidget *widget) {
            QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage ours = onWhite(&splash);
        const QImage theirs = onWhite(&reference);
        // Below and beside the card, where only the shadow shows.
        int compared = 0;
        // bottom() is the last row inside the card, so the scan starts one below it. Every second
        // row and seventh column is enough for a smooth shadow.
        for (int y = card->geometry().bottom() + 1; y < ours.height(); y += 2) {
            for (int x = 0; x < ours.width(); x += 7) {
                const QColor a = ours.pixelColor(x, y);
                const QColor b = theirs.pixelColor(x, y);
                QVERIFY2(qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4
                             && qAbs(a.blue() - b.blue()) <= 4,
                         qPrintable(QStringLiteral("%1,%2: %3 against %4").arg(x).arg(y).arg(a.name(), b.name())));
                ++compared;
            }
        }
        // Guards against a comparison that passes because the loops found no pixels, as they would
        // if the card reached the window's lower edge.
        QVERIFY(compared > 100);
        // And the shadow is there at all: darker than the white beneath.
        QVERIFY(ours.pixelColor(ours.width() / 2, card->geometry().bottom() + 4).lightness() < 250);
    }

    // Each frame of the reticle repaints where it was and where it is, not
    // the whole card.
    void reticleRepaintsOnlyWhereItDraws()
    {
        QWidget card;
        card.resize(700, 380);
        auto *reticle = new TrackingTargetWidget(&card);
        reticle->setGeometry(card.rect());
        reticle->setTarget(QRectF(300, 150, 100, 80));
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));

        // Collects the union of the regions of all paint events sent to the reticle. Returning
        // false lets each event go on to the widget, so painting happens as usual.
        struct PaintRegions : QObject
        {
            QRegion painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } regions;
        // Lets the pending first paint, which covers the whole widget, run before the filter is
        // installed; otherwise it would be recorded as part of the first frame.
        QCoreApplication::processEvents();
        reticle->installEventFilter(&regions);
        for (int i = 0; i < 5; ++i) {
            reticle->advance(0.03);
            QTRY_VERIFY(!regions.painted.isEmpty());
            // The centre of the target: 300 + 100 / 2 and 150 + 80 / 2.
            QVERIFY(regions.painted.contains(QPoint(350, 190)));
            // Far from the box and from the edges where blips live.
            QVERIFY(!regions.painted.contains(QPoint(150, 190)));
            // What the reticle reports as painted, clipped to its rect, must lie wholly inside
            // what was repainted; nothing may remain after the subtraction.
            QVERIFY(((reticle->paintedRegion() & reticle->rect()) - regions.painted).isEmpty());
            // Cleared so that each frame is judged alone; a leftover region would satisfy the next
            // wait at once.
            regions.painted = QRegion();
        }
    }

    void mainWindowShowsOnlyWhenTheSplashHasFinished()
    {
        MainWindow window;
        // The guarded pointer becomes null when the splash is deleted, and the wait below uses
        // that as its signal that start-up is over.
        QPointer<SkelvaneSplashScreen> splash = showSplashScreen(&window);
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->progressValue(), window.startingValue());
        QSignalSpy finished(splash.data(), &SkelvaneSplashScreen::finished);
        // Until the splash has finished, the window stays hidden at every step.
        connect(&window, &MainWindow::startingValueChanged, this, [&] {
            // A failing QVERIFY here leaves only the lambda, but the failure is still recorded
            // against the running test.
            if (finished.isEmpty())
                QVERIFY(!window.isVisible());
        });
        QTRY_VERIFY_WITH_TIMEOUT(!splash, 10000);
        QCOMPARE(finished.count(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(window.startingValue(), 100);
        DeviceManager::destroyInstance();
    }

    // Showing a splash screen processes events before the program's event
    // loop runs. On a busy machine the capture comes due then: it must still
    // end the program, once the loop runs.
    void captureDueBeforeTheEventLoop()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("splash.png"));
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this executable again; main recognises the argument and calls captureLate instead
        // of running the tests.
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--capture-late"), path});
        // Longer than the child's own 20 s limit, so a capture that never ends the program shows
        // up as exit code 3 rather than as a timeout here.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // A missing or unreadable file gives a null image of width 0, so this also proves that the
        // picture was written.
        QVERIFY(QImage(path).width() == 760);
    }
};

namespace {

// A start-up whose splash shows slowly: the capture comes due while events
// are processed before the event loop runs. Answers the loop's return code,
// 3 when nothing ended it within 20 s.
int captureLate(const QString &path)
{
    // Set before the splash is created, so the path is in place whenever start-up code reads it.
    qputenv("OV_SPLASH_CAPTURE", QFile::encodeName(path));
    SkelvaneSplashScreen splash;
    splash.show();
    // Sleeping lets timers started so far fall due, and processEvents then fires them with no
    // event loop running. QCoreApplication::exit has no effect at that point, which is the
    // situation the test needs.
    QThread::msleep(400);
    QCoreApplication::processEvents();
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    return QCoreApplication::exec();
}

} // namespace

// Written out instead of using QTEST_MAIN, so that the process can also act as the capture child.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Checked after QApplication exists, because captureLate creates widgets and because Qt has by
    // then removed the arguments it handles itself from argc.
    if (argc == 3 && qstrcmp(argv[1], "--capture-late") == 0)
        return captureLate(QString::fromLocal8Bit(argv[2]));
    tst_SplashScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_splashscreen.moc"
