// The built-in map catalogue as a new installation shows it: in a fresh
// process, with nothing stored yet, the configuration page's catalogue lists
// every built-in map, whichever map page comes first. The catalogue lands in
// the operator's store, and neither the current folder nor the program's
// folder gets a folder of its own; a store an earlier version kept beside the
// program is taken over with its maps and zones.
#include <map/config/mapconfig.h>
#include <map/offline/grabmapwidget.h>
#include <map/widget/geomapwidget.h>
#include <support/mapstorefolder.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int builtinMaps = 34;
const char *firstPageVariable = "ORVANTA_FIRST_MAP_PAGE";
const char *formerStoreVariable = "ORVANTA_FORMER_STORE";

// Where earlier versions kept the store and, before an engine named it, the
// tiles: beside the program, which is a private copy of this test's, so that
// two suites run from one build never share that folder.
QString besideTheProgram(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The copy in `folder`/bin, with the build's plug-ins beside it as they are
// beside the program built.
QString installCopy(const QString &folder)
{
    const QString bin = QDir(folder).filePath(QStringLiteral("bin"));
    const QString copy = QDir(bin).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QString plugins =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins")).canonicalPath();
    if (!QDir().mkpath(bin) || !QFile::copy(QCoreApplication::applicationFilePath(), copy)
        || !QFile::link(plugins, QDir(folder).filePath(QStringLiteral("plugins"))))
        return QString();
    return copy;
}

bool writeTable(const QString &path, const QString &name, const QJsonArray &rows)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(QJsonObject {{"name", name}, {"rows", rows}, {"count", rows.size()}}).toJson())
                  > 0;
}

} // namespace

class tst_MapCatalogSeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void freshInstallationListsBuiltinMaps_data();
    void freshInstallationListsBuiltinMaps();

private:
    QTemporaryDir m_installation;
    QString m_program;
};

// The part run in the fresh process that freshInstallationListsBuiltinMaps
// starts, with the first page to show in firstPageVariable.
class FreshProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPageListsBuiltinMaps();
};

void tst_MapCatalogSeed::initTestCase()
{
    QVERIFY(m_installation.isValid());
    m_program = installCopy(m_installation.path());
    QVERIFY(!m_program.isEmpty());
}

void tst_MapCatalogSeed::freshInstallationListsBuiltinMaps_data()
{
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<bool>("formerStore");
    QTest::newRow("configuration page first") << QStringLiteral("configuration") << false;
    QTest::newRow("control map first") << QStringLiteral("control") << false;
    QTest::newRow("store beside the program") << QStringLiteral("configuration") << true;
}

void tst_MapCatalogSeed::freshInstallationListsBuiltinMaps()
{
    QFETCH(QString, firstPage);
    QFETCH(bool, formerStore);
    QVERIFY(QDir(MapStoreFolder::path()).removeRecursively());
    const QDir programFolder = QFileInfo(m_program).dir();
    QVERIFY(QDir(programFolder.filePath("quobbadb")).removeRecursively());
    QVERIFY(QDir(programFolder.filePath("maps")).removeRecursively());
    if (formerStore) {
        // A map of the operator's own and one offline zone of it.
        const QString former = programFolder.filePath("quobbadb");
        QVERIFY(writeTable(
            former + "/maps.json", "maps",
            {QJsonObject {{"id", "former"},
                          {"doc", QJsonObject {{"name", "former"}, {"url", "http://127.0.0.1:9/{z}/{x}/{y}.png"}}}}}));
        QVERIFY(writeTable(former + "/offline_zones.json", "offline_zones",
                           {QJsonObject {{"id", "kept"},
                                         {"doc", QJsonObject {{"name", "Zone Atlantique"},
                                                              {"map", "former"},
                                                              {"zoom", 3},
                                                              {"minX", 3},
                                                              {"maxX", 3},
                                                              {"minY", 2},
                                                              {"maxY", 2},
                                                              {"tileCount", 1},
                                                              {"sizeBytes", 100}}}}}));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(firstPageVariable), firstPage);
    if (formerStore)
        environment.insert(QString::fromLatin1(formerStoreVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(m_program, QStringList());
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

    const bool formerStore = qEnvironmentVariableIsSet(formerStoreVariable);
    const int maps = builtinMaps + (formerStore ? 1 : 0);
    MapConfig page;
    page.resize(1366, 768);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE_WITH_TIMEOUT(page.grabMapWidget()->mapList().size(), maps, 30000);
    page.findChild<QToolButton *>(QStringLiteral("toolButtonMapConfig"))->click();
    auto *table = page.findChild<QTableWidget *>(QStringLiteral("tableWidgetMaps"));
    QVERIFY(table->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), maps, 30000);
    if (formerStore) {
        // The page lists the zones of the map it shows.
        QVERIFY(page.grabMapWidget()->mapList().contains(QStringLiteral("former")));
        page.findChild<QComboBox *>(QStringLiteral("comboBoxMap"))->setCurrentText(QStringLiteral("former"));
        QTRY_COMPARE(page.grabMapWidget()->offlineZones().size(), 1);
        QCOMPARE(page.grabMapWidget()->offlineZones().at(0).toMap().value("name").toString(),
                 QStringLiteral("Zone Atlantique"));
    }

    // The catalogue and its map folders were seeded where the pages keep
    // their store, the operator's, and only there.
    QVERIFY(QFile::exists(QDir(MapStoreFolder::path()).filePath(QStringLiteral("maps.json"))));
    QVERIFY(QFileInfo(QDir(MapStoreFolder::path()).filePath(QStringLiteral("maps/standard"))).isDir());
    QVERIFY(!QFileInfo::exists(cwd.filePath(QStringLiteral("quobbadb"))));
    QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(besideTheProgram("quobbadb")));
    QVERIFY(!QFileInfo::exists(besideTheProgram("maps")));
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
