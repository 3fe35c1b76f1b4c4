#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A temporary "plugins" folder whose "geoservices" folder holds copies of the
// named test plug-ins, added to the library paths for as long as it lives.
struct GeoPluginFolder
{
    QTemporaryDir root;
    QString plugins;

    explicit GeoPluginFolder(const QStringList &libraries)
    {
        plugins = root.filePath(QStringLiteral("plugins"));
        const QString geoservices = plugins + QStringLiteral("/geoservices");
        QDir().mkpath(geoservices);
        for (const QString &name : libraries) {
            const QString file = QStringLiteral("lib") + name + QStringLiteral(".so");
            QFile::copy(QStringLiteral(GEOKIT_TEST_PLUGIN_DIR "/") + file, geoservices + QLatin1Char('/') + file);
        }
        QCoreApplication::addLibraryPath(plugins);
    }

    ~GeoPluginFolder() { QCoreApplication::removeLibraryPath(plugins); }
};
