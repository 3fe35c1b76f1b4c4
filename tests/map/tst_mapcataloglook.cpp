// The map catalogue page on a 1366 x 768 screen in both of the program's
// themes: its titles and labels stand out from the ground they lie on.
// Pictures are kept when ORVANTA_SCREENSHOT_DIR names a folder.
#include <app/theme/thememanager.h>
#include <map/config/mapcatalogpage.h>
#include <screenshotpath.h>

#include <QLabel>
#include <QTest>

class tst_MapCatalogLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labelsReadable_data();
    void labelsReadable();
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

    for (const char *name : {"labelMapCatalog", "labelOfflineZones", "labelMapName", "labelMapUrl"}) {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label && label->isVisible(), name);
        const QColor text = label->palette().color(label->foregroundRole());
        // The ground just inside the label's corner, where no glyph lies.
        const QColor ground = shot.pixelColor(label->mapTo(&screen, QPoint(1, 1)));
        QVERIFY2(std::abs(qGray(text.rgb()) - qGray(ground.rgb())) > 100,
                 qPrintable(QStringLiteral("%1: %2 on %3").arg(QLatin1String(name), text.name(), ground.name())));
    }
}

QTEST_MAIN(tst_MapCatalogLook)
#include "tst_mapcataloglook.moc"
