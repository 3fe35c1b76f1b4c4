#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// One map layer: its lower-case map id and the URL template of its upstream
// tile server ("{z}/{x}/{y}" markers, "%1/%2/%3" markers, or a bare base URL).
struct MapDefinition
{
    QString name;
    QString url;
};

// The built-in catalogue of public tile layers, in order: (map id, URL
// template). The terrain layer's template leaves its access token empty: the
// deployment's token is filled in where the URL is used (AccessToken).
QList<QPair<QString, QString>> builtinMapCatalog();

// The map definitions, kept in the table "maps" of the table store and seeded
// from the built-in catalogue once per process. Each map also has a folder of
// its own in the tiles root. The mapping engines follow its changes, so a map
// added or removed is offered at once.
class MapDatabase : public QObject
{
    Q_OBJECT

public:
    static MapDatabase *instance();

    // Refuses an empty name, an empty URL and a URL that is not http or https.
    bool upsertMap(const QString &name, const QString &url);
    // False when no such map was stored.
    bool removeMap(const QString &name);
    // Every definition as stored, in ascending map-id order.
    QList<MapDefinition> maps();
    // The URL template to fetch the map's tiles from: the stored one, with
    // the deployment's access token filled in where it belongs.
    QString urlFor(const QString &name);
    void ensureMapFolder(const QString &name);
    void seedBuiltinMaps();

Q_SIGNALS:
    // A definition was stored, changed or removed.
    void mapsChanged();

private:
    MapDatabase() = default;
};
