// The control settings page as the operator sees it on a 1366 x 768 screen in
// the program's light theme: every page the side bar reaches, logged in,
// with the map list filled.

#include <control/controlconfig.h>

#include <accounts/useraccess.h>
#include <app/theme/thememanager.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <screenshotpath.h>

class tst_ControlConfigLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachablePages_data();
    void reachablePages();
};

void tst_ControlConfigLook::reachablePages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");

    QTest::newRow("camera") << "menuCamera"
                            << "labelLaserPointerArm";
    QTest::newRow("navigation") << "menuNavigation"
                                << "label_10";
    QTest::newRow("settings") << "menuSetting"
                              << "label_3";
    QTest::newRow("map") << "menuMap"
                         << "";
}

void tst_ControlConfigLook::reachablePages()
{
    QFETCH(QString, button);
    QFETCH(QString, label);

    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
    User operatorUser;
    operatorUser.pseudo = QStringLiteral("ann");
    UserAccess::instance()->login(operatorUser);

    // The control page shows the settings over its video: a dark backdrop.
    QWidget screen;
    screen.setObjectName(QStringLiteral("screen"));
    screen.setStyleSheet(QStringLiteral("QWidget#screen { background: #8a9aa8; }"));
    screen.resize(1366, 768);
    auto *page = new ControlConfig(&screen);
    page->setGeometry(screen.rect());
    page->findChild<QComboBox *>(QStringLiteral("comboBoxMapList"))
        ->addItems({QStringLiteral("Streets"), QStringLiteral("Satellite"), QStringLiteral("Terrain")});
    page->findChild<QSlider *>(QStringLiteral("horizontalSliderVeloPan"))->setValue(32);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));

    QTest::mouseClick(page->findChild<QToolButton *>(button), Qt::LeftButton);
    QTest::qWait(50);
    const QImage shot = screen.grab().toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("control-settings-%1.png").arg(QTest::currentDataTag()))));

    // The light theme must not reach into the dark panel: its texts stay
    // light on the panel's dark gradient.
    auto *panel = page->findChild<QWidget *>(QStringLiteral("backgroundWidget"));
    const QPoint inside = panel->mapTo(&screen, QPoint(panel->width() - 12, panel->height() - 12));
    QVERIFY2(qGray(shot.pixel(inside)) < 80, qPrintable(QColor(shot.pixel(inside)).name()));
    if (!label.isEmpty()) {
        auto *text = page->findChild<QLabel *>(label);
        QVERIFY(text->isVisible());
        QVERIFY2(qGray(text->palette().color(text->foregroundRole()).rgb()) > 180,
                 qPrintable(text->palette().color(text->foregroundRole()).name()));
    }
    UserAccess::instance()->logout();
}

QTEST_MAIN(tst_ControlConfigLook)
#include "tst_controlconfiglook.moc"
