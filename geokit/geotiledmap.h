#pragma once

#include "geokit_global.h"
#include "geomap.h"
#include "geoprojection.h"
#include "geotilespec.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSet>

namespace geokit {

class GeoTiledMappingManagerEngine;

// A map drawn from its engine's tiles. At a fractional zoom level it shows the
// tiles of the level below, scaled; a tile still on its way is stood in for by
// the nearest loaded ancestor, and a tile that could not be had leaves the
// map's background colour.
class GEOKIT_EXPORT GeoTiledMap : public GeoMap
{
    Q_OBJECT

public:
    // One tile on screen: where it goes (item positions before the bearing
    // turns the map about the viewport's centre) and which part of which
    // image fills it.
    struct TileDraw {
        GeoTileSpec spec;
        QRectF target;
        QImage image;
        QRectF source;
    };

    explicit GeoTiledMap(GeoTiledMappingManagerEngine *engine, QObject *parent = nullptr);
    ~GeoTiledMap() override;

    GeoTiledMappingManagerEngine *tiledEngine() const;

    // The zoom level whose tiles are shown.
    int tileZoomLevel() const { return m_tileZoom; }
    QSet<GeoTileSpec> visibleTiles() const { return m_visible; }
    QList<TileDraw> tileDraws() const;

    void clearData() override;
    QSGNode *updateSceneGraph(QSGNode *oldNode, QQuickWindow *window) override;

protected:
    // Runs whenever the set of visible tiles changes; a provider that owes
    // its users an attribution can work it out from the tiles. This map
    // shows none.
    virtual void evaluateCopyrights(const QSet<GeoTileSpec> &visibleTiles);

    void viewChanged() override;

private:
    friend class GeoTiledMappingManagerEngine;
    void tileFetched(const GeoTileSpec &spec, const QImage &image);
    void tileFailed(const GeoTileSpec &spec);
    void requestMissingTiles();

    QPointer<GeoTiledMappingManagerEngine> m_engine;
    int m_tileZoom = -1;
    QList<GeoProjection::TileSlot> m_slots;
    QSet<GeoTileSpec> m_visible;
    QHash<GeoTileSpec, QImage> m_images;
    QSet<GeoTileSpec> m_requested;
    QSet<GeoTileSpec> m_failed;
};

} // namespace geokit
