#pragma once

#include <geokit/mapping/tilegrid.h>

#include <QString>

#include <functional>

class QFileInfo;

// Where tile images live: {tiles root}/{map folder}/{z}/{x}/{y}.png, whatever
// the image format inside. Every part of the plug-in names tile files through
// these functions, which keep every tile path inside the tiles root. The
// tiles root is process-wide; each mapping engine sets it when it is made.
namespace TileStore {

// The tiles root, cleaned; its folder is created. Until an engine sets one,
// the folder "maps" of the operator's store (MapStoreFolder).
QString tilesRoot();
// Ignored for an empty path; a relative one is taken from the current folder.
void setTilesRoot(const QString &path);

QString mapFolderName(const QString &name);
// PATH as relative segments: backslashes count as slashes, and empty, "."
// and ".." segments are dropped.
QString sanitizeRelativePath(const QString &path);
QString tileFilePath(const QString &mapName, int z, int x, int y);
// The path is the tiles root or lies below it. Case matters where the file
// system's names are case-sensitive (Linux).
bool isInsideTilesRoot(const QString &path);
// Creates the folder of a tile file inside the tiles root; false for a path
// outside it or a folder that cannot be made.
bool ensureTileFolder(const QString &path);

// Calls VISIT with each tile of LAYER at zoom Z within RANGE that is on disk:
// a regular file under the path tileFilePath gives whose real location, links
// followed, lies inside the tiles root's (what a link in the store points at
// elsewhere is not the store's to count or delete). Only what the level's
// folder holds is looked at, so the cost follows the files present, not the
// size of the range.
void forEachTileFile(const QString &layer, int z, const TileGrid::TileRange &range,
                     const std::function<void(int x, int y, const QFileInfo &file)> &visit);

} // namespace TileStore
