/*
 * Checks which theme ThemeManager picks from the system and how it follows later changes. A
 * private dbus-daemon serves the whole run, and a helper process started on it takes its colour
 * scheme from a file in a temporary folder. The data rows each ask once, with or without that
 * helper. The watch test keeps one helper running and rewrites the file to imitate a desktop that
 * changes its setting.
 */
#include <app/theme/thememanager.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QDeadlineTimer>

#include <memory>

namespace {

// The first line a child prints, waiting for it up to ten seconds.
QByteArray firstLine(QProcess &process)
{
    // One deadline covers the whole loop: each wait gets only the time that is left, so output
    // arriving in pieces can't stretch the limit. A timeout or a child that exits gives an empty
    // array, which both callers treat as failure.
    const QDeadlineTimer deadline(10000);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
            return {};
    }
    return process.readLine().trimmed();
}

} // namespace

// Following the desktop's light or dark setting: the OV_COLOR_SCHEME
// override, the settings portal on a private session bus started here, and
// the fall-back when neither says anything.
class tst_ThemeManagerSystem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void systemThemeId_data();
    void systemThemeId();
    void watchFollowsSystem();

private:
    void startPortal(int scheme);
    void setPortalScheme(int scheme);
    void stopPortal();

    // Declared first and so destroyed last, after both processes that follow.
    QTemporaryDir dir;
    QProcess bus;
    std::unique_ptr<QProcess> portal;
};

void tst_ThemeManagerSystem::initTestCase()
{
    QVERIFY(dir.isValid());
    // A value inherited from the shell would otherwise decide the rows that set no override.
    qunsetenv("OV_COLOR_SCHEME");

    // Before anything asks for the session bus: this process only ever
    // talks to the bus it started.
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QVERIFY2(bus.waitForStarted(), "dbus-daemon is needed (package dbus-daemon)");
    const QByteArray address = firstLine(bus);
    QVERIFY(!address.isEmpty());
    // Child processes inherit this environment, so the helper started later reaches the same
    // private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void tst_ThemeManagerSystem::cleanupTestCase()
{
    // The helper goes before the bus it is connected to.
    stopPortal();
    bus.terminate();
    bus.waitForFinished();
}

// Qt Test calls this after every data row, also after a failed one, so neither a helper nor an
// override reaches the next row.
void tst_ThemeManagerSystem::cleanup()
{
    stopPortal();
    qunsetenv("OV_COLOR_SCHEME");
}

void tst_ThemeManagerSystem::setPortalScheme(int scheme)
{
    QFile file(dir.filePath(QStringLiteral("color-scheme")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written as decimal text, so 2 becomes "2". The file is closed when the function returns, and
    // a running helper can then read the new value.
    file.write(QByteArray::number(scheme));
}

void tst_ThemeManagerSystem::startPortal(int scheme)
{
    // The file has to exist before the helper that is given its path.
    setPortalScheme(scheme);
    portal = std::make_unique<QProcess>();
    portal->start(QStringLiteral(COLORSCHEME_PORTAL), {dir.filePath(QStringLiteral("color-scheme"))});
    QVERIFY(portal->waitForStarted());
    // Waiting for this line keeps the test from asking before the helper has reported itself
    // ready.
    QCOMPARE(firstLine(*portal), QByteArray("ready"));
}

void tst_ThemeManagerSystem::stopPortal()
{
    // Makes repeated calls harmless: cleanup and cleanupTestCase both end up here, and the reset
    // below leaves the pointer null.
    if (!portal)
        return;
    portal->terminate();
    portal->waitForFinished();
    portal.reset();
}

void tst_ThemeManagerSystem::systemThemeId_data()
{
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<int>("portalScheme"); // -1: no portal on the bus
    QTest::addColumn<QString>("expected");

    QTest::newRow("override light") << QByteArray("light") << -1 << "light";
    QTest::newRow("override, any case and spaces") << QByteArray(" DARK ") << -1 << "dark";
    QTest::newRow("unknown override, no portal: no scheme") << QByteArray("purple") << -1 << "light";
    QTest::newRow("nothing to ask: no scheme") << QByteArray() << -1 << "light";
    QTest::newRow("portal prefers dark") << QByteArray() << 1 << "dark";
    QTest::newRow("portal prefers light") << QByteArray() << 2 << "light";
    QTest::newRow("portal has no preference") << QByteArray() << 0 << "light";
    // In this row and the next the two sources disagree, so the result shows which one won: the
    // portal says 2, light, but dark is expected.
    QTest::newRow("override before portal, dark") << QByteArray("dark") << 2 << "dark";
    QTest::newRow("override before portal, light") << QByteArray("light") << 1 << "light";
}

void tst_ThemeManagerSystem::systemThemeId()
{
    QFETCH(QByteArray, override);
    QFETCH(int, portalScheme);
    QFETCH(QString, expected);

    // 0 is a real answer, "no preference", and still starts the helper; only -1 leaves the bus
    // without one.
    if (portalScheme >= 0)
        startPortal(portalScheme);
    if (!override.isEmpty())
        qputenv("OV_COLOR_SCHEME", override);
    QCOMPARE(ThemeManager::instance()->systemThemeId(), expected);
}

void tst_ThemeManagerSystem::watchFollowsSystem()
{
    ThemeManager *manager = ThemeManager::instance();
    startPortal(2);
    QVERIFY(manager->applySystemTheme());
    QCOMPARE(manager->currentThemeId(), QStringLiteral("light"));

    // Created after the first applySystemTheme, so a signal from that call isn't counted below.
    QSignalSpy changed(manager, &ThemeManager::themeChanged);
    manager->startSystemThemeWatch();

    // The desktop turns dark.
    setPortalScheme(1);
    // Five seconds leaves room for three polls at the 1500 ms interval checked below.
    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("dark"));
    QCOMPARE(manager->currentThemeId(), QStringLiteral("dark"));

    // Polls that find the same setting do nothing.
    auto *poll = manager->findChild<QTimer *>();
    QVERIFY(poll);
    QCOMPARE(poll->interval(), 1500);
    QSignalSpy ticks(poll, &QTimer::timeout);
    // Two ticks take about three seconds. The count of 1 after them shows that those polls
    // announced nothing.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);
    QCOMPARE(changed.count(), 1);

    // The override wins over the desktop.
    qputenv("OV_COLOR_SCHEME", "light");
    // The portal file still says 1, dark, so a change to light can only come from the override.
    QVERIFY(changed.wait(5000));
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("light"));

    // Starting the watch again keeps one timer.
    manager->startSystemThemeWatch();
    QCOMPARE(manager->findChildren<QTimer *>().size(), 1);
}

QTEST_MAIN(tst_ThemeManagerSystem)
#include "tst_thememanager_system.moc"
