/*
 * Reads the tile services' deployment settings from QSettings anew at each call, so nothing is
 * cached here.
 */
#include "tileservices.h"

#include <QSettings>

namespace {

QString setting(const char *key, const QString &fallback = QString())
{
    // The fallback covers a missing key only: a key stored with an empty value yields an empty
    // string, not the built-in server.
    return QSettings().value(QLatin1String(key), fallback).toString().trimmed();
}

} // namespace

QString TileServices::streetMapServer()
{
    return setting("map/tiles/server", QStringLiteral("https://tile.openstreetmap.org"));
}

QString TileServices::contact()
{
    return setting("map/tiles/contact");
}

QString TileServices::referer()
{
    return setting("map/tiles/referer");
}

QString TileServices::terrainServer()
{
    return setting("map/terrain/server", QStringLiteral("https://api.mapbox.com"));
}

QString TileServices::terrainToken()
{
    return setting("map/terrain/token");
}
