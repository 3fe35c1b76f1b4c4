#pragma once

#include "pirrakarchive.h"

#include <QList>
#include <QStringList>

class MissingTileFetch;

// The archive entries of the stored offline zones named in WANTED (every
// zone when it is empty): each zone's tiles of its map, and of the terrain
// layer when it has elevation, from its zoom (at most 19) up to level 0. A
// tile missing from the store, or stored as something that is no tile image,
// is downloaded through FETCH and stored; one that cannot be had is left
// out. Logs each zone as it is gathered. False, with ENTRIES left empty, when
// the fetch was cancelled.
bool collectZoneArchive(const QStringList &wanted, MissingTileFetch &fetch, QList<PirrakZoneEntry> *entries);
