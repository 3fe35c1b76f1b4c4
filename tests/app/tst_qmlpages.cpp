// Every QML file of the program compiled with the modules it imports. Debian
// installs each QML module as a package of its own and none depends on
// another: a module missing on the machine fails here, not in front of the
// operator. The test links what the program links, and each QML file of the
// source tree must be among the resources it finds, so a new page is checked
// from the day it is added.
#include <map/tiles/tilepluginlibrary.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

class tst_QmlPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everySourceFileIsAResource();
    void everyPageCompiles_data();
    void everyPageCompiles();

private:
    // Resource path by content, for every QML file the program carries.
    QHash<QByteArray, QString> m_resources;
};

void tst_QmlPages::initTestCase()
{
    // The pages import the tile plug-in's module, which its file registers.
    const TilePluginLibrary library = TilePluginLibrary::load();
    QVERIFY2(library.loaded, qPrintable(library.path + QLatin1Char(' ') + library.error));
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_resources.insert(file.readAll(), file.fileName());
    }
    QVERIFY(!m_resources.isEmpty());
}

void tst_QmlPages::everySourceFileIsAResource()
{
    // The program's folders: neither the tests' own QML nor a build folder
    // (the one with a CMake cache) inside the source tree.
    const QDir source(QStringLiteral(ORVANTA_SOURCE_DIR));
    int files = 0;
    for (const QString &folder : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder == QLatin1String("tests") || QFile::exists(source.filePath(folder + "/CMakeCache.txt")))
            continue;
        QDirIterator it(source.filePath(folder), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(m_resources.contains(file.readAll()),
                     qPrintable(source.relativeFilePath(file.fileName()) + " is in no resource the program links"));
            ++files;
        }
    }
    QVERIFY(files > 0);
}

void tst_QmlPages::everyPageCompiles_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : m_resources)
        QTest::newRow(qPrintable(path)) << path;
}

void tst_QmlPages::everyPageCompiles()
{
    QFETCH(QString, path);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + path));
    QTRY_VERIFY(!component.isLoading());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
}

QTEST_MAIN(tst_QmlPages)
#include "tst_qmlpages.moc"
