#include "tesseraqmlbridge.h"

#include "mapdatabase.h"
#include "quobbadb.h"
#include "tesseranames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QVariantMap>

TesseraQmlBridge::TesseraQmlBridge(QObject *parent)
    : QObject(parent)
{
    m_storageRoot = quobbaDbRoot();
    qInfo() << "[TesseraPlugin] ctor storageRoot=" << m_storageRoot
            << "quobbaDbExistingRoot=" << QuobbaDb::instance()->storageRoot()
            << "appDir=" << QCoreApplication::applicationDirPath() << "cwd=" << QDir::currentPath();
    QuobbaDb::instance()->setStorageRoot(m_storageRoot);
    QuobbaDb::instance()->ensureTable(TesseraNames::offlineZonesTable);
    reloadMapDefinitions();
}

TesseraQmlBridge::~TesseraQmlBridge() = default;

QString TesseraQmlBridge::quobbaDbRoot()
{
    const QString root = QuobbaDb::instance()->storageRoot();
    if (!root.isEmpty()) {
        qInfo() << "[TesseraPlugin] quobbaDbRoot using existing QuobbaDb root" << root;
        return root;
    }
    const QString fallback = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("quobbadb"));
    qInfo() << "[TesseraPlugin] quobbaDbRoot fallback to appDir" << fallback;
    return fallback;
}

void TesseraQmlBridge::refresh()
{
    reloadMapDefinitions();
}

void TesseraQmlBridge::reloadMapDefinitions()
{
    const QList<MapDefinition> definitions = MapDatabase::instance()->maps();
    QVariantList list;
    list.reserve(definitions.size());
    for (const MapDefinition &definition : definitions)
        list.append(QVariantMap {{QStringLiteral("name"), definition.name}, {QStringLiteral("url"), definition.url}});
    m_defaultMapName = definitions.isEmpty() ? QStringLiteral("standard") : definitions.first().name.toLower();
    m_maps = list;
    qInfo() << "[TesseraPlugin] exposing" << m_maps.size() << "map definition(s) to QML";
    Q_EMIT mapsChanged();
}

bool TesseraQmlBridge::saveMap(const QString &name, const QString &url)
{
    const QString n = name.trimmed().toLower();
    const QString u = url.trimmed();
    if (n.isEmpty() || u.isEmpty())
        return false;
    const bool ok = MapDatabase::instance()->upsertMap(n, u);
    if (ok)
        reloadMapDefinitions();
    return ok;
}

bool TesseraQmlBridge::removeMap(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n.isEmpty())
        return false;
    MapDatabase::instance();
    const bool ok = QuobbaDb::instance()->remove(TesseraNames::mapsTable, n);
    if (ok)
        reloadMapDefinitions();
    return ok;
}

bool TesseraQmlBridge::setStorageRoot(const QString &path)
{
    const QString normalized = QDir(path).absolutePath();
    if (normalized == m_storageRoot)
        return false;
    qInfo() << "[TesseraPlugin] setStorageRoot requested=" << path << "normalized=" << normalized
            << "previous=" << m_storageRoot;
    m_storageRoot = normalized;
    QuobbaDb::instance()->setStorageRoot(m_storageRoot);
    QuobbaDb::instance()->ensureTable(TesseraNames::offlineZonesTable);
    Q_EMIT storageRootChanged();
    reloadMapDefinitions();
    return true;
}
