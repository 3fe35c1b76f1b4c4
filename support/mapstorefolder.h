#pragma once

#include <QString>

// Where the map keeps its files: the tile plug-in's table store (the map
// catalogue and the offline zones) and, in its folder "maps", the tiles.
// They belong to the operator, in the user's writable application-data
// location, never beside the program (shared by every user, and read-only
// in a system install) nor in the current folder.
namespace MapStoreFolder {

// "quobbadb" in the user's writable application-data location, cleaned.
// Nothing is created.
QString path();

// Takes over FORMER, a store an earlier version kept elsewhere, when the
// user has no store yet: the folder is moved to path(), or copied when it
// cannot be moved (another file system, a folder the user may not change).
// A copy is made aside and put in place only once whole, so that a full disk
// leaves no half store. Returns where the store now is: path(), or FORMER
// itself when it could not be taken over, so that nothing the operator had
// goes missing; the takeover is then tried again at the next start.
QString takeOver(const QString &former);

} // namespace MapStoreFolder
