// The QML singleton "Tessera" as the map pages meet it: the built plug-in
// loaded by GeoKit, a "tessera" engine placing the store, and QML test cases
// (qml/tst_tessera.qml) that import the module and drive its invokables and
// signals over real store folders and tile files.
#include "tileserverpeer.h"

#include <geokit/providers/geoserviceprovider.h>

#include <testfiles.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

// What the QML test cases need beside the singleton: the store's folders and
// tile files put on disk and looked at, as the singleton's own store names
// them ({tiles root}/{map}/{z}/{x}/{y}.png, the tiles root "maps" in the
// storage root).
class TesseraFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString storeRoot READ storeRoot CONSTANT)

public:
    explicit TesseraFixture(const QString &storeRoot)
        : m_storeRoot(storeRoot)
    {
    }

    QString storeRoot() const { return m_storeRoot; }

    Q_INVOKABLE bool putTile(const QString &layer, int z, int x, int y) const
    {
        return TestFiles::write(tilePath(layer, z, x, y), QByteArray(100, 'T'));
    }
    Q_INVOKABLE bool hasTile(const QString &layer, int z, int x, int y) const
    {
        return QFileInfo::exists(tilePath(layer, z, x, y));
    }
    // A new empty folder beside the store.
    Q_INVOKABLE QString newFolder()
    {
        const QString folder = QStringLiteral("%1-%2").arg(m_storeRoot).arg(++m_folders);
        QDir().mkpath(folder);
        return folder;
    }

private:
    QString tilePath(const QString &layer, int z, int x, int y) const
    {
        return QStringLiteral("%1/maps/%2/%3/%4/%5.png").arg(m_storeRoot, layer).arg(z).arg(x).arg(y);
    }

    QString m_storeRoot;
    int m_folders = 0;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        // Nothing is drawn; the test windows need no OpenGL.
        qputenv("QT_QUICK_BACKEND", "software");
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        // The store starts in "quobbadb" of the current folder.
        QDir::setCurrent(m_cwd.path());
        QCoreApplication::addLibraryPath(QStringLiteral(ORVANTA_BINARY_DIR "/plugins"));
        // As the map pages have it: an engine of the plug-in places the store
        // before the page first uses the singleton.
        m_provider = std::make_unique<geokit::GeoServiceProvider>(
            QStringLiteral("tessera"), QVariantMap {{QStringLiteral("storageRoot"), storeRoot()}});
        if (!m_provider->mappingEngine())
            qFatal("no tessera mapping engine: %s", qPrintable(m_provider->errorString()));
        m_fixture = std::make_unique<TesseraFixture>(storeRoot());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Q_UNUSED(engine)
        qmlRegisterSingletonInstance("TesseraFixture", 1, 0, "Fixture", m_fixture.get());
    }

    void cleanupTestCase() { m_provider.reset(); }

private:
    QString storeRoot() const { return m_cwd.filePath(QStringLiteral("store")); }

    QTemporaryDir m_cwd;
    std::unique_ptr<geokit::GeoServiceProvider> m_provider;
    std::unique_ptr<TesseraFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_tesseraqml, Setup)

#include "tst_tesseraqml.moc"
