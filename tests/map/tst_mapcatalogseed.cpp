// The built-in map catalogue as a new installation shows it: in a fresh
// process, with nothing stored yet beside the program, the configuration
// page's catalogue lists every built-in map, whichever map page comes first,
// and neither the current folder nor the program's default tiles folder
// gets a catalogue or map folders of its own.
#include <map/config/mapconfig.h>
#include <map/offline/grabmapwidget.h>
#include <map/widget/geomapwidget.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int builtinMaps = 34;
const char *firstPageVariable = "ORVANTA_FIRST_MAP_PAGE";

QString programStore()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quobbadb"));
}

// Where the plug-in keeps tiles until an engine names the store's folder.
QString defaultTilesRoot()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("maps"));
}

} // namespace

class tst_MapCatalogSeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshInstallationListsBuiltinMaps_data();
    void freshInstallationListsBuiltinMaps();
};

// The part run in the fresh process that freshInstallationListsBuiltinMaps
// starts, with the first page to show in firstPageVariable.
class FreshProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPageListsBuiltinMaps();
};

void tst_MapCatalogSeed::freshInstallationListsBuiltinMaps_data()
{
    QTest::addColumn<QString>("firstPage");
    QTest::newRow("configuration page first") << QStringLiteral("configuration");
    QTest::newRow("control map first") << QStringLiteral("control");
}

void tst_MapCatalogSeed::freshInstallationListsBuiltinMaps()
{
    QFETCH(QString, firstPage);
    QVERIFY(QDir(programStore()).removeRecursively());
    QVERIFY(QDir(defaultTilesRoot()).removeRecursively());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(firstPageVariable), firstPage);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(300000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void FreshProcess::firstPageListsBuiltinMaps()
{
    const QString firstPage = qEnvironmentVariable(firstPageVariable);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins"));
    QTemporaryDir cwd;
    QVERIFY(QDir::setCurrent(cwd.path()));

    std::unique_ptr<GeoMapWidget> control;
    if (firstPage == QLatin1String("control")) {
        control = std::make_unique<GeoMapWidget>();
        control->resize(1366, 768);
        control->show();
        QVERIFY(QTest::qWaitForWindowExposed(control.get()));
        QTRY_COMPARE_WITH_TIMEOUT(control->mapList().size(), builtinMaps, 30000);
    }

    MapConfig page;
    page.resize(1366, 768);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE_WITH_TIMEOUT(page.grabMapWidget()->mapList().size(), builtinMaps, 30000);
    page.findChild<QToolButton *>(QStringLiteral("toolButtonMapConfig"))->click();
    auto *table = page.findChild<QTableWidget *>(QStringLiteral("tableWidgetMaps"));
    QVERIFY(table->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), builtinMaps, 30000);

    // The catalogue and its map folders were seeded where the pages keep
    // their store, and only there.
    QVERIFY(QFile::exists(QDir(programStore()).filePath(QStringLiteral("maps.json"))));
    QVERIFY(QFileInfo(QDir(programStore()).filePath(QStringLiteral("maps/standard"))).isDir());
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("quobbadb/maps.json"))));
    QVERIFY(!QFile::exists(defaultTilesRoot()));
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet(firstPageVariable)) {
        FreshProcess fresh;
        return QTest::qExec(&fresh, argc, argv);
    }
    tst_MapCatalogSeed test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mapcatalogseed.moc"
