/*
 * Loads the tile plug-in into the process and settles where its table store lies. The widget first
 * calls loadOnce(), then placeStore() with the folder to use, and only then shows a page that
 * imports the plug-in's module.
 */
#include "tilepluginlibrary.h"

#include <geokit/providers/geoserviceprovider.h>
#include <map/maplog.h>
#include <support/mapstorefolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

TilePluginLibrary TilePluginLibrary::load()
{
    const QString file = QStringLiteral("plugins/geoservices/libqtgeoservices_tessera.so");
    const QDir programDir(QCoreApplication::applicationDirPath());
    TilePluginLibrary result;
    result.path = programDir.absoluteFilePath(file);
    // From /opt/app/bin the second candidate is /opt/app/plugins/geoservices. It is not tested for
    // existence, so when both are missing the path and error reported are those of the second.
    if (!QFileInfo::exists(result.path))
        result.path = QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral("../") + file));
    // Destroying a QLibrary does not unload its file, so the registered module outlives this local
    // object.
    QLibrary library(result.path);
    result.loaded = library.load();
    if (!result.loaded)
        result.error = library.errorString();
    return result;
}

std::optional<TilePluginLibrary> TilePluginLibrary::loadOnce()
{
    static bool loadedBefore = false;
    if (loadedBefore)
        return std::nullopt;
    TilePluginLibrary result = load();
    loadedBefore = result.loaded;
    return result;
}

bool TilePluginLibrary::placeStore(const QString &storageRoot)
{
    const geokit::GeoServiceProvider provider(QStringLiteral("tessera"),
                                              {{QStringLiteral("storageRoot"), storageRoot}});
    if (provider.mappingEngine())
        return true;
    qCWarning(lcMap) << "[TilePluginLibrary] tile store not placed at" << storageRoot << provider.errorString();
    return false;
}

QString TilePluginLibrary::storageRoot()
{
    // The static is initialised once, even with several threads calling, so takeOver() runs once
    // and later calls get the same folder.
    static const QString root = [] {
        const QDir programDir(QCoreApplication::applicationDirPath());
        const QString buildStore = programDir.absoluteFilePath(QStringLiteral("../../build/quobbadb"));
        const QString former = QFileInfo(buildStore).isDir() ? buildStore
                                                             : programDir.absoluteFilePath(QStringLiteral("quobbadb"));
        return MapStoreFolder::takeOver(former);
    }();
    return root;
}
