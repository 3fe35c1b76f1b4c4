// Two overlays stacked over a picture-in-picture switch, as the control page
// stacks them over its video, at an operator's 1366 x 768 in the light theme.
// The picture is kept with the build's other screenshots.
#define QTEST_QPA_MOUSE_HANDLING

#include <app/theme/thememanager.h>
#include <control/overlay/overlaywidget.h>
#include <widgets/CircularSlider/CircularSlider.h>
#include <widgets/FighterHorizonWidget/fighterhorizonwidget.h>
#include <widgets/Joystick/Joystick.h>
#include <widgets/LrfPointer/lrfpointer.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/toggle/qtoggle.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <screenshotpath.h>

namespace {

// Stands in for a video view: a plain coloured picture.
class FakeVideo : public QWidget
{
public:
    FakeVideo(QColor top, QColor bottom)
        : m_top(top)
        , m_bottom(bottom)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_top);
        gradient.setColorAt(1, m_bottom);
        painter.fillRect(rect(), gradient);
    }

private:
    QColor m_top;
    QColor m_bottom;
};

// A north arrow, as the control page gives the ring's handle.
QIcon northArrow()
{
    QPixmap arrow(40, 40);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(230, 40, 40));
    painter.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(34, 36), QPointF(20, 28), QPointF(6, 36)}));
    return QIcon(arrow);
}

} // namespace

class TestOverlayLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stackedOverlaysOverTheVideo()
    {
        ThemeManager::instance()->installAppEventFilter();
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));

        QWidget page;
        page.resize(1366, 768);
        auto *command = new OverlayWidget(&page);
        command->resize(page.size());
        command->setOverlayChildrenClickThrough(true);
        command->setOverlayUi(QStringLiteral(":/overlays/look/command.ui"));
        auto *status = new OverlayWidget(command);
        status->setOverlayChildrenClickThrough(true);
        status->setOverlayUi(QStringLiteral(":/overlays/look/status.ui"));
        auto *pip = new PiPSwitchWidget(status);
        pip->setViews(new FakeVideo(QColor(40, 110, 170), QColor(20, 60, 40)),
                      new FakeVideo(QColor(150, 60, 40), QColor(60, 20, 20)));
        status->setMappedChildProperty(QStringLiteral("*"), QStringLiteral("PLATFORM_HEADING_ANGLE"),
                                       QStringLiteral("271.5°"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // The operator switches the inset on with the command overlay's toggle.
        auto *toggle = qobject_cast<QToggle *>(command->findChildWidget(QStringLiteral("togglePip")));
        QVERIFY(toggle);
        QObject::connect(toggle, &QToggle::checkedChanged, pip, &PiPSwitchWidget::setPipEnabled);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, toggle->mapTo(&page, toggle->rect().center()));
        QTRY_VERIFY(pip->pipEnabled());
        auto *inset = pip->findChild<ResizableContainer *>(QStringLiteral("pipContainer"));
        QTRY_VERIFY(inset->isVisible());

        const QImage shot = page.grab().toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("overlays-light-1366x768.png"))));

        // The video shows through both forms where they have nothing: the
        // light theme must not paint the forms' backgrounds.
        const QColor middle = shot.pixelColor(400, 384);
        QVERIFY2(middle.blue() > middle.red() + 20, qPrintable(middle.name()));
        // The inset sits in the bottom-right corner with its yellow frame.
        const QPoint insetCorner = inset->mapTo(&page, QPoint(inset->width() / 2, inset->height() - 1));
        const QColor frame = shot.pixelColor(insetCorner);
        QVERIFY2(frame.red() > 200 && frame.green() > 200 && frame.blue() < 80, qPrintable(frame.name()));
        // Its corner controls are translucent triangles over the inset's view,
        // not squares of the theme's window colour.
        auto *handle = inset->findChild<QWidget *>(QStringLiteral("resizeHandle"));
        const QColor underHandle = shot.pixelColor(
            handle->mapTo(&page, QPoint(handle->width() - 2, handle->height() - 2)));
        QVERIFY2(underHandle.red() > underHandle.blue() + 40 && underHandle.green() < 120,
                 qPrintable(underHandle.name()));
        // And the operator still reaches a control of the outer form.
        auto *photo = qobject_cast<QPushButton *>(command->findChildWidget(QStringLiteral("pushButtonPhoto")));
        QSignalSpy clicked(photo, &QPushButton::clicked);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, photo->mapTo(&page, photo->rect().center()));
        QCOMPARE(clicked.count(), 1);
    }

    // The joystick held by the operator, and the range-finder pointer inside
    // the north ring, over the video in the light theme.
    void instrumentsOverTheVideo()
    {
        ThemeManager::instance()->installAppEventFilter();
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));

        QWidget page;
        page.resize(1366, 768);
        auto *instruments = new OverlayWidget(&page);
        instruments->resize(page.size());
        instruments->setOverlayChildrenClickThrough(true);
        instruments->setOverlayUi(QStringLiteral(":/overlays/look/instruments.ui"));
        auto *video = new FakeVideo(QColor(40, 110, 170), QColor(20, 60, 40));
        video->setParent(instruments);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *joystick = qobject_cast<Joystick *>(instruments->findChildWidget(QStringLiteral("joystickPanTile")));
        auto *north = qobject_cast<CircularSlider *>(
            instruments->findChildWidget(QStringLiteral("CircularSliderNorth")));
        auto *pointer = qobject_cast<LrfPointer *>(instruments->findChildWidget(QStringLiteral("lrfPointerWiget")));
        QVERIFY(joystick && north && pointer);
        north->setHandleIcon(northArrow());
        pointer->setValue(1234);

        // The operator turns the north ring a quarter clockwise by its handle.
        north->setValue(0);
        const QPoint ringCentre = north->mapTo(&page, north->rect().center());
        const int ringRadius = north->width() / 2 - 12;
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, ringCentre - QPoint(0, ringRadius));
        QTest::mouseMove(page.windowHandle(), ringCentre + QPoint(ringRadius / 2, -ringRadius));
        QTest::mouseMove(page.windowHandle(), ringCentre + QPoint(ringRadius, 0));
        QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, ringCentre + QPoint(ringRadius, 0));
        QCOMPARE(north->value(), 90);

        // And holds the joystick up and to the right.
        QSignalSpy moved(joystick, &Joystick::joystickMoved);
        const QPoint stickCentre = joystick->mapTo(&page, joystick->rect().center());
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, stickCentre);
        QTest::mouseMove(page.windowHandle(), stickCentre + QPoint(30, -30));
        QVERIFY(joystick->tiltX() > 0.5 && joystick->tiltY() < -0.5);
        QTRY_VERIFY(moved.count() >= 4);

        const QImage shot = page.grab().toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("instruments-light-1366x768.png"))));
        // The theme's window colour stays off the instruments: the video shows
        // in their corners.
        for (QWidget *instrument : {static_cast<QWidget *>(joystick), static_cast<QWidget *>(north)}) {
            const QColor corner = shot.pixelColor(instrument->mapTo(&page, QPoint(2, 2)));
            QVERIFY2(corner.red() < 100, qPrintable(corner.name()));
        }
        QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, stickCentre + QPoint(30, -30));
        QCOMPARE(joystick->tiltX(), 0.0);
    }

    // The head-up display over the video, in its green and colour themes.
    void headUpDisplayInBothThemes()
    {
        ThemeManager::instance()->installAppEventFilter();
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));

        FakeVideo page(QColor(150, 170, 190), QColor(90, 100, 80));
        page.resize(1366, 768);
        auto *hud = new FighterHorizonWidget(&page);
        hud->setGeometry(page.rect());
        hud->setRollDeg(12);
        hud->setPitchDeg(4);
        hud->setYawDeg(359.6);
        hud->setHdgBugDeg(15);
        hud->setAirspeedKts(250);
        hud->setSpdBugKts(270);
        hud->setAltitudeFt(12000);
        hud->setAltBugFt(11500);
        hud->setVsiFpm(800);
        hud->setFpaPitchDeg(2);
        hud->setFpaYawOffsetDeg(-3);
        hud->setFdPitchCmdDeg(-1.5);
        hud->setFdRollCmdDeg(6);
        hud->setAoaDeg(15.1);
        hud->setGLoad(1.2);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QPoint highSky(683, 150);
        QImage shot = page.grab().toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("hud-green-light-1366x768.png"))));
        // The green display leaves the video untouched away from its symbols.
        hud->hide();
        const QColor videoSky = page.grab().toImage().pixelColor(highSky);
        hud->show();
        QCOMPARE(shot.pixelColor(highSky), videoSky);

        hud->setHudGreenTheme(false);
        shot = page.grab().toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("hud-colour-light-1366x768.png"))));
        const QColor paintedSky = shot.pixelColor(highSky);
        QVERIFY2(paintedSky.blue() > paintedSky.red() + 60 && paintedSky != videoSky, qPrintable(paintedSky.name()));
    }
};

QTEST_MAIN(TestOverlayLook)
#include "tst_overlaylook.moc"
