/*
 * Checks the page that puts the tuning widgets of the device plug-ins into tabs, using the real
 * DeviceManager and its loaded plug-ins. The page fills its tabs when it is built, empties them
 * when the manager is about to unload, and fills them again for the next manager. Each test makes
 * its own page, and cleanup destroys the manager so that no plug-in state passes on.
 */
#include <app/pages/debugandtuning.h>
#include <devicehost/devicemanager.h>

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

class TestDebugAndTuning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { DeviceManager::destroyInstance(); }

    void oneTabPerTypeWithATuningWidget()
    {
        DebugAndTuning page;
        QCOMPARE(DeviceManager::instance()->types(), QStringList({"Gamepad", "Video"}));
        auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QCOMPARE(tabs->tabPosition(), QTabWidget::West);
        // Two types are loaded, but only "Video" brings a tuning widget, so "Gamepad" gets no tab.
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Video"));
        QCOMPARE(tabs->currentIndex(), 0);
        QWidget *tuning = tabs->widget(0)->findChild<QWidget *>(QStringLiteral("VideoTuningWidget"));
        QVERIFY(tuning);
        QCOMPARE(tuning->parentWidget(), tabs->widget(0));
        QCOMPARE(tabs->widget(0)->layout()->contentsMargins(), QMargins());
    }

    void lightStyleReachesThePluginWidgets()
    {
        DebugAndTuning page;
        page.resize(600, 400);
        auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QWidget *tuning = tabs->widget(0)->findChild<QWidget *>(QStringLiteral("VideoTuningWidget"));
        auto *layout = new QVBoxLayout(tuning);
        auto *button = new QPushButton(QStringLiteral("Apply"), tuning);
        button->setMinimumSize(160, 40);
        layout->addWidget(button);
        layout->addStretch();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage image = button->grab().toImage();
        // Eight pixels from the left edge at half height lies beside the centred caption, so the
        // colour read is that of the button's fill.
        QCOMPARE(image.pixelColor(8, image.height() / 2), QColor("#2563EB"));
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor("#FFFFFF"));
    }

    void tabsGoBeforeThePluginsAndComeBackWithTheNextManager()
    {
        DebugAndTuning page;
        auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // The guarded pointer turns null when the widget is deleted, which lets the lambda below
        // see whether that happened before the unloading.
        QPointer<QWidget> tuning = tabs->widget(0)->findChild<QWidget *>(QStringLiteral("VideoTuningWidget"));
        QVERIFY(tuning);

        bool goneBeforeUnload = false;
        connect(DeviceManager::instance(), &DeviceManager::pluginsAboutToUnload, this, [&] {
            // Receivers run in connection order: the page connected first.
            goneBeforeUnload = tuning.isNull();
        });
        DeviceManager::destroyInstance();
        QVERIFY(goneBeforeUnload);
        QCOMPARE(tabs->count(), 0);

        // Creates the next manager while the old page still exists; the page has to take up its
        // tabs without being rebuilt.
        DeviceManager::instance(QStringLiteral("ann"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Video"));
    }
};

QTEST_MAIN(TestDebugAndTuning)
#include "tst_debugandtuning.moc"
