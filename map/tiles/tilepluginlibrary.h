#pragma once

#include <QString>

#include <optional>

// The tile plug-in's file, loaded as a plain library by the widgets whose
// pages import its QML module: loading it registers that module. It lies in
// "plugins/geoservices" of the program's folder, or of the folder above when
// the program runs from a "bin" folder. The library is never unloaded: the
// types it registered live as long as the process.
struct TilePluginLibrary
{
    bool loaded = false;
    QString path;
    // The loader's error text when the file did not load.
    QString error;

    static TilePluginLibrary load();
    // Loads the file unless an earlier call of this process did: then no
    // value. A failed load is tried again by the next call.
    static std::optional<TilePluginLibrary> loadOnce();
    // Has a map engine of the plug-in move its process-wide table store to
    // STORAGEROOT, as the page's own engine will, and drops it again. A page
    // calls it before its QML first uses the plug-in's singleton: the
    // singleton adopts the store where it finds it, and the one-time seeding
    // of the built-in map catalogue lands there. False, with a warning, when
    // no engine of the plug-in could be made.
    static bool placeStore(const QString &storageRoot);
    // The store both map pages hand the plug-in: the operator's own
    // (MapStoreFolder). The first call of a process takes over the store an
    // earlier version kept beside the program (beside the build in a build
    // tree); until that has worked, that store stays in use where it is.
    static QString storageRoot();
};
