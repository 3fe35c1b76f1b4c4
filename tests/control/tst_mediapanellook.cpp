// The media quick panel popped up over the control page, and the photo flash
// over it, in the program's light theme at 1366 x 768, on a real X server
// with a window manager. The pictures are left for a person to look at.
#include <app/theme/thememanager.h>
#include <control/media/mediaquickpanel.h>
#include <control/media/photocapture.h>
#include <control/overlay/overlaywidget.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <pipswitchwidget.h>
#include <screenshotpath.h>
#include <snapwidget.h>
#include <windowmanager.h>

namespace {

// A stand-in for a video: a sky over a field.
QLabel *fakeVideo(const QColor &sky, const QColor &ground)
{
    auto *video = new QLabel;
    video->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.55 %1, "
                                        "stop:0.56 %2, stop:1 %2);")
                             .arg(sky.name(), ground.name()));
    return video;
}

MediaService::Entry file(const QString &name, qint64 seconds, qint64 size)
{
    MediaService::Entry entry;
    entry.name = name;
    entry.size = size;
    entry.mtime = QDateTime::fromSecsSinceEpoch(seconds);
    return entry;
}

} // namespace

class tst_MediaPanelLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void panelOverThePage();
    void flashOverThePage();

private:
    QWidget *buildPage();

    WindowManager m_windowManager;
    std::unique_ptr<QWidget> m_page;
    OverlayWidget *m_command = nullptr;
};

void tst_MediaPanelLook::initTestCase()
{
    QVERIFY2(m_windowManager.start(), "openbox does not run");
    ThemeManager::instance()->installAppEventFilter();
    QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
    m_page.reset(buildPage());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void tst_MediaPanelLook::cleanupTestCase()
{
    m_page.reset();
}

QWidget *tst_MediaPanelLook::buildPage()
{
    auto *page = new QWidget;
    page->setWindowFlag(Qt::FramelessWindowHint);
    // In the screen's bottom-right corner, as on a 1366 x 768 screen: a pop-up
    // that would leave the screen is moved back onto it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    page->setGeometry(screen.right() + 1 - 1366, screen.bottom() + 1 - 768, 1366, 768);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_command = new OverlayWidget(page);
    m_command->setOverlayChildrenClickThrough(true);
    m_command->setOverlayUi(QStringLiteral(":/overlays/capture/capture.ui"));
    auto *videoSwitch = new PiPSwitchWidget(m_command);
    videoSwitch->setViews(fakeVideo(QColor(120, 170, 215), QColor(70, 95, 55)),
                          fakeVideo(QColor(90, 90, 100), QColor(40, 40, 40)));
    layout->addWidget(m_command);
    return page;
}

void tst_MediaPanelLook::panelOverThePage()
{
    auto *button = qobject_cast<QToolButton *>(m_command->findChildWidget(QStringLiteral("toolButtonMedia")));
    QVERIFY(button);
    auto *panel = new MediaQuickPanel(button, m_page.get());
    QVERIFY(button->menu());
    const QList<MediaService::Entry> listing {file("flight_0412.ts", 1714570000, 734003200),
                                              file("photo_20240501_143012.png", 1714570212, 2202009),
                                              file("photo_20240501_143012_1.png", 1714570212, 2202110),
                                              file("notes.txt", 1714560000, 912),
                                              file("thermal_03.mkv", 1714550000, 104857600),
                                              file("approach.mp4", 1714540000, 52428800),
                                              file("landing.mov", 1714530000, 41943040),
                                              file("track.gpx", 1714520000, 40960),
                                              file("older.jpg", 1714510000, 409600)};
    auto *list = panel->panel()->findChild<QListWidget *>(QStringLiteral("mediaQuickList"));

    QImage shot;
    QPoint origin;
    const auto headerOf = [&](const QImage &image) {
        return image.pixelColor(panel->panel()->mapToGlobal(QPoint(170, 40)) - origin);
    };
    bool panelShown = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(button->menu()->isVisible() && panel->panel()->isVisible(), 10000);
        panelShown = true;
        // The listing arrives once the pop-up has asked for it.
        panel->onMediaListReady(listing);
        list->item(1)->setSelected(true);
        // The pop-up stays inside the program's window.
        QVERIFY2(m_page->geometry().contains(button->menu()->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(button->menu()->x())
                                .arg(button->menu()->y())
                                .arg(button->menu()->width())
                                .arg(button->menu()->height())));
        // The page and its pop-up, once the X server shows the pop-up drawn.
        const QRect area = m_page->geometry();
        origin = area.topLeft();
        // A time-out leaves the last picture to the check below.
        (void)QTest::qWaitFor(
            [&] {
                shot = m_page->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
                return headerOf(shot).lightness() < 80;
            },
            10000);
        button->menu()->close();
    });
    button->click();
    QVERIFY(panelShown);
    QCOMPARE(list->count(), 8);
    QVERIFY(shot.save(screenshotPath(QStringLiteral("mediapanel-light-1366x768.png"))));
    // The panel's dark glass, not the theme's window colour.
    const QColor header = headerOf(shot);
    QVERIFY2(header.lightness() < 80, qPrintable(header.name()));
}

void tst_MediaPanelLook::flashOverThePage()
{
    // The photo's flash at its peak, as the page makes it.
    auto *flash = new SnapWidget(m_page.get(), Qt::white);
    flash->setMaxOpacityPercent(PhotoCapture::peakPercent);
    flash->show();
    flash->raise();
    flash->setOpacity(PhotoCapture::peakPercent / 100.0);
    const QImage shot = m_page->grab().toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("flash-light-1366x768.png"))));
    const QColor sky = shot.pixelColor(300, 100);
    QVERIFY2(sky.lightness() > 200, qPrintable(sky.name()));
    flash->close();
}

QTEST_MAIN(tst_MediaPanelLook)
#include "tst_mediapanellook.moc"
