// The map catalogue page on a 1366 x 768 screen in both of the program's
// themes, and after a switch between them while the page is open: its titles
// and labels stand out from the ground they lie on. Pictures are kept when
// ORVANTA_SCREENSHOT_DIR names a folder.
#include <app/theme/thememanager.h>
#include <map/config/mapcatalogpage.h>
#include <screenshotpath.h>

#include <QLabel>
#include <QTest>

namespace {

// The first label whose text does not stand out from the ground just inside
// its corner, where no glyph lies; empty when every one does.
QString unreadableLabel(QWidget &screen, MapCatalogPage *page, const QImage &shot)
{
    for (const char *name : {"labelMapCatalog", "labelOfflineZones", "labelMapName", "labelMapUrl"}) {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        if (!label || !label->isVisible())
            return QStringLiteral("%1 is not shown").arg(QLatin1String(name));
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor ground = shot.pixelColor(label->mapTo(&screen, QPoint(1, 1)));
        if (std::abs(qGray(text.rgb()) - qGray(ground.rgb())) <= 100)
            return QStringLiteral("%1: %2 on %3").arg(QLatin1String(name), text.name(), ground.name());
    }
    return QString();
}

} // namespace

class tst_MapCatalogLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labelsReadable_data();
    void labelsReadable();
    void labelsFollowALiveSwitch_data();
    void labelsFollowALiveSwitch();
};

void tst_MapCatalogLook::initTestCase()
{
    ThemeManager::instance()->installAppEventFilter();
}

void tst_MapCatalogLook::labelsReadable_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void tst_MapCatalogLook::labelsReadable()
{
    QFETCH(QString, theme);
    QVERIFY(ThemeManager::instance()->applyTheme(theme));
    QWidget screen;
    screen.resize(1366, 768);
    auto *page = new MapCatalogPage(nullptr, &screen);
    page->setGeometry(screen.rect());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));

    const QImage shot = screen.grab().toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("map-catalogue-%1.png").arg(theme))));
    const QString unreadable = unreadableLabel(screen, page, shot);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
}

void tst_MapCatalogLook::labelsFollowALiveSwitch_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("dark to light") << "dark"
                                   << "light";
    QTest::newRow("light to dark") << "light"
                                   << "dark";
}

// As when the desktop's scheme changes while the operator has the page open.
void tst_MapCatalogLook::labelsFollowALiveSwitch()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QVERIFY(ThemeManager::instance()->applyTheme(from));
    QWidget screen;
    screen.resize(1366, 768);
    auto *page = new MapCatalogPage(nullptr, &screen);
    page->setGeometry(screen.rect());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(unreadableLabel(screen, page, screen.grab().toImage()).isEmpty());

    QVERIFY(ThemeManager::instance()->applyTheme(to));
    const QImage shot = screen.grab().toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("map-catalogue-%1-to-%2.png").arg(from, to))));
    const QString unreadable = unreadableLabel(screen, page, shot);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
}

QTEST_MAIN(tst_MapCatalogLook)
#include "tst_mapcataloglook.moc"
