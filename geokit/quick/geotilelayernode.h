#pragma once

#include <geokit/mapping/geotiledmap.h>

#include <QHash>
#include <QList>
#include <QSGTransformNode>

QT_BEGIN_NAMESPACE
class QSGImageNode;
class QSGTexture;
class QQuickWindow;
QT_END_NAMESPACE

namespace geokit {

// The tiles of a map as scene-graph image nodes under the bearing's rotation.
// Textures are kept per image while some tile draws from them, so a pan
// uploads only the tiles that come into view. A frame uploads a bounded
// amount of new textures, nearest to the middle first: a tile left over is
// stood in for by an ancestor drawn already, or left out.
class GeoTileLayerNode : public QSGTransformNode
{
public:
    GeoTileLayerNode() = default;
    ~GeoTileLayerNode() override;

    struct Outcome
    {
        // Some tiles are left for a later frame.
        bool postponed = false;
        // Every tile of the map is drawn, opaque.
        bool whole = false;
    };
    Outcome update(const GeoTiledMap &map, QQuickWindow *window);

private:
    QHash<qint64, QSGTexture *> m_textures;
    QList<QSGImageNode *> m_nodes;
};

} // namespace geokit
