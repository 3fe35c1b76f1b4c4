#pragma once

#include "geomap.h"
#include "geoprojection.h"
#include "geotilespec.h"
#include <geokit/geokit_global.h>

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
// map's background colour. Each frame uploads a bounded number of new tiles,
// those nearest to the middle first; the others are stood in for by their
// ancestors until a later frame.
class GEOKIT_EXPORT GeoTiledMap : public GeoMap
{
    Q_OBJECT

public:
    // One tile on screen: where it goes (item positions before the bearing
    // turns the map about the viewport's centre) and which part of which
    // image fills it.
    struct TileDraw
    {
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
    bool coversViewport() const override { return m_coversViewport; }

protected:
    // Runs whenever the set of visible tiles changes; a provider that owes
    // its users an attribution can work it out from the tiles. This map
    // shows none.
    virtual void evaluateCopyrights(const QSet<GeoTileSpec> &visibleTiles);

    void viewChanged() override;

private:
    friend class GeoTiledMappingManagerEngine;
    friend class GeoTileLayerNode;
    void tileFetched(const GeoTileSpec &spec, const QImage &image);
    void tileFailed(const GeoTileSpec &spec);
    // The tiles of these map ids are no longer those of their map type.
    void forgetTiles(const QSet<int> &mapIds);
    void requestMissingTiles();
    // The part of the nearest loaded ancestor of a tile (of the tile zoom
    // level) that covers it; no image when none is loaded.
    TileDraw ancestorDraw(int x, int y, const QRectF &target) const;

    QPointer<GeoTiledMappingManagerEngine> m_engine;
    int m_tileZoom = -1;
    QList<GeoProjection::TileSlot> m_slots;
    QSet<GeoTileSpec> m_visible;
    QHash<GeoTileSpec, QImage> m_images;
    QSet<GeoTileSpec> m_requested;
    QSet<GeoTileSpec> m_failed;
    bool m_coversViewport = false;
};

} // namespace geokit
